// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_guardian.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <mutex>

namespace {

constexpr int MAX_GROUPS = 1024;
int write_end = -1;

// Runs in the copy of this process that the guardian is. It uses raw system calls only and no
// sanitizer instrumentation, because it is started with a bare clone that the sanitizers never
// see: that keeps the start-up of the guardian safe in a process full of threads.
__attribute__((no_sanitize("address", "thread", "undefined"))) [[noreturn]] void guard(int read_end) {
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

  pid_t groups[MAX_GROUPS];
  int count = 0;
  std::int32_t record = 0;
  for (;;) {
    const long got = syscall(SYS_read, 3, &record, sizeof record);
    if (got == -1) continue;                             // interrupted
    if (got != static_cast<long>(sizeof record)) break;  // end of file: the program has gone
    if (record > 0 && count < MAX_GROUPS) {
      groups[count++] = record;
    } else if (record < 0) {
      for (int i = 0; i < count; ++i) {
        if (groups[i] == -record) {
          groups[i] = groups[--count];
          break;
        }
      }
    }
  }
  for (int i = 0; i < count; ++i) syscall(SYS_kill, -groups[i], SIGKILL);
  syscall(SYS_exit_group, 0);
  __builtin_unreachable();
}

void start() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return;
  const long pid = syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, nullptr);
  if (pid == 0) guard(ends[0]);
  ::close(ends[0]);
  if (pid < 0) {
    ::close(ends[1]);
    return;
  }
  write_end = ends[1];
}

void send(std::int32_t record) {
  static std::once_flag started;
  std::call_once(started, start);
  if (write_end < 0) return;
  // Four bytes to a pipe are written at once, whichever thread writes.
  [[maybe_unused]] const ssize_t written = ::write(write_end, &record, sizeof record);
}

}  // namespace

namespace child_guardian {

void watch(pid_t process_group) { send(process_group); }
void unwatch(pid_t process_group) { send(-process_group); }

}  // namespace child_guardian
