// SPDX-License-Identifier: GPL-3.0-or-later
// Built into every test: the program's texts read as an English desktop shows them, plurals and
// numbers included ("1 file", "5,243,100 bytes"), as the program itself does once started. A test
// of another language installs its own.
#include <QCoreApplication>
#include <QLocale>

#include "translations.h"

namespace {
void read_english() { install_translations(QLocale(QLocale::English, QLocale::UnitedStates)); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(read_english)
