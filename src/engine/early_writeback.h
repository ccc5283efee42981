// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// While it lives, starts the writing back to disk of what has been written to a file so far,
// each time it has grown by some megabytes or at least once a second, without waiting for it,
// and once more as it ends. A file that must be on disk before it gets its name then waits at the
// end for the last moments only, not for gigabytes of an hour of footage.
class EarlyWriteback {
 public:
  explicit EarlyWriteback(const QString& path);
  ~EarlyWriteback();
  EarlyWriteback(const EarlyWriteback&) = delete;
  EarlyWriteback& operator=(const EarlyWriteback&) = delete;

 private:
  int fd_;
  std::mutex lock_;
  std::condition_variable_any wake_;
  std::jthread thread_;
};
