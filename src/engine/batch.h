// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "conversion_run.h"

// What a front-end hears of a batch. Every call comes on the thread of the run it names, so a
// front-end that keeps something per run needs no lock for it.
class BatchSteps {
 public:
  virtual ~BatchSteps() = default;
  virtual RunSteps& run_started(int index) = 0;
  virtual void run_finished(int index, const RunEnd& result) = 0;
};

// Runs the requests, `jobs` of them at a time, and gives how each ended, in the requests' order.
// With several at a time, the inputs are looked at first and the ones with the most work start
// first; one at a time, they run in their order. A stop ends the runs under way and starts no
// other; a pause holds them and starts no other until it ends.
std::vector<RunEnd> run_batch(const std::vector<RunRequest>& requests, int jobs, BatchSteps& steps,
                              const StopToken& stop);

// As many runs at a time as the machine has cores, up to a few: short clips leave a core idle
// while one run starts, probes and finishes, and long ones keep every core busy on their own.
int default_job_count();
