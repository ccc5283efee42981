#include "converter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include "diagnostics.h"
#include "output_naming.h"
#include "run_failure.h"
#include "tool_runner.h"

namespace {

constexpr int LOG_TAIL_LINES = 10;

QJsonArray streams_of(const std::optional<QJsonObject>& document) {
  return document ? document->value(QLatin1String("streams")).toArray() : QJsonArray();
}

QString free_output_path(const QString& first_path) {
  return free_path(first_path, [&first_path](const QString& next) {
    print_error(
        QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.").arg(first_path, next));
  });
}

QStringList report_ffmpeg_failure(const ToolExitError& error, const QString& log_path) {
  print_error("Error during FFmpeg conversion: " + error.description());
  print_error(QStringLiteral("Check %1 for details.").arg(log_path));
  try {
    const QStringList tail = encoder_log_tail(log_path, LOG_TAIL_LINES);
    print_error(QStringLiteral("Last %1 lines of FFmpeg log:").arg(LOG_TAIL_LINES));
    for (const QString& line : tail) print_error(line);
    return tail;
  } catch (const ToolError& read_error) {
    print_error("Could not read FFmpeg log file: " + read_error.description());
    return {};
  }
}

QString exit_reason(const ToolExitError& error) {
  return error.exit_status < 0 ? QStringLiteral("ffmpeg was killed by signal %1.").arg(-error.exit_status)
                               : QStringLiteral("ffmpeg stopped with exit status %1.").arg(error.exit_status);
}

// Its name says it is a finished conversion, and it is not; a file is named as removed only
// when there was one.
[[noreturn]] void report_stop(const QString& output_path, bool encoder_started) {
  if (encoder_started && QFileInfo::exists(output_path) && QFile::remove(output_path)) {
    print_error(QStringLiteral("Conversion stopped; removed the unfinished '%1'.").arg(output_path));
  } else {
    print_error(QStringLiteral("Conversion stopped."));
  }
  throw ToolStopped(QStringLiteral("ffmpeg"));
}

}  // namespace

QStringList encoder_log_tail(const QString& path, int count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ToolError(QStringLiteral("%1: %2").arg(path, file.errorString()));
  }
  QStringList lines;
  for (const QByteArray& piece : file.readAll().replace('\r', '\n').split('\n')) {
    const QString line = QString::fromLocal8Bit(piece).trimmed();
    if (!line.isEmpty()) lines << line;
  }
  return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

InputStreams read_input_streams(const QString& input_file_path, const ToolResult& video_probe,
                                const ToolResult& audio_probe) {
  print_note("Analyzing input file: " + input_file_path);
  InputStreams streams;
  streams.video = read_stream_info(Probe::VideoInfo, video_probe);
  streams.audio = read_stream_info(Probe::AudioInfo, audio_probe);
  return streams;
}

InputStreams analyze_input(const QString& input_file_path, const StopToken* stop) {
  // Most of a probe's time is ffprobe starting up, so both run at once.
  const std::vector<ToolResult> results = run_tools(
      {probe_command(Probe::VideoInfo, input_file_path), probe_command(Probe::AudioInfo, input_file_path)},
      stop);
  return read_input_streams(input_file_path, results[0], results[1]);
}

QString encode_video(const QString& input_file_path, const InputStreams& streams, const QString& output_dir,
                     const EncodeSettings& settings, const WorkingFiles& files, const StopToken* stop) {
  const QJsonArray video_streams = streams_of(streams.video.value);
  if (video_streams.isEmpty()) {
    print_error(QStringLiteral("Error: Could not retrieve video stream information. Aborting conversion."));
    throw RunFailure(
        streams.video.failure.isEmpty()
            ? QStringLiteral("'%1' holds no video stream.").arg(input_file_path)
            : QStringLiteral("Could not read '%1': %2").arg(input_file_path, streams.video.failure));
  }
  const QJsonObject video_stream = video_streams.first().toObject();
  for (const char* entry : {"width", "height"}) {
    if (!video_stream.contains(QLatin1String(entry))) {
      const QString failure = QStringLiteral("missing entry '%1'").arg(entry);
      print_error("Error parsing video stream info: " + failure);
      throw RunFailure(
          QStringLiteral("Could not read the video stream of '%1': %2").arg(input_file_path, failure));
    }
  }
  const int height = video_stream.value(QLatin1String("height")).toInt();
  const QString resolution_class =
      height > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
  const QString profile = config::dnxhd_profile(settings.quality_level, resolution_class);

  const QString output_path = free_output_path(generate_output_path(
      input_file_path, output_dir, settings.output_suffix, settings.output_prefix, settings.output_ext));
  print_note(QStringLiteral("Converting '%1' to '%2'").arg(input_file_path, output_path));

  QStringList command = QStringList{config::FFMPEG_PATH} + config::FFMPEG_GLOBAL_OPTIONS;
  command << "-progress" << files.progress << "-i" << path_argument(input_file_path) << "-c:v"
          << settings.video_codec << "-profile:v" << profile << "-pix_fmt" << config::dnxhd_pix_fmt(profile);
  if (!streams_of(streams.audio.value).isEmpty()) {
    command << "-c:a" << settings.audio_codec;
  } else {
    print_error(QStringLiteral("Warning: No audio stream found or parsed. Output will be video-only."));
    command << "-an";
  }
  command << path_argument(output_path);

  // A progress file left by an earlier run must never show as this run's progress.
  QFile::remove(files.progress);
  if (stop && stop->stop_requested()) report_stop(output_path, false);
  try {
    QFile log(files.log);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      throw ToolError(QStringLiteral("%1: %2").arg(files.log, log.errorString()));
    }
    run_tool(command, log, stop);
    return output_path;
  } catch (const ToolExitError& error) {
    const QStringList tail = report_ffmpeg_failure(error, files.log);
    throw RunFailure(exit_reason(error), tail);
  } catch (const ToolNotFound&) {
    const QString reason =
        QStringLiteral("FFmpeg not found. Please ensure FFmpeg is installed and in your PATH.");
    print_error("Error: " + reason);
    throw RunFailure(reason);
  } catch (const ToolStopped&) {
    report_stop(output_path, true);
  } catch (const ToolError& error) {
    print_error("An unexpected error occurred: " + error.description());
    throw RunFailure(error.description());
  }
}

bool convert_video(const QString& input_file_path, const QString& output_dir, const QString& quality_level,
                   const QString& video_codec, const QString& audio_codec, const QString& output_suffix,
                   const QString& output_prefix, const QString& output_ext, const StopToken* stop,
                   QString* chosen_output_path) {
  const InputStreams streams = analyze_input(input_file_path, stop);
  try {
    const QString output_path = encode_video(
        input_file_path, streams, output_dir,
        {quality_level, video_codec, audio_codec, output_suffix, output_prefix, output_ext}, {}, stop);
    if (chosen_output_path) *chosen_output_path = output_path;
    return true;
  } catch (const RunFailure&) {
  } catch (const ToolStopped&) {
  }
  return false;
}
