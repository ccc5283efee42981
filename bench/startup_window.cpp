// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint.h"
#include "main_window.h"

// Starts exactly as the program does.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  VideoConverterGUI gui(&window);
  return show_until_painted(app, window);
}
