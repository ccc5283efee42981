// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Shows the window and ends the event loop right after it has been exposed (and so painted)
// for the first time, so that the process lifetime measures start-up to a visible window.
class QuitWhenExposed : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }
};

inline int show_until_painted(QApplication& app, QWidget& window) {
  QuitWhenExposed quit;
  window.show();
  window.windowHandle()->installEventFilter(&quit);
  return app.exec();
}
