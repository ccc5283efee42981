// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "conversion_run.h"

// What a front-end hears of a batch. Every call but waiting_for_other_run comes on the thread
// of the run it names, so a front-end that keeps something per run needs no lock for it.
class BatchSteps {
 public:
  virtual ~BatchSteps() = default;
  // Another program is converting with this working folder; the batch waits for it first.
  virtual void waiting_for_other_run() = 0;
  virtual RunSteps& run_started(int index) = 0;
  virtual void run_finished(int index, const RunEnd& result) = 0;
};

// Runs the requests, `jobs` of them at a time, in their order, and gives how each ended. Runs
// side by side never share an encoder log or progress file: in a batch of several, the run of
// request n (from 1) writes "ffmpeg_output_n.log", kept only when it failed. A stop ends the
// runs under way and starts no other.
std::vector<RunEnd> run_batch(const std::vector<RunRequest>& requests, int jobs, BatchSteps& steps,
                              const StopToken& stop);

// As many runs at a time as the machine has cores, up to a few: short clips leave a core idle
// while one run starts, probes and finishes, and long ones keep every core busy on their own.
int default_job_count();
