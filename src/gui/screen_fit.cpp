// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include <algorithm>

// Returns a rectangle that already fits unchanged; otherwise cuts the size first, as the limits
// for the position depend on it.
QRect fit_to_screen(const QRect& wanted, const QMargins& frame, const QRect& available, int least_height) {
  const QRect room = available.marginsRemoved(frame);
  if (room.contains(wanted)) return wanted;
  QRect fitted = wanted;
  fitted.setWidth(std::min(wanted.width(), room.width()));
  fitted.setHeight(std::min(std::max(std::min(wanted.height(), room.height()), least_height), room.height()));
  // QRect::right() is left + width - 1, hence the + 1.
  fitted.moveLeft(std::clamp(wanted.left(), room.left(), room.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(wanted.top(), room.top(), room.bottom() + 1 - fitted.height()));
  return fitted;
}
