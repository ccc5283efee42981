// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

// Calls `on_signal` on the GUI thread when SIGTERM or SIGINT arrives (the desktop logging out,
// Ctrl-C in the terminal that started the window), instead of dying on the spot; for as long as
// `owner` lives.
void on_termination_signal(QObject* owner, std::function<void()> on_signal);
