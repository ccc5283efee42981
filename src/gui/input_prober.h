// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "media_probe.h"
#include "source_identity.h"
#include "stop_token.h"

// Probes the inputs of a queue as soon as they are added, off the GUI thread, and reports each
// on the GUI thread. However many files arrive, and however often, no more probes run at once
// than the machine has cores, each path is probed once while it is wanted, and a worker thread
// ends when no path is left for it. Going, it stops the probes under way and waits for them.
class Mailbox;

class InputProber : public QObject {
  Q_OBJECT

 public:
  explicit InputProber(QObject* parent = nullptr);
  ~InputProber() override;

  // Probes the paths not already waiting or under way, after those asked before.
  void probe(const QStringList& paths);
  // Drops the paths not among these: those still waiting are never probed, those under way are
  // stopped.
  void keep_only(const QStringList& paths);

 signals:
  // `identity`: what the input is, for telling it was converted earlier; none when its ends
  // could not be read.
  void probed(const QString& path, const ProbedInput& probed, const std::optional<SourceIdentity>& identity);
  // `reason` leaves out the file, which the row names already.
  void unreadable(const QString& path, const QString& reason);

 private:
  void work();
  void probe_one(const QString& path, const StopToken& stop);
  void join_finished_workers();

  Mailbox* mailbox_;
  std::mutex lock_;  // guards everything below
  bool going_ = false;
  std::deque<QString> waiting_;
  std::map<QString, std::shared_ptr<StopToken>> under_way_;
  std::vector<std::thread> workers_;
  std::vector<std::thread::id> finished_workers_;
  size_t working_ = 0;  // workers that have not yet finished
};
