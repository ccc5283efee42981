// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "run_failure.h"

// What ffprobe said last is what it stopped on ("clip.mp4: Invalid data found when processing
// input"); without a word from it, the failure itself.
QString ffprobe_failure_reason(const Failure& exited);
// The same read from what ffprobe, or the probe helper, said; a picture too large to be read is
// said in a person's words. Empty when nothing was said.
QString probe_failure_reason(const QString& said);
inline const QString FFPROBE_NOT_FOUND =
    QStringLiteral("ffprobe not found. Please ensure FFmpeg is installed and in your PATH.");

// A path as a positional argument of ffmpeg or ffprobe: a relative path that starts with "-"
// would be read as an option, and one whose first component holds ":" as a protocol.
QString path_argument(const QString& path);
