// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

QStringList files_to_open(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Converts videos into MOV files with DNxHR video and PCM audio that DaVinci Resolve "
                     "imports directly."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Video files to convert."),
                               QStringLiteral("[FILE...]"));
  parser.process(arguments);
  QStringList files;
  for (const QString& file : parser.positionalArguments()) files << QFileInfo(file).absoluteFilePath();
  return files;
}
