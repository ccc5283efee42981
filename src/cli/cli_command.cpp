// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_command.h"

#include <cstdio>

#include "system_path.h"

// Writes text to standard error through encode_path, so names that are not UTF-8 keep their bytes.
void write_stderr(const QString& text) {
  const QByteArray bytes = encode_path(text);
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}
