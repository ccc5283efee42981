// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// Makes the program speak the first language of `locale` it has words for, its own and Qt's
// (the buttons of a box, the command line's "Usage:"): German, French or Spanish; English when
// none matches. The default is the desktop's choice: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG.
// Call after the application object is made and before any text is shown; a later call
// replaces the languages of the earlier one.
void install_translations(const QLocale& locale = QLocale::system());
