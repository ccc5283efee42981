#pragma once

#include <QString>
#include <optional>

class StopToken;

inline const QString DOWNLOADED_FILE_NAME = QStringLiteral("yt_dlp_downloaded_video.mp4");

// Fetches the video behind a web address into output_dir (the working directory when empty)
// with yt-dlp. Failures are written to standard error and give no path; so does a stop
// requested through `stop`, which ends yt-dlp and whatever it started.
std::optional<QString> download_video(const QString& url, const QString& output_dir = QString(),
                                      const QString& cookies_from_browser = QStringLiteral("none"),
                                      const StopToken* stop = nullptr);
