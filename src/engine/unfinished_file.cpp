// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfinished_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "child_guardian.h"
#include "diagnostics.h"
#include "output_naming.h"
#include "system_path.h"
#include "tool_runner.h"

namespace {

QString error_text() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The hidden name's own part, shortened where the final name is so long that the hidden one
// would not fit the file system's limit, for the final name must never be refused for it.
QString hidden_stem(const QString& folder, const QString& stem, qsizetype extension_bytes) {
  constexpr qsizetype ADDED_BYTES = sizeof(".") - 1 + sizeof(".unfinished-XXXXXX") - 1;
  const qsizetype room = name_limit(folder) - ADDED_BYTES - extension_bytes;
  QString shortened = stem;
  while (!shortened.isEmpty() && encode_path(shortened).size() > room) shortened.chop(1);
  // Never half a surrogate pair.
  if (!shortened.isEmpty() && shortened.back().isHighSurrogate()) shortened.chop(1);
  return shortened;
}

QString create_exclusively(const QString& final_path) {
  static const QString LETTERS =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  const PathParts parts = split_extension(final_path);
  const QString folder = directory_of(final_path);
  const QString stem = hidden_stem(folder, last_component(parts.stem), encode_path(parts.extension).size());
  const QString start = join_path(folder, "." + stem + ".unfinished-");
  for (;;) {
    QString tag;
    for (int i = 0; i < 6; ++i) tag += LETTERS[QRandomGenerator::global()->bounded(LETTERS.size())];
    const QString path = start + tag + parts.extension;
    // Created like any file the person makes, so the umask decides who may read the result.
    const int fd = ::open(encode_path(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      throw ToolError(QStringLiteral("Could not create a file in '%1': %2")
                          .arg(folder.isEmpty() ? QStringLiteral(".") : folder, error_text()));
    }
  }
}

// Editors sort and sync clips by the date of the shoot, which the input's time says.
void date_like(const QString& path, const QString& dated_like) {
  struct stat source {};
  if (::stat(encode_path(dated_like).constData(), &source) == 0) {
    const struct timespec times[2] = {{0, UTIME_NOW}, source.st_mtim};
    if (::utimensat(AT_FDCWD, encode_path(path).constData(), times, 0) == 0) return;
  }
  print_error(QStringLiteral("Warning: Could not give '%1' the date of '%2': %3")
                  .arg(path, dated_like, error_text()));
}

// On disk before it gets its name, so that a crash right after cannot leave the name holding
// less than the whole file.
void flush_to_disk(const QString& path) {
  const int fd = ::open(encode_path(path).constData(), O_RDONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  const QString failure = flushed ? QString() : error_text();
  if (fd >= 0) ::close(fd);
  if (!failure.isEmpty()) throw ToolError(failure);
}

}  // namespace

namespace {

// The guardian may outlive a change of the current folder.
QByteArray absolute_bytes(const QString& path) {
  return encode_path(path.startsWith(QLatin1Char('/')) ? path : join_path(QDir::currentPath(), path));
}

}  // namespace

// Whatever ends the program, even kill -9, the guardian then removes the file.
UnfinishedFile::UnfinishedFile(const QString& final_path)
    : path_(create_exclusively(final_path)), guarded_(absolute_bytes(path_)) {
  child_guardian::remove_on_death(guarded_);
}

UnfinishedFile::~UnfinishedFile() { remove(); }

QString UnfinishedFile::finish(const QString& final_path, const QString& first_path,
                               const QString& dated_like) {
  try {
    date_like(path_, dated_like);
    flush_to_disk(path_);
    const QString named = move_to_free_name(path_, final_path, first_path);
    path_.clear();
    child_guardian::forget(guarded_);
    return named;
  } catch (const ToolError&) {
    remove();
    throw;
  }
}

bool UnfinishedFile::remove() {
  if (path_.isEmpty()) return false;
  const bool removed = ::unlink(encode_path(path_).constData()) == 0;
  path_.clear();
  child_guardian::forget(guarded_);
  return removed;
}
