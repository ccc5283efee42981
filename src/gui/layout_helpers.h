// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

class QColor;
class QComboBox;
class QPushButton;
class QWidget;

namespace layout {

// Each control at least this, and wider where its text needs it.
constexpr QSize CONTROL_SIZE{90, 28};

enum class Place { Left, Centred, FullWidth };

struct Gaps {
  int left_right = 0;
  int above = 0;
  int below = 0;
};

// Wraps a widget in a transparent row that carries its gaps and its place in the row.
QWidget* row_for(QWidget* widget, Place place, Gaps gaps);

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QLabel* label(const QString& text, const char* name);
QPushButton* button(const QString& text, const char* name);
// A menu of values, each shown as `shown` words it (as it is without), with the value as its data.
QComboBox* option_menu(const QStringList& values, const QString& chosen, const char* name,
                       QString (*shown)(const QString&) = nullptr);

// The application palette with a background of the widget's own; set again at every change of
// appearance, since a widget with a palette of its own no longer follows the application's.
void set_background(QWidget* widget, const QColor& colour);

}  // namespace layout

// A one-line label that never widens the window: a text too long for it is elided in the
// middle, and the whole text is its tooltip, unless it has details of its own to show there.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);
  void set_full_text(const QString& text, const QString& details = {});
  QString full_text() const { return full_text_; }
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void elide();
  QString full_text_;
  QString details_;
};
