/*
 * Runs a child program to its end and turns its failures into exceptions. Both forms of run_tool
 * take the same path: prepare sets up the process, wait_for_exit starts it and polls for its end
 * or a stop, and check_exit_status throws unless it exited with 0. They differ in where the output
 * goes: into memory, read after the exit, or straight into the caller's open file. Another thread
 * can end the wait through the StopToken, whose flag is guarded by a mutex.
 */
#include "tool_runner.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>

ToolError::ToolError(const QString& description) : std::runtime_error(description.toStdString()) {}

ToolNotFound::ToolNotFound(const QString& program)
    : ToolError(QStringLiteral("No such program: '%1'").arg(program)), program(program) {}

ToolExitError::ToolExitError(const QString& description, int exit_status, QString standard_output,
                             QString standard_error)
    : ToolError(description),
      exit_status(exit_status),
      standard_output(std::move(standard_output)),
      standard_error(std::move(standard_error)) {}

ToolStopped::ToolStopped(const QString& command)
    : ToolError(QStringLiteral("Command '%1' was stopped.").arg(command)) {}

void StopToken::request_stop() {
  {
    std::lock_guard lock(mutex_);
    // The class has no way to clear this flag, so a token that has stopped one command also stops
    // the next one it is passed to.
    stop_requested_ = true;
  }
  stopped_.notify_all();
}

bool StopToken::stop_requested() const {
  std::lock_guard lock(mutex_);
  return stop_requested_;
}

bool StopToken::wait_for(std::chrono::milliseconds duration) const {
  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping and after each wake-up, so an earlier request returns
  // true at once and a spurious wake-up does not end the wait.
  return stopped_.wait_for(lock, duration, [this] { return stop_requested_; });
}

namespace {

// Bounds how late a stop request is noticed, since waiting on the process does not wake for the
// token.
constexpr int STOP_POLL_MS = 50;

// The command as one line, for messages.
QString describe_command(const QStringList& command) {
  QStringList shown;
  for (const QString& argument : command) {
    const bool needs_quotes = argument.isEmpty() || argument.contains(QLatin1Char(' '));
    shown << (needs_quotes ? QStringLiteral("'%1'").arg(argument) : argument);
  }
  return shown.join(QLatin1Char(' '));
}

QString resolve_program(const QString& program) {
  if (program.contains(QLatin1Char('/'))) {
    // Only existence is checked here; a file that cannot be executed fails later, in
    // wait_for_exit, as a plain ToolError.
    if (!QFileInfo::exists(program)) throw ToolNotFound(program);
    return program;
  }
  const QString found = program.isEmpty() ? QString() : QStandardPaths::findExecutable(program);
  if (found.isEmpty()) throw ToolNotFound(program);
  return found;
}

// Starts the child in a process group of its own, so that stopping it also stops whatever it
// started (yt-dlp runs ffmpeg), and asks the kernel to kill it should this program die.
void prepare(QProcess& process, const QStringList& command, int output_fd) {
  if (command.isEmpty()) throw ToolError(QStringLiteral("Empty command"));
  process.setProgram(resolve_program(command.first()));
  process.setArguments(command.mid(1));
  process.setStandardInputFile(QProcess::nullDevice());
  if (output_fd >= 0) process.setProcessChannelMode(QProcess::ForwardedChannels);
  // Runs in the child just before the program is loaded, so only bare system calls belong here.
  // The new group's id equals the child's process id, which lets wait_for_exit kill the group by
  // the negated id.
  process.setChildProcessModifier([output_fd] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (output_fd >= 0) {
      ::dup2(output_fd, STDOUT_FILENO);
      ::dup2(output_fd, STDERR_FILENO);
    }
  });
}

// Waits for the child, stopping it when asked. Only this thread touches the process, so the
// process group is killed only while its leader has not been reaped.
void wait_for_exit(QProcess& process, const QStringList& command, const StopToken* stop) {
  if (stop && stop->stop_requested()) throw ToolStopped(describe_command(command));
  process.start();
  if (!process.waitForStarted(-1)) {
    throw ToolError(QStringLiteral("Could not start '%1': %2").arg(command.first(), process.errorString()));
  }
  while (!process.waitForFinished(STOP_POLL_MS)) {
    // waitForFinished also returns false for a process that has already ended, so without this
    // check the loop could spin forever.
    if (process.state() == QProcess::NotRunning) break;
    if (stop && stop->stop_requested()) {
      ::kill(-static_cast<pid_t>(process.processId()), SIGKILL);
      process.waitForFinished(-1);
      throw ToolStopped(describe_command(command));
    }
  }
}

void check_exit_status(const QProcess& process, const QStringList& command, const ToolOutput& output) {
  // After a crash exitCode holds the signal number: a child killed by SIGKILL gives exit_status
  // -9, while a plain exit with 1 gives 1.
  if (process.exitStatus() == QProcess::CrashExit) {
    throw ToolExitError(QStringLiteral("Command '%1' died with signal %2.")
                            .arg(describe_command(command))
                            .arg(process.exitCode()),
                        -process.exitCode(), output.standard_output, output.standard_error);
  }
  if (process.exitCode() != 0) {
    throw ToolExitError(QStringLiteral("Command '%1' returned non-zero exit status %2.")
                            .arg(describe_command(command))
                            .arg(process.exitCode()),
                        process.exitCode(), output.standard_output, output.standard_error);
  }
}

}  // namespace

ToolOutput run_tool(const QStringList& command, const StopToken* stop) {
  QProcess process;
  prepare(process, command, -1);
  wait_for_exit(process, command, stop);
  const ToolOutput output{QString::fromLocal8Bit(process.readAllStandardOutput()),
                          QString::fromLocal8Bit(process.readAllStandardError())};
  check_exit_status(process, command, output);
  return output;
}

void run_tool(const QStringList& command, QFile& output_file, const StopToken* stop) {
  if (!output_file.isOpen()) throw ToolError(QStringLiteral("Output file is not open"));
  // Bytes still in QFile's buffer would otherwise land after the child's output, which goes
  // directly to the descriptor.
  output_file.flush();
  QProcess process;
  prepare(process, command, output_file.handle());
  wait_for_exit(process, command, stop);
  check_exit_status(process, command, {});
}
