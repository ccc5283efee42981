// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

// The dark and light appearances over the Fusion style, with a blue accent, so the window looks
// the same on every desktop.
namespace appearance {

inline const QColor DARK_FRAME{0x12, 0x12, 0x12};
inline const QColor LIGHT_FRAME{0xec, 0xd7, 0xb2};
inline const QColor DARK_LINE{0x40, 0x40, 0x40};   // gray25
inline const QColor LIGHT_LINE{0xbf, 0xbf, 0xbf};  // gray75
inline const QColor LINK{0x40, 0x77, 0xd1};

// Applies the appearance to the whole application; every widget follows at once.
void apply(bool dark);

// Fusion's own focus frame hardly shows on the deep blue controls, so a control with the keyboard
// focus gets a ring that stands out from the window's frame: a style sheet for each control.
QString focus_ring(bool dark);
QColor focus_colour(bool dark);

}  // namespace appearance
