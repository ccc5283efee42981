// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "config.h"
#include "probes.h"

// Converts one local video file into a DNxHR MOV in output_dir. Handled failures are written to
// standard error and give false; failures of the probes that they do not handle pass upwards.
// A stop requested through `stop` ends ffmpeg, removes its unfinished output and gives false.
// `chosen_output_path` receives the output path once it has been chosen.
bool convert_video(const QString& input_file_path, const QString& output_dir,
                   const QString& quality_level = config::DEFAULT_QUALITY_LEVEL,
                   const QString& video_codec = config::DEFAULT_VIDEO_CODEC,
                   const QString& audio_codec = config::DEFAULT_AUDIO_CODEC,
                   const QString& output_suffix = config::OUTPUT_SUFFIX,
                   const QString& output_prefix = config::OUTPUT_PREFIX,
                   const QString& output_ext = config::DEFAULT_CONTAINER, const StopToken* stop = nullptr,
                   QString* chosen_output_path = nullptr);

// The encoder's log and progress file of a run.
struct WorkingFiles {
  QString log = config::FFMPEG_LOG_FILE_PATH;
  QString progress = config::FFMPEG_PROGRESS_FILE_PATH;
};

struct EncodeSettings {
  QString quality_level = config::DEFAULT_QUALITY_LEVEL;
  QString video_codec = config::DEFAULT_VIDEO_CODEC;
  QString audio_codec = config::DEFAULT_AUDIO_CODEC;
  QString output_suffix = config::OUTPUT_SUFFIX;
  QString output_prefix = config::OUTPUT_PREFIX;
  QString output_ext = config::DEFAULT_CONTAINER;
};

// What the probes found out about an input.
struct InputStreams {
  Probed<QJsonObject> video;
  Probed<QJsonObject> audio;
  std::optional<double> duration;  // seconds; without it there is no space check
};

// Writes "Analyzing input file: ..." and the stream probes' lines, the probes run side by side.
InputStreams analyze_input(const QString& input_file_path, const StopToken* stop);
// What a run does: one ffprobe for the duration and the streams, and the same lines, in the same
// order, as the three separate probes would write.
InputStreams probe_input(const QString& input_file_path, const StopToken* stop);
// The same from probes already run: writes the note, then reads the two results in order.
InputStreams read_input_streams(const QString& input_file_path, const ToolResult& video_probe,
                                const ToolResult& audio_probe);

struct ConvertedFile {
  QString path;
  // Empty, or what a person should know about a file that converted: that the output is
  // clearly shorter than the input said it was.
  QString shortfall;
};

// The conversion of an analysed input, as a run does it: returns the output, throws RunFailure
// with the reason, or ToolStopped when stopped. ffmpeg writes to a hidden file of this run's own,
// which gets the output's name only once ffmpeg has succeeded and the file is on disk, so that no
// name of a finished conversion ever holds a partial file; a failed or stopped run removes it.
ConvertedFile encode_video(const QString& input_file_path, const InputStreams& streams,
                           const QString& output_dir, const EncodeSettings& settings,
                           const WorkingFiles& files, const StopToken* stop);

// The last `count` lines of an encoder log that are not blank, trimmed. ffmpeg ends its status
// updates with "\r", so those count as line breaks too. Throws ToolError when it cannot be read.
QStringList encoder_log_tail(const QString& path, int count = 10);
