// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint.h"

// The floor: one empty top-level widget of the same size.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(600, 750);
  return show_until_painted(app, window);
}
