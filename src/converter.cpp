/*
 * Turns one local video into an ffmpeg command and waits for it to end. Two probes run side by
 * side; the video one decides the profile through the picture's height, the audio one whether
 * sound is encoded at all. Then a free output name is chosen, the previous progress file removed
 * and the log emptied, in that order before ffmpeg starts. Tool failures during the encoding end
 * as printed lines and a false result, with the log's tail added when ffmpeg itself fails. The log
 * and progress paths come from the configuration, not from the input, so conversions that share
 * them must not overlap.
 */
#include "converter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include "background_task.h"
#include "diagnostics.h"
#include "tool_runner.h"
#include "utils.h"

namespace {

constexpr int LOG_TAIL_LINES = 10;

// No document, no "streams" entry and an entry that is not an array all give an empty array, so
// callers need only test for emptiness.
QJsonArray streams_of(const std::optional<QJsonObject>& document) {
  return document ? document->value(QLatin1String("streams")).toArray() : QJsonArray();
}

// The first path while it is free, else the first free "<first>_<n><ext>".
QString free_output_path(const QString& first_path) {
  // Each candidate is built from the first path's parts, not from the previous candidate:
  // clip.mov, clip_1.mov, clip_2.mov, and not clip_1_2.mov.
  const PathParts parts = split_extension(first_path);
  QString candidate = first_path;
  // exists() follows links and is false for one whose target is gone, so isSymLink() is asked as
  // well; otherwise ffmpeg would be handed the name of a dangling link.
  for (long long counter = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++counter) {
    const QString next = QStringLiteral("%1_%2%3").arg(parts.stem).arg(counter).arg(parts.extension);
    print_error(
        QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.").arg(first_path, next));
    candidate = next;
  }
  return candidate;
}

void report_ffmpeg_failure(const ToolExitError& error) {
  print_error("Error during FFmpeg conversion: " + error.description());
  print_error(QStringLiteral("Check %1 for details.").arg(config::FFMPEG_LOG_FILE_PATH));
  // This runs inside a catch handler of convert_video, whose sibling handlers do not catch what is
  // thrown here. An unreadable log is therefore handled on the spot, or it would replace the
  // reported failure with an exception to the caller.
  try {
    const QStringList tail = last_lines_of_file(config::FFMPEG_LOG_FILE_PATH, LOG_TAIL_LINES);
    print_error(QStringLiteral("Last %1 lines of FFmpeg log:").arg(LOG_TAIL_LINES));
    for (const QString& line : tail) print_error(line.trimmed());
  } catch (const ToolError& read_error) {
    print_error("Could not read FFmpeg log file: " + read_error.description());
  }
}

}  // namespace

// Reads the whole file into memory and decodes it in the locale's encoding. An empty file gives an
// empty list.
QStringList last_lines_of_file(const QString& path, int count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw ToolError(QStringLiteral("%1: %2").arg(path, file.errorString()));
  }
  const QString text = QString::fromLocal8Bit(file.readAll());
  QStringList lines;
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype line_break = text.indexOf(QLatin1Char('\n'), start);
    // The end lies just past the line break, so each line keeps its own and the next search moves
    // on. "a\nb" gives "a\n" and "b"; a break at the very end adds no empty line.
    const qsizetype end = line_break < 0 ? text.size() : line_break + 1;
    lines << text.mid(start, end - start);
    start = end;
  }
  // With 25 lines and a count of 10 the result starts at index 15; with 4 lines the difference is
  // -6, and the maximum keeps the start at 0.
  return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

bool convert_video(const QString& input_file_path, const QString& output_dir, const QString& quality_level,
                   const QString& video_codec, const QString& audio_codec, const QString& output_suffix,
                   const QString& output_prefix, const QString& output_ext, const StopToken* stop,
                   QString* chosen_output_path) {
  print_note("Analyzing input file: " + input_file_path);
  // Most of a probe's time is ffprobe starting up, so the audio probe runs beside the video
  // probe; its lines are held back to follow the video probe's.
  BackgroundTask<std::pair<std::optional<QJsonObject>, std::vector<DiagnosticLine>>> audio_probe(
      [&input_file_path] {
        // Has to be created inside the task, because collecting applies to the thread that creates
        // it. The lines are taken only after the probe has returned, or they would be missed.
        DeferredDiagnostics lines;
        std::optional<QJsonObject> info = get_audio_info(input_file_path);
        return std::pair(std::move(info), lines.take());
      });
  const std::optional<QJsonObject> video_info = get_video_info(input_file_path);
  // Waits for the helper thread. Its lines are printed only now, after those the video probe wrote
  // directly.
  auto [audio_info, audio_lines] = audio_probe.get();
  print_lines(audio_lines);

  const QJsonArray video_streams = streams_of(video_info);
  if (video_streams.isEmpty()) {
    print_error(QStringLiteral("Error: Could not retrieve video stream information. Aborting conversion."));
    return false;
  }
  const QJsonObject video_stream = video_streams.first().toObject();
  // Both entries must be present, though only the height is used further down.
  for (const char* entry : {"width", "height"}) {
    if (!video_stream.contains(QLatin1String(entry))) {
      print_error(QStringLiteral("Error parsing video stream info: missing entry '%1'").arg(entry));
      return false;
    }
  }
  // A height that is present but not a number becomes 0 and so falls into the 1080p class.
  const int height = video_stream.value(QLatin1String("height")).toInt();
  // The limit is inclusive: 1080 stays in the 1080p class, while 1081 or 2160 goes to the 1440p
  // class. The width plays no part.
  const QString resolution_class =
      height > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
  const QString profile = config::dnxhd_profile(quality_level, resolution_class);

  const QString output_path = free_output_path(
      generate_output_path(input_file_path, output_dir, output_suffix, output_prefix, output_ext));
  // Handed over before ffmpeg starts, so the caller may hold a path although the result is false.
  // When the function gives up earlier, the caller's string is left untouched.
  if (chosen_output_path) *chosen_output_path = output_path;
  print_note(QStringLiteral("Converting '%1' to '%2'").arg(input_file_path, output_path));

  QStringList command = QStringList{config::FFMPEG_PATH} + config::FFMPEG_GLOBAL_OPTIONS;
  // The order matters to ffmpeg: the codec options stand after the input and before the output
  // path, which makes them apply to the output. The pixel format is derived from the profile, so
  // that the two match.
  command << "-progress" << config::FFMPEG_PROGRESS_FILE_PATH << "-i" << path_argument(input_file_path)
          << "-c:v" << video_codec << "-profile:v" << profile << "-pix_fmt" << config::dnxhd_pix_fmt(profile);
  // Missing sound is no failure: the conversion goes on with "-an", which tells ffmpeg to write no
  // audio.
  if (!streams_of(audio_info).isEmpty()) {
    command << "-c:a" << audio_codec;
  } else {
    print_error(QStringLiteral("Warning: No audio stream found or parsed. Output will be video-only."));
    command << "-an";
  }
  command << path_argument(output_path);

  // A progress file left by an earlier run must never show as this run's progress.
  QFile::remove(config::FFMPEG_PROGRESS_FILE_PATH);
  // Handlers are tried from top to bottom, so the general ToolError must stay last; placed
  // earlier, it would take the types derived from it and their own messages would be lost.
  try {
    QFile log(config::FFMPEG_LOG_FILE_PATH);
    // Truncating makes sure that the tail shown after a failure comes from this run alone.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      throw ToolError(QStringLiteral("%1: %2").arg(config::FFMPEG_LOG_FILE_PATH, log.errorString()));
    }
    run_tool(command, log, stop);
    return true;
  } catch (const ToolExitError& error) {
    report_ffmpeg_failure(error);
  } catch (const ToolNotFound&) {
    print_error(
        QStringLiteral("Error: FFmpeg not found. Please ensure FFmpeg is installed and in your PATH."));
  } catch (const ToolStopped&) {
    // Its name says it is a finished conversion, and it is not.
    QFile::remove(output_path);
    print_error(QStringLiteral("Conversion stopped; removed the unfinished '%1'.").arg(output_path));
  } catch (const ToolError& error) {
    print_error("An unexpected error occurred: " + error.description());
  }
  return false;
}
