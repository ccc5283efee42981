// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

// Where a window goes so that all of it, the window manager's frame and title bar included, lies
// on the screen's `available` area. `wanted` is the window's inside, as Qt places it; `frame`
// what the window manager adds around it. Where the room allows, the size is kept and the window
// only moved in; where not, it is made smaller, though never lower than `least_height` while the
// room is higher.
QRect fit_to_screen(const QRect& wanted, const QMargins& frame, const QRect& available, int least_height);
