// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "descriptor.h"

class QueueModel;

// Keeps the queue's rows and their states in "queue.json" in the state folder as they change, so
// that neither a close nor a crash loses the inputs still to convert. Progress within a row is
// not kept: a row's state is.
class QueueKeeper : public QObject {
  Q_OBJECT

 public:
  QueueKeeper(QueueModel* queue, QObject* parent);
  // What is still unwritten is written.
  ~QueueKeeper() override;

  // The inputs that the last session had still to convert, in their order, as read before this
  // session changed anything.
  const QStringList& left_by_last_session() const { return left_by_last_session_; }
  // Why the kept queue of the last session was not read (a link or a named pipe where it is
  // kept, another window that keeps it, a file that does not parse and was moved aside), or empty.
  const QString& refusal() const { return refusal_; }
  // The rows of the last session are not wanted: only the queue of now is kept.
  void forget_last_session();
  // The folder the window watches, kept with the queue so that the next session watches it too;
  // empty when none. Until it is set, the last session's.
  const QString& watched_folder() const { return watched_folder_; }
  void set_watched_folder(const QString& folder);

 signals:
  // The queue could not be written, said once a session.
  void save_failed(const QString& why);

 private:
  void save();

  QueueModel* queue_;
  Descriptor keeping_lock_;  // held while this window keeps the queue
  QString path_;  // empty: there is no state folder to keep it in, or another window keeps it
  QStringList left_by_last_session_;
  QString watched_folder_;
  QString refusal_;
  QTimer pause_;  // changes come in bursts; one write after each burst is enough
  QByteArray written_;
  bool save_failure_said_ = false;
};
