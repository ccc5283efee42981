// SPDX-License-Identifier: GPL-3.0-or-later
#include "early_writeback.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

#include "system_path.h"

namespace {
constexpr std::chrono::seconds INTERVAL{1};
}

EarlyWriteback::EarlyWriteback(const QString& path)
    : fd_(::open(encode_path(path).constData(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) return;  // nothing to hurry; the flush at the end still waits for it all
  thread_ = std::jthread([this](std::stop_token stop) {
    std::unique_lock lock(lock_);
    while (!wake_.wait_for(lock, stop, INTERVAL, [] { return false; }) && !stop.stop_requested()) {
      ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
  });
}

EarlyWriteback::~EarlyWriteback() {
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  if (fd_ < 0) return;
  // What was written since the last time goes to the disk while the run ends.
  ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  ::close(fd_);
}
