// SPDX-License-Identifier: GPL-3.0-or-later
#include "earlier_outputs_reader.h"

#include "diagnostics.h"
#include "mailbox.h"

// Reads folders one at a time on a worker, whose posted report emits the outputs and starts the
// folder asked for last.
EarlierOutputsReader::EarlierOutputsReader(QObject* parent) : QObject(parent), mailbox_(new Mailbox(this)) {}

EarlierOutputsReader::~EarlierOutputsReader() {
  if (stop_) stop_->request_stop();
  if (worker_.joinable()) worker_.join();
}

void EarlierOutputsReader::read(const QString& folder) {
  // Replaces any folder still waiting: with A being read, asking for B then C skips B.
  next_ = folder;
  if (reading_) {
    stop_->request_stop();
    return;
  }
  start_next();
}

void EarlierOutputsReader::start_next() {
  // The last worker has posted its answer, its last step.
  if (worker_.joinable()) worker_.join();
  reading_ = true;
  // Emptied here, or the report would find the same folder and read it again endlessly.
  const QString folder = *std::exchange(next_, std::nullopt);
  stop_ = std::make_shared<StopToken>();
  worker_ = std::thread([this, folder, stop = stop_] {
    const QuietLines quiet;
    kept_.refresh(folder, stop.get());
    // kept_ is copied on the worker, before the next one can refresh it.
    mailbox_->post([this, folder, outputs = kept_, stopped = stop->stop_requested()] {
      reading_ = false;
      if (!stopped) emit read_done(folder, outputs);
      if (next_) start_next();
    });
  });
}
