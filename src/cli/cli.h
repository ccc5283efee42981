// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command-line companion: converts every input as the window converts one, several side by
// side (--jobs). Returns the exit status: 0 all converted, 1 some failed, 2 usage error, 129 the
// terminal closed, 130 interrupted.
int run_cli(const QStringList& arguments);
