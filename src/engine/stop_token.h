// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Lets another thread stop the child that run_tool is waiting for, and cut short a wait; or
// hold the children still for a while, and let them go on.
class StopToken {
 public:
  void request_stop();
  bool stop_requested() const;
  void set_paused(bool paused);
  bool paused() const;
  // Sleeps for the given time or until a stop is requested; true when stopped.
  bool wait_for(std::chrono::milliseconds duration) const;
  // Returns at once unless paused, else once the children may go on or a stop is requested.
  void wait_while_paused() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stop_requested_ = false;
  bool paused_ = false;
};
