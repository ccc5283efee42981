// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_helper.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <chrono>
#include <climits>
#include <csignal>
#include <memory>
#include <mutex>
#include <vector>

#include "child_guardian.h"
#include "descriptor.h"
#include "media_probe.h"
#include "output_naming.h"
#include "system_path.h"
#include "tool_runner.h"

namespace {

constexpr int STOP_POLL_MS = 50;
// Far beyond what reading the start of any file takes, even from a slow share: a helper that has
// not answered by then is held by something that will not end (a device, a hung mount).
constexpr int ANSWER_DEADLINE_S = 60;

enum class Answering { WithinDeadline, HoweverLong };

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ProbeHelper)
};

QString helper_program() {
  if (qEnvironmentVariableIsSet("VIDEO_CONVERTER_PROBE_PATH")) {
    return decode_path(qgetenv("VIDEO_CONVERTER_PROBE_PATH"));
  }
  // Whoever names an ffprobe wants that one asked.
  if (qEnvironmentVariableIsSet("FFPROBE_PATH")) return {};
  // Installed, it lies beside the program's own folder, wherever the package put both.
  char program[PATH_MAX];
  const ssize_t size = ::readlink("/proc/self/exe", program, sizeof program - 1);
  if (size > 0) {
    const QString installed = directory_of(directory_of(decode_path(QByteArray(program, size)))) +
                              QStringLiteral("/libexec/video-converter/video-converter-probe");
    if (::access(encode_path(installed).constData(), X_OK) == 0) return installed;
  }
  if (::access(VC_PROBE_HELPER_BUILT, X_OK) == 0) return decode_path(VC_PROBE_HELPER_BUILT);
  return {};
}

HelperAnswer answer_of(const QByteArray& bytes) {
  // A failure is the one answer that is an object with "error" alone; reading it needs no more
  // than a look at the start.
  if (bytes.startsWith("{\"error\":")) {
    const QJsonObject failure = QJsonDocument::fromJson(bytes).object();
    return {{}, failure.value(QLatin1String("error")).toString()};
  }
  return {bytes, {}};
}


// One helper process. It talks over a socket rather than pipes, so that writing to a helper that
// has died fails instead of raising SIGPIPE.
class Helper {
 public:
  // Starts one; nothing when it cannot be started.
  static std::unique_ptr<Helper> start(const QString& program) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
    Descriptor socket(ends[0]);
    const Descriptor helper_end(ends[1]);
    const Descriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    const Expected<pid_t> pid = spawn_in_own_group({program, QString::number(FRAME_TIMING_SECONDS)},
                                                   helper_end.get(), helper_end.get(), null.get());
    if (!pid) return nullptr;
    return std::unique_ptr<Helper>(new Helper(program, std::move(socket), *pid));
  }
  ~Helper() {
    socket_.reset();
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_guardian::unwatch(pid_);
  }
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  const QString& program() const { return program_; }

  // The answer; nothing when the helper has died. A helper that does not answer in time, where
  // it has one, is stuck, and its answer says so. Fails only when stopped.
  Expected<std::optional<HelperAnswer>> ask(const QByteArray& question, Answering answering,
                                            const StopToken* stop) {
    const QByteArray request = question + '\0';
    // A paused run reads no new file.
    if (stop) stop->wait_while_paused();
    for (qsizetype sent = 0; sent < request.size();) {
      const ssize_t done = ::send(socket_.get(), request.constData() + sent, request.size() - sent, MSG_NOSIGNAL);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return std::optional<HelperAnswer>();
      sent += done;
    }
    QDeadlineTimer deadline = answering == Answering::WithinDeadline
                                  ? QDeadlineTimer(std::chrono::seconds(ANSWER_DEADLINE_S))
                                  : QDeadlineTimer(QDeadlineTimer::Forever);
    std::chrono::nanoseconds left_when_held{};
    bool held = false;
    QByteArray answer;
    for (;;) {
      if (stop && stop->stop_requested()) {
        return Failure{.kind = FailureKind::Stopped, .what = Texts::tr("Reading the file was stopped.")};
      }
      const bool paused = stop && stop->paused();
      if (paused != held) {
        // A paused run holds the helper as it holds the encoders; time held is no time taken to
        // answer.
        ::kill(-pid_, paused ? SIGSTOP : SIGCONT);
        if (paused) {
          left_when_held = deadline.remainingTimeAsDuration();
        } else if (!deadline.isForever()) {
          deadline.setRemainingTime(left_when_held);
        }
        held = paused;
      }
      if (held) {
        stop->wait_for(std::chrono::milliseconds(STOP_POLL_MS));
        continue;
      }
      if (deadline.hasExpired()) {
        stuck_ = true;
        return std::optional(
            HelperAnswer{{}, Texts::tr("no answer from reading it within %1 s").arg(ANSWER_DEADLINE_S)});
      }
      pollfd ready{socket_.get(), POLLIN, 0};
      if (::poll(&ready, 1, STOP_POLL_MS) <= 0) continue;
      char buffer[65536];
      const ssize_t got = ::recv(socket_.get(), buffer, sizeof buffer, 0);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return std::optional<HelperAnswer>();
      answer.append(buffer, got);
      if (answer.endsWith('\0')) return std::optional(answer_of(answer.chopped(1)));
    }
  }

  // Still busy with a file it did not answer for: of no use for the next.
  bool stuck() const { return stuck_; }

 private:
  Helper(QString program, Descriptor socket, pid_t pid)
      : program_(std::move(program)), socket_(std::move(socket)), pid_(pid) {}

  QString program_;
  Descriptor socket_;
  pid_t pid_ = -1;
  bool stuck_ = false;
};

// The helpers not busy, for the next file. As many stay as the machine has cores: more never run
// at once for long.
class IdleHelpers {
 public:
  std::unique_ptr<Helper> take(const QString& program) {
    std::lock_guard hold(lock_);
    while (!idle_.empty()) {
      std::unique_ptr<Helper> helper = std::move(idle_.back());
      idle_.pop_back();
      if (helper->program() == program) return helper;
    }
    return nullptr;
  }
  bool has(const QString& program) {
    std::lock_guard hold(lock_);
    return std::any_of(idle_.begin(), idle_.end(), [&program](const std::unique_ptr<Helper>& helper) {
      return helper->program() == program;
    });
  }
  void give_back(std::unique_ptr<Helper> helper) {
    std::lock_guard hold(lock_);
    if (idle_.size() < static_cast<size_t>(QThread::idealThreadCount())) idle_.push_back(std::move(helper));
  }

 private:
  std::mutex lock_;
  std::vector<std::unique_ptr<Helper>> idle_;
};

// Never destroyed: the helpers end with this program, when their sockets close, or at the hands
// of the child guardian.
IdleHelpers& idle_helpers() {
  static IdleHelpers* helpers = new IdleHelpers;
  return *helpers;
}

Expected<std::optional<HelperAnswer>> ask_a_helper(const QByteArray& question, Answering answering,
                                                   const StopToken* stop) {
  const QString program = helper_program();
  if (program.isEmpty()) return std::optional<HelperAnswer>();
  // A helper kept from before may have died meanwhile; a fresh one is asked once more.
  std::unique_ptr<Helper> helper = idle_helpers().take(program);
  Expected<std::optional<HelperAnswer>> answer =
      helper ? helper->ask(question, answering, stop) : std::optional<HelperAnswer>();
  if (answer && !*answer) {
    helper = Helper::start(program);
    if (!helper) return std::optional<HelperAnswer>();
    answer = helper->ask(question, answering, stop);
  }
  if (answer && *answer && !helper->stuck()) idle_helpers().give_back(std::move(helper));
  return answer;
}

// The helper lives on while this program changes its current folder.
QByteArray absolute_path_of(const QString& path) {
  return encode_path(path.startsWith(QLatin1Char('/')) ? path : join_path(QDir::currentPath(), path));
}

}  // namespace

Expected<std::optional<HelperAnswer>> ask_probe_helper(const QString& path, const StopToken* stop) {
  return ask_a_helper(absolute_path_of(path), Answering::WithinDeadline, stop);
}

Expected<std::optional<HelperAnswer>> ask_probe_helper_for_pictures(const QString& path, int stream_position,
                                                                    const StopToken* stop) {
  // The whole file is read, which for hours of footage on a slow disk takes what it takes; a file
  // already probed is no device that never answers.
  return ask_a_helper("pictures:" + QByteArray::number(stream_position) + ':' + absolute_path_of(path),
                      Answering::HoweverLong, stop);
}

void start_probe_helper_ahead() {
  const QString program = helper_program();
  if (program.isEmpty() || idle_helpers().has(program)) return;
  if (std::unique_ptr<Helper> helper = Helper::start(program)) idle_helpers().give_back(std::move(helper));
}
