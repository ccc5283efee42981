// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// Why a run failed, kept in its parts, so that each place words it for itself: a queue row or a
// summary line that names the file already gives the detail alone.
struct Failure {
  QString what{};      // what could not be done ("Could not read"), or a whole sentence
  QString file{};      // the file it concerns, when it concerns one
  QString detail{};    // why, in the words of whoever failed
  QString addition{};  // what a person should know besides ("The downloaded video is kept as '…'.")
  QString log_path{};  // of the encoder's log, when this run's encoder wrote it
  QStringList encoder_log_tail{};

  // The whole sentence: "Could not read 'clip.mp4': Invalid data found when processing input".
  QString reason() const;
  // The sentence for a place that names the file already, by its path or by its name alone:
  // "Invalid data found ...".
  QString reason_beside(const QString& named_file) const;
};

// The one way the engine hands a failure upwards.
class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(Failure failure);
  explicit RunFailure(const QString& reason) : RunFailure(Failure{.what = reason}) {}
  const Failure& failure() const { return failure_; }
  QString reason() const { return failure_.reason(); }

 private:
  Failure failure_;
};
