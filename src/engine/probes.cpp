// SPDX-License-Identifier: GPL-3.0-or-later
#include "probes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include "config.h"
#include "diagnostics.h"

namespace {

// A probe's answer, or why there is none.
template <typename Value>
struct Probed {
  std::optional<Value> value;
  QString failure;
};

enum class Probe { VideoInfo, AudioInfo, Duration };

// Some ARM builds of ffprobe print harmless noise about their hardware decoders.
QString without_platform_noise(const QString& text) {
  static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.split(line_break);
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // after the final line break
  QStringList kept;
  for (const QString& line : lines) {
    if (!line.contains(QLatin1String("mpp_soc")) && !line.contains(QLatin1String("mpp_platform"))) {
      kept << line;
    }
  }
  return kept.join(QLatin1Char('\n'));
}

QJsonObject parse_probe_document(const QString& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw ToolError(QStringLiteral("ffprobe output is not valid JSON: %1 at offset %2")
                        .arg(error.errorString())
                        .arg(error.offset));
  }
  if (!document.isObject()) throw ToolError(QStringLiteral("ffprobe output is not a JSON object"));
  return document.object();
}

Probed<QJsonObject> read_video_info(const ToolResult& result) {
  try {
    const ToolOutput output = result.get();
    const QString noise_free = without_platform_noise(output.standard_error);
    if (!noise_free.isEmpty()) print_error("ffprobe Stderr: " + noise_free);
    return {parse_probe_document(output.standard_output), {}};
  } catch (const ToolExitError& error) {
    print_error("Error running ffprobe: " + error.description());
    const QString noise_free = without_platform_noise(error.standard_error);
    if (!noise_free.isEmpty()) print_error("ffprobe Stderr: " + noise_free);
    return {std::nullopt, ffprobe_failure_reason(error)};
  } catch (const ToolNotFound&) {
    print_error("Error: " + FFPROBE_NOT_FOUND);
    return {std::nullopt, FFPROBE_NOT_FOUND};
  }
}

Probed<QJsonObject> read_audio_info(const ToolResult& result) {
  try {
    return {parse_probe_document(result.get().standard_output), {}};
  } catch (const ToolExitError& error) {
    print_error("Error running ffprobe: " + error.description());
    print_error("Stderr: " + error.standard_error);
    return {std::nullopt, ffprobe_failure_reason(error)};
  } catch (const ToolNotFound&) {
    print_error("Error: " + FFPROBE_NOT_FOUND);
    return {std::nullopt, FFPROBE_NOT_FOUND};
  }
}

}  // namespace

QString ffprobe_failure_reason(const ToolExitError& error) {
  const QStringList lines =
      without_platform_noise(error.standard_error).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
    if (!line->trimmed().isEmpty()) return line->trimmed();
  }
  return error.description();
}

namespace {

QStringList probe_command(Probe probe, const QString& file_path) {
  QStringList arguments;
  switch (probe) {
    case Probe::VideoInfo:
      arguments = {"-select_streams",
                   "v:0",
                   "-show_entries",
                   "stream=codec_name,width,height,avg_frame_rate,duration_ts,bit_rate,pix_fmt",
                   "-of",
                   "json"};
      break;
    case Probe::AudioInfo:
      arguments = {"-select_streams",
                   "a:0",
                   "-show_entries",
                   "stream=codec_name,sample_rate,channels,bit_rate",
                   "-of",
                   "json"};
      break;
    case Probe::Duration:
      arguments = {"-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1"};
      break;
  }
  return QStringList{config::FFPROBE_PATH} + config::FFPROBE_GLOBAL_OPTIONS + arguments +
         QStringList{path_argument(file_path)};
}

Probed<QJsonObject> read_stream_info(Probe probe, const ToolResult& result) {
  return probe == Probe::VideoInfo ? read_video_info(result) : read_audio_info(result);
}

Probed<double> read_video_duration(const ToolResult& result) {
  QString failure;
  try {
    const QString text = result.get().standard_output.trimmed();
    bool is_number = false;
    const double seconds = text.toDouble(&is_number);
    if (is_number) return {seconds, {}};
    failure = QStringLiteral("could not convert to a number: '%1'").arg(text);
  } catch (const ToolExitError& error) {
    failure = error.description();
  } catch (const ToolNotFound& error) {
    failure = error.description();
  }
  print_error("Error getting video duration: " + failure);
  return {std::nullopt, failure};
}

}  // namespace

std::optional<QJsonObject> get_video_info(const QString& file_path, const StopToken* stop) {
  return read_stream_info(Probe::VideoInfo,
                          run_tools({probe_command(Probe::VideoInfo, file_path)}, stop).front())
      .value;
}

std::optional<QJsonObject> get_audio_info(const QString& file_path, const StopToken* stop) {
  return read_stream_info(Probe::AudioInfo,
                          run_tools({probe_command(Probe::AudioInfo, file_path)}, stop).front())
      .value;
}

std::optional<double> get_video_duration(const QString& file_path, const StopToken* stop) {
  return read_video_duration(run_tools({probe_command(Probe::Duration, file_path)}, stop).front()).value;
}

QString path_argument(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  const QString first_component = path.section(QLatin1Char('/'), 0, 0);
  if (path.startsWith(QLatin1Char('-')) || first_component.contains(QLatin1Char(':'))) {
    return "./" + path;
  }
  return path;
}
