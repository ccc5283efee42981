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

// All are cheap and safe from any thread.
void watch(pid_t process_group);
void unwatch(pid_t process_group);
// How many files the guardian holds at a time, all kinds together: a clip encoded in pieces has
// two for each core (the piece and its progress), and a few jobs run at a time.
constexpr int MOST_FILES = 256;
// A file that is of no use once the program has died, however it died (a log of an unfinished
// run): the guardian removes it then, unless it was forgotten first. At most MOST_FILES at a
// time; one more is said on standard error and left unguarded.
void remove_on_death(const QByteArray& absolute_path);
// Likewise, the file `name` in the folder held open by `folder_fd`, found in that folder wherever
// it has been moved meanwhile (an unfinished output). The guardian holds its own descriptor of the
// folder until the name is forgotten.
void remove_on_death(int folder_fd, const QByteArray& name);
// Likewise, the folder `name` in that folder, with the files in it (a download's working folder).
void remove_folder_on_death(int folder_fd, const QByteArray& name);
// Takes back any of the three, by the path or the name it was given.
void forget(const QByteArray& path_or_name);

}  // namespace child_guardian
