// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The command-line companion: converts every input, one after another, as the window converts
// one. Returns the exit status: 0 all converted, 1 some failed, 2 usage error, 130 interrupted.
int run_cli(const QStringList& arguments);
