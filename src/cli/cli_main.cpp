// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "cli.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("video-converter-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VC_VERSION));
  return run_cli(QCoreApplication::arguments());
}
