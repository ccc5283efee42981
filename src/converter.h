#pragma once

#include <QString>

#include "config.h"

class StopToken;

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

// The last `count` lines of a text file, each with its line break; throws ToolError when it
// cannot be read.
QStringList last_lines_of_file(const QString& path, int count);
