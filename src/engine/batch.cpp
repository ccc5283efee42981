// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr int MOST_DEFAULT_JOBS = 4;

}  // namespace

std::vector<RunEnd> run_batch(const std::vector<RunRequest>& requests, int jobs, BatchSteps& steps,
                              const StopToken& stop) {
  std::vector<RunEnd> results(requests.size());
  if (requests.empty()) return results;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t index = next++; index < requests.size() && !stop.stop_requested(); index = next++) {
      RunSteps& run_steps = steps.run_started(static_cast<int>(index));
      results[index] = perform_run(requests[index], run_steps, stop);
      steps.run_finished(static_cast<int>(index), results[index]);
    }
  };
  const size_t workers = std::clamp<size_t>(static_cast<size_t>(std::max(jobs, 1)), 1, requests.size());
  std::vector<std::thread> threads;
  for (size_t i = 1; i < workers; ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return results;
}

int default_job_count() { return std::clamp(QThread::idealThreadCount(), 1, MOST_DEFAULT_JOBS); }
