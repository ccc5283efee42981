// SPDX-License-Identifier: GPL-3.0-or-later
#include "stop_token.h"

// Changes each flag under one mutex and then wakes all waiters to look again; a stop, once
// requested, is never taken back.
void StopToken::request_stop() {
  {
    std::lock_guard lock(mutex_);
    stop_requested_ = true;
  }
  changed_.notify_all();
}

bool StopToken::stop_requested() const {
  std::lock_guard lock(mutex_);
  return stop_requested_;
}

void StopToken::set_paused(bool paused) {
  {
    std::lock_guard lock(mutex_);
    paused_ = paused;
  }
  changed_.notify_all();
}

bool StopToken::paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

bool StopToken::wait_for(std::chrono::milliseconds duration) const {
  std::unique_lock lock(mutex_);
  // The condition sends a waiter woken by a pause back to sleep for the time left.
  return changed_.wait_for(lock, duration, [this] { return stop_requested_; });
}

void StopToken::wait_while_paused() const {
  std::unique_lock lock(mutex_);
  // A stop also ends a pause.
  changed_.wait(lock, [this] { return !paused_ || stop_requested_; });
}
