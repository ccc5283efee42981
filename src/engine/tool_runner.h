// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>
#include <vector>

#include "stop_token.h"

class QFile;

// Any failure of run_tool that is neither a non-zero exit nor a missing program.
class ToolError : public std::runtime_error {
 public:
  explicit ToolError(const QString& description);
  QString description() const { return QString::fromStdString(what()); }
};

class ToolNotFound : public ToolError {
 public:
  explicit ToolNotFound(const QString& program);
  QString program;
};

class ToolExitError : public ToolError {
 public:
  ToolExitError(const QString& description, int exit_status, QString standard_output, QString standard_error);
  int exit_status;  // negative: killed by that signal
  QString standard_output;
  QString standard_error;
};

// The program was stopped on request before it exited by itself.
class ToolStopped : public ToolError {
 public:
  explicit ToolStopped(const QString& command);
};

struct ToolOutput {
  QString standard_output;
  QString standard_error;
};

// Runs command[0] with the remaining arguments, never through a shell; a bare name is
// looked up through PATH. Standard input is the null device, so no child can wait for an
// answer. The child leads a process group of its own, so that a stop ends whatever it started
// too. Both variants wait for the child and throw ToolExitError, ToolNotFound, ToolStopped or
// ToolError.
ToolOutput run_tool(const QStringList& command, const StopToken* stop = nullptr);
// Sends standard output and standard error of the child into an open file.
void run_tool(const QStringList& command, QFile& output_file, const StopToken* stop = nullptr);

// Starts command[0] (looked up as run_tool does) in a process group of its own, watched by the
// child guardian, with the given descriptors as its standard input (the null device when
// negative), output and error; returns its process id, for the caller to reap. Throws
// ToolNotFound or ToolError.
pid_t spawn_in_own_group(const QStringList& command, int input_fd, int output_fd, int error_fd);

// The command as a POSIX shell would take it back: each argument quoted where it needs it.
QString shell_command_line(const QStringList& command);

// What one of several commands gave: its output, or the failure run_tool would have thrown.
struct ToolResult {
  ToolOutput output;
  std::exception_ptr failure;
  ToolOutput get() const;  // the output, or the failure rethrown
};

// Runs the commands side by side in the calling thread and waits for all of them; a stop ends
// them all. The results come in the order of the commands.
std::vector<ToolResult> run_tools(const std::vector<QStringList>& commands, const StopToken* stop = nullptr);
