// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "child_guardian.h"
#include "diagnostics.h"
#include "output_naming.h"
#include "run_failure.h"
#include "system_path.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Downloader)
};

const QString FORMAT_SELECTOR = QStringLiteral("bestvideo[ext!=webm]+bestaudio[ext!=webm]/best[ext!=webm]");
// yt-dlp's own sanitising of the title, cut to a length that leaves room in a file name for the
// output's affixes and a counter.
const QString FILE_NAME_TEMPLATE = QStringLiteral("%(title).180B.%(ext)s");

// yt-dlp reads --output as a template in which "%" starts a field; "%%" is a literal "%".
QString as_output_template(const QString& path) {
  return QString(path).replace(QLatin1Char('%'), QLatin1String("%%"));
}

QStringList download_command(const QString& url, const QString& folder, const QString& cookies_from_browser) {
  QStringList command{u"yt-dlp"_s,
                      u"--format"_s,
                      FORMAT_SELECTOR,
                      u"--output"_s,
                      join_path(as_output_template(folder), FILE_NAME_TEMPLATE),
                      u"--no-playlist"_s,
                      u"--quiet"_s,
                      u"--no-warnings"_s,
                      u"--print"_s,
                      u"after_move:filepath"_s};
  if (!cookies_from_browser.isEmpty() && cookies_from_browser != QLatin1String("none")) {
    command << u"--cookies-from-browser"_s << cookies_from_browser;
  }
  // After the end of options, the address is never read as an option, whatever was typed.
  command << u"--"_s << url;
  return command;
}

// yt-dlp's "ERROR: ..." line, which says why, or its last word.
// yt-dlp ends some errors by repeating their cause and asking to report the error and update
// yt-dlp, which sends a person the wrong way when the page is simply not there.
QString without_advice(QString line) {
  for (const char* tail : {"; please report this issue", " (caused by "}) {
    const qsizetype start = line.indexOf(QLatin1String(tail));
    if (start > 0) line.truncate(start);
  }
  return line.trimmed();
}

// yt-dlp's words for a server that went quiet: once data came, its read timed out on every retry;
// before any came, it looks in vain for the part file it never made.
bool server_went_quiet(const QString& line) {
  static const QRegularExpression quiet(
      QStringLiteral(R"(\btimed out\b|unable to download video data: \[Errno 2\] .*\.part'$)"));
  return quiet.match(line).hasMatch();
}

QString reason_of(const Failure& exited) {
  const QStringList lines = exited.standard_error.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
    if (!line->startsWith(QLatin1String("ERROR: "))) continue;
    return server_went_quiet(*line) ? Texts::tr("the server stopped sending") : without_advice(line->mid(7));
  }
  return lines.isEmpty() ? exited.reason() : lines.last().trimmed();
}

// Writes `line` on standard error, and returns the failure to hand on.
Failure failed(const QString& line, const QString& reason) {
  print_error(line);
  return {.what = Texts::tr("Download failed"), .detail = reason};
}

// A failure of yt-dlp in a person's words; a stop stays a stop.
Failure download_failure(const Failure& error) {
  switch (error.kind) {
    case FailureKind::ProgramExited:
      print_error(u"Error running yt-dlp: "_s + error.reason());
      return failed(u"yt-dlp Stderr: "_s + error.standard_error, reason_of(error));
    case FailureKind::ProgramMissing:
      return failed(
          QStringLiteral("Error: yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."),
          Texts::tr("yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."));
    case FailureKind::Stopped:
      print_error(QStringLiteral("Download stopped."));
      return error;
    case FailureKind::Failed:
      break;
  }
  return failed(u"An unexpected error occurred during download: "_s + error.reason(), error.reason());
}

const QString WORKSPACE_PREFIX = QStringLiteral(".video-converter-download-");

// A folder of this run's own for yt-dlp, locked for as long as the run uses it. Should the program
// die, the child guardian removes it; what a kill that took the guardian too left is unlocked, and
// the next download into the same folder removes it.
class DownloadWorkspace {
 public:
  static Expected<std::unique_ptr<DownloadWorkspace>> make(const QString& directory) {
    remove_abandoned(directory);
    std::unique_ptr<DownloadWorkspace> workspace(new DownloadWorkspace);
    for (;;) {
      QByteArray path = encode_path(join_path(directory, WORKSPACE_PREFIX + u"XXXXXX"_s));
      if (!::mkdtemp(path.data())) return Failure{.what = error_text()};
      workspace->fd_ = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (workspace->fd_ >= 0 && ::flock(workspace->fd_, LOCK_EX) == 0 && workspace->is_still_there(path)) {
        workspace->path_ = decode_path(path);
        workspace->guard();
        return workspace;
      }
      // Another run's clean-up took it between its making and its lock.
      if (workspace->fd_ >= 0) ::close(workspace->fd_);
      workspace->fd_ = -1;
    }
  }
  ~DownloadWorkspace() {
    if (fd_ < 0) return;
    remove_tree(path_);
    child_guardian::forget(encode_path(last_component(path_)));
    ::close(fd_);
  }
  DownloadWorkspace(const DownloadWorkspace&) = delete;
  DownloadWorkspace& operator=(const DownloadWorkspace&) = delete;

  QString path() const { return path_; }

 private:
  DownloadWorkspace() = default;

  bool is_still_there(const QByteArray& path) const {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd_, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_ino == named.st_ino &&
           held.st_dev == named.st_dev;
  }

  // Known to the guardian by the folder it is in, which may be renamed while yt-dlp works.
  void guard() const {
    const int directory_fd = ::openat(fd_, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_fd < 0) return;
    child_guardian::remove_folder_on_death(directory_fd, encode_path(last_component(path_)));
    ::close(directory_fd);
  }

  static void remove_abandoned(const QString& directory) {
    for (const QString& name : names_starting_with(directory, WORKSPACE_PREFIX)) {
      const QString path = join_path(directory, name);
      const int fd = ::open(encode_path(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) continue;
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) remove_tree(path);
      ::close(fd);
    }
  }

  QString path_;
  int fd_ = -1;
};

}  // namespace

bool is_web_address(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  const bool has_space = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
  return !has_space && url.isValid() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

Expected<QString> fetch_video(const QString& url, const QString& output_dir,
                              const QString& cookies_from_browser, const StopToken* stop) {
  const QString directory = output_dir.isEmpty() ? QDir::currentPath() : output_dir;
  struct stat status {};
  if (::stat(encode_path(directory).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
    return failed(
        QStringLiteral("Error: Output directory '%1' for download does not exist or is not a directory.")
            .arg(directory),
        Texts::tr("'%1' is not a folder.").arg(directory));
  }
  // yt-dlp works in a folder of this run's own, where nothing can be overwritten or resumed by
  // mistake; whatever it leaves there (a stopped download's part file) goes with the folder.
  const Expected<std::unique_ptr<DownloadWorkspace>> workspace = DownloadWorkspace::make(directory);
  if (!workspace) return download_failure(workspace.error());
  const Expected<ToolOutput> output =
      run_tool(download_command(url, (*workspace)->path(), cookies_from_browser), stop);
  if (!output) return download_failure(output.error());
  const QStringList printed = output->standard_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // yt-dlp writes only into the working folder, and names that are not UTF-8 come out of it
  // mangled: the folder is taken as this program knows it, the name as yt-dlp made it.
  const QString downloaded =
      printed.isEmpty() ? QString() : join_path((*workspace)->path(), last_component(printed.last()));
  if (downloaded.isEmpty() || ::stat(encode_path(downloaded).constData(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return failed(QStringLiteral("Error: yt-dlp did not report the file it downloaded."),
                  Texts::tr("yt-dlp did not report the file it downloaded."));
  }
  const QString target = join_path(directory, last_component(downloaded));
  Expected<QString> moved = move_to_free_name(downloaded, free_path(target), target);
  if (!moved) return download_failure(moved.error());
  return moved;
}
