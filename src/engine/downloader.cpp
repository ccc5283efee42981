// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "diagnostics.h"
#include "output_naming.h"
#include "run_failure.h"
#include "tool_runner.h"

namespace {

const QString FORMAT_SELECTOR = QStringLiteral("bestvideo[ext!=webm]+bestaudio[ext!=webm]/best[ext!=webm]");
// yt-dlp's own sanitising of the title, cut to a length that leaves room in a file name for the
// output's affixes and a counter.
const QString FILE_NAME_TEMPLATE = QStringLiteral("%(title).180B.%(ext)s");

// yt-dlp reads --output as a template in which "%" starts a field; "%%" is a literal "%".
QString as_output_template(const QString& path) {
  return QString(path).replace(QLatin1Char('%'), QLatin1String("%%"));
}

QStringList download_command(const QString& url, const QString& folder, const QString& cookies_from_browser) {
  QStringList command{"yt-dlp",
                      "--format",
                      FORMAT_SELECTOR,
                      "--output",
                      join_path(as_output_template(folder), FILE_NAME_TEMPLATE),
                      "--no-playlist",
                      "--quiet",
                      "--no-warnings",
                      "--print",
                      "after_move:filepath"};
  if (!cookies_from_browser.isEmpty() && cookies_from_browser != QLatin1String("none")) {
    command << "--cookies-from-browser" << cookies_from_browser;
  }
  // After the end of options, the address is never read as an option, whatever was typed.
  command << "--" << url;
  return command;
}

// yt-dlp's "ERROR: ..." line, which says why, or its last word.
QString reason_of(const ToolExitError& error) {
  const QStringList lines = error.standard_error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
    if (line->startsWith(QLatin1String("ERROR: "))) return line->mid(7).trimmed();
  }
  return lines.isEmpty() ? error.description() : lines.last().trimmed();
}

// Gives the file its name in the folder without ever replacing one that is there, even one
// that appears meanwhile: the next free name is taken instead.
[[noreturn]] void fail(const QString& line, const QString& reason) {
  print_error(line);
  throw RunFailure(QStringLiteral("Download failed: ") + reason);
}

}  // namespace

QString fetch_video(const QString& url, const QString& output_dir, const QString& cookies_from_browser,
                    const StopToken* stop) {
  const QString directory = output_dir.isEmpty() ? QDir::currentPath() : output_dir;
  if (!QFileInfo(directory).isDir()) {
    fail(QStringLiteral("Error: Output directory '%1' for download does not exist or is not a directory.")
             .arg(directory),
         QStringLiteral("'%1' is not a folder.").arg(directory));
  }
  // yt-dlp works in a folder of this run's own, where nothing can be overwritten or resumed by
  // mistake; whatever it leaves there (a stopped download's part file) goes with the folder.
  QTemporaryDir workspace(join_path(directory, QStringLiteral(".video-converter-download-XXXXXX")));
  try {
    if (!workspace.isValid()) throw ToolError(workspace.errorString());
    const ToolOutput output = run_tool(download_command(url, workspace.path(), cookies_from_browser), stop);
    const QStringList printed = output.standard_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString downloaded = printed.isEmpty() ? QString() : printed.last();
    if (downloaded.isEmpty() || !QFileInfo(downloaded).isFile()) {
      fail(QStringLiteral("Error: yt-dlp did not report the file it downloaded."),
           QStringLiteral("yt-dlp did not report the file it downloaded."));
    }
    return move_to_free_name(downloaded, join_path(directory, last_component(downloaded)));
  } catch (const ToolExitError& error) {
    print_error("Error running yt-dlp: " + error.description());
    fail("yt-dlp Stderr: " + error.standard_error, reason_of(error));
  } catch (const ToolNotFound&) {
    fail(QStringLiteral("Error: yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."),
         QStringLiteral("yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."));
  } catch (const ToolStopped&) {
    print_error(QStringLiteral("Download stopped."));
    throw;
  } catch (const ToolError& error) {
    fail("An unexpected error occurred during download: " + error.description(), error.description());
  }
}

std::optional<QString> download_video(const QString& url, const QString& output_dir,
                                      const QString& cookies_from_browser, const StopToken* stop) {
  try {
    return fetch_video(url, output_dir, cookies_from_browser, stop);
  } catch (const RunFailure&) {
  } catch (const ToolStopped&) {
  }
  return std::nullopt;
}
