// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfinished_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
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

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(UnfinishedFile)
};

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

// The hidden name, made exclusively in the folder.
QString create_exclusively(int folder_fd, const QString& folder, const QString& final_name) {
  static const QString LETTERS =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  const PathParts parts = split_extension(final_name);
  const QString start = u"."_s + hidden_stem(folder, parts.stem, encode_path(parts.extension).size()) +
                        QStringLiteral(".unfinished-");
  for (;;) {
    QString tag;
    for (int i = 0; i < 6; ++i) tag += LETTERS[QRandomGenerator::global()->bounded(LETTERS.size())];
    const QString name = start + tag + parts.extension;
    // Created like any file the person makes, so the umask decides who may read the result.
    const int fd = ::openat(folder_fd, encode_path(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) {
      throw ToolError(Texts::tr("Could not create a file in '%1': %2").arg(folder, error_text()));
    }
  }
}

// Editors sort and sync clips by the date of the shoot, which the input's time says.
void date_like(int folder_fd, const QString& name, const QString& path, const QString& dated_like) {
  struct stat source {};
  if (::stat(encode_path(dated_like).constData(), &source) == 0) {
    const struct timespec times[2] = {{0, UTIME_NOW}, source.st_mtim};
    if (::utimensat(folder_fd, encode_path(name).constData(), times, 0) == 0) return;
  }
  print_warning(
      Texts::tr("Warning: Could not give '%1' the date of '%2': %3").arg(path, dated_like, error_text()));
}

// On disk before it gets its name, so that a crash right after cannot leave the name holding
// less than the whole file.
void flush_to_disk(int folder_fd, const QString& name) {
  const int fd = ::openat(folder_fd, encode_path(name).constData(), O_RDONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  const QString failure = flushed ? QString() : error_text();
  if (fd >= 0) ::close(fd);
  if (!failure.isEmpty()) throw ToolError(failure);
}

// The folder's path now, which differs from the one it was opened by when it was renamed since.
QString path_of(int folder_fd, const QString& opened_as) {
  char target[PATH_MAX];
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder_fd);
  const ssize_t size = ::readlink(link.constData(), target, sizeof target);
  if (size <= 0 || target[0] != '/') return opened_as;
  return decode_path(QByteArray(target, static_cast<qsizetype>(size)));
}

// The guardian may outlive a change of the current folder.
QByteArray absolute_bytes(const QString& path) {
  return encode_path(path.startsWith(QLatin1Char('/')) ? path : join_path(QDir::currentPath(), path));
}

int open_folder(const QString& folder) {
  const int fd = ::open(encode_path(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw ToolError(Texts::tr("Could not open the folder '%1': %2").arg(folder, error_text()));
  return fd;
}

}  // namespace

// Whatever ends the program, even kill -9, the guardian then removes the file.
UnfinishedFile::UnfinishedFile(const QString& final_path)
    : folder_(directory_of(final_path)), folder_fd_(open_folder(folder_)) {
  try {
    name_ = create_exclusively(folder_fd_, folder_.isEmpty() ? QStringLiteral(".") : folder_,
                               last_component(final_path));
  } catch (const ToolError&) {
    ::close(folder_fd_);
    throw;
  }
  path_ = join_path(folder_, name_);
  opened_at_ = path_of(folder_fd_, folder_);
  guarded_ = absolute_bytes(path_);
  child_guardian::remove_on_death(guarded_);
}

UnfinishedFile::~UnfinishedFile() {
  remove();
  ::close(folder_fd_);
}

QString UnfinishedFile::finish(const QString& final_path, const QString& first_path,
                               const QString& dated_like) {
  try {
    date_like(folder_fd_, name_, path_, dated_like);
    flush_to_disk(folder_fd_, name_);
    const QString named =
        move_to_free_name(name_, last_component(final_path), last_component(first_path), folder_fd_);
    path_.clear();
    child_guardian::forget(guarded_);
    const QString folder_now = path_of(folder_fd_, folder_);
    return join_path(folder_now == opened_at_ ? folder_ : folder_now, named);
  } catch (const ToolError& error) {
    const QString left = path_;
    struct stat status {};
    if (remove() || ::fstatat(folder_fd_, encode_path(name_).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) throw;
    throw ToolError(Texts::tr("%1; the finished encode could not be removed either and is left as '%2'")
                        .arg(error.description(), left));
  }
}

bool UnfinishedFile::remove() {
  if (path_.isEmpty()) return false;
  const bool removed = ::unlinkat(folder_fd_, encode_path(name_).constData(), 0) == 0;
  path_.clear();
  child_guardian::forget(guarded_);
  return removed;
}
