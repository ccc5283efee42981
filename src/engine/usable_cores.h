// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cores this process may run on: those of its affinity mask, which taskset and container
// limits narrow, rather than the machine's.
int usable_cores();

// The threads each of `side_by_side` encoders takes of `cores`, one at least. Encoders side by
// side that each start a thread for every core spend a sixth of their time or more waiting on
// one another and a third of it in the kernel.
int threads_of_each(int cores, int side_by_side);
