// SPDX-License-Identifier: GPL-3.0-or-later
#include "termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace {

// Read by the handler on whichever thread the signal lands: an atomic that needs no lock is the
// one kind of shared variable a handler may read safely.
std::atomic<int> wake_write_end{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void note_signal(int) {
  // The code the signal interrupted may be about to read errno.
  const int saved_errno = errno;
  const int write_end = wake_write_end.load();
  const char byte = 1;
  if (write_end >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(write_end, &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

void on_termination_signal(QObject* owner, std::function<void()> on_signal) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wake_write_end = ends[1];
  auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [read_end = ends[0], on_signal] {
    char bytes[16];
    while (::read(read_end, bytes, sizeof bytes) > 0) {
    }
    on_signal();
  });
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // A closed terminal that started the window ends it as cleanly as SIGTERM.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  QObject::connect(notifier, &QObject::destroyed, [ends] {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    wake_write_end = -1;
    ::close(ends[0]);
    ::close(ends[1]);
  });
}
