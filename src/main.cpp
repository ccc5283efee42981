#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "gui.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("video-converter"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("video-converter")));
  QWidget window;
  VideoConverterGUI gui(&window);
  window.show();
  return app.exec();
}
