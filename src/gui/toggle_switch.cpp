// SPDX-License-Identifier: GPL-3.0-or-later
#include "toggle_switch.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const { return {40, 20}; }

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radius = track.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid));
  painter.drawRoundedRect(track, radius, radius);

  const qreal knob_diameter = track.height() - 6;
  const qreal knob_x = isChecked() ? track.right() - 3 - knob_diameter : track.left() + 3;
  painter.setBrush(palette().color(QPalette::BrightText));
  painter.drawEllipse(QRectF(knob_x, track.top() + 3, knob_diameter, knob_diameter));
}
