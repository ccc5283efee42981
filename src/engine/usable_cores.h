// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cores this process may run on: those of its affinity mask, which taskset and container
// limits narrow, rather than the machine's.
int usable_cores();
