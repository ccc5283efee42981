// SPDX-License-Identifier: GPL-3.0-or-later
#include "unfinished_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <set>
#include <tuple>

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

const QString UNFINISHED_MARK = QStringLiteral(".unfinished-");

// The hidden name, made exclusively in the folder, and a descriptor of it that holds a lock for
// as long as the file is this run's: a file nobody holds a lock on was left by a run that ended
// without cleaning up.
Expected<std::pair<QString, int>> create_exclusively(int folder_fd, const QString& folder,
                                                     const QString& final_name) {
  static const QString LETTERS =
      QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  const PathParts parts = split_extension(final_name);
  const QString start =
      u"."_s + hidden_stem(folder, parts.stem, encode_path(parts.extension).size()) + UNFINISHED_MARK;
  for (;;) {
    QString tag;
    for (int i = 0; i < 6; ++i) tag += LETTERS[QRandomGenerator::global()->bounded(LETTERS.size())];
    const QString name = start + tag + parts.extension;
    // Created like any file the person makes, so the umask decides who may read the result.
    const int fd = ::openat(folder_fd, encode_path(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      return std::pair(name, fd);
    }
    if (errno != EEXIST)
      return Failure{.what = Texts::tr("Could not create a file in '%1': %2").arg(folder, error_text())};
  }
}

// Editors sort and sync clips by the date of the shoot, which the input's time says.
void date_like(int folder_fd, const QString& name, const QString& path, const QString& dated_like,
               const timespec& modified) {
  const struct timespec times[2] = {{0, UTIME_NOW}, modified};
  const bool known = modified.tv_sec != 0 || modified.tv_nsec != 0;
  if (!known) errno = ENOENT;
  if (known && ::utimensat(folder_fd, encode_path(name).constData(), times, 0) == 0) return;
  print_warning(
      Texts::tr("Warning: Could not give '%1' the date of '%2': %3").arg(path, dated_like, error_text()));
}

// On disk before it gets its name, so that a crash right after cannot leave the name holding
// less than the whole file.
Expected<void> flush_to_disk(int folder_fd, const QString& name) {
  const int fd = ::openat(folder_fd, encode_path(name).constData(), O_RDONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  const QString failure = flushed ? QString() : error_text();
  if (fd >= 0) ::close(fd);
  if (!failure.isEmpty()) return Failure{.what = failure};
  return {};
}

// The folder's path now, which differs from the one it was opened by when it was renamed since.
QString path_of(int folder_fd, const QString& opened_as) {
  char target[PATH_MAX];
  const QByteArray link = "/proc/self/fd/" + QByteArray::number(folder_fd);
  const ssize_t size = ::readlink(link.constData(), target, sizeof target);
  if (size <= 0 || target[0] != '/') return opened_as;
  return decode_path(QByteArray(target, static_cast<qsizetype>(size)));
}

// A run that has just made its file takes the lock a moment later; a file this young is left be.
constexpr time_t YOUNGEST_ABANDONED_SECONDS = 10;

// Whether the unfinished file `name` was left behind: ours, a regular file, old enough, and held
// by no run.
bool is_abandoned(int folder_fd, const QByteArray& name) {
  const int fd = ::openat(folder_fd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  const bool abandoned = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
                         status.st_mtime + YOUNGEST_ABANDONED_SECONDS < ::time(nullptr) &&
                         ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return abandoned;
}

// Unfinished files that a power cut, or a kill that took the guardian too, left in the folder are
// removed the first time this program writes there, and said.
void remove_abandoned(int folder_fd, const QString& folder) {
  static std::mutex lock;
  static std::set<std::pair<dev_t, ino_t>> swept;
  struct stat status {};
  if (::fstat(folder_fd, &status) != 0) return;
  {
    const std::lock_guard held(lock);
    if (!swept.insert({status.st_dev, status.st_ino}).second) return;
  }
  const int listing_fd = ::openat(folder_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = listing_fd >= 0 ? ::fdopendir(listing_fd) : nullptr;
  if (!listing) {
    if (listing_fd >= 0) ::close(listing_fd);
    return;
  }
  static const QRegularExpression unfinished(QStringLiteral(R"(^\..*\.unfinished-[A-Za-z0-9]{6}(\.[^.]*)?$)"));
  while (const dirent* entry = ::readdir(listing)) {
    const QByteArray name(entry->d_name);
    if (!unfinished.match(decode_path(name)).hasMatch() || !is_abandoned(folder_fd, name)) continue;
    if (::unlinkat(folder_fd, name.constData(), 0) == 0) {
      print_warning(Texts::tr("Warning: Removed '%1', left unfinished by a run that ended without cleaning up.")
                        .arg(join_path(folder, decode_path(name))));
    }
  }
  ::closedir(listing);
}

}  // namespace

// Whatever ends the program, even kill -9, the guardian then removes the file.
Expected<std::unique_ptr<UnfinishedFile>> UnfinishedFile::create(const QString& final_path) {
  const QString folder = directory_of(final_path);
  const QString shown_folder = folder.isEmpty() ? QStringLiteral(".") : folder;
  const int folder_fd = ::open(encode_path(shown_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0)
    return Failure{.what = Texts::tr("Could not open the folder '%1': %2").arg(folder, error_text())};
  remove_abandoned(folder_fd, shown_folder);
  const Expected<std::pair<QString, int>> created =
      create_exclusively(folder_fd, shown_folder, last_component(final_path));
  if (!created) {
    ::close(folder_fd);
    return created.error();
  }
  return std::unique_ptr<UnfinishedFile>(
      new UnfinishedFile(folder, folder_fd, created->first, created->second));
}

UnfinishedFile::UnfinishedFile(QString folder, int folder_fd, QString name, int lock_fd)
    : folder_(std::move(folder)),
      folder_fd_(folder_fd),
      lock_fd_(lock_fd),
      opened_at_(path_of(folder_fd, folder_)),
      name_(std::move(name)),
      path_(join_path(folder_, name_)) {
  child_guardian::remove_on_death(folder_fd_, encode_path(name_));
}

UnfinishedFile::~UnfinishedFile() {
  remove();
  release_lock();
  ::close(folder_fd_);
}

void UnfinishedFile::release_lock() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

Expected<QString> UnfinishedFile::finish(const QString& final_path, const QString& first_path,
                                         const QString& dated_like, const timespec& modified) {
  // Before the dating: cutting the file dates it now.
  const Expected<void> given_back = give_back_unwritten();
  date_like(folder_fd_, name_, path_, dated_like, modified);
  Expected<QString> named = Failure{};
  if (!given_back) {
    named = given_back.error();
  } else if (const Expected<void> flushed = flush_to_disk(folder_fd_, name_); !flushed) {
    named = flushed.error();
  } else {
    named = move_to_free_name(name_, last_component(final_path), last_component(first_path), folder_fd_);
  }
  if (!named) {
    const QString left = path_;
    struct stat status {};
    if (remove() ||
        ::fstatat(folder_fd_, encode_path(name_).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      return named;
    }
    return Failure{.what =
                       Texts::tr("%1; the finished encode could not be removed either and is left as '%2'")
                           .arg(named.error().reason(), left)};
  }
  path_.clear();
  child_guardian::forget(encode_path(name_));
  release_lock();
  const QString folder_now = path_of(folder_fd_, folder_);
  return join_path(folder_now == opened_at_ ? folder_ : folder_now, *named);
}

bool UnfinishedFile::set_aside(qint64 bytes) {
  struct stat status {};
  if (bytes <= 0 || ::fstat(lock_fd_, &status) != 0 || status.st_size != 0) return false;
  set_aside_ = ::fallocate(lock_fd_, FALLOC_FL_KEEP_SIZE, 0, bytes) == 0;
  return set_aside_;
}

Expected<void> UnfinishedFile::empty() {
  if (::ftruncate(lock_fd_, 0) != 0) return Failure{.what = error_text()};
  set_aside_ = false;
  return {};
}

Expected<void> UnfinishedFile::give_back_unwritten() {
  if (!set_aside_) return {};
  struct stat status {};
  // Cut down from past the end: every file system gives back what lies beyond the end then,
  // however it keeps room set aside.
  if (::fstat(lock_fd_, &status) != 0 || ::ftruncate(lock_fd_, status.st_size + 1) != 0 ||
      ::ftruncate(lock_fd_, status.st_size) != 0) {
    return Failure{.what = error_text()};
  }
  return {};
}

bool UnfinishedFile::remove() {
  if (path_.isEmpty()) return false;
  const bool removed = ::unlinkat(folder_fd_, encode_path(name_).constData(), 0) == 0;
  path_.clear();
  child_guardian::forget(encode_path(name_));
  return removed;
}
