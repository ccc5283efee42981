// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QByteArray>

// A tiny process of our own that outlives us only long enough to kill the process groups of the
// children we started, so that nothing a run started (yt-dlp's own ffmpeg included) goes on
// running after this program has died, even by kill -9. The kernel's parent-death signal would
// reach only our direct children.
namespace child_guardian {

// Starts the guardian unless it runs already. Called before a child is started, so that the child
// is watched the moment it exists: starting the guardian copies this whole process, which can take
// long enough for a fast child to start children of its own, unwatched, in the meantime.
void prepare();

// All four are cheap and safe from any thread.
void watch(pid_t process_group);
void unwatch(pid_t process_group);
// A file that is of no use once the program has died, however it died (an unfinished output):
// the guardian removes it then, unless it was forgotten first. At most 64 at a time.
void remove_on_death(const QByteArray& absolute_path);
void forget(const QByteArray& absolute_path);

}  // namespace child_guardian
