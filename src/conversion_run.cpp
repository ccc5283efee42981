#include "conversion_run.h"

#include "converter.h"
#include "downloader.h"
#include "tool_runner.h"
#include "utils.h"

#include <future>

RunOutcome perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  QString input_path = request.input_path;
  if (!request.url.isEmpty()) {
    steps.downloading();
    const std::optional<QString> downloaded =
        download_video(request.url, request.output_dir, request.cookies_from_browser, &stop);
    steps.download_finished();
    if (stop.stop_requested()) return RunOutcome::Cancelled;
    if (!downloaded) throw RunFailure("Download failed.");
    input_path = *downloaded;
  }
  steps.converting();
  // The duration only feeds the progress display, so its probe runs beside the conversion's own
  // probes rather than before them; the encoding step is announced as soon as it is known.
  auto duration_probe = std::async(std::launch::async,
                                   [&steps, input_path] { steps.encoding(get_video_duration(input_path)); });
  const bool converted = convert_video(input_path, request.output_dir, request.quality, config::DEFAULT_VIDEO_CODEC,
                                       config::DEFAULT_AUDIO_CODEC, config::OUTPUT_SUFFIX, config::OUTPUT_PREFIX,
                                       config::DEFAULT_CONTAINER, &stop);
  duration_probe.get();
  if (stop.stop_requested()) return RunOutcome::Cancelled;
  if (!converted) throw RunFailure("Conversion failed. Check logs for details.");
  return RunOutcome::Converted;
}
