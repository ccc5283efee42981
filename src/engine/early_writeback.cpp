// SPDX-License-Identifier: GPL-3.0-or-later
#include "early_writeback.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

#include "system_path.h"

namespace {
// Often enough to follow a join that writes gigabytes in moments; a look costs a stat.
constexpr std::chrono::milliseconds LOOK_INTERVAL{20};
// Each start of writing back takes what has grown by this much, or what a second has added.
constexpr off_t GROWTH_BYTES = 16 * 1024 * 1024;
constexpr std::chrono::seconds LONGEST_WAIT{1};
}  // namespace

EarlyWriteback::EarlyWriteback(const QString& path)
    : fd_(::open(encode_path(path).constData(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) return;  // nothing to hurry; the flush at the end still waits for it all
  thread_ = std::jthread([this](std::stop_token stop) {
    std::unique_lock lock(lock_);
    off_t started_at = 0;
    auto last_start = std::chrono::steady_clock::now();
    while (!wake_.wait_for(lock, stop, LOOK_INTERVAL, [] { return false; }) && !stop.stop_requested()) {
      struct stat status {};
      if (::fstat(fd_, &status) != 0 || status.st_size == started_at) continue;
      const auto now = std::chrono::steady_clock::now();
      if (status.st_size - started_at < GROWTH_BYTES && now - last_start < LONGEST_WAIT) continue;
      ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
      started_at = status.st_size;
      last_start = now;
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
