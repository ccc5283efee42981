// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <mutex>

// One line per message: progress notes on standard output, warnings and errors on standard error.
// A warning tells what a run's end does not: something done differently from what was asked. An
// error line is the detail of a failure, or a remark that adds nothing to the end: a front-end
// that tells each run's end itself may leave those out.
void print_note(const QString& line);
void print_warning(const QString& line);
void print_error(const QString& line);

// For a front-end whose standard output carries results only: notes go to standard error too.
void send_notes_to_standard_error();
// A result on standard output, right away, even while the thread's lines are held.
void print_result(const QString& line);
// Results end with a NUL byte rather than a line break, as find's -print0 writes names: a name may
// hold a line break, which would split it in two for whatever reads the lines.
void end_results_with_nul();

// For a front-end that keeps a line of its own on the terminal: `before_each_line` runs, under
// the output lock, right before any diagnostic line is written. Draw that line under the lock too.
void set_before_each_line(std::function<void()> before_each_line);
std::mutex& output_lock();

// A line on standard error right away, even while the thread's lines are held.
void print_now(const QString& line);

// Holds back the diagnostic lines written on the thread that made it, for as long as it lives,
// so that runs side by side do not interleave theirs; they are written together when it goes.
// A front-end that tells each run's start and end itself keeps the warnings only.
class HeldLines {
 public:
  enum class Keep { All, Warnings };
  explicit HeldLines(Keep keep = Keep::All);
  ~HeldLines();
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;
};

// Drops the diagnostic lines written on the thread that made it, for as long as it lives: for
// work whose outcome a front-end shows in its own way, and whose input names came from others.
class QuietLines {
 public:
  QuietLines();
  ~QuietLines();
  QuietLines(const QuietLines&) = delete;
  QuietLines& operator=(const QuietLines&) = delete;
};
