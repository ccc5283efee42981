#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "conversion_run.h"
#include "progress_reader.h"

// The window's run, on Qt's terms: the engine's run goes on a worker thread, and every step,
// the progress and the end come back as signals on the GUI thread, where this object lives.
// Nothing of a run arrives after a newer run has started, or after its own end.
class RunController : public QObject {
  Q_OBJECT

 public:
  explicit RunController(QObject* parent = nullptr);
  // Stops the run and waits for its worker, which a stop ends within moments.
  ~RunController() override;

  // A run that starts while an earlier one is still winding down waits for it first.
  void start(const RunRequest& request);
  void stop();
  bool running() const { return running_; }

 signals:
  void waiting_for_other_run();
  void downloading();
  void download_finished();
  void converting();
  // The bar follows the encoder once the duration is known; without it, it stays busy.
  void encoding(bool duration_known);
  // Share done (0..1), and seconds left once the encoder reports its speed.
  void progressed(double fraction, std::optional<double> seconds_left);
  // `shortfall` is empty, or says that the input could not be read to its end.
  void converted(const QString& output_path, const QString& shortfall);
  void cancelled();
  void failed(const QString& reason, const QStringList& encoder_log_tail);

 private:
  class StepsToSignals;
  struct Run {
    int id = 0;
    StopToken stop;
  };

  // Queues `report` to the GUI thread; it is dropped there unless `run_id` is still the run.
  void post(int run_id, std::function<void()> report);
  void end_of_run();
  void start_monitor(std::optional<double> duration, const QString& progress_file);
  void poll_progress();

  std::shared_ptr<Run> run_;
  bool running_ = false;
  std::thread worker_;
  QTimer monitor_;
  std::unique_ptr<ProgressFileReader> progress_reader_;
  std::optional<double> duration_;
  qint64 encoding_started_ms_ = 0;
};
