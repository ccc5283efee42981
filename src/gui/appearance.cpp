// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace appearance {

namespace {
// Fusion paints buttons and option menus lighter and paler than their palette colour, and the
// white text on them must still read at 4.5:1 or better (measured in the window's tests), so
// the blues are deep.
const QColor BLUE{0x12, 0x46, 0x70};
const QColor BLUE_LIGHT_MODE{0x10, 0x40, 0x68};

QPalette palette_for(bool dark) {
  QPalette palette;
  const QColor text = dark ? QColor(0xdc, 0xe4, 0xee) : QColor(0x1a, 0x1a, 0x1a);
  const QColor accent = dark ? BLUE : BLUE_LIGHT_MODE;
  palette.setColor(QPalette::Window, dark ? QColor(0x24, 0x24, 0x24) : QColor(0xeb, 0xeb, 0xeb));
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, dark ? QColor(0x34, 0x36, 0x38) : QColor(0xf9, 0xf9, 0xfa));
  palette.setColor(QPalette::AlternateBase, dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xe5, 0xe5, 0xe5));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::PlaceholderText, dark ? QColor(0x9e, 0xa4, 0xaa) : QColor(0x6e, 0x6e, 0x6e));
  // Buttons and option menus carry the accent, with white text, in both appearances.
  palette.setColor(QPalette::Button, accent);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Highlight, accent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Mid, dark ? QColor(0x4a, 0x4d, 0x50) : QColor(0x93, 0x98, 0x9d));
  palette.setColor(QPalette::Link, LINK);
  palette.setColor(QPalette::ToolTipBase, palette.color(QPalette::Base));
  palette.setColor(QPalette::ToolTipText, text);
  const QColor disabled_text = dark ? QColor(0xc4, 0xc4, 0xc4) : QColor(0x3c, 0x3c, 0x3c);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabled_text);
  }
  palette.setColor(QPalette::Disabled, QPalette::Button,
                   dark ? QColor(0x2a, 0x2d, 0x31) : QColor(0xd0, 0xd4, 0xd8));
  return palette;
}

}  // namespace

QColor focus_colour(bool dark) { return dark ? QColor(0xff, 0xd1, 0x66) : QColor(0x5c, 0x27, 0x00); }

QString focus_ring(bool dark) {
  // A style sheet's border takes the style's own background away, so a focused button or menu
  // is given one here, or its white text would stand on the window's frame. On the light frame a
  // dark ring hardly differs from the deep blue, so there the focused control turns white with
  // blue text.
  const QString ring = focus_colour(dark).name();
  const QString background = dark ? BLUE.name() : QStringLiteral("white");
  const QString text = dark ? QStringLiteral("white") : BLUE_LIGHT_MODE.name();
  return QStringLiteral(
             "*:focus { border: 2px solid %1; border-radius: 4px; padding: 2px 3px; }"
             "QPushButton:focus, QComboBox:focus { background-color: %2; color: %3; }")
      .arg(ring, background, text);
}

void apply(bool dark) {
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }
  QApplication::setPalette(palette_for(dark));
}

}  // namespace appearance
