// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_watcher.h"

#include <QSocketNotifier>

FolderWatcher::FolderWatcher(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), watch_(folder) {
  if (!watch_.failure().isEmpty()) return;
  next_look_.setSingleShot(true);
  connect(&next_look_, &QTimer::timeout, this, &FolderWatcher::look);
  if (watch_.notifications() >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(watch_.notifications(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &FolderWatcher::look);
  }
  // The files there from the start are arrivals too; told once the event loop runs, so that
  // whoever made the watcher has connected to it.
  next_look_.start(0);
}

FolderWatcher::~FolderWatcher() = default;

void FolderWatcher::look() {
  const QStringList complete = watch_.complete_arrivals(0);
  if (watch_.gone()) {
    // Said once: the descriptor may still be readable, and the timer due.
    if (notifier_) notifier_->setEnabled(false);
    next_look_.stop();
    if (!told_gone_) emit gone();
    told_gone_ = true;
    return;
  }
  if (const int wait = watch_.next_look_ms(); wait >= 0) next_look_.start(wait);
  if (!complete.isEmpty()) emit arrived(complete);
}
