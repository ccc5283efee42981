// SPDX-License-Identifier: GPL-3.0-or-later
#include "toggle_switch.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>

// Paints a checkable button as a track with a knob, leaving clicks and toggling to
// QAbstractButton. The focus handlers note whether the keyboard brought the focus, and
// paintEvent() draws everything afresh from that, the checked state, the palette and the size.
ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const { return {40, 20}; }

void ToggleSwitch::set_focus_colour(const QColor& colour) {
  focus_colour_ = colour;
  update();
}

// Only the keyboard's focus is marked, as a mouse click needs no ring to find the switch.
void ToggleSwitch::focusInEvent(QFocusEvent* event) {
  keyboard_focus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                    event->reason() == Qt::ShortcutFocusReason;
  QAbstractButton::focusInEvent(event);
  update();
}

void ToggleSwitch::focusOutEvent(QFocusEvent* event) {
  keyboard_focus_ = false;
  QAbstractButton::focusOutEvent(event);
  update();
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // With the keyboard's focus, the track steps back to leave room for the ring around it.
  const bool ringed = keyboard_focus_ && hasFocus();
  // At the hinted 40 by 20, the track is 38 by 18 with a knob of 12; with the ring it is 32 by 12
  // with a knob of 6.
  const qreal inset = ringed ? 4 : 1;
  const QRectF track = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  const qreal radius = track.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
  painter.drawRoundedRect(track, radius, radius);

  const qreal knob_diameter = track.height() - 6;
  const qreal knob_x = isChecked() ? track.right() - 3 - knob_diameter : track.left() + 3;
  painter.setBrush(palette().color(QPalette::BrightText));
  painter.drawEllipse(QRectF(knob_x, track.top() + 3, knob_diameter, knob_diameter));
  if (ringed) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focus_colour_, 2));
    // The pen is 2 wide and centred on this line, so the ring covers the outer 2 pixels and leaves
    // 2 free before the track.
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
  }
}
