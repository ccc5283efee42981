#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "main_window.h"
#include "termination_signals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("video-converter"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("video-converter")));
  QWidget window;
  VideoConverterGUI gui(&window);
  on_termination_signal(&window, [&gui] { gui.close_stopping_run(); });
  window.show();
  return app.exec();
}
