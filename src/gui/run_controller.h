// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "batch.h"
#include "conversion_run.h"
#include "progress_reader.h"

class Mailbox;

// The window's runs, on Qt's terms: the engine's batch goes on a worker thread, and every step,
// the progress and the end come back as signals on the GUI thread, where this object lives.
// One request is a single run as ever; several are a queue that the batch runs, as many at a
// time as it decides. Nothing of a start arrives after a newer start, or after its own end.
class RunController : public QObject {
  Q_OBJECT

 public:
  explicit RunController(QObject* parent = nullptr);
  // Stops the runs and waits for the worker, which a stop ends within moments.
  ~RunController() override;

  // A start while an earlier one is still winding down waits for it first.
  void start(const std::vector<RunRequest>& requests);
  void stop();
  bool running() const { return running_; }
  // Holds every child of the run still (the encoders, a download), or lets them go on. The time
  // left leaves the pause out.
  void set_paused(bool paused);
  bool paused() const { return paused_since_ms_.has_value(); }

 signals:
  void downloading();
  void download_finished();
  // Input `index` of the requests is being converted, or has ended.
  void converting(int index);
  void input_finished(int index, const RunEnd& end);
  // Share done (0..1) of input `index` while its encoder runs.
  void input_progressed(int index, double fraction);
  // The bar of a single run follows the encoder once the duration is known; without it, it
  // stays busy. A queue's bar always follows the queue.
  void encoding(bool duration_known);
  // Share done (0..1) of the run or the whole queue, and seconds left once they can be told.
  void progressed(double fraction, std::optional<double> seconds_left);
  // How every input ended: converted, failed, stopped or never started.
  void finished(const std::vector<RunEnd>& results);

 private:
  class StepsToSignals;
  class QueueSteps;
  struct Start {
    int id = 0;
    StopToken stop;
  };
  struct Encoding {
    std::unique_ptr<ProgressFileReader> reader;
    double duration = 0;
    qint64 started_ms = 0;
    qint64 paused_ms = 0;  // of the time since its start
    double fraction = 0;
    bool reported = false;  // the encoder has told its progress
  };

  // Queues `report` to the GUI thread; it is dropped there unless `start_id` is still the start.
  void post(int start_id, std::function<void()> report);
  void end_of_start();
  void start_monitor(int index, std::optional<double> duration, const QString& progress_file);
  void note_input_finished(int index, const RunEnd& end);
  void poll_progress();
  void emit_queue_progress();
  std::optional<double> queue_seconds_left(double fraction) const;

  Mailbox* mailbox_;
  std::shared_ptr<Start> start_;
  bool running_ = false;
  std::thread worker_;
  QTimer monitor_;
  size_t inputs_ = 0;
  int inputs_done_ = 0;
  qint64 started_ms_ = 0;
  qint64 paused_ms_ = 0;  // of the time since the start
  std::optional<qint64> paused_since_ms_;
  std::map<int, Encoding> encodings_;
};
