#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "config.h"

// Probes run ffprobe and report expected failures as a line on standard error and an empty
// result. Output that is not JSON throws ToolError.
std::optional<QJsonObject> get_video_info(const QString& file_path);
std::optional<QJsonObject> get_audio_info(const QString& file_path);
std::optional<double> get_video_duration(const QString& file_path);

QString generate_output_path(const QString& input_file_path, const QString& output_dir,
                             const QString& suffix = config::OUTPUT_SUFFIX,
                             const QString& prefix = config::OUTPUT_PREFIX,
                             const QString& new_extension = config::DEFAULT_CONTAINER);

// Path rules of output naming.
struct PathParts {
  QString stem;
  QString extension;  // with its dot, or empty
};
PathParts split_extension(const QString& path);
QString absolute_normal_form(const QString& path);
QString join_path(const QString& directory, const QString& name);

// A path as a positional argument of ffmpeg or ffprobe: a relative path that starts with "-"
// would be read as an option, and one whose first component holds ":" as a protocol.
QString path_argument(const QString& path);
