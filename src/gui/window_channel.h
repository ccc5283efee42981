// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "descriptor.h"

class QLocalServer;
class QLocalSocket;

// Keeps one window per user. The first start of the program takes a lock for its life and listens
// on a local socket in the program's folder in the user's runtime folder; a later start hands its files to that window, which adds them to its
// queue and comes to the front, and ends instead of opening a second window on top of the first.
// The socket goes with the window, however the window ends: the child guardian removes it when
// the program dies without closing it (a lost display, kill -9).
class WindowChannel : public QObject {
  Q_OBJECT

 public:
  // The socket in the user's runtime folder, or empty where there is none.
  static QString default_address();

  explicit WindowChannel(QString address, QObject* parent = nullptr);
  ~WindowChannel() override;
  WindowChannel(const WindowChannel&) = delete;
  WindowChannel& operator=(const WindowChannel&) = delete;

  enum class Start { OwnWindow, HandedOver };
  // Gives the files to the window that is open, or, when none is, listens for the starts to come.
  // Two starts at the same moment decide under a lock, so that exactly one of them opens a window.
  // A start that the window refuses tries again until its deadline.
  Start start(const QStringList& files);

 signals:
  // A later start's files (possibly none: it only asked for the window).
  void files_handed_over(const QStringList& files);

 private:
  void listen();
  void read_from(QLocalSocket* socket);

  QString address_;
  QLocalServer* server_ = nullptr;
  Descriptor lock_;  // held by the window for its life
  int open_handovers_ = 0;
};
