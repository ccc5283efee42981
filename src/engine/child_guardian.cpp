// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_guardian.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "diagnostics.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ChildGuardian)
};

constexpr int MAX_GROUPS = 1024;
constexpr int MAX_FILES = 64;
constexpr int PATH_BYTES = 4096;  // the longest path Linux takes, its NUL included
int write_end = -1;

// A message to the guardian: its kind, then a process group or a path.
enum Kind : char { WATCH = 'w', UNWATCH = 'u', REMOVE_ON_DEATH = 'f', FORGET = 'k' };
struct Message {
  char kind;
  char body[PATH_BYTES];
};

// The guardian's own copy of these tables is the one that counts; here they are never touched.
pid_t groups[MAX_GROUPS];
char files[MAX_FILES][PATH_BYTES];

// What `ps` shows for the guardian: its short name, and in place of its command line, words that
// say what it is, so that nobody takes it for a second copy of the program and kills it.
constexpr char SHORT_NAME[] = "vc-guardian";
constexpr char SHOWN_NAME[] = "video-converter: child guardian";

// Where this process's command line lies in its memory, for the guardian's copy to overwrite.
struct CommandLineArea {
  char* start = nullptr;
  char* end = nullptr;
};

CommandLineArea command_line_area() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = stat.readAll();
  // The fields after the name in brackets, from the third on; the area is the 48th and 49th.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  constexpr int ARG_START = 48 - 3;
  constexpr int ARG_END = 49 - 3;
  if (fields.size() <= ARG_END) return {};
  return {reinterpret_cast<char*>(fields[ARG_START].toULongLong()),
          reinterpret_cast<char*>(fields[ARG_END].toULongLong())};
}

// Runs in the copy of this process that the guardian is. It uses raw system calls only and no
// sanitizer instrumentation, because it is started with a bare clone that the sanitizers never
// see: that keeps the start-up of the guardian safe in a process full of threads.
[[noreturn]] __attribute__((no_sanitize("address", "thread", "undefined"))) void guard(int read_end,
                                                                                       CommandLineArea area) {
  // A session and a process group of its own: a signal sent to the program's whole group
  // (kill -9 -PGID, timeout -s KILL, a supervisor) must not take the guardian with it.
  syscall(SYS_setsid);
  syscall(SYS_prctl, PR_SET_NAME, SHORT_NAME, 0, 0, 0);
  for (char* byte = area.start; byte && byte < area.end; ++byte) {
    const auto offset = static_cast<size_t>(byte - area.start);
    *byte = offset < sizeof SHOWN_NAME ? SHOWN_NAME[offset] : '\0';
  }
  if (area.end > area.start) area.end[-1] = '\0';
  // The kernel's own layout, which differs from the C library's struct sigaction.
  struct {
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask;
  } ignore{SIG_IGN, 0, nullptr, 0};
  // A Ctrl-C reaches the whole terminal's process group; the guardian stays to do its job.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    syscall(SYS_rt_sigaction, signal, &ignore, nullptr, sizeof ignore.mask);
  }
  // Holds no file of ours open, so that nobody waits for it to close one.
  syscall(SYS_dup3, read_end, 3, 0);
  syscall(SYS_close_range, 4, ~0U, 0);
  const int null_fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, "/dev/null", O_RDWR));
  for (int fd = 0; fd <= 2; ++fd) syscall(SYS_dup3, null_fd, fd, 0);
  if (null_fd > 3) syscall(SYS_close, null_fd);

  int count = 0;
  Message message;
  for (;;) {
    const long got = syscall(SYS_read, 3, &message, sizeof message);
    if (got == -1) continue;  // interrupted
    if (got <= 0) break;      // end of file: the program has gone
    const long body_bytes = got - 1;
    pid_t group = 0;
    if (body_bytes == sizeof group) {
      for (unsigned i = 0; i < sizeof group; ++i) reinterpret_cast<volatile char*>(&group)[i] = message.body[i];
    }
    if (message.kind == WATCH && group > 0 && count < MAX_GROUPS) {
      groups[count++] = group;
    } else if (message.kind == UNWATCH) {
      for (int i = 0; i < count; ++i) {
        if (groups[i] == group) {
          groups[i] = groups[--count];
          break;
        }
      }
    } else if (message.kind == REMOVE_ON_DEATH || message.kind == FORGET) {
      if (body_bytes <= 0 || body_bytes >= PATH_BYTES) continue;
      message.body[body_bytes] = '\0';
      for (auto& file : files) {
        // Volatile, so that no loop becomes a call into a library this bare copy must not enter.
        volatile char* slot = file;
        bool same = true;
        for (long i = 0; i <= body_bytes && same; ++i) same = slot[i] == message.body[i];
        if (message.kind == FORGET && same) {
          slot[0] = '\0';
          break;
        }
        if (message.kind == REMOVE_ON_DEATH && slot[0] == '\0') {
          for (long i = 0; i <= body_bytes; ++i) slot[i] = message.body[i];
          break;
        }
      }
    }
  }
  for (int i = 0; i < count; ++i) syscall(SYS_kill, -groups[i], SIGKILL);
  // What the program was writing when it died is of no use to anybody.
  for (const auto& file : files) {
    if (file[0] != '\0') syscall(SYS_unlink, file);
  }
  syscall(SYS_exit_group, 0);
  __builtin_unreachable();
}

void start() {
  const CommandLineArea area = command_line_area();
  // A socket rather than a pipe: a write to it once the guardian is gone fails with EPIPE instead
  // of raising SIGPIPE, which would end this program.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  const long pid = syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, nullptr);
  if (pid == 0) guard(ends[0], area);
  ::close(ends[0]);
  if (pid < 0) {
    ::close(ends[1]);
    return;
  }
  write_end = ends[1];
}

void send(Kind kind, const void* body, size_t size) {
  child_guardian::prepare();
  if (size >= PATH_BYTES) return;
  Message message{kind, {}};
  std::memcpy(message.body, body, size);
  static std::mutex lock;
  std::lock_guard held(lock);
  if (write_end < 0) return;
  ssize_t sent = -1;
  do {
    sent = ::send(write_end, &message, 1 + size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent >= 0) return;
  // Somebody killed it. The conversions go on, only without that protection.
  ::close(write_end);
  write_end = -1;
  print_warning(
      Texts::tr("Warning: The child guardian has gone; should this program be killed, the "
                "programs it started may go on running."));
}

}  // namespace

namespace child_guardian {

void prepare() {
  static std::once_flag started;
  std::call_once(started, start);
}

void watch(pid_t process_group) { send(WATCH, &process_group, sizeof process_group); }
void unwatch(pid_t process_group) { send(UNWATCH, &process_group, sizeof process_group); }

void remove_on_death(const QByteArray& absolute_path) {
  send(REMOVE_ON_DEATH, absolute_path.constData(), static_cast<size_t>(absolute_path.size()));
}
void forget(const QByteArray& absolute_path) {
  send(FORGET, absolute_path.constData(), static_cast<size_t>(absolute_path.size()));
}

}  // namespace child_guardian
