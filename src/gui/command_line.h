// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The files named on the window's command line, as a file manager's "Open With" passes them,
// made absolute. "--help" and "--version" are answered, and end the program, as usual.
QStringList files_to_open(const QStringList& arguments);
