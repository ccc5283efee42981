// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <thread>
#include <vector>

#include "media_probe.h"
#include "stop_token.h"

// Probes the inputs of a queue as soon as they are added, off the GUI thread, a few at a time,
// and reports each on the GUI thread. Going, it stops the probes under way and waits for them.
class Mailbox;

class InputProber : public QObject {
  Q_OBJECT

 public:
  explicit InputProber(QObject* parent = nullptr);
  ~InputProber() override;

  void probe(const QStringList& paths);

 signals:
  void probed(const QString& path, const ProbedInput& probed);
  // `reason` leaves out the file, which the row names already.
  void unreadable(const QString& path, const QString& reason);

 private:
  void probe_one(const QString& path);

  Mailbox* mailbox_;
  StopToken stop_;
  std::vector<std::thread> workers_;
};
