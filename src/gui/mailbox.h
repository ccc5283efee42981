// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

// Carries reports from worker threads to the thread of its owner, in the order they were posted.
// The reports wait under a mutex of the program's own, and Qt's queued call that wakes the owner's
// thread carries no data: ThreadSanitizer cannot see the locking inside Qt's event queue, but it
// sees this one, so what a worker wrote before posting is known to be complete when read.
class Mailbox : public QObject {
  Q_OBJECT

 public:
  explicit Mailbox(QObject* owner);

  // From any thread.
  void post(std::function<void()> report);

 private:
  Q_INVOKABLE void deliver();

  std::mutex lock_;
  std::vector<std::function<void()>> pending_;
};
