// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "batch.h"
#include "cli_command.h"
#include "config.h"
#include "convert_command.h"
#include "diagnostics.h"
#include "downloader.h"
#include "input_files.h"
#include "plan_command.h"
#include "system_path.h"

using namespace Qt::StringLiterals;

namespace {

// Turns the command line into one checked CliChoices and hands it to the command that does the
// work. The options are declared first, then parsed, then help and version are answered, and only
// after that are the inputs and option values checked one after another. The first check that
// fails ends the run through usage_error with EXIT_USAGE, before any command has started. What
// passes goes to PlanCommand, WatchCommand or ConvertCommand, whose exit status becomes that of
// the program.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Cli)
};

// Read at each call, so the application name has to be set before run_cli, as main does.
QString program_name() { return QCoreApplication::applicationName(); }

// Both texts go into a single arg() call, so a "%1" inside the message, say from a mistyped file
// name, is left as it is and not filled in. The pattern adds the full stop itself, so messages
// come without one.
int usage_error(const QString& message) {
  write_stderr(Texts::tr("%1: %2. Try '%1 --help'.").arg(program_name(), message) + u'\n');
  return EXIT_USAGE;
}

}  // namespace

// The first argument is taken as the program's name and skipped by the parser, so the list must
// start with it. A QCoreApplication must exist by then.
int run_cli(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      Texts::tr(
          "Converts video files and web videos, several at a time, into MOV files with DNxHR video and\n"
          "PCM audio (16-bit, 24-bit or float, as deep as the input's) that DaVinci Resolve imports\n"
          "directly, or, with --target web, an edit's render into an MP4 that browsers and phones play.\n\n"
          "Example: %1 -q high -o ~/resolve ~/clips/*.mp4")
          .arg(program_name()));
  // A default goes through the same checks as a typed value, so it has to be in QUALITY_LEVELS.
  const QCommandLineOption quality({u"q"_s, u"quality"_s},
                                   Texts::tr("low, medium, high or archive (default: medium)."),
                                   Texts::tr("level"), config::DEFAULT_QUALITY_LEVEL);
  const QCommandLineOption output_dir({u"o"_s, u"output-dir"_s},
                                      Texts::tr("Folder for the converted files (default: current folder)."),
                                      Texts::tr("dir"), QDir::currentPath());
  const QCommandLineOption cookies(u"cookies-from-browser"_s,
                                   Texts::tr("Browser whose cookies yt-dlp may use: %1 (default: none).")
                                       .arg(config::COOKIE_SOURCES.join(u", "_s)),
                                   Texts::tr("browser"), u"none"_s);
  const QCommandLineOption jobs({u"j"_s, u"jobs"_s},
                                Texts::tr("How many inputs to convert at a time (default: the number of "
                                          "cores, at most 4)."),
                                Texts::tr("n"), QString::number(default_job_count()));
  // The default is spelled by target_option and read back by target_from_option further down, so
  // the two must agree on the words.
  const QCommandLineOption target(
      u"target"_s,
      Texts::tr("What the files are for: free or studio, the edition of DaVinci Resolve (Studio reads H.264 "
                "and H.265, so their sound alone is converted), or web, an MP4 that browsers and phones play "
                "(H.264 and AAC; HDR as H.265), named NAME_web.mp4 (default: free)."),
      Texts::tr("target"), target_option(Target::Free));
  const QCommandLineOption plan_only(
      u"plan"_s,
      Texts::tr("List what each input would become, and why, with the sizes against the free space; "
                "convert nothing."));
  const QCommandLineOption null_ends({u"0"_s, u"null"_s},
                                     Texts::tr("End each result on standard output with a NUL byte instead of a "
                                               "line break, for xargs -0; names that hold line breaks need it."));
  const QCommandLineOption again(
      u"again"_s,
      Texts::tr("Convert every input, also those an earlier run converted into the output folder for "
                "the same target (which are otherwise skipped, their earlier outputs listed)."));
  // No default here: the value is empty unless the option is given, and isSet tells whether to
  // watch.
  const QCommandLineOption watch(
      u"watch"_s,
      Texts::tr("Stay and convert every video or sound file that arrives in the folder, once it is complete, "
                "until Ctrl-C; what is there already counts as arrived."),
      Texts::tr("folder"));
  const QCommandLineOption proxies(
      u"proxies"_s,
      Texts::tr("Beside every file the editor imports, a proxy of it in a Proxy folder next to it: the same "
                "name, timecode, frames and sound, a smaller picture in DNxHR LB (ProRes Proxy for 10-bit), "
                "made from the same decode as the output. The editor links it by itself."));
  const QCommandLineOption proxy_size(
      u"proxy-size"_s, Texts::tr("How large a proxy's picture is: half or quarter (default: half)."),
      Texts::tr("size"), u"half"_s);
  parser.addOptions(
      {quality, output_dir, cookies, jobs, target, plan_only, null_ends, again, watch, proxies, proxy_size});
  // parse() does not act on help or version by itself, so both options are kept to be tested after
  // it.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(
      Texts::tr("INPUT"),
      Texts::tr("A video file, a folder of them, or a web address (http:// or https://)."),
      Texts::tr("INPUT..."));

  // parse() reports an error and returns, where process() would print and exit with a status of
  // its own. A full stop at the end of the parser's text is cut, since usage_error adds one.
  if (!parser.parse(arguments))
    return usage_error(parser.errorText().chopped(parser.errorText().endsWith(QLatin1Char('.')) ? 1 : 0));
  // Answered before the inputs are checked, so --help alone succeeds although no input was given.
  if (parser.isSet(help)) {
    std::printf("%s\n", qPrintable(parser.helpText().trimmed()));
    return EXIT_ALL_CONVERTED;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(program_name()), qPrintable(QCoreApplication::applicationVersion()));
    return EXIT_ALL_CONVERTED;
  }
  QStringList named;
  for (const QString& input : parser.positionalArguments()) {
    // An address is kept as typed; anything else goes through input_files, which may give several
    // files for a folder, or none.
    named << (is_web_address(input) ? QStringList{input} : input_files(input));
  }
  // A file named twice, as itself and in its folder, or through a link, is converted once.
  const QStringList inputs = distinct_files(named);
  if (parser.isSet(watch)) {
    if (!parser.positionalArguments().isEmpty())
      return usage_error(Texts::tr("--watch takes no other inputs"));
    if (parser.isSet(plan_only)) return usage_error(Texts::tr("--watch and --plan cannot go together"));
  } else {
    // Tests what was typed, while the next line tests what came of it: a folder without video or
    // sound files passes here and fails there.
    if (parser.positionalArguments().isEmpty()) return usage_error(Texts::tr("no input given"));
    if (inputs.isEmpty()) return usage_error(Texts::tr("no video or sound files in the folders given"));
  }
  if (!config::QUALITY_LEVELS.contains(parser.value(quality))) {
    return usage_error(Texts::tr("unknown quality '%1'").arg(parser.value(quality)));
  }
  if (!config::COOKIE_SOURCES.contains(parser.value(cookies))) {
    return usage_error(Texts::tr("unknown browser '%1'").arg(parser.value(cookies)));
  }
  // stat follows links, so a link to a folder is accepted as the output folder.
  struct stat folder {};
  if (::stat(encode_path(parser.value(output_dir)).constData(), &folder) != 0) {
    return usage_error(Texts::tr("output directory '%1' does not exist").arg(parser.value(output_dir)));
  }
  if (!S_ISDIR(folder.st_mode)) {
    return usage_error(Texts::tr("output directory '%1' is not a folder").arg(parser.value(output_dir)));
  }

  const std::optional<Target> chosen_target = target_from_option(parser.value(target));
  if (!chosen_target) return usage_error(Texts::tr("unknown target '%1'").arg(parser.value(target)));

  // toInt clears the flag for text that is no whole number or does not fit an int: "two" and "2.5"
  // fail there, "0" and "-3" by the range.
  bool jobs_ok = false;
  const int job_count = parser.value(jobs).toInt(&jobs_ok);
  if (!jobs_ok || job_count < 1) {
    return usage_error(Texts::tr("--jobs needs a whole number from 1, not '%1'").arg(parser.value(jobs)));
  }

  // Checked even without --proxies, so a misspelled size is reported either way.
  const QString size = parser.value(proxy_size);
  if (size != u"half"_s && size != u"quarter"_s) {
    return usage_error(Texts::tr("--proxy-size is half or quarter, not '%1'").arg(size));
  }
  // The size counts only together with --proxies: "--proxy-size quarter" alone still gives None.
  const ProxySize proxy = !parser.isSet(proxies) ? ProxySize::None
                          : size == u"quarter"_s ? ProxySize::Quarter
                                                 : ProxySize::Half;

  // Has to come before a command runs, since it changes how every result is ended.
  if (parser.isSet(null_ends)) end_results_with_nul();
  // Filled by position, so the order must follow the fields of CliChoices; swapping two of the
  // neighbouring strings would still compile. The target can be dereferenced because an unknown
  // one has returned above.
  const CliChoices choices{inputs,
                           parser.value(output_dir),
                           parser.value(quality),
                           parser.value(cookies),
                           *chosen_target,
                           job_count,
                           parser.isSet(again),
                           parser.value(watch),
                           proxy};
  // At most one of these two tests holds, as --plan with --watch was refused above.
  if (parser.isSet(plan_only)) return PlanCommand().execute(choices);
  if (parser.isSet(watch)) return WatchCommand().execute(choices);
  return ConvertCommand().execute(choices);
}
