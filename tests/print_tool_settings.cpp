// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>

#include "config.h"
#include "probes.h"

// Prints the two tool settings, then runs a duration probe on its argument.
int main(int argc, char** argv) {
  std::printf("FFMPEG_PATH=%s\nFFPROBE_PATH=%s\n", qPrintable(config::FFMPEG_PATH),
              qPrintable(config::FFPROBE_PATH));
  std::fflush(stdout);
  if (argc > 1) get_video_duration(QString::fromLocal8Bit(argv[1]));
  return 0;
}
