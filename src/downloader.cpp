/*
 * Runs yt-dlp to fetch one video to a fixed file name in the chosen folder, then waits for that
 * file to appear. The folder is checked before anything is started. The tool errors caught here, a
 * stop among them, become printed lines and an empty result, so a caller that must tell a stop
 * from a failure has to ask its own token.
 */
#include "downloader.h"

#include <QDir>
#include <QFileInfo>

#include "diagnostics.h"
#include "tool_runner.h"
#include "utils.h"

namespace {

// Together with the interval this gives a missing file about five seconds before the download
// counts as failed.
constexpr int FILE_CHECKS = 5;
constexpr std::chrono::seconds FILE_CHECK_INTERVAL{1};
// Prefers the best separate video and audio streams, which yt-dlp merges; after the slash comes
// the fallback, the best single file holding both. WebM is ruled out in each case.
const QString FORMAT_SELECTOR = QStringLiteral("bestvideo[ext!=webm]+bestaudio[ext!=webm]/best[ext!=webm]");

// yt-dlp reads --output as a template in which "%" starts a field; "%%" is a literal "%".
QString as_output_template(const QString& path) {
  // Works on a copy, as replace() changes the string in place. A folder "50% done" becomes "50%%
  // done", which yt-dlp turns back into the real name.
  return QString(path).replace(QLatin1Char('%'), QLatin1String("%%"));
}

QStringList download_command(const QString& url, const QString& target, const QString& cookies_from_browser) {
  QStringList command{"yt-dlp",        "--format", FORMAT_SELECTOR, "--output", as_output_template(target),
                      "--no-playlist", "--quiet",  "--no-warnings"};
  // Both an empty choice and the word "none" mean that no browser's cookies are read.
  if (!cookies_from_browser.isEmpty() && cookies_from_browser != QLatin1String("none")) {
    command << "--cookies-from-browser" << cookies_from_browser;
  }
  // After the end of options, the address is never read as an option, whatever was typed.
  command << "--" << url;
  return command;
}

bool entry_exists(const QString& path) {
  // A link whose target is missing counts as an entry too, although exists() alone would deny it.
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The file may show up a moment after yt-dlp has exited. Throws ToolStopped when stopped.
std::optional<QString> wait_for_file(const QString& target, const StopToken& stop) {
  for (int check = 1; check <= FILE_CHECKS; ++check) {
    if (entry_exists(target)) return target;
    // Throws rather than returning nothing, so that a stop here reaches the same handler in
    // download_video as a stop while yt-dlp runs, and is not reported as a missing file.
    if (stop.wait_for(FILE_CHECK_INTERVAL)) throw ToolStopped(QStringLiteral("waiting for ") + target);
  }
  print_error(QStringLiteral("Error: Downloaded file not found at expected path after %1 retries: %2")
                  .arg(FILE_CHECKS)
                  .arg(target));
  return std::nullopt;
}

}  // namespace

std::optional<QString> download_video(const QString& url, const QString& output_dir,
                                      const QString& cookies_from_browser, const StopToken* stop) {
  const QString directory = output_dir.isEmpty() ? QDir::currentPath() : output_dir;
  if (!QFileInfo(directory).isDir()) {
    print_error(
        QStringLiteral("Error: Output directory '%1' for download does not exist or is not a directory.")
            .arg(directory));
    return std::nullopt;
  }
  const QString target = join_path(directory, DOWNLOADED_FILE_NAME);
  try {
    run_tool(download_command(url, target, cookies_from_browser), stop);
    // wait_for_file takes a reference, so a caller without a token gets this one, which nobody
    // stops; each wait then lasts its full interval.
    const StopToken never_stopped;
    // Has to stay inside the try block, since the wait can throw ToolStopped.
    return wait_for_file(target, stop ? *stop : never_stopped);
  } catch (const ToolExitError& error) {
    print_error("Error running yt-dlp: " + error.description());
    print_error("yt-dlp Stderr: " + error.standard_error);
  } catch (const ToolNotFound&) {
    print_error(
        QStringLiteral("Error: yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."));
  } catch (const ToolStopped&) {
    print_error(QStringLiteral("Download stopped."));
  } catch (const ToolError& error) {
    print_error("An unexpected error occurred during download: " + error.description());
  }
  return std::nullopt;
}
