// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "conversion_run.h"
#include "run_summary.h"
#include "system_path.h"

class QueueModel;
class RunController;

// The window's runs, between its controls and the engine: it makes the run's requests from the
// queue's rows or the address, converts an address's earlier download rather than fetching it
// again, shows each input's progress and end in its row, and makes the status line and the end's
// summary from the run's state. The window only shows what it is told.
class RunPresenter : public QObject {
  Q_OBJECT

 public:
  // What a run is asked for, as the window's controls stand at its start.
  struct Choices {
    QString output_dir;
    QString quality;
    QString cookies;
    Target target = Target::Free;
    ProxySize proxy = ProxySize::None;
    // False once the person chose to start although the outputs may not fit: no job is then
    // refused for want of room, the disk says when it is full.
    bool hold_room = true;
  };

  explicit RunPresenter(QueueModel* queue, QObject* parent = nullptr);

  // Converts the queue's `rows`, or the address when `rows` is empty.
  void start(const QList<int>& rows, const QString& address, const Choices& choices);
  void stop();
  // Holds the run still, or lets it go on.
  void toggle_pause();
  bool running() const;
  bool paused() const;
  // What the status line says: the run's last step, or "Paused" while it is held.
  QString status() const;
  // "Ready": what the last run said belongs to the inputs before.
  void show_ready();
  bool shows_ready() const;

 signals:
  void status_changed(const QString& status);
  // The bar can tell no share: a download, or an encoder whose input's length is unknown.
  void progress_busy_changed(bool busy);
  // Share done (0..1) of the run, and seconds left once they can be told.
  void progressed(double fraction, std::optional<double> seconds_left);
  // Every row shows how its input ended. `address_converted`: the address's run converted.
  void finished(const RunSummary& summary, bool address_converted);

 private:
  void connect_run();
  void set_status(const QString& text);
  void show_converting();
  void show_results(const std::vector<RunEnd>& results);
  QString earlier_download(const QString& address) const;

  QueueModel* queue_;
  RunController* run_;
  QString status_;
  QList<int> rows_;          // the queue's rows in the run under way, in the order of its requests
  QStringList input_names_;  // of the inputs in the run under way
  QString address_;          // of the run under way, when it converts an address
  // Of the inputs being converted now, as positions in the requests of the run.
  std::set<int> converting_now_;
  int inputs_done_ = 0;
  // Each address's download, which a later run of the same address converts in place of
  // downloading it again while the file is still there.
  std::map<QString, std::pair<QString, FileState>> downloads_;
};
