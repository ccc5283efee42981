// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "cli.h"
#include "system_path.h"
#include "translations.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("video-converter-cli"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VC_VERSION));
  install_translations();
  // File names are taken as the bytes they are, which need not be UTF-8.
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << decode_path(argv[index]);
  return run_cli(arguments);
}
