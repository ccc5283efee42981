#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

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

// Lets another thread stop the child that run_tool is waiting for, and cut short a wait.
class StopToken {
 public:
  void request_stop();
  bool stop_requested() const;
  // Sleeps for the given time or until a stop is requested; true when stopped.
  bool wait_for(std::chrono::milliseconds duration) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable stopped_;
  bool stop_requested_ = false;
};

struct ToolOutput {
  QString standard_output;
  QString standard_error;
};

// Runs command[0] with the remaining arguments, never through a shell; a bare name is
// looked up through PATH. Standard input is the null device, so no child can wait for an
// answer. Both variants wait for the child and throw ToolExitError, ToolNotFound,
// ToolStopped or ToolError.
ToolOutput run_tool(const QStringList& command, const StopToken* stop = nullptr);
// Sends standard output and standard error of the child into an open file.
void run_tool(const QStringList& command, QFile& output_file, const StopToken* stop = nullptr);
