// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_prober.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "diagnostics.h"
#include "mailbox.h"
#include "run_failure.h"
#include "tool_runner.h"

namespace {
constexpr size_t PROBES_AT_A_TIME = 2;
}

InputProber::InputProber(QObject* parent) : QObject(parent), mailbox_(new Mailbox(this)) {}

InputProber::~InputProber() {
  stop_.request_stop();
  for (std::thread& worker : workers_) worker.join();
}

void InputProber::probe(const QStringList& paths) {
  // Threads of the program's own, joined when it goes, so that no probe outlives the window.
  auto next = std::make_shared<std::atomic<qsizetype>>(0);
  const size_t count = std::min<size_t>(PROBES_AT_A_TIME, static_cast<size_t>(paths.size()));
  for (size_t i = 0; i < count; ++i) {
    workers_.emplace_back([this, paths, next] {
      // The queue shows what each probe found; the names may have come from another start.
      const QuietLines quiet;
      for (qsizetype index = (*next)++; index < paths.size() && !stop_.stop_requested(); index = (*next)++) {
        probe_one(paths[index]);
      }
    });
  }
}

// Runs on a worker; the report goes to the GUI thread, where this object lives.
void InputProber::probe_one(const QString& path) {
  std::function<void()> report;
  try {
    const ProbedInput found = probe_input_as_it_is(path, &stop_);
    report = [this, path, found] { emit probed(path, found); };
  } catch (const RunFailure& failure) {
    report = [this, path, reason = failure.failure().reason_beside(path)] { emit unreadable(path, reason); };
  } catch (const ToolError&) {
    return;  // stopped: the window is going
  }
  mailbox_->post(std::move(report));
}
