// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The one way the engine hands a failure upwards: what went wrong, in words a person can act
// on, and the end of the encoder's log when this run's encoder wrote one.
class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const QString& reason, QStringList encoder_log_tail = {}, QString log_path = {})
      : std::runtime_error(reason.toStdString()),
        encoder_log_tail(std::move(encoder_log_tail)),
        log_path(std::move(log_path)),
        reason_(reason) {}
  // As it was given: a file name that is not UTF-8 would not come back whole from what().
  QString reason() const { return reason_; }

  QStringList encoder_log_tail;
  QString log_path;  // of the encoder's log, when this run's encoder wrote it

 private:
  QString reason_;
};
