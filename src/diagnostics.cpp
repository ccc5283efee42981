#include "diagnostics.h"

#include <cstdio>

namespace {
void print_line(std::FILE* stream, const QString& line) {
  const QByteArray bytes = line.toLocal8Bit() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}
}  // namespace

void print_note(const QString& line) { print_line(stdout, line); }
void print_error(const QString& line) { print_line(stderr, line); }
