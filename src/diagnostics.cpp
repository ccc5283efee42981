/*
 * Writes each message as one line, or holds it back while the current thread has a collector.
 * Notes and errors both pass through print_line, which hands the line to the innermost collector
 * or else writes it under one lock for the whole process. Held lines are replayed by giving the
 * result of take() to print_lines.
 */
#include "diagnostics.h"

#include <cstdio>
#include <utility>

namespace {
thread_local DeferredDiagnostics* deferred = nullptr;
std::function<void()> before_line;
}  // namespace

std::mutex& output_lock() {
  static std::mutex lock;
  return lock;
}

void set_before_each_line(std::function<void()> before_each_line) {
  std::lock_guard lock(output_lock());
  before_line = std::move(before_each_line);
}

void print_line(bool is_error, const QString& line) {
  // Needs no lock, since the collector belongs to this thread alone.
  if (deferred) {
    deferred->lines_.push_back({is_error, line});
    return;
  }
  std::lock_guard lock(output_lock());
  // The hook runs with the lock held and the mutex is not recursive, so it must neither print
  // through these functions nor take the lock itself.
  if (before_line) before_line();
  std::FILE* stream = is_error ? stderr : stdout;
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

void print_note(const QString& line) { print_line(false, line); }
void print_error(const QString& line) { print_line(true, line); }

// Collectors nest like a stack: each remembers the one before it and puts it back, so they must
// end in reverse order on the thread that made them.
DeferredDiagnostics::DeferredDiagnostics() : outer_(deferred) { deferred = this; }
DeferredDiagnostics::~DeferredDiagnostics() { deferred = outer_; }

std::vector<DiagnosticLine> DeferredDiagnostics::take() { return std::exchange(lines_, {}); }

void print_lines(const std::vector<DiagnosticLine>& lines) {
  // Goes through print_line again, so lines replayed inside another collector are held there in
  // turn.
  for (const DiagnosticLine& line : lines) print_line(line.is_error, line.text);
}
