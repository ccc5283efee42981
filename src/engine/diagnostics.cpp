// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostics.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "system_path.h"

namespace {
// Set and called under output_lock(), which is not recursive: a callback that takes the lock or
// prints a line directly would deadlock.
std::function<void()> before_line;
std::atomic<bool> notes_to_standard_error{false};
std::atomic<bool> results_end_with_nul{false};
}  // namespace

std::mutex& output_lock() {
  static std::mutex lock;
  return lock;
}

void set_before_each_line(std::function<void()> before_each_line) {
  std::lock_guard lock(output_lock());
  before_line = std::move(before_each_line);
}

namespace {

struct Line {
  bool is_error;
  QString text;
  bool is_result = false;
};
enum class Kind { Note, Warning, Error };
// Null means this thread's lines go straight out.
thread_local std::vector<Line>* held_lines = nullptr;
thread_local bool warnings_only = false;
thread_local bool quiet = false;

// The caller holds output_lock(), so a batch can be written without another thread's lines in
// between.
void write_line_locked(const Line& line) {
  std::FILE* stream = line.is_error ? stderr : stdout;
  // A file name goes out as the bytes it is, as other programs write it.
  const QByteArray bytes = encode_path(line.text) + (line.is_result && results_end_with_nul ? '\0' : '\n');
  // Written by length, as the last byte may be a NUL, where a string function would stop.
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

void write_line(const Line& line) {
  std::lock_guard lock(output_lock());
  if (before_line) before_line();
  write_line_locked(line);
}

void print_line(Kind kind, const QString& text) {
  // With warnings only, errors are dropped as well as notes: they are neither held nor written
  // later.
  if (quiet || (warnings_only && kind != Kind::Warning)) return;
  const Line line{kind != Kind::Note || notes_to_standard_error, text};
  if (held_lines) {
    held_lines->push_back(line);
    return;
  }
  write_line(line);
}

}  // namespace

// The state is per thread and not stacked: keep one at a time, and destroy it on the thread that
// made it.
HeldLines::HeldLines(Keep keep) {
  held_lines = new std::vector<Line>;
  warnings_only = keep == Keep::Warnings;
}

HeldLines::~HeldLines() {
  warnings_only = false;
  // Taking the pointer back to null ends the holding, and the list is freed on the early return
  // too.
  std::unique_ptr<std::vector<Line>> lines(std::exchange(held_lines, nullptr));
  if (lines->empty()) return;
  std::lock_guard lock(output_lock());
  // Once for the whole batch, and not at all when nothing was held.
  if (before_line) before_line();
  for (const Line& line : *lines) write_line_locked(line);
}

// A flag, not a count: the first of these to go ends the silence for its thread.
QuietLines::QuietLines() { quiet = true; }
QuietLines::~QuietLines() { quiet = false; }

void print_note(const QString& line) { print_line(Kind::Note, line); }

void send_notes_to_standard_error() { notes_to_standard_error = true; }

void end_results_with_nul() { results_end_with_nul = true; }

// Skips print_line(), so neither holding nor quiet affects it.
void print_result(const QString& line) { write_line({false, line, true}); }
void print_now(const QString& line) { write_line({true, line}); }
void print_warning(const QString& line) { print_line(Kind::Warning, line); }
void print_error(const QString& line) { print_line(Kind::Error, line); }
