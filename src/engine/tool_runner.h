// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <functional>

#include "expected.h"
#include "stop_token.h"

class QFile;

struct ToolOutput {
  QString standard_output;
  QString standard_error;
};

// Runs command[0] with the remaining arguments, never through a shell; a bare name is
// looked up through PATH. Standard input is the null device, so no child can wait for an
// answer. The child leads a process group of its own, so that a stop ends whatever it started
// too. Both variants wait for the child. A failure is ProgramExited (with the exit status and
// what the program wrote), ProgramMissing, Stopped, or Failed when it could not be started.
Expected<ToolOutput> run_tool(const QStringList& command, const StopToken* stop = nullptr);
// Sends standard output and standard error of the child into an open file.
Expected<void> run_tool(const QStringList& command, QFile& output_file, const StopToken* stop = nullptr);

// Runs `commands` as run_tool does, all at once, each writing into `output_file`, and beside them,
// from the start, `follower`, whose standard input gives it `follower_input` once every one of
// `commands` has succeeded: by then it has loaded its program and opened what else it reads.
// Calls `tick` a few times a second meanwhile. The first that fails ends the others, and its
// failure is the answer; a follower that ends before it has been given all of its input has
// failed. A pause holds them all. Where `standard_outputs` names a descriptor for a command (-1
// for none), its standard output goes there, from where that descriptor stands.
Expected<void> run_tools_with_follower(const QList<QStringList>& commands, const QStringList& follower,
                                       const QByteArray& follower_input, QFile& output_file,
                                       const StopToken* stop, const std::function<void()>& tick,
                                       const QList<int>& standard_outputs = {});

// Starts command[0] (looked up as run_tool does) in a process group of its own, watched by the
// child guardian, with the given descriptors as its standard input (the null device when
// negative), output and error; returns its process id, for the caller to reap.
Expected<pid_t> spawn_in_own_group(const QStringList& command, int input_fd, int output_fd, int error_fd);

// The command as a POSIX shell would take it back: each argument quoted where it needs it.
QString shell_command_line(const QStringList& command);
