// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_prober.h"

#include <QPointer>

#include "run_failure.h"
#include "tool_runner.h"

namespace {
constexpr int PROBES_AT_A_TIME = 2;
}

InputProber::InputProber(QObject* parent) : QObject(parent) { pool_.setMaxThreadCount(PROBES_AT_A_TIME); }

InputProber::~InputProber() {
  stop_.request_stop();
  pool_.waitForDone();
}

void InputProber::probe(const QStringList& paths) {
  for (const QString& path : paths) {
    pool_.start([this, path, self = QPointer<InputProber>(this)] {
      std::function<void()> report;
      try {
        const MediaInfo media = probe_input(path, &stop_);
        report = [self, path, media] {
          if (self) emit self->probed(path, media);
        };
      } catch (const RunFailure& failure) {
        report = [self, path, reason = failure.reason()] {
          if (self) emit self->unreadable(path, reason);
        };
      } catch (const ToolError&) {
        return;  // stopped: the window is going
      }
      QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
    });
  }
}
