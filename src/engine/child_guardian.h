// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

// A tiny process of our own that outlives us only long enough to kill the process groups of the
// children we started, so that nothing a run started (yt-dlp's own ffmpeg included) goes on
// running after this program has died, even by kill -9. The kernel's parent-death signal would
// reach only our direct children.
namespace child_guardian {

// Both are cheap and safe from any thread; the guardian starts with the first watched group.
void watch(pid_t process_group);
void unwatch(pid_t process_group);

}  // namespace child_guardian
