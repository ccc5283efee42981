// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "tool_runner.h"

// Probes run ffprobe and report expected failures as a line on standard error and an empty
// result. Output that is not JSON throws ToolError; a stop throws ToolStopped.
std::optional<QJsonObject> get_video_info(const QString& file_path, const StopToken* stop = nullptr);
std::optional<QJsonObject> get_audio_info(const QString& file_path, const StopToken* stop = nullptr);
std::optional<double> get_video_duration(const QString& file_path, const StopToken* stop = nullptr);

// What ffprobe said last is what it stopped on ("clip.mp4: Invalid data found when processing
// input"); without a word from it, the failure itself.
QString ffprobe_failure_reason(const ToolExitError& error);
inline const QString FFPROBE_NOT_FOUND =
    QStringLiteral("ffprobe not found. Please ensure FFmpeg is installed and in your PATH.");

// A path as a positional argument of ffmpeg or ffprobe: a relative path that starts with "-"
// would be read as an option, and one whose first component holds ":" as a protocol.
QString path_argument(const QString& path);
