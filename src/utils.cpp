/*
 * Asks ffprobe about media files and works out paths by text alone. The get_ functions build a
 * command, run it through run_tool and return the parsed answer; when ffprobe is missing or exits
 * with an error they print a message and return nullopt, while other ToolErrors pass on to the
 * caller. The path functions never look at the disk, apart from the current directory that
 * completes a relative path. generate_output_path combines them to name an output file.
 */
#include "utils.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include "diagnostics.h"
#include "tool_runner.h"

namespace {

const QString FFPROBE_NOT_FOUND =
    QStringLiteral("Error: ffprobe not found. Please ensure FFmpeg is installed and in your PATH.");

QStringList probe_command(const QStringList& arguments, const QString& file_path) {
  // The path goes last and through path_argument, so that a file name is not taken for an option
  // or a protocol.
  return QStringList{config::FFPROBE_PATH} + config::FFPROBE_GLOBAL_OPTIONS + arguments +
         QStringList{path_argument(file_path)};
}

QStringList stream_probe_command(const QString& stream, const QString& entries, const QString& file_path) {
  return probe_command({"-select_streams", stream, "-show_entries", "stream=" + entries, "-of", "json"},
                       file_path);
}

// Some ARM builds of ffprobe print harmless noise about their hardware decoders.
QString without_platform_noise(const QString& text) {
  // The two-character break comes first in the pattern, or "\r\n" would count as two breaks and
  // leave an empty line between.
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
  // Valid JSON can also be an array, which object() would silently turn into an empty object.
  if (!document.isObject()) throw ToolError(QStringLiteral("ffprobe output is not a JSON object"));
  return document.object();
}

QString directory_of(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  // Keeps the slash at first so that the root survives: "/a.mp4" gives "/", "/v//a.mp4" gives
  // "/v", and a bare "a.mp4" has already returned empty.
  QString directory = path.left(slash + 1);
  while (directory.size() > 1 && directory.endsWith(QLatin1Char('/'))) directory.chop(1);
  return directory;
}

QString last_component(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

std::optional<QJsonObject> get_video_info(const QString& file_path) {
  const QStringList command = stream_probe_command(
      "v:0", "codec_name,width,height,avg_frame_rate,duration_ts,bit_rate,pix_fmt", file_path);
  try {
    const ToolOutput output = run_tool(command);
    const QString noise_free = without_platform_noise(output.standard_error);
    // ffprobe can exit with 0 and still write warnings; they are shown, but the answer is used all
    // the same.
    if (!noise_free.isEmpty()) print_error("ffprobe Stderr: " + noise_free);
    // Whether the document lists a stream is not checked here, so a result does not prove that the
    // file has video.
    return parse_probe_document(output.standard_output);
  } catch (const ToolExitError& error) {
    print_error("Error running ffprobe: " + error.description());
    const QString noise_free = without_platform_noise(error.standard_error);
    if (!noise_free.isEmpty()) print_error("ffprobe Stderr: " + noise_free);
  } catch (const ToolNotFound&) {
    print_error(FFPROBE_NOT_FOUND);
  }
  return std::nullopt;
}

std::optional<QJsonObject> get_audio_info(const QString& file_path) {
  const QStringList command =
      stream_probe_command("a:0", "codec_name,sample_rate,channels,bit_rate", file_path);
  try {
    return parse_probe_document(run_tool(command).standard_output);
  } catch (const ToolExitError& error) {
    print_error("Error running ffprobe: " + error.description());
    print_error("Stderr: " + error.standard_error);
  } catch (const ToolNotFound&) {
    print_error(FFPROBE_NOT_FOUND);
  }
  return std::nullopt;
}

std::optional<double> get_video_duration(const QString& file_path) {
  const QStringList command = probe_command(
      {"-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1"}, file_path);
  try {
    const QString text = run_tool(command).standard_output.trimmed();
    bool is_number = false;
    const double seconds = text.toDouble(&is_number);
    // ffprobe prints "N/A" for a duration it does not know, which fails the conversion and ends in
    // nullopt rather than 0.
    if (is_number) return seconds;
    print_error(
        QStringLiteral("Error getting video duration: could not convert to a number: '%1'").arg(text));
  } catch (const ToolExitError& error) {
    print_error("Error getting video duration: " + error.description());
  } catch (const ToolNotFound& error) {
    print_error("Error getting video duration: " + error.description());
  }
  return std::nullopt;
}

PathParts split_extension(const QString& path) {
  const QString component = last_component(path);
  const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
  // Leading dots belong to the name: ".hidden" and "..mp4" have no extension, while "a.mp4" does.
  bool has_name_before_dot = false;
  for (qsizetype i = 0; i < dot; ++i) {
    if (component[i] != QLatin1Char('.')) has_name_before_dot = true;
  }
  if (dot <= 0 || !has_name_before_dot) return {path, {}};
  // Turns the dot's place in the last component into one in the whole path. For "/v/clip.tar.gz"
  // that is 14 - 11 + 8 = 11, giving "/v/clip.tar" and ".gz".
  const qsizetype extension_start = path.size() - component.size() + dot;
  return {path.left(extension_start), path.mid(extension_start)};
}

QString absolute_normal_form(const QString& path) {
  // An empty path becomes the current directory, which generate_output_path relies on for an input
  // without a directory part.
  const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + "/" + path;
  QStringList components;
  for (const QString& component : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (component == QLatin1String(".")) continue;
    if (component == QLatin1String("..")) {
      // A ".." at the root stays at the root. Symbolic links are not resolved, so two spellings of
      // one directory through a link compare as different.
      if (!components.isEmpty()) components.removeLast();
      continue;
    }
    components << component;
  }
  return "/" + components.join(QLatin1Char('/'));
}

QString join_path(const QString& directory, const QString& name) {
  if (directory.isEmpty() || directory.endsWith(QLatin1Char('/'))) return directory + name;
  return directory + "/" + name;
}

QString generate_output_path(const QString& input_file_path, const QString& output_dir, const QString& suffix,
                             const QString& prefix, const QString& new_extension) {
  const QString stem = split_extension(last_component(input_file_path)).stem;
  QString name = stem + suffix + new_extension;
  // In the input's own directory a non-empty prefix keeps the output apart from the input even if
  // suffix and extension change nothing. With prefix "p_", suffix "_x" and ".mp4", "/v/clip.mov"
  // becomes "/v/p_clip_x.mp4" in "/v" but "/out/clip_x.mp4" in "/out".
  if (absolute_normal_form(output_dir) == absolute_normal_form(directory_of(input_file_path))) {
    name = prefix + name;
  }
  return join_path(output_dir, name);
}

QString path_argument(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  const QString first_component = path.section(QLatin1Char('/'), 0, 0);
  // Only a colon before the first slash can be read as a protocol, so "a:b.mp4" becomes
  // "./a:b.mp4" while "dir/a:b.mp4" stays as it is.
  if (path.startsWith(QLatin1Char('-')) || first_component.contains(QLatin1Char(':'))) {
    return "./" + path;
  }
  return path;
}
