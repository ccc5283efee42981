// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <cerrno>
#include <cstring>

#include "diagnostics.h"
#include "early_writeback.h"
#include "output_naming.h"
#include "output_size.h"
#include "progress_reader.h"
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

[[noreturn]] void fail(const QString& reason) {
  print_error("Error: " + reason);
  throw RunFailure(reason);
}

bool is_cover_picture(const QJsonObject& stream) {
  return stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() ==
         1;
}

// The position among the video streams of the first that is not a cover picture, or -1.
qsizetype picture_stream_position(const QJsonArray& video_streams) {
  for (qsizetype position = 0; position < video_streams.size(); ++position) {
    if (!is_cover_picture(video_streams[position].toObject())) return position;
  }
  return -1;
}

// Left to itself ffmpeg takes the largest picture, a cover picture too, and one audio track;
// an input with more than one of either gets the video stream and every audio track named.
QStringList stream_maps(qsizetype video_count, qsizetype video_position, qsizetype audio_count) {
  if (video_count <= 1 && audio_count <= 1) return {};
  QStringList maps{"-map", QStringLiteral("0:v:%1").arg(video_position)};
  if (audio_count > 0)
    maps << "-map"
         << "0:a";
  return maps;
}

QJsonObject chosen_video_stream(const QString& input_file_path, const InputStreams& streams,
                                qsizetype* position) {
  const QJsonArray video_streams = streams_of(streams.video.value);
  *position = picture_stream_position(video_streams);
  if (*position < 0) {
    print_error(QStringLiteral("Error: Could not retrieve video stream information. Aborting conversion."));
    throw RunFailure(
        streams.video.failure.isEmpty()
            ? QStringLiteral("'%1' holds no video stream.").arg(input_file_path)
            : QStringLiteral("Could not read '%1': %2").arg(input_file_path, streams.video.failure));
  }
  const QJsonObject video_stream = video_streams[*position].toObject();
  for (const char* entry : {"width", "height"}) {
    if (!video_stream.contains(QLatin1String(entry))) {
      const QString failure = QStringLiteral("missing entry '%1'").arg(entry);
      print_error("Error parsing video stream info: " + failure);
      throw RunFailure(
          QStringLiteral("Could not read the video stream of '%1': %2").arg(input_file_path, failure));
    }
  }
  return video_stream;
}

void check_free_space(const QString& output_dir, std::optional<qint64> needed) {
  const std::optional<qint64> available = free_bytes(output_dir);
  if (!needed || !available || *available >= *needed) return;
  fail(QStringLiteral("Not enough space: needs about %1, %2 free on %3.")
           .arg(format_size(*needed), format_size(*available),
                output_dir.isEmpty() ? QStringLiteral(".") : output_dir));
}

// Output time that ffmpeg reached, against the probed duration: clearly less means the input
// could not be read to its end.
QString shortfall_of(const QString& progress_file, std::optional<double> duration) {
  constexpr double TOLERATED_SECONDS = 0.5;
  constexpr double TOLERATED_SHARE = 0.05;
  const std::optional<qint64> reached = ProgressFileReader(progress_file).poll();
  if (!duration || !reached) return {};
  const double seconds = *reached / 1e6;
  const double missing = *duration - seconds;
  if (missing <= TOLERATED_SECONDS || missing <= *duration * TOLERATED_SHARE) return {};
  return QStringLiteral("only %1 s of %2 s could be read; the input may be damaged")
      .arg(seconds, 0, 'f', 1)
      .arg(*duration, 0, 'f', 1);
}

// On disk before it gets its name, so that a crash right after cannot leave the name holding
// less than the whole file. Gives the failure, or nothing.
QString flush_to_disk(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  const bool flushed = fd >= 0 && ::fdatasync(fd) == 0;
  const QString failure = flushed ? QString() : QString::fromLocal8Bit(std::strerror(errno));
  if (fd >= 0) ::close(fd);
  return failure;
}

// ffmpeg may exit 0 with its output gone, its folder deleted meanwhile: the run then fails.
QString give_final_name(const QString& unfinished, const QString& announced) {
  QString failure = flush_to_disk(unfinished);
  QString named;
  if (failure.isEmpty()) {
    try {
      named = move_to_free_name(unfinished, announced);
    } catch (const ToolError& error) {
      failure = error.description();
    }
  }
  if (!failure.isEmpty()) {
    QFile::remove(unfinished);
    fail(QStringLiteral("ffmpeg finished, but its output could not be saved as '%1': %2")
             .arg(announced, failure));
  }
  if (named != announced) {
    print_error(
        QStringLiteral("Warning: Output file '%1' appeared meanwhile. Using '%2'.").arg(announced, named));
  }
  return named;
}

// A removed file is named only when there was one, and only this run's own.
[[noreturn]] void report_stop(const QString& unfinished) {
  if (!unfinished.isEmpty() && QFile::remove(unfinished)) {
    print_error(QStringLiteral("Conversion stopped; removed the unfinished '%1'.").arg(unfinished));
  } else {
    print_error(QStringLiteral("Conversion stopped."));
  }
  throw ToolStopped(QStringLiteral("ffmpeg"));
}

void run_encoder(const QStringList& command, const QString& unfinished, const WorkingFiles& files,
                 const StopToken* stop) {
  try {
    QFile log(files.log);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      throw ToolError(QStringLiteral("%1: %2").arg(files.log, log.errorString()));
    }
    const EarlyWriteback writeback(unfinished);
    run_tool(command, log, stop);
    return;
  } catch (const ToolStopped&) {
    report_stop(unfinished);
  } catch (const ToolExitError& error) {
    const QStringList tail = report_ffmpeg_failure(error, files.log);
    QFile::remove(unfinished);
    print_error(QStringLiteral("Removed the unfinished '%1'.").arg(unfinished));
    throw RunFailure(exit_reason(error), tail, files.log);
  } catch (const ToolNotFound&) {
    QFile::remove(unfinished);
    fail(QStringLiteral("FFmpeg not found. Please ensure FFmpeg is installed and in your PATH."));
  } catch (const ToolError& error) {
    QFile::remove(unfinished);
    print_error("An unexpected error occurred: " + error.description());
    throw RunFailure(error.description());
  }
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

InputStreams probe_input(const QString& input_file_path, const StopToken* stop) {
  const InputProbeAnswers answers =
      split_input_probe(run_tools({input_probe_command(input_file_path)}, stop).front());
  const std::optional<double> duration = read_video_duration(answers.duration).value;
  InputStreams streams = read_input_streams(input_file_path, answers.video, answers.audio);
  streams.duration = duration;
  return streams;
}

ConvertedFile encode_video(const QString& input_file_path, const InputStreams& streams,
                           const QString& output_dir, const EncodeSettings& settings,
                           const WorkingFiles& files, const StopToken* stop) {
  qsizetype video_position = -1;
  const QJsonObject video_stream = chosen_video_stream(input_file_path, streams, &video_position);
  const int height = video_stream.value(QLatin1String("height")).toInt();
  const QString resolution_class =
      height > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
  const QString profile = config::dnxhd_profile(settings.quality_level, resolution_class);
  const QJsonArray audio_streams = streams_of(streams.audio.value);

  const QString output_path = free_output_path(generate_output_path(
      input_file_path, output_dir, settings.output_suffix, settings.output_prefix, settings.output_ext));
  print_note(QStringLiteral("Converting '%1' to '%2'").arg(input_file_path, output_path));

  // "-y" lets ffmpeg write into the empty file that this run has just created for it.
  QStringList command = QStringList{config::FFMPEG_PATH} + config::FFMPEG_GLOBAL_OPTIONS;
  command << "-y"
          << "-progress" << files.progress << "-i" << path_argument(input_file_path)
          << stream_maps(streams_of(streams.video.value).size(), video_position, audio_streams.size())
          << "-c:v" << settings.video_codec << "-profile:v" << profile << "-pix_fmt"
          << config::dnxhd_pix_fmt(profile);
  if (!audio_streams.isEmpty()) {
    command << "-c:a" << settings.audio_codec;
  } else {
    print_error(QStringLiteral("Warning: No audio stream found or parsed. Output will be video-only."));
    command << "-an";
  }
  check_free_space(directory_of(output_path),
                   estimate_output_bytes(profile, video_stream, audio_streams, streams.duration));

  // A progress file left by an earlier run must never show as this run's progress.
  QFile::remove(files.progress);
  if (stop && stop->stop_requested()) report_stop({});
  QString unfinished;
  try {
    unfinished = create_unfinished_file(output_path);
  } catch (const ToolError& error) {
    fail(error.description());
  }
  run_encoder(command << path_argument(unfinished), unfinished, files, stop);
  const QString shortfall = shortfall_of(files.progress, streams.duration);
  if (!shortfall.isEmpty()) print_error(QStringLiteral("Warning: converted, but %1.").arg(shortfall));
  return {give_final_name(unfinished, output_path), shortfall};
}

bool convert_video(const QString& input_file_path, const QString& output_dir, const QString& quality_level,
                   const QString& video_codec, const QString& audio_codec, const QString& output_suffix,
                   const QString& output_prefix, const QString& output_ext, const StopToken* stop,
                   QString* chosen_output_path) {
  const InputStreams streams = analyze_input(input_file_path, stop);
  try {
    const ConvertedFile converted = encode_video(
        input_file_path, streams, output_dir,
        {quality_level, video_codec, audio_codec, output_suffix, output_prefix, output_ext}, {}, stop);
    if (chosen_output_path) *chosen_output_path = converted.path;
    return true;
  } catch (const RunFailure&) {
  } catch (const ToolStopped&) {
  }
  return false;
}
