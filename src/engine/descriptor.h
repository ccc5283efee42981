// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "expected.h"
#include "system_path.h"

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { reset(); }
  // The source is left at -1, so its destructor closes nothing and one object owns the number.
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    // Moving onto itself must skip reset(), which would close the descriptor being kept.
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }
  void reset() {
    // 0 is a valid descriptor, so just negative values are skipped.
    if (fd_ >= 0) ::close(fd_);
    // A second reset() must not close a number the system has since given to another file.
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

// Both ends of a pipe, closed on exec.
struct Pipe {
  Descriptor read_end;
  Descriptor write_end;
};

inline Expected<Pipe> open_pipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return Failure{.what = QStringLiteral("pipe"), .detail = error_text()};
  return Pipe{Descriptor(ends[0]), Descriptor(ends[1])};
}
