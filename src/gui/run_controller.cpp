// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_controller.h"

#include <algorithm>

#include "mailbox.h"

namespace {
// Runs a batch of requests on a worker thread and reports its steps as this object's signals. The
// step adapters send each report through post(), which checks on arrival that its start is still
// the current one and has not ended. start() resets the counters, clocks and encodings_, the
// reports update them, and monitor_ polls the encoders' progress in between. end_of_start() closes
// the run before finished goes out.
constexpr int MONITOR_INTERVAL_MS = 100;
}  // namespace

// Turns the engine's steps of one input, on a worker thread, into the controller's signals.
class RunController::StepsToSignals : public RunSteps {
 public:
  StepsToSignals(RunController* controller, int start_id, int index)
      : controller_(controller), start_id_(start_id), index_(index) {}

  void downloading() override {
    post([](RunController* c) { emit c->downloading(); });
  }
  void download_finished() override {
    post([](RunController* c) { emit c->download_finished(); });
  }
  void converting() override {
    post([index = index_](RunController* c) { emit c->converting(index); });
  }
  void encoding(std::optional<double> duration, const QString& progress_file) override {
    post([index = index_, duration, progress_file](RunController* c) {
      c->start_monitor(index, duration, progress_file);
    });
  }

 private:
  // The report captures the controller and plain values, not this adapter: the adapters die with
  // QueueSteps when the worker's function ends, which may be before the report is run.
  void post(std::function<void(RunController*)> report) {
    RunController* controller = controller_;
    controller_->post(start_id_, [controller, report = std::move(report)] { report(controller); });
  }

  RunController* controller_;
  int start_id_;
  int index_;
};

// The batch's steps: each input's own steps, and its end.
class RunController::QueueSteps : public BatchSteps {
 public:
  QueueSteps(RunController* controller, int start_id, size_t inputs)
      : controller_(controller), start_id_(start_id) {
    for (size_t index = 0; index < inputs; ++index) {
      steps_.push_back(std::make_unique<StepsToSignals>(controller, start_id, static_cast<int>(index)));
    }
  }

  // The index must be below the number of inputs given to the constructor. The reference holds as
  // long as this object does.
  RunSteps& run_started(int index) override { return *steps_[static_cast<size_t>(index)]; }
  void run_finished(int index, const RunEnd& end) override {
    RunController* controller = controller_;
    controller_->post(start_id_, [controller, index, end] { controller->note_input_finished(index, end); });
  }

 private:
  RunController* controller_;
  int start_id_;
  std::vector<std::unique_ptr<StepsToSignals>> steps_;
};

RunController::RunController(QObject* parent) : QObject(parent), mailbox_(new Mailbox(this)) {
  monitor_.setInterval(MONITOR_INTERVAL_MS);
  connect(&monitor_, &QTimer::timeout, this, &RunController::poll_progress);
}

RunController::~RunController() {
  // The stop comes first, or the join would wait for the whole batch. One join is enough for
  // earlier workers too, since each worker joins the one before it. The worker uses this object,
  // so it must be gone before the members are.
  if (start_) start_->stop.request_stop();
  if (worker_.joinable()) worker_.join();
}

// Returns without waiting for an earlier run, so the caller's thread is not held up. The old
// thread is moved into the new worker, which also empties worker_: assigning to a std::thread that
// is still joinable would end the program.
void RunController::start(const std::vector<RunRequest>& requests) {
  if (start_) start_->stop.request_stop();
  auto start = std::make_shared<Start>();
  // A fresh id makes the reports of the earlier start stale: with start 2 current, whatever start
  // 1 still sends is dropped in post().
  start->id = start_ ? start_->id + 1 : 1;
  start_ = start;
  running_ = true;
  monitor_.stop();
  encodings_.clear();
  inputs_ = requests.size();
  inputs_done_ = 0;
  started_ms_ = monotonic_ms();
  paused_ms_ = 0;
  paused_since_ms_.reset();
  // Runs share the working files, so the new worker first waits for the one before it.
  worker_ = std::thread([this, start, requests, previous = std::move(worker_)]() mutable {
    if (previous.joinable()) previous.join();
    QueueSteps steps(this, start->id, requests.size());
    const std::vector<RunEnd> results = run_batch(requests, default_job_count(), steps, start->stop);
    post(start->id, [this, results] {
      // The run is closed before the signal, so a slot of finished sees running() false and may
      // call start() at once.
      end_of_start();
      emit finished(results);
    });
  });
}

void RunController::stop() {
  if (start_) start_->stop.request_stop();
}

void RunController::set_paused(bool paused) {
  // A second pause must not move the moment the first began. start_ is set whenever running_ is
  // true, so it can be used below.
  if (!running_ || paused == this->paused()) return;
  start_->stop.set_paused(paused);
  const qint64 now = monotonic_ms();
  if (paused) {
    paused_since_ms_ = now;
    return;
  }
  // Paused at 5000 and resumed at 8000, the run gains 3000 ms of pause; an encoder started at 6000
  // gains only 2000.
  paused_ms_ += now - *paused_since_ms_;
  // An encoder that started during the pause was held from its start.
  for (auto& [index, encoding] : encodings_) encoding.paused_ms += now - std::max(*paused_since_ms_, encoding.started_ms);
  paused_since_ms_.reset();
}

void RunController::post(int start_id, std::function<void()> report) {
  mailbox_->post([this, start_id, report = std::move(report)] {
    // Checked when the report arrives rather than when it is sent, as a newer start may come in
    // between.
    if (running_ && start_ && start_->id == start_id) report();
  });
}

void RunController::end_of_start() {
  running_ = false;
  paused_since_ms_.reset();
  monitor_.stop();
  encodings_.clear();
}

void RunController::start_monitor(int index, std::optional<double> duration, const QString& progress_file) {
  // Without a positive duration no share can be worked out, so the encoder is not polled.
  const bool known = duration && *duration > 0;
  if (inputs_ == 1) emit encoding(known);
  if (!known) return;
  encodings_[index] = {std::make_unique<ProgressFileReader>(progress_file), *duration, monotonic_ms(), 0,
                       false};
  monitor_.start();
}

void RunController::note_input_finished(int index, const RunEnd& end) {
  // Erased before it is counted as done, or an input at 0.7 would add 1.7 to the queue's sum.
  encodings_.erase(index);
  ++inputs_done_;
  emit input_finished(index, end);
  if (inputs_ > 1) emit_queue_progress();
}

void RunController::poll_progress() {
  if (paused()) return;  // nothing moves, and the time left stands still
  for (auto& [index, encoding] : encodings_) {
    // When a poll gives nothing, the last fraction stands and still counts in the queue's sum.
    if (const std::optional<double> fraction = encoding.reader->poll_fraction(encoding.duration)) {
      encoding.fraction = *fraction;
      encoding.reported = true;
      emit input_progressed(index, *fraction);
    }
  }
  if (inputs_ == 1) {
    // A single run: the encoder's own figures, with its speed for the time left.
    if (encodings_.empty() || !encodings_.begin()->second.reported) return;
    const Encoding& encoding = encodings_.begin()->second;
    // Pauses are still in this time; they are passed on separately as paused_ms.
    const double elapsed = (monotonic_ms() - encoding.started_ms) / 1000.0;
    const std::optional<double> speed = encoding.reader->speed();
    emit progressed(encoding.fraction, speed ? seconds_left(encoding.fraction, encoding.duration, speed, elapsed,
                                                            encoding.paused_ms / 1000.0)
                                             : std::nullopt);
    return;
  }
  emit_queue_progress();
}

// The inputs done, and the shares of those under way: a bar that never goes back.
void RunController::emit_queue_progress() {
  // With 4 inputs, one done and two at 0.5 and 0.25, the share is 1.75 / 4 = 0.4375.
  double done = inputs_done_;
  for (const auto& [index, encoding] : encodings_) done += encoding.fraction;
  const double fraction = done / static_cast<double>(inputs_);
  emit progressed(fraction, queue_seconds_left(fraction));
}

// At the pace the queue has kept so far, pauses left out.
std::optional<double> RunController::queue_seconds_left(double fraction) const {
  const qint64 now = monotonic_ms();
  // A pause still going on is not in paused_ms_ yet, as set_paused() adds it on resuming. An input
  // may end during it and bring the code here: 3000 ms of earlier pauses and one begun 1000 ms ago
  // make 4000.
  const qint64 paused = paused_ms_ + (paused_since_ms_ ? now - *paused_since_ms_ : 0);
  return seconds_left_at_pace(fraction, (now - started_ms_) / 1000.0, paused / 1000.0);
}
