// SPDX-License-Identifier: GPL-3.0-or-later
#include "usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

// Asks the scheduler first and the standard library only when that fails, so both results stay at
// least 1.
int usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  // hardware_concurrency() may return 0 when it cannot tell.
  return std::max(1U, std::thread::hardware_concurrency());
}

// Rounds down: 8 cores for 3 give 2, and 2 for 4 give 1, not 0.
int threads_of_each(int cores, int side_by_side) { return std::max(1, cores / std::max(1, side_by_side)); }
