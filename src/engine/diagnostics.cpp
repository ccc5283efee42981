#include "diagnostics.h"

#include <cstdio>
#include <utility>

namespace {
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

namespace {
void print_line(bool is_error, const QString& line) {
  std::lock_guard lock(output_lock());
  if (before_line) before_line();
  std::FILE* stream = is_error ? stderr : stdout;
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}
}  // namespace

void print_note(const QString& line) { print_line(false, line); }
void print_error(const QString& line) { print_line(true, line); }
