#include "conversion_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "background_task.h"
#include "converter.h"
#include "downloader.h"
#include "tool_runner.h"
#include "utils.h"

namespace {

constexpr std::chrono::milliseconds LOCK_RETRY_INTERVAL{200};

// An exclusive lock on the working directory itself, released when the object goes. The
// descriptor is not inherited, so ffmpeg and yt-dlp never hold it.
class WorkingDirectoryLock {
 public:
  WorkingDirectoryLock() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~WorkingDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  WorkingDirectoryLock(const WorkingDirectoryLock&) = delete;
  WorkingDirectoryLock& operator=(const WorkingDirectoryLock&) = delete;

  // Without a descriptor there is nothing to coordinate with, so the run goes ahead.
  bool try_acquire() { return fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

// False when stopped while waiting.
bool acquire(WorkingDirectoryLock& lock, RunSteps& steps, const StopToken& stop) {
  if (lock.try_acquire()) return true;
  steps.waiting_for_other_run();
  while (!lock.try_acquire()) {
    if (stop.wait_for(LOCK_RETRY_INTERVAL)) return false;
  }
  return true;
}

}  // namespace

RunResult perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  const RunResult cancelled{RunOutcome::Cancelled, {}};
  WorkingDirectoryLock lock;
  if (!acquire(lock, steps, stop)) return cancelled;

  QString input_path = request.input_path;
  if (!request.url.isEmpty()) {
    steps.downloading();
    const std::optional<QString> downloaded =
        download_video(request.url, request.output_dir, request.cookies_from_browser, &stop);
    steps.download_finished();
    if (stop.stop_requested()) return cancelled;
    if (!downloaded) throw RunFailure("Download failed.");
    input_path = *downloaded;
  }
  steps.converting();
  // The duration only feeds the progress display, so its probe runs beside the conversion's own
  // probes rather than before them; the encoding step is announced as soon as it is known.
  BackgroundTask<std::optional<double>> duration_probe([&steps, input_path] {
    const std::optional<double> duration = get_video_duration(input_path);
    steps.encoding(duration);
    return duration;
  });
  QString output_path;
  const bool converted =
      convert_video(input_path, request.output_dir, request.quality, config::DEFAULT_VIDEO_CODEC,
                    config::DEFAULT_AUDIO_CODEC, config::OUTPUT_SUFFIX, config::OUTPUT_PREFIX,
                    config::DEFAULT_CONTAINER, &stop, &output_path);
  duration_probe.get();
  if (stop.stop_requested()) return cancelled;
  if (!converted) throw RunFailure("Conversion failed. Check logs for details.");
  return {RunOutcome::Converted, output_path};
}
