// SPDX-License-Identifier: GPL-3.0-or-later
#include "hdr_metadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "config.h"
#include "probes.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

namespace {

// Chromaticities in steps of 1/50000, luminance in steps of 1/10000 cd/m², as x265 counts them.
constexpr double CHROMATICITY_STEPS = 50000;
constexpr double LUMINANCE_STEPS = 10000;

// ffprobe writes the values as fractions: "34000/50000".
std::optional<long long> in_steps(const QJsonValue& value, double steps) {
  // "34000/50000" at 50000 steps gives 34000, and "17/25" gives the same, since the fraction is
  // rescaled whatever its denominator. A value that is missing or not text becomes an empty string
  // and fails the number check.
  const QStringList parts = value.toString().split(QLatin1Char('/'));
  bool numerator_ok = false;
  bool denominator_ok = false;
  const double numerator = parts.value(0).toDouble(&numerator_ok);
  // value(1) gives an empty string when there is no slash, where an index would run past the end.
  const double denominator = parts.value(1).toDouble(&denominator_ok);
  if (parts.size() != 2 || !numerator_ok || !denominator_ok || denominator <= 0) return std::nullopt;
  return std::llround(numerator / denominator * steps);
}

// All or nothing: one unreadable coordinate or luminance drops the whole text, for a partial one
// would not describe a display.
std::optional<QString> master_display_of(const QJsonObject& side_data) {
  // x265 names the primaries green, blue, red, then the white point and the luminance, max first.
  const std::pair<const char*, const char*> points[] = {
      {"green_x", "green_y"}, {"blue_x", "blue_y"}, {"red_x", "red_y"}, {"white_point_x", "white_point_y"}};
  // Runs parallel to points: the same index picks the label and its pair of coordinates, so the
  // two must be reordered together.
  const char* const names[] = {"G", "B", "R", "WP"};
  QString text;
  for (size_t point = 0; point < std::size(points); ++point) {
    const auto x = in_steps(side_data.value(QLatin1String(points[point].first)), CHROMATICITY_STEPS);
    const auto y = in_steps(side_data.value(QLatin1String(points[point].second)), CHROMATICITY_STEPS);
    if (!x || !y) return std::nullopt;
    text += QStringLiteral("%1(%2,%3)").arg(QLatin1String(names[point])).arg(*x).arg(*y);
  }
  // A maximum of "10000000/10000", 1000 cd/m², becomes 10000000 in steps, and a minimum of
  // "1/10000" becomes 1, giving "L(10000000,1)".
  const auto brightest = in_steps(side_data.value(QLatin1String("max_luminance")), LUMINANCE_STEPS);
  const auto darkest = in_steps(side_data.value(QLatin1String("min_luminance")), LUMINANCE_STEPS);
  if (!brightest || !darkest) return std::nullopt;
  return text + QStringLiteral("L(%1,%2)").arg(*brightest).arg(*darkest);
}

}  // namespace

// The interval "%+#1" stops ffprobe after one packet, so the look costs the same for a long film
// as for a short clip. A bare number after -select_streams counts streams of every type, which is
// why the index from the probe fits here.
QStringList hdr10_metadata_command(const QString& file_path, int stream_index) {
  return QStringList{config::FFPROBE_PATH} + config::FFPROBE_GLOBAL_OPTIONS +
         QStringList{u"-select_streams"_s,
                     QString::number(stream_index),
                     u"-read_intervals"_s,
                     u"%+#1"_s,
                     u"-show_entries"_s,
                     u"frame_side_data"_s,
                     u"-of"_s,
                     u"json=compact=1"_s,
                     path_argument(file_path)};
}

std::optional<Hdr10Metadata> parse_hdr10_metadata(const QByteArray& json) {
  // Broken JSON, or JSON without frames, ends as an empty array here, so it needs no error path of
  // its own.
  const QJsonArray frames = QJsonDocument::fromJson(json).object().value(QLatin1String("frames")).toArray();
  if (frames.isEmpty()) return std::nullopt;
  Hdr10Metadata metadata;
  for (const QJsonValue& value : frames.first().toObject().value(QLatin1String("side_data_list")).toArray()) {
    const QJsonObject side_data = value.toObject();
    const QString type = side_data.value(QLatin1String("side_data_type")).toString();
    if (type == QLatin1String("Mastering display metadata")) {
      // Values that do not parse leave the text empty, the same as a picture without this entry.
      metadata.master_display = master_display_of(side_data).value_or(QString());
    } else if (type == QLatin1String("Content light level metadata")) {
      // A missing number counts as 0: max_content 1000 without max_average gives "1000,0".
      metadata.max_cll = QStringLiteral("%1,%2")
                             .arg(side_data.value(QLatin1String("max_content")).toInt())
                             .arg(side_data.value(QLatin1String("max_average")).toInt());
    }
  }
  // Light levels alone are not enough: without a mastering display they are dropped too.
  if (metadata.master_display.isEmpty()) return std::nullopt;
  return metadata;
}

// The outer Expected carries a stop, the inner optional a picture without metadata. Callers have
// to check both, in that order.
Expected<std::optional<Hdr10Metadata>> read_hdr10_metadata(const QString& file_path, int stream_index,
                                                           const StopToken* stop) {
  const Expected<ToolOutput> output = run_tool(hdr10_metadata_command(file_path, stream_index), stop);
  if (output) return parse_hdr10_metadata(output->standard_output.toUtf8());
  // A stop has to be told apart before the fallback below, or a cancelled run would go on as if
  // the picture had no metadata.
  if (output.error().stopped()) return output.error();
  // A picture that cannot be decoded here will fail in the encoder, which says why.
  return std::nullopt;
}
