// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace appearance {

namespace {
const QColor BLUE{0x1f, 0x6a, 0xa5};
const QColor BLUE_LIGHT_MODE{0x3a, 0x7e, 0xbf};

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
  const QColor disabled_text = dark ? QColor(0x7a, 0x7a, 0x7a) : QColor(0x9a, 0x9a, 0x9a);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, disabled_text);
  }
  palette.setColor(QPalette::Disabled, QPalette::Button,
                   dark ? QColor(0x3a, 0x3f, 0x45) : QColor(0xb8, 0xc4, 0xd0));
  return palette;
}
}  // namespace

void apply(bool dark) {
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  }
  QApplication::setPalette(palette_for(dark));
}

}  // namespace appearance
