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

// A probe's answer, or why there is none.
template <typename Value>
struct Probed {
  std::optional<Value> value;
  QString failure;
};

// Each probe in two halves, so that a run can start several ffprobe processes at once and still
// write each probe's lines in their usual order: the command, and the reading of its result.
enum class Probe { VideoInfo, AudioInfo, Duration };
QStringList probe_command(Probe probe, const QString& file_path);
Probed<QJsonObject> read_stream_info(Probe probe, const ToolResult& result);
Probed<double> read_video_duration(const ToolResult& result);

// One ffprobe that answers all three questions of a run at once: starting ffprobe costs far
// more than the probe itself. Unlike the VideoInfo probe, it lists every video stream with its
// "attached_pic" disposition, so that a cover picture is never taken for the video, and every
// audio stream.
QStringList input_probe_command(const QString& file_path);
// Its answer as the three probes would each have given it, so that reading it writes the same
// lines; output that is not JSON reaches each of them unchanged.
struct InputProbeAnswers {
  ToolResult duration;
  ToolResult video;
  ToolResult audio;
};
InputProbeAnswers split_input_probe(const ToolResult& result);

// A path as a positional argument of ffmpeg or ffprobe: a relative path that starts with "-"
// would be read as an option, and one whose first component holds ":" as a protocol.
QString path_argument(const QString& path);
