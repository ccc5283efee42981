// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "command_line.h"
#include "main_window.h"
#include "termination_signals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("video-converter"));
  QApplication::setApplicationVersion(QStringLiteral(VC_VERSION));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("video-converter"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("video-converter")));
  const QStringList files = files_to_open(QApplication::arguments());
  QWidget window;
  VideoConverterGUI gui(&window);
  gui.open_files(files);
  on_termination_signal(&window, [&gui] { gui.close_stopping_run(); });
  window.show();
  return app.exec();
}
