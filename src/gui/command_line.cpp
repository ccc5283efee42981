// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {
// Lets Qt's command-line parser read the arguments and turns each positional one into an absolute
// path, with the help texts translated in one context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
}  // namespace

QStringList files_to_open(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Texts::tr("Converts videos into MOV files with DNxHR video and PCM audio that DaVinci Resolve "
                "imports directly."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(Texts::tr("FILE"), Texts::tr("Video files to convert."),
                               Texts::tr("[FILE...]"));
  // An unknown option ends the program here too, so the lines below see only arguments that
  // parsed.
  parser.process(arguments);
  QStringList files;
  // A relative name is resolved against the current directory: "clip.mp4" given in /videos becomes
  // "/videos/clip.mp4".
  for (const QString& file : parser.positionalArguments()) files << QFileInfo(file).absoluteFilePath();
  return files;
}
