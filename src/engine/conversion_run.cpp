#include "conversion_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "converter.h"
#include "diagnostics.h"
#include "downloader.h"
#include "output_naming.h"
#include "probes.h"
#include "tool_runner.h"

namespace {

constexpr std::chrono::milliseconds LOCK_RETRY_INTERVAL{200};

// An exclusive lock on the working folder itself, released when the object goes. The
// descriptor is not inherited, so ffmpeg and yt-dlp never hold it.
class WorkingFolderLock {
 public:
  explicit WorkingFolderLock(const QString& folder)
      : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~WorkingFolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  WorkingFolderLock(const WorkingFolderLock&) = delete;
  WorkingFolderLock& operator=(const WorkingFolderLock&) = delete;

  // Without a descriptor there is nothing to coordinate with, so the run goes ahead.
  bool try_acquire() { return fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

// False when stopped while waiting.
bool acquire(WorkingFolderLock& lock, RunSteps& steps, const StopToken& stop) {
  if (lock.try_acquire()) return true;
  steps.waiting_for_other_run();
  while (!lock.try_acquire()) {
    if (stop.wait_for(LOCK_RETRY_INTERVAL)) return false;
  }
  return true;
}

WorkingFiles working_files_in(const QString& folder) {
  if (folder == QDir::currentPath()) return {};  // the names people know, relative as ever
  return {join_path(folder, config::FFMPEG_LOG_FILE_PATH),
          join_path(folder, config::FFMPEG_PROGRESS_FILE_PATH)};
}

QString local_input(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  if (request.url.isEmpty()) return request.input_path;
  steps.downloading();
  struct Finished {
    RunSteps& steps;
    ~Finished() { steps.download_finished(); }
  } finished{steps};
  return fetch_video(request.url, request.output_dir, request.cookies_from_browser, &stop);
}

QString convert(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  const QString folder = working_folder();
  const WorkingFiles files = working_files_in(folder);
  WorkingFolderLock lock(folder);
  if (!acquire(lock, steps, stop)) throw ToolStopped(QStringLiteral("waiting for another run"));
  // From here on only this run writes the progress file, so what it holds is this run's.
  QFile::remove(files.progress);

  const QString input_path = local_input(request, steps, stop);
  steps.converting();
  // Most of a probe's time is ffprobe starting up, so the three run at once; their lines are
  // written afterwards, in the order of the run's steps.
  const std::vector<ToolResult> probes =
      run_tools({probe_command(Probe::Duration, input_path), probe_command(Probe::VideoInfo, input_path),
                 probe_command(Probe::AudioInfo, input_path)},
                &stop);
  const std::optional<double> duration = read_video_duration(probes[0]).value;
  const InputStreams streams = read_input_streams(input_path, probes[1], probes[2]);
  steps.encoding(duration, files.progress);
  EncodeSettings settings;
  settings.quality_level = request.quality;
  return encode_video(input_path, streams, request.output_dir, settings, files, &stop);
}

}  // namespace

QString working_folder() {
  const QString current = QDir::currentPath();
  // Tried rather than asked, since a read-only file system says yes to an administrator.
  if (QTemporaryFile(join_path(current, QStringLiteral(".video-converter-XXXXXX"))).open()) return current;
  const QString state_home = qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + "/.local/state");
  const QString folder = join_path(state_home, QStringLiteral("video-converter"));
  QDir().mkpath(folder);
  return folder;
}

RunResult perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  try {
    return {RunOutcome::Converted, convert(request, steps, stop)};
  } catch (const RunFailure&) {
    if (stop.stop_requested()) return {RunOutcome::Cancelled, {}};
    throw;
  } catch (const ToolStopped&) {
    return {RunOutcome::Cancelled, {}};
  } catch (const std::exception& failure) {
    if (stop.stop_requested()) return {RunOutcome::Cancelled, {}};
    throw RunFailure(QString::fromLocal8Bit(failure.what()));
  }
}
