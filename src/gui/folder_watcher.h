// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "folder_watch.h"

class QSocketNotifier;

// A watched folder on the window's event loop: the kernel's notifications wake it, and a timer
// only while a file is still arriving (or where the folder must be looked at from time to time),
// so a quiet folder costs nothing.
class FolderWatcher : public QObject {
  Q_OBJECT

 public:
  FolderWatcher(const QString& folder, QObject* parent);
  ~FolderWatcher() override;

  QString folder() const { return folder_; }
  // Empty, or why the folder cannot be watched; such a watcher tells of nothing.
  QString failure() const { return watch_.failure(); }
  // Empty, or what a person should know of how it is watched.
  QString note() const { return watch_.note(); }

 signals:
  // Media files complete by now, each once until it changes again.
  void arrived(const QStringList& paths);
  // The folder was removed or moved away.
  void gone();

 private:
  void look();

  QString folder_;
  FolderWatch watch_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer next_look_;
  bool told_gone_ = false;
};
