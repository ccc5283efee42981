// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfinished_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "diagnostics.h"
#include "output_naming.h"
#include "tool_runner.h"

namespace {

QString error_text() { return QString::fromLocal8Bit(std::strerror(errno)); }

QString create_exclusively(const QString& final_path) {
  static const QString LETTERS =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  const PathParts parts = split_extension(final_path);
  const QString start =
      join_path(directory_of(final_path), "." + last_component(parts.stem) + ".unfinished-");
  for (;;) {
    QString tag;
    for (int i = 0; i < 6; ++i) tag += LETTERS[QRandomGenerator::global()->bounded(LETTERS.size())];
    const QString path = start + tag + parts.extension;
    // Created like any file the person makes, so the umask decides who may read the result.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      const QString folder = directory_of(final_path);
      throw ToolError(QStringLiteral("Could not create a file in '%1': %2")
                          .arg(folder.isEmpty() ? QStringLiteral(".") : folder, error_text()));
    }
  }
}

// Editors sort and sync clips by the date of the shoot, which the input's time says.
void date_like(const QString& path, const QString& dated_like) {
  struct stat source {};
  if (::stat(QFile::encodeName(dated_like).constData(), &source) == 0) {
    const struct timespec times[2] = {{0, UTIME_NOW}, source.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0) return;
  }
  print_error(QStringLiteral("Warning: Could not give '%1' the date of '%2': %3")
                  .arg(path, dated_like, error_text()));
}

// On disk before it gets its name, so that a crash right after cannot leave the name holding
// less than the whole file.
void flush_to_disk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  const QString failure = flushed ? QString() : error_text();
  if (fd >= 0) ::close(fd);
  if (!failure.isEmpty()) throw ToolError(failure);
}

}  // namespace

UnfinishedFile::UnfinishedFile(const QString& final_path) : path_(create_exclusively(final_path)) {}

UnfinishedFile::~UnfinishedFile() { remove(); }

QString UnfinishedFile::finish(const QString& final_path, const QString& dated_like) {
  try {
    date_like(path_, dated_like);
    flush_to_disk(path_);
    const QString named = move_to_free_name(path_, final_path);
    path_.clear();
    return named;
  } catch (const ToolError&) {
    remove();
    throw;
  }
}

bool UnfinishedFile::remove() {
  const bool removed = !path_.isEmpty() && QFile::remove(path_);
  path_.clear();
  return removed;
}
