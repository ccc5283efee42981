// SPDX-License-Identifier: GPL-3.0-or-later
#include "working_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "child_guardian.h"
#include "output_naming.h"
#include "run_failure.h"
#include "system_path.h"
#include "tool_runner.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(WorkingFiles)
};

// Enough to find the failures of a day's batch, few enough never to matter on a disk.
constexpr size_t KEPT_LOGS = 100;
// The input's part of a log's name; a longer one is shortened in its middle.
constexpr qsizetype LOG_STEM_BYTES = 80;

// The XDG base folder named by `variable`, which only counts when it is an absolute path.
QString base_folder(const char* variable) {
  const QString value = qEnvironmentVariable(variable);
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

// A folder only this user may enter, made when missing; fails with the reason when it is not a
// folder of this user's own.
Expected<QString> private_folder(const QString& path) {
  QDir().mkpath(directory_of(path));
  const QByteArray bytes = encode_path(path);
  if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST) {
    return Failure{.what = Texts::tr("Could not create the folder"), .file = path, .detail = error_text()};
  }
  struct stat status {};
  if (::lstat(bytes.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
    return Failure{
        .what = Texts::tr("'%1' is not a folder of your own, so the encoder's files cannot be kept there.")
                    .arg(path)};
  }
  if ((status.st_mode & 077) != 0) ::chmod(bytes.constData(), 0700);
  return path;
}

// Progress files are rewritten many times a second and worth nothing after the run, so they
// belong in memory, where the runtime folder is.
Expected<QString> progress_folder() {
  const Expected<QString> runtime = runtime_folder();
  if (!runtime || !runtime->isEmpty()) return runtime;
  const Expected<QString> state = state_folder();
  if (!state) return state;
  return private_folder(join_path(*state, QStringLiteral("progress")));
}

// A fresh file "<start>XXXXXX<suffix>", made exclusively and readable by this user only.
Expected<QString> create_fresh(const QString& start, const QString& suffix) {
  QByteArray name = encode_path(start + QStringLiteral("XXXXXX") + suffix);
  const int fd = ::mkostemps(name.data(), static_cast<int>(encode_path(suffix).size()), O_CLOEXEC);
  if (fd < 0) {
    return Failure{.what = Texts::tr("Could not create the encoder's files in"),
                   .file = directory_of(start),
                   .detail = error_text()};
  }
  ::close(fd);
  return decode_path(name);
}

void remove_own(const QString& path) {
  const QByteArray bytes = encode_path(path);
  ::unlink(bytes.constData());
  child_guardian::forget(bytes);
}

// Leaves the newest logs; the fresh one of this run is among them. Their times are read with
// stat: Qt's sorting by time turns them into local ones, which races inside the C library's
// time zone code when runs side by side do it at once.
void prune_logs(const QString& folder) {
  std::vector<std::pair<std::int64_t, QString>> logs;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Unsorted)) {
    const QString path = join_path(folder, name);
    struct stat status {};
    if (::lstat(encode_path(path).constData(), &status) != 0) continue;
    logs.emplace_back(std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec, path);
  }
  if (logs.size() <= KEPT_LOGS) return;
  std::sort(logs.begin(), logs.end(), std::greater<>());
  for (size_t i = KEPT_LOGS; i < logs.size(); ++i) ::unlink(encode_path(logs[i].second).constData());
}

}  // namespace

Expected<QString> state_folder() {
  const QString home = base_folder("XDG_STATE_HOME");
  return private_folder(
      join_path(home.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/state") : home,
                QStringLiteral("video-converter")));
}

Expected<QString> runtime_folder() {
  const QString runtime = base_folder("XDG_RUNTIME_DIR");
  return runtime.isEmpty() ? QString() : private_folder(join_path(runtime, QStringLiteral("video-converter")));
}

Expected<QString> log_folder() {
  const Expected<QString> state = state_folder();
  if (!state) return state;
  return private_folder(join_path(*state, QStringLiteral("logs")));
}

Expected<std::unique_ptr<RunWorkingFiles>> RunWorkingFiles::make(const QString& input_path) {
  const Expected<QString> logs = log_folder();
  if (!logs) return logs.error();
  const QString stem = shortened_in_the_middle(split_extension(last_component(input_path)).stem, LOG_STEM_BYTES);
  const QString time = utc_text(QDateTime::currentSecsSinceEpoch(), "%Y%m%d-%H%M%S");
  const Expected<QString> log =
      create_fresh(join_path(*logs, QStringLiteral("%1-%2-").arg(stem, time)), QStringLiteral(".log"));
  if (!log) return log.error();
  child_guardian::remove_on_death(encode_path(*log));
  Expected<std::unique_ptr<ScratchFile>> progress = ScratchFile::make(QStringLiteral("progress-"));
  if (!progress) {
    remove_own(*log);
    return progress.error();
  }
  prune_logs(*logs);
  return std::unique_ptr<RunWorkingFiles>(new RunWorkingFiles(*log, std::move(*progress)));
}

RunWorkingFiles::RunWorkingFiles(const QString& log, std::unique_ptr<ScratchFile> progress)
    : progress_(std::move(progress)), files_{log, progress_->path()} {}

RunWorkingFiles::~RunWorkingFiles() {
  if (!keep_log_) remove_own(files_.log);
}

void RunWorkingFiles::keep_log() {
  keep_log_ = true;
  child_guardian::forget(encode_path(files_.log));
}

Expected<std::unique_ptr<ScratchFile>> ScratchFile::make(const QString& name_start) {
  const Expected<QString> folder = progress_folder();
  if (!folder) return folder.error();
  const Expected<QString> path = create_fresh(join_path(*folder, name_start), QString());
  if (!path) return path.error();
  child_guardian::remove_on_death(encode_path(*path));
  return std::unique_ptr<ScratchFile>(new ScratchFile(*path));
}

ScratchFile::~ScratchFile() { remove_own(path_); }

OwnFile::~OwnFile() {
  close();
  if (descriptor_ >= 0) ::close(descriptor_);
}

Expected<void> OwnFile::open_own(const QString& path) {
  descriptor_ = ::open(encode_path(path).constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor_ < 0 || !open(descriptor_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    return Failure{.what = path, .detail = error_text()};
  }
  return {};
}
