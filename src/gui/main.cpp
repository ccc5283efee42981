// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QIcon>
#include <csignal>

#include "command_line.h"
#include "main_window.h"
#include "outside_close.h"
#include "system_path.h"
#include "termination_signals.h"
#include "translations.h"
#include "window_channel.h"

int main(int argc, char** argv) {
  // A reader of the diagnostic lines that went away must not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("video-converter"));
  QApplication::setApplicationVersion(QStringLiteral(VC_VERSION));
  install_translations();
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("video-converter"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("video-converter")));
  // Files to open are taken as the bytes they are, which need not be UTF-8.
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << decode_path(argv[index]);
  const QStringList files = files_to_open(arguments);
  WindowChannel channel(WindowChannel::default_address());
  if (channel.start(files) == WindowChannel::Start::HandedOver) return 0;
  VideoConverterGUI gui;
  gui.open_files(files);
  QObject::connect(&channel, &WindowChannel::files_handed_over, &gui, [&gui](const QStringList& handed_over) {
    gui.add_files(handed_over);
    gui.come_forward();
  });
  on_termination_signal(&gui, [&gui] { gui.close_stopping_run(); });
  on_destroyed_from_outside(&gui, [&gui] { gui.close_stopping_run(); });
  gui.show();
  return app.exec();
}
