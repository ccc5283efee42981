// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include "child_guardian.h"
#include "descriptor.h"
#include "system_path.h"

using namespace Qt::StringLiterals;

extern char** environ;

namespace {
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ToolRunner)
};
}  // namespace

ToolError::ToolError(const QString& description) : std::runtime_error(description.toStdString()) {}

ToolNotFound::ToolNotFound(const QString& program)
    : ToolError(Texts::tr("No such program: '%1'").arg(program)), program(program) {}

ToolExitError::ToolExitError(const QString& description, int exit_status, QString standard_output,
                             QString standard_error)
    : ToolError(description),
      exit_status(exit_status),
      standard_output(std::move(standard_output)),
      standard_error(std::move(standard_error)) {}

ToolStopped::ToolStopped(const QString& command)
    : ToolError(Texts::tr("Command '%1' was stopped.").arg(command)) {}

ToolOutput ToolResult::get() const {
  if (failure) std::rethrow_exception(failure);
  return output;
}

namespace {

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
    if (!QFileInfo::exists(program)) throw ToolNotFound(program);
    return program;
  }
  const QString found = program.isEmpty() ? QString() : QStandardPaths::findExecutable(program);
  if (found.isEmpty()) throw ToolNotFound(program);
  return found;
}

}  // namespace

pid_t spawn_in_own_group(const QStringList& command, int input_fd, int output_fd, int error_fd) {
  if (command.isEmpty()) throw ToolError(QStringLiteral("Empty command"));
  const QByteArray program = encode_path(resolve_program(command.first()));
  std::vector<QByteArray> arguments;
  for (const QString& argument : command) arguments.push_back(encode_path(argument));
  std::vector<char*> argv;
  for (QByteArray& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input_fd < 0) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, output_fd, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, error_fd, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none, defaults;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigemptyset(&defaults);
  for (const int signal : {SIGINT, SIGTERM, SIGPIPE, SIGHUP, SIGCHLD}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);

  child_guardian::prepare();
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error == ENOENT) throw ToolNotFound(command.first());
  if (error != 0)
    throw ToolError(Texts::tr("Could not start '%1': %2")
                        .arg(command.first(), QString::fromLocal8Bit(std::strerror(error))));
  child_guardian::watch(pid);
  return pid;
}

namespace {

// One child process: started with posix_spawn, which forks nothing the sanitizers have to follow
// in a process full of threads, and watched by the child guardian until it has been reaped.
class Child {
 public:
  // output_fd < 0: standard output and standard error are captured.
  Child(QStringList command, int output_fd) : command_(std::move(command)) {
    std::unique_ptr<Pipe> out_pipe, err_pipe;
    if (output_fd < 0) {
      out_pipe = std::make_unique<Pipe>();
      err_pipe = std::make_unique<Pipe>();
    }
    pid_ = spawn_in_own_group(command_, -1, out_pipe ? out_pipe->write_end.get() : output_fd,
                              err_pipe ? err_pipe->write_end.get() : output_fd);
    // Readable once the child has exited, so that its end is seen at once rather than at the
    // next poll; where the kernel lacks it, the poll interval bounds the delay.
    exit_fd_ = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
    if (out_pipe) {
      streams_[0].fd = std::move(out_pipe->read_end);
      streams_[1].fd = std::move(err_pipe->read_end);
    }
  }
  ~Child() {
    if (!reaped_) stop();
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  const QStringList& command() const { return command_; }
  bool finished() const { return reaped_; }

  // The open capture pipes, for poll().
  void add_pollfds(std::vector<pollfd>& fds) const {
    for (const Stream& stream : streams_) {
      if (stream.fd.get() >= 0) fds.push_back({stream.fd.get(), POLLIN, 0});
    }
    if (exit_fd_.get() >= 0) fds.push_back({exit_fd_.get(), POLLIN, 0});
  }

  // Reads whatever is waiting, then reaps the child if it has exited, taking what it wrote last.
  void step() {
    read_available(false);
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      reaped(status);
      read_available(true);
    }
  }

  // Holds the whole group still, or lets it go on; only while its leader is not yet reaped, so
  // no unrelated process is hit.
  void hold(bool held) {
    if (held == held_ || reaped_) return;
    ::kill(-pid_, held ? SIGSTOP : SIGCONT);
    held_ = held;
  }

  // Kills the whole group while its leader is not yet reaped, so no unrelated process is hit; a
  // group held still dies as well.
  void stop() {
    ::kill(-pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped(status);
    // A child that had already exited by itself finished its work; it was not stopped.
    stopped_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  ToolResult result() const {
    // What a child prints may name files, which must stay the very names the system holds.
    ToolOutput output{decode_path(streams_[0].bytes), decode_path(streams_[1].bytes)};
    try {
      if (stopped_) throw ToolStopped(describe_command(command_));
      if (WIFSIGNALED(status_)) {
        throw ToolExitError(Texts::tr("Command '%1' died with signal %2.")
                                .arg(describe_command(command_))
                                .arg(WTERMSIG(status_)),
                            -WTERMSIG(status_), output.standard_output, output.standard_error);
      }
      if (WEXITSTATUS(status_) != 0) {
        throw ToolExitError(Texts::tr("Command '%1' returned non-zero exit status %2.")
                                .arg(describe_command(command_))
                                .arg(WEXITSTATUS(status_)),
                            WEXITSTATUS(status_), output.standard_output, output.standard_error);
      }
    } catch (const ToolError&) {
      return {output, std::current_exception()};
    }
    return {output, nullptr};
  }

 private:
  struct Stream {
    Descriptor fd;
    QByteArray bytes;
  };

  void reaped(int status) {
    status_ = status;
    reaped_ = true;
    exit_fd_.reset();
    child_guardian::unwatch(pid_);
  }

  // After the child has exited, a child of its own may still hold a pipe open: take what is
  // there and stop listening rather than wait for it.
  void read_available(bool child_exited) {
    for (Stream& stream : streams_) {
      while (stream.fd.get() >= 0) {
        pollfd ready{stream.fd.get(), POLLIN, 0};
        if (::poll(&ready, 1, 0) <= 0) {
          if (child_exited) stream.fd.reset();
          break;
        }
        char buffer[65536];
        const ssize_t got = ::read(stream.fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
          stream.fd.reset();
          break;
        }
        stream.bytes.append(buffer, got);
      }
    }
  }

  QStringList command_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  bool stopped_ = false;
  bool held_ = false;
  std::array<Stream, 2> streams_;
  Descriptor exit_fd_;
};

// Waits until every child has been reaped, or stops them all when asked.
void wait_for_all(std::vector<std::unique_ptr<Child>>& children, const StopToken* stop) {
  for (;;) {
    bool all_finished = true;
    std::vector<pollfd> fds;
    for (auto& child : children) {
      if (!child->finished()) child->step();
      if (!child->finished()) {
        all_finished = false;
        child->add_pollfds(fds);
      }
    }
    if (all_finished) return;
    if (stop && stop->stop_requested()) {
      for (auto& child : children) {
        if (!child->finished()) child->stop();
      }
      return;
    }
    // A pause takes effect, and ends, within one poll.
    const bool paused = stop && stop->paused();
    for (auto& child : children) child->hold(paused);
    ::poll(fds.data(), fds.size(), STOP_POLL_MS);
  }
}

}  // namespace

std::vector<ToolResult> run_tools(const std::vector<QStringList>& commands, const StopToken* stop) {
  std::vector<ToolResult> results(commands.size());
  std::vector<std::unique_ptr<Child>> children;
  std::vector<size_t> started;
  for (size_t i = 0; i < commands.size(); ++i) {
    try {
      if (stop && stop->stop_requested()) throw ToolStopped(describe_command(commands[i]));
      children.push_back(std::make_unique<Child>(commands[i], -1));
      started.push_back(i);
    } catch (const ToolError&) {
      results[i].failure = std::current_exception();
    }
  }
  wait_for_all(children, stop);
  for (size_t k = 0; k < children.size(); ++k) results[started[k]] = children[k]->result();
  return results;
}

ToolOutput run_tool(const QStringList& command, const StopToken* stop) {
  return run_tools({command}, stop).front().get();
}

void run_tool(const QStringList& command, QFile& output_file, const StopToken* stop) {
  if (!output_file.isOpen()) throw ToolError(QStringLiteral("Output file is not open"));
  if (stop && stop->stop_requested()) throw ToolStopped(describe_command(command));
  output_file.flush();
  std::vector<std::unique_ptr<Child>> child;
  child.push_back(std::make_unique<Child>(command, output_file.handle()));
  wait_for_all(child, stop);
  child.front()->result().get();
}

QString shell_command_line(const QStringList& command) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
  QStringList quoted;
  for (const QString& argument : command) {
    quoted << (plain.match(argument).hasMatch()
                   ? argument
                   : u"'"_s + QString(argument).replace(QLatin1Char('\''), QLatin1String("'\\''")) + u"'"_s);
  }
  return quoted.join(QLatin1Char(' '));
}
