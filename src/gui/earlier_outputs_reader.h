// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <thread>

#include "source_identity.h"
#include "stop_token.h"

class Mailbox;

// Reads what the outputs in a folder were made from, off the GUI thread, so that the queue's
// rows say which of their inputs were converted earlier before anything runs. One read at a
// time; a read asked for meanwhile follows it, and the one under way is then stopped, its answer
// being stale. Going, it stops the read under way and waits for it.
class EarlierOutputsReader : public QObject {
  Q_OBJECT

 public:
  explicit EarlierOutputsReader(QObject* parent);
  ~EarlierOutputsReader() override;

  void read(const QString& folder);

 signals:
  void read_done(const QString& folder, const EarlierOutputs& outputs);

 private:
  void start_next();

  Mailbox* mailbox_;
  std::thread worker_;
  std::shared_ptr<StopToken> stop_;
  std::optional<QString> next_;
  bool reading_ = false;
  // Refreshed by one worker after another, never by two at once: each is joined before the next.
  EarlierOutputs kept_;
};
