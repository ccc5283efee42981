// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>

#include "system_path.h"

using namespace Qt::StringLiterals;

namespace layout {

QWidget* row_for(QWidget* widget, Place place, Gaps gaps) {
  auto* row = new QWidget;
  row->setObjectName(widget->objectName() + u"_row"_s);
  auto* row_layout = new QHBoxLayout(row);
  row_layout->setContentsMargins(gaps.left_right, gaps.above, gaps.left_right, gaps.below);
  row_layout->setSpacing(0);
  if (place == Place::Centred) row_layout->addStretch(1);
  row_layout->addWidget(widget, place == Place::FullWidth ? 1 : 0);
  if (place != Place::FullWidth) row_layout->addStretch(1);
  return row;
}

QLabel* label(const QString& text, const char* name) { return named(new QLabel(text), name); }

QPushButton* button(const QString& text, const char* name) {
  auto* push_button = named(new QPushButton(text), name);
  push_button->setMinimumSize(CONTROL_SIZE);
  return push_button;
}

namespace {

// A menu that the wheel passes by unless the person gave it the focus: scrolling the window over
// it must not change the choice. The wheel alone does not give it the focus either.
class OptionMenu : public QComboBox {
 public:
  OptionMenu() { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (hasFocus()) {
      QComboBox::wheelEvent(event);
    } else {
      event->ignore();  // to the window under it
    }
  }
};

}  // namespace

QComboBox* option_menu(const QStringList& values, const QString& chosen, const char* name,
                       QString (*shown)(const QString&)) {
  auto* menu = named(new OptionMenu, name);
  for (const QString& value : values) menu->addItem(shown ? shown(value) : value, value);
  menu->setCurrentIndex(std::max(0, menu->findData(chosen)));
  menu->setMinimumSize(CONTROL_SIZE);
  // As wide as its longest entry, so that none is cut.
  menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return menu;
}

void set_background(QWidget* widget, const QColor& colour) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

}  // namespace layout

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) { set_full_text(text); }

void ElidedLabel::set_full_text(const QString& text, const QString& details) {
  // File names that are not UTF-8 are shown, never kept, with U+FFFD for their odd bytes.
  full_text_ = displayed_path(text);
  details_ = displayed_path(details);
  elide();
}

QSize ElidedLabel::minimumSizeHint() const {
  const QSize natural = QLabel::minimumSizeHint();
  return {std::min(natural.width(), 2 * fontMetrics().averageCharWidth()), natural.height()};
}

QSize ElidedLabel::sizeHint() const { return minimumSizeHint(); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) elide();
}

void ElidedLabel::elide() {
  const int room = contentsRect().width() - 2 * margin() - 2 * indent();
  // Before its first layout a label has no width to go by.
  const QString shown = room > 0 ? fontMetrics().elidedText(full_text_, Qt::ElideMiddle, room) : full_text_;
  setText(shown);
  setToolTip(!details_.isEmpty() ? details_ : shown == full_text_ ? QString() : full_text_);
}
