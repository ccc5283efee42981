// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "expected.h"
#include "stop_token.h"

// Whether `text` is a web address to download from rather than a file: an http or https address
// with a host and no white space. Both front-ends decide with this.
bool is_web_address(const QString& text);

// Fetches the video behind a web address into output_dir (the working directory when empty)
// with yt-dlp, named after the video's title; a name that is taken gets "_1", "_2", ... and
// nothing in the folder is ever overwritten. Returns the path, or the failure with its reason; a
// stop through `stop` ends yt-dlp and whatever it started, and fails as stopped.
Expected<QString> fetch_video(const QString& url, const QString& output_dir,
                              const QString& cookies_from_browser, const StopToken* stop);
