// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_share.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace {

// Those of the affinity mask, which taskset and container limits narrow, rather than the machine's.
int usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace

CoreShare::CoreShare() : cores_(usable_cores()) {}

CoreShare& CoreShare::of_program() {
  static CoreShare share;
  return share;
}

void CoreShare::hold() {
  const std::lock_guard lock(mutex_);
  ++held_;
}

bool CoreShare::take_free() {
  const std::lock_guard lock(mutex_);
  if (held_ >= cores_) return false;
  ++held_;
  return true;
}

void CoreShare::give_back() {
  const std::lock_guard lock(mutex_);
  --held_;
}
