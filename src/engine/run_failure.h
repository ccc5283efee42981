// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How a failure came about, where a caller acts on that.
enum class FailureKind {
  Failed,          // whatever else
  Stopped,         // a stop was asked for
  ProgramMissing,  // the program to run is not there
  ProgramExited,   // the program ended with a non-zero status, or was killed
};

// Why something failed, kept in its parts, so that each place words it for itself: a queue row
// or a summary line that names the file already gives the detail alone.
struct Failure {
  FailureKind kind = FailureKind::Failed;
  QString what{};      // what could not be done ("Could not read"), or a whole sentence
  QString file{};      // the file it concerns, when it concerns one
  QString detail{};    // why, in the words of whoever failed
  QString addition{};  // what a person should know besides ("The downloaded video is kept as '…'.")
  QString log_path{};  // of the encoder's log, when this run's encoder wrote it
  QStringList encoder_log_tail{};
  int exit_status = 0;        // of a program that exited; negative: killed by that signal
  QString standard_output{};  // of a program that exited
  QString standard_error{};

  bool stopped() const { return kind == FailureKind::Stopped; }
  // The whole sentence: "Could not read 'clip.mp4': Invalid data found when processing input".
  QString reason() const;
  // The sentence for a place that names the file already, by its path or by its name alone:
  // "Invalid data found ...".
  QString reason_beside(const QString& named_file) const;
};
