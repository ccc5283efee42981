// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Calls `on_destroyed` when another program destroys the window's X11 window (`xdotool
// windowclose`), which Qt takes for nothing: the widget would live on, unseen, with its run. For
// as long as `window` lives; nothing on other platforms.
void on_destroyed_from_outside(QWidget* window, std::function<void()> on_destroyed);
