#include "run_controller.h"

#include <QDateTime>

namespace {
constexpr int MONITOR_INTERVAL_MS = 100;
}

// Turns the engine's steps, on the worker thread, into the controller's signals.
class RunController::StepsToSignals : public RunSteps {
 public:
  StepsToSignals(RunController* controller, int run_id) : controller_(controller), run_id_(run_id) {}

  void waiting_for_other_run() override {
    post([](RunController* c) { emit c->waiting_for_other_run(); });
  }
  void downloading() override {
    post([](RunController* c) { emit c->downloading(); });
  }
  void download_finished() override {
    post([](RunController* c) { emit c->download_finished(); });
  }
  void converting() override {
    post([](RunController* c) { emit c->converting(); });
  }
  void encoding(std::optional<double> duration, const QString& progress_file) override {
    post([duration, progress_file](RunController* c) { c->start_monitor(duration, progress_file); });
  }

 private:
  void post(std::function<void(RunController*)> report) {
    RunController* controller = controller_;
    controller_->post(run_id_, [controller, report = std::move(report)] { report(controller); });
  }

  RunController* controller_;
  int run_id_;
};

RunController::RunController(QObject* parent) : QObject(parent) {
  monitor_.setInterval(MONITOR_INTERVAL_MS);
  connect(&monitor_, &QTimer::timeout, this, &RunController::poll_progress);
}

RunController::~RunController() {
  if (run_) run_->stop.request_stop();
  if (worker_.joinable()) worker_.join();
}

void RunController::start(const RunRequest& request) {
  if (run_) run_->stop.request_stop();
  auto run = std::make_shared<Run>();
  run->id = run_ ? run_->id + 1 : 1;
  run_ = run;
  running_ = true;
  monitor_.stop();
  // Runs share the working files, so the new worker first waits for the one before it.
  worker_ = std::thread([this, run, request, previous = std::move(worker_)]() mutable {
    if (previous.joinable()) previous.join();
    StepsToSignals steps(this, run->id);
    try {
      const RunResult result = perform_run(request, steps, run->stop);
      if (result.outcome == RunOutcome::Converted) {
        post(run->id, [this, path = result.output_path, shortfall = result.shortfall] {
          end_of_run();
          emit converted(path, shortfall);
        });
      } else {
        post(run->id, [this] {
          end_of_run();
          emit cancelled();
        });
      }
    } catch (const RunFailure& failure) {
      post(run->id, [this, reason = failure.reason(), tail = failure.encoder_log_tail] {
        end_of_run();
        emit failed(reason, tail);
      });
    }
  });
}

void RunController::stop() {
  if (run_) run_->stop.request_stop();
}

void RunController::post(int run_id, std::function<void()> report) {
  QMetaObject::invokeMethod(
      this,
      [this, run_id, report = std::move(report)] {
        if (running_ && run_ && run_->id == run_id) report();
      },
      Qt::QueuedConnection);
}

void RunController::end_of_run() {
  running_ = false;
  monitor_.stop();
  progress_reader_.reset();
}

void RunController::start_monitor(std::optional<double> duration, const QString& progress_file) {
  const bool known = duration && *duration > 0;
  emit encoding(known);
  if (!known) return;
  duration_ = duration;
  progress_reader_ = std::make_unique<ProgressFileReader>(progress_file);
  encoding_started_ms_ = QDateTime::currentMSecsSinceEpoch();
  monitor_.start();
}

void RunController::poll_progress() {
  if (!progress_reader_) return;
  const std::optional<double> fraction = progress_reader_->poll_fraction(duration_);
  if (!fraction) return;
  const double elapsed = (QDateTime::currentMSecsSinceEpoch() - encoding_started_ms_) / 1000.0;
  const std::optional<double> left =
      progress_reader_->speed() ? seconds_left(*fraction, *duration_, progress_reader_->speed(), elapsed)
                                : std::nullopt;
  emit progressed(*fraction, left);
}
