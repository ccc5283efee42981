// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "media_probe.h"
#include "output_naming.h"
#include "system_path.h"
#include "tool_runner.h"

namespace {

constexpr std::chrono::milliseconds LOCK_RETRY_INTERVAL{200};

QString local_input(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  if (request.url.isEmpty()) return request.input_path;
  steps.downloading();
  struct Finished {
    RunSteps& steps;
    ~Finished() { steps.download_finished(); }
  } finished{steps};
  return fetch_video(request.url, request.output_dir, request.cookies_from_browser, &stop);
}

ConvertedFile convert_local(const QString& input_path, const MediaInfo& media, const RunRequest& request,
                            const WorkingFiles& files, RunSteps& steps, const StopToken& stop) {
  steps.encoding(media.duration, files.progress);
  EncodeSettings settings;
  settings.quality_level = request.quality;
  return encode_video(input_path, media, request.output_dir, settings, files, &stop);
}

// A download that did not convert is removed, unless it holds a video a person may still want:
// then the reason says where it is.
ConvertedFile convert_download(const QString& download, const RunRequest& request, const WorkingFiles& files,
                               RunSteps& steps, const StopToken& stop) {
  MediaInfo media;
  try {
    media = probe_input(download, &stop);
    return convert_local(download, media, request, files, steps, stop);
  } catch (const RunFailure& failure) {
    if (!media.picture()) {
      QFile::remove(download);
      throw;
    }
    throw RunFailure(
        failure.reason() + QStringLiteral(" The downloaded video is kept as '%1'.").arg(download),
        failure.encoder_log_tail, failure.log_path);
  }
}

ConvertedFile convert(const RunRequest& request, const WorkingFiles& files, RunSteps& steps,
                      const StopToken& stop) {
  // From here on only this run writes the progress file, so what it holds is this run's.
  QFile::remove(files.progress);
  const QString input_path = local_input(request, steps, stop);
  steps.converting();
  if (!request.url.isEmpty()) return convert_download(input_path, request, files, steps, stop);
  return convert_local(input_path, probe_input(input_path, &stop), request, files, steps, stop);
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

std::optional<HeldWorkingFolder> HeldWorkingFolder::hold(const std::function<void()>& waiting,
                                                         const StopToken& stop) {
  const QString folder = working_folder();
  // The descriptor is not inherited, so ffmpeg and yt-dlp never hold the lock.
  const int fd = ::open(encode_path(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Without a descriptor there is nothing to coordinate with, so the run goes ahead.
  const auto acquired = [fd] { return fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0; };
  if (!acquired()) {
    waiting();
    while (!acquired()) {
      if (stop.wait_for(LOCK_RETRY_INTERVAL)) {
        ::close(fd);
        return std::nullopt;
      }
    }
  }
  return HeldWorkingFolder(folder, fd);
}

HeldWorkingFolder::HeldWorkingFolder(HeldWorkingFolder&& other) noexcept
    : folder_(std::move(other.folder_)), fd_(std::exchange(other.fd_, -1)) {}

HeldWorkingFolder::~HeldWorkingFolder() {
  if (fd_ >= 0) ::close(fd_);
}

WorkingFiles HeldWorkingFolder::shared_files() const {
  if (folder_ == QDir::currentPath()) return {};  // the names people know, relative as ever
  return {join_path(folder_, config::FFMPEG_LOG_FILE_PATH),
          join_path(folder_, config::FFMPEG_PROGRESS_FILE_PATH)};
}

WorkingFiles HeldWorkingFolder::numbered_files(int number) const {
  const WorkingFiles shared = shared_files();
  return {numbered_path(shared.log, number), numbered_path(shared.progress, number)};
}

QStringList RunEnd::remarks(const QString& damage_lead) const {
  QStringList all = notes;
  if (!shortfall.isEmpty()) all << damage_lead + shortfall;
  return all;
}

QString RunEnd::remarks_in_brackets(const QString& damage_lead) const {
  const QStringList all = remarks(damage_lead);
  return all.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(all.join(QStringLiteral("; ")));
}

RunEnd perform_run_in(const RunRequest& request, const WorkingFiles& files, RunSteps& steps,
                      const StopToken& stop) {
  RunEnd end;
  try {
    const ConvertedFile converted = convert(request, files, steps, stop);
    end.outcome = RunEnd::Outcome::Converted;
    end.output_path = converted.path;
    end.shortfall = converted.shortfall;
    end.notes = converted.notes;
    return end;
  } catch (const ToolStopped&) {
    end.outcome = RunEnd::Outcome::Stopped;
    return end;
  } catch (const RunFailure& failure) {
    end.reason = failure.reason();
    end.log_path = failure.log_path;
    end.encoder_log_tail = failure.encoder_log_tail;
  } catch (const std::exception& failure) {
    end.reason = QString::fromLocal8Bit(failure.what());
  }
  // What failed after a stop was asked for failed because of it, and a stopped run leaves
  // nothing to tell but that.
  if (stop.stop_requested()) end = RunEnd();
  end.outcome = stop.stop_requested() ? RunEnd::Outcome::Stopped : RunEnd::Outcome::Failed;
  return end;
}
