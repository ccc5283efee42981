// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_prober.h"

#include <QSet>
#include <QThread>
#include <algorithm>

#include "diagnostics.h"
#include "mailbox.h"
#include "run_failure.h"
#include "tool_runner.h"

namespace {

size_t probes_at_once() { return static_cast<size_t>(std::max(1, QThread::idealThreadCount())); }

}  // namespace

InputProber::InputProber(QObject* parent) : QObject(parent), mailbox_(new Mailbox(this)) {}

InputProber::~InputProber() {
  std::vector<std::thread> workers;
  {
    std::lock_guard hold(lock_);
    going_ = true;
    waiting_.clear();
    for (auto& [path, stop] : under_way_) stop->request_stop();
    workers.swap(workers_);
  }
  for (std::thread& worker : workers) worker.join();
}

void InputProber::probe(const QStringList& paths) {
  join_finished_workers();
  std::lock_guard hold(lock_);
  for (const QString& path : paths) {
    // A probe being stopped, the path dropped a moment ago, will not answer.
    const auto running = under_way_.find(path);
    const bool answering = running != under_way_.end() && !running->second->stop_requested();
    if (!answering && std::find(waiting_.begin(), waiting_.end(), path) == waiting_.end()) waiting_.push_back(path);
  }
  // Threads of the program's own, joined before it goes, so that no probe outlives the window.
  while (working_ < probes_at_once() && working_ < waiting_.size()) {
    ++working_;
    workers_.emplace_back([this] { work(); });
  }
}

void InputProber::keep_only(const QStringList& paths) {
  const QSet<QString> kept(paths.begin(), paths.end());
  std::lock_guard hold(lock_);
  std::erase_if(waiting_, [&kept](const QString& path) { return !kept.contains(path); });
  for (auto& [path, stop] : under_way_) {
    if (!kept.contains(path)) stop->request_stop();
  }
}

// A worker's thread has ended, or is about to, once it is listed as finished.
void InputProber::join_finished_workers() {
  std::vector<std::thread> finished;
  {
    std::lock_guard hold(lock_);
    for (const std::thread::id id : finished_workers_) {
      const auto worker = std::find_if(workers_.begin(), workers_.end(),
                                       [id](const std::thread& thread) { return thread.get_id() == id; });
      finished.push_back(std::move(*worker));
      workers_.erase(worker);
    }
    finished_workers_.clear();
  }
  for (std::thread& worker : finished) worker.join();
}

void InputProber::work() {
  // The queue shows what each probe found; the names may have come from another start.
  const QuietLines quiet;
  for (;;) {
    QString path;
    std::shared_ptr<StopToken> stop;
    {
      std::lock_guard hold(lock_);
      if (going_ || waiting_.empty()) {
        --working_;
        if (!going_) finished_workers_.push_back(std::this_thread::get_id());
        return;
      }
      path = waiting_.front();
      waiting_.pop_front();
      stop = std::make_shared<StopToken>();
      under_way_[path] = stop;
    }
    probe_one(path, *stop);
    std::lock_guard hold(lock_);
    // The path may be under way again meanwhile, in another worker's hands.
    const auto running = under_way_.find(path);
    if (running != under_way_.end() && running->second == stop) under_way_.erase(running);
  }
}

// Runs on a worker; the report goes to the GUI thread, where this object lives.
void InputProber::probe_one(const QString& path, const StopToken& stop) {
  const Expected<ProbedInput> found = probe_input_as_it_is(path, &stop);
  // Stopped: the path is no longer wanted, or the window is going.
  if (!found && found.error().stopped()) return;
  std::function<void()> report;
  if (found) {
    const Expected<SourceIdentity> identity = identity_of(path);
    std::optional<SourceIdentity> known = identity ? std::optional(*identity) : std::nullopt;
    report = [this, path, found = *found, known = std::move(known)] { emit probed(path, found, known); };
  } else {
    report = [this, path, reason = found.error().reason_beside(path)] { emit unreadable(path, reason); };
  }
  mailbox_->post(std::move(report));
}
