// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <map>
#include <numeric>
#include <thread>
#include <utility>

#include "diagnostics.h"
#include "picture_pieces.h"
#include "probe_helper.h"
#include "run_failure.h"
#include "tool_runner.h"
#include "usable_cores.h"

namespace {

constexpr int MOST_DEFAULT_JOBS = 4;

// Calls `work` with each index below `count`, on `workers` threads side by side, until a stop.
template <typename Work>
void side_by_side(size_t count, size_t workers, const StopToken& stop, Work work) {
  std::atomic<size_t> next{0};
  const auto worker = [&] {
    for (size_t index = next++; index < count && !stop.stop_requested(); index = next++) work(index);
  };
  std::vector<std::thread> threads;
  for (size_t i = 1; i < std::min(workers, count); ++i) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
}

// Looks at each local input not yet known, quietly: the order needs it, and the runs then use
// it. A file that cannot be read is left for its run, which says why.
void probe_ahead(std::vector<RunRequest>& requests, size_t workers, const StopToken& stop) {
  side_by_side(requests.size(), workers, stop, [&](size_t index) {
    RunRequest& request = requests[index];
    if (request.probed || !request.url.isEmpty()) return;
    const QuietLines quiet;
    if (Expected<ProbedInput> probed = probe_input_as_it_is(request.input_path, &stop)) {
      request.probed = std::move(*probed);
    }
  });
}

// Finds the inputs an earlier run converted, so that they are neither named nor converted again.
// Each output folder is looked at once; the inputs, whose ends are read and hashed (a few
// milliseconds each), on every worker.
void find_earlier(std::vector<RunRequest>& requests, size_t workers, const StopToken& stop) {
  const auto looked_for = [](const RunRequest& request) { return !request.again && request.url.isEmpty(); };
  std::map<QString, EarlierOutputs> by_folder;
  for (const RunRequest& request : requests) {
    if (!looked_for(request) || request.earlier_outputs) continue;
    auto [place, added] = by_folder.try_emplace(request.output_dir);
    if (added) place->second = EarlierOutputs::in(request.output_dir, &stop);
  }
  side_by_side(requests.size(), workers, stop, [&](size_t index) {
    RunRequest& request = requests[index];
    if (!looked_for(request)) return;
    find_earlier_output(
        request, request.earlier_outputs ? *request.earlier_outputs : by_folder.at(request.output_dir));
  });
}

// Names every output ahead, in the order the inputs were given: inputs sharing a stem are
// numbered in that order however the runs are started, and as a plan of the same inputs names
// them. A download is named once it is there, from the same book.
void name_ahead(std::vector<RunRequest>& requests, NameBook& book) {
  for (RunRequest& request : requests) {
    request.name_book = &book;
    if (!request.probed || !request.url.isEmpty() || request.earlier_output) continue;
    request.job = job_of_run(request, request.input_path, request.probed->media, book);
  }
}

// How much there is to encode: the picture's size times its length. Unknown for an address or a
// file that could not be read.
std::optional<double> work_of(const RunRequest& request) {
  if (!request.probed) return std::nullopt;
  const MediaInfo& media = request.probed->media;
  const double seconds = media.duration.value_or(0);
  const VideoStream* picture = media.picture();
  return picture ? seconds * picture->width * picture->height : seconds;
}

// The most work first, so that a long clip named last does not run alone at the end while the
// other slots stand idle; what cannot be told goes first, in its order, since it may be long and
// a file that cannot be read fails at once. A clip cut into pieces keeps every core busy alone, so
// it goes last: the short clips before it share the cores evenly, where beside its pieces they
// would each get a third of two, and the last of them would then run alone.
std::vector<size_t> start_order(const std::vector<RunRequest>& requests) {
  std::vector<size_t> order(requests.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const int cores = usable_cores();
  // Each request's place, worked out once: cut into pieces or not, then its work, most first.
  std::vector<std::pair<bool, double>> place;
  for (const RunRequest& request : requests) {
    const bool in_pieces =
        request.job && request.probed && may_encode_in_pieces(*request.job, request.probed->media, cores);
    place.emplace_back(in_pieces, -work_of(request).value_or(INFINITY));
  }
  std::stable_sort(order.begin(), order.end(), [&place](size_t a, size_t b) { return place[a] < place[b]; });
  return order;
}

}  // namespace

std::vector<RunEnd> run_batch(const std::vector<RunRequest>& given, int jobs, BatchSteps& steps,
                              const StopToken& stop) {
  std::vector<RunEnd> results(given.size());
  const auto workers = static_cast<size_t>(std::max(jobs, 1));
  std::vector<RunRequest> requests = given;
  std::vector<size_t> order(requests.size());
  std::iota(order.begin(), order.end(), size_t{0});
  NameBook names;
  // The first probe then need not wait for the helper to load its libraries.
  if (std::any_of(requests.begin(), requests.end(),
                  [](const RunRequest& request) { return request.url.isEmpty(); }))
    start_probe_helper_ahead();
  if (requests.size() > 1) probe_ahead(requests, workers, stop);
  find_earlier(requests, workers, stop);
  if (requests.size() > 1) {
    name_ahead(requests, names);
    // One at a time, or once the person set the order, the inputs go in that order.
    const bool order_set = std::any_of(requests.begin(), requests.end(),
                                       [](const RunRequest& request) { return request.in_given_order; });
    if (workers > 1 && !order_set) order = start_order(requests);
  }
  side_by_side(requests.size(), workers, stop, [&](size_t position) {
    // A paused batch starts nothing new until it goes on.
    stop.wait_while_paused();
    if (stop.stop_requested()) return;
    const size_t index = order[position];
    // The last run to start soon runs alone, and keeps every core busy then.
    requests[index].side_by_side = static_cast<int>(std::min(workers, requests.size() - position));
    RunSteps& run_steps = steps.run_started(static_cast<int>(index));
    results[index] = perform_run(requests[index], run_steps, stop);
    steps.run_finished(static_cast<int>(index), results[index]);
  });
  return results;
}

int default_job_count() { return std::clamp(QThread::idealThreadCount(), 1, MOST_DEFAULT_JOBS); }
