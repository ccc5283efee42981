#include "gui.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  VideoConverterGUI gui(&window);
  window.show();
  return app.exec();
}
