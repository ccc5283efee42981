// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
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

Failure stopped(const QStringList& command) {
  return {.kind = FailureKind::Stopped,
          .what = Texts::tr("Command '%1' was stopped.").arg(describe_command(command))};
}

Failure missing(const QString& program) {
  return {.kind = FailureKind::ProgramMissing, .what = Texts::tr("No such program: '%1'").arg(program)};
}

std::optional<QString> resolve_program(const QString& program) {
  if (program.contains(QLatin1Char('/'))) {
    if (::access(encode_path(program).constData(), F_OK) != 0) return std::nullopt;
    return program;
  }
  const QString found = program.isEmpty() ? QString() : QStandardPaths::findExecutable(program);
  if (found.isEmpty()) return std::nullopt;
  return found;
}

}  // namespace

Expected<pid_t> spawn_in_own_group(const QStringList& command, int input_fd, int output_fd, int error_fd) {
  if (command.isEmpty()) return Failure{.what = QStringLiteral("Empty command")};
  const std::optional<QString> resolved = resolve_program(command.first());
  if (!resolved) return missing(command.first());
  const QByteArray program = encode_path(*resolved);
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
  if (error == ENOENT) return missing(command.first());
  if (error != 0) {
    return Failure{.what = Texts::tr("Could not start '%1': %2")
                               .arg(command.first(), QString::fromLocal8Bit(std::strerror(error)))};
  }
  child_guardian::watch(pid);
  return pid;
}

namespace {

// One child process: started with posix_spawn, which forks nothing the sanitizers have to follow
// in a process full of threads, and watched by the child guardian until it has been reaped.
class Child {
 public:
  // output_fd < 0: standard output and standard error are captured. input_fd < 0: the null
  // device is its standard input. Where standard_output_fd is given, standard output goes there
  // rather than into output_fd.
  static Expected<std::unique_ptr<Child>> start(const QStringList& command, int output_fd, int input_fd = -1,
                                                int standard_output_fd = -1) {
    std::unique_ptr<Child> child(new Child(command));
    if (output_fd < 0) {
      Expected<Pipe> out_pipe = open_pipe();
      if (!out_pipe) return out_pipe.error();
      Expected<Pipe> err_pipe = open_pipe();
      if (!err_pipe) return err_pipe.error();
      const Expected<pid_t> pid =
          spawn_in_own_group(command, -1, out_pipe->write_end.get(), err_pipe->write_end.get());
      if (!pid) return pid.error();
      child->started(*pid);
      child->streams_[0].fd = std::move(out_pipe->read_end);
      child->streams_[1].fd = std::move(err_pipe->read_end);
    } else {
      const Expected<pid_t> pid = spawn_in_own_group(
          command, input_fd, standard_output_fd >= 0 ? standard_output_fd : output_fd, output_fd);
      if (!pid) return pid.error();
      child->started(*pid);
    }
    return child;
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) stop();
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

  // Reaped, and ended otherwise than by exiting with status 0.
  bool failed() const { return reaped_ && (stopped_ || WIFSIGNALED(status_) || WEXITSTATUS(status_) != 0); }

  Expected<ToolOutput> result() const {
    // What a child prints may name files, which must stay the very names the system holds.
    ToolOutput output{decode_path(streams_[0].bytes), decode_path(streams_[1].bytes)};
    if (stopped_) return stopped(command_);
    if (!failed()) return output;
    const bool killed = WIFSIGNALED(status_);
    const QString what = killed ? Texts::tr("Command '%1' died with signal %2.")
                                      .arg(describe_command(command_), QString::number(WTERMSIG(status_)))
                                : Texts::tr("Command '%1' returned non-zero exit status %2.")
                                      .arg(describe_command(command_), QString::number(WEXITSTATUS(status_)));
    return Failure{.kind = FailureKind::ProgramExited,
                   .what = what,
                   .exit_status = killed ? -WTERMSIG(status_) : WEXITSTATUS(status_),
                   .standard_output = output.standard_output,
                   .standard_error = output.standard_error};
  }

 private:
  struct Stream {
    Descriptor fd;
    QByteArray bytes;
  };

  explicit Child(QStringList command) : command_(std::move(command)) {}

  void started(pid_t pid) {
    pid_ = pid;
    // Readable once the child has exited, so that its end is seen at once rather than at the
    // next poll; where the kernel lacks it, the poll interval bounds the delay.
    exit_fd_ = Descriptor(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)));
  }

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

using Children = std::vector<std::unique_ptr<Child>>;

// Waits until every child has been reaped or one has failed, or stops them all when asked;
// `tick` at every poll. Those left running when one failed are stopped as they go.
void wait_for(const Children& children, const StopToken* stop, const std::function<void()>& tick) {
  for (;;) {
    std::vector<Child*> running;
    for (const std::unique_ptr<Child>& child : children) {
      if (!child->finished()) child->step();
      if (child->failed()) return;
      if (!child->finished()) running.push_back(child.get());
    }
    if (running.empty()) return;
    if (stop && stop->stop_requested()) {
      for (Child* child : running) child->stop();
      return;
    }
    // A pause takes effect, and ends, within one poll.
    std::vector<pollfd> fds;
    for (Child* child : running) {
      child->hold(stop && stop->paused());
      child->add_pollfds(fds);
    }
    tick();
    ::poll(fds.data(), fds.size(), STOP_POLL_MS);
  }
}

// The first failure among the children, which a stop makes of each it ended.
Expected<void> first_failure(const Children& children) {
  for (const std::unique_ptr<Child>& child : children) {
    if (child->failed()) return child->result().error();
  }
  return {};
}

Expected<ToolOutput> run_child(const QStringList& command, int output_fd, const StopToken* stop) {
  if (stop && stop->stop_requested()) return stopped(command);
  Expected<std::unique_ptr<Child>> child = Child::start(command, output_fd);
  if (!child) return child.error();
  Children children;
  children.push_back(std::move(*child));
  wait_for(children, stop, [] {});
  return children.front()->result();
}

// What a follower is to read once those it follows are done, handed over a bit at a time as the
// socket takes it, so that a follower held still by a pause holds nothing up.
class Handover {
 public:
  Handover(Descriptor socket, QByteArray input) : socket_(std::move(socket)), input_(std::move(input)) {}

  // Hands over what the socket takes; the socket is closed once all has gone, or the follower
  // has stopped reading.
  void go_on() {
    while (socket_.get() >= 0) {
      if (sent_ == input_.size()) {
        socket_.reset();
        handed_over_ = true;
        return;
      }
      const ssize_t done = ::send(socket_.get(), input_.constData() + sent_, input_.size() - sent_,
                                  MSG_NOSIGNAL | MSG_DONTWAIT);
      if (done < 0 && errno == EINTR) continue;
      if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (done <= 0) {
        socket_.reset();
        return;
      }
      sent_ += done;
    }
  }
  bool handed_over() const { return handed_over_; }

 private:
  Descriptor socket_;
  QByteArray input_;
  qsizetype sent_ = 0;
  bool handed_over_ = false;
};

}  // namespace

Expected<void> run_tools_with_follower(const QList<QStringList>& commands, const QStringList& follower,
                                       const QByteArray& follower_input, QFile& output_file,
                                       const StopToken* stop, const std::function<void()>& tick,
                                       const QList<int>& standard_outputs) {
  if (!output_file.isOpen()) return Failure{.what = QStringLiteral("Output file is not open")};
  output_file.flush();
  int ends[2];
  // A socket rather than a pipe: handing over to a follower that has died fails instead of
  // raising SIGPIPE.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    return Failure{.what =
                       QStringLiteral("socketpair: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
  }
  Handover handover{Descriptor(ends[0]), follower_input};
  Children children;
  {
    const Descriptor follower_end(ends[1]);
    for (const QStringList& command : commands + QList<QStringList>{follower}) {
      if (stop && stop->stop_requested()) return stopped(command);
      const auto index = static_cast<qsizetype>(children.size());
      const bool is_follower = index == commands.size();
      Expected<std::unique_ptr<Child>> child =
          Child::start(command, output_file.handle(), is_follower ? follower_end.get() : -1,
                       is_follower ? -1 : standard_outputs.value(index, -1));
      if (!child) return child.error();
      children.push_back(std::move(*child));
    }
  }
  const auto followed_done = [&children] {
    return std::all_of(children.begin(), children.end() - 1, [](const std::unique_ptr<Child>& child) {
      return child->finished() && !child->failed();
    });
  };
  wait_for(children, stop, [&] {
    if (followed_done()) handover.go_on();
    tick();
  });
  if (const Expected<void> failure = first_failure(children); !failure) return failure;
  if (!handover.handed_over()) {
    return Failure{
        .what =
            Texts::tr("Command '%1' ended before it was given its input.").arg(describe_command(follower))};
  }
  return {};
}

Expected<ToolOutput> run_tool(const QStringList& command, const StopToken* stop) {
  return run_child(command, -1, stop);
}

Expected<void> run_tool(const QStringList& command, QFile& output_file, const StopToken* stop) {
  if (!output_file.isOpen()) return Failure{.what = QStringLiteral("Output file is not open")};
  output_file.flush();
  const Expected<ToolOutput> result = run_child(command, output_file.handle(), stop);
  if (!result) return result.error();
  return {};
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
