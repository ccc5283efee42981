// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "config.h"
#include "media_probe.h"
#include "run_failure.h"

// Prints the two tool settings, then probes its argument as a run does.
int main(int argc, char** argv) {
  std::printf("FFMPEG_PATH=%s\nFFPROBE_PATH=%s\n", qPrintable(config::FFMPEG_PATH),
              qPrintable(config::FFPROBE_PATH));
  std::fflush(stdout);
  if (argc > 1) {
    const StopToken never;
    // What it says on standard error is what the caller reads; a failure is one of those.
    [[maybe_unused]] const Expected<MediaInfo> media = probe_input(QString::fromLocal8Bit(argv[1]), &never);
  }
  return 0;
}
