// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// An on/off switch drawn as a rounded track with a knob, in the palette's highlight when on.
class ToggleSwitch : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ToggleSwitch(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // The ring drawn around the switch while the keyboard's focus is on it.
  void set_focus_colour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QColor focus_colour_;
  bool keyboard_focus_ = false;
};
