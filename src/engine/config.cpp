// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"

#include <QtGlobal>

namespace config {

namespace {
// Settles which ffmpeg and ffprobe are run, and turns a quality level into encoder settings by
// searching the fixed tables of config.h. Both paths are read from the environment during static
// initialisation, so a variable changed later has no effect. The lookups change nothing, and each
// has a fallback row or value, so a caller gets an answer for an unknown level or profile too.
QString tool_path_from_environment(const char* variable, const QString& fallback) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : fallback;
}
}  // namespace

const QString FFMPEG_PATH = tool_path_from_environment("FFMPEG_PATH", QStringLiteral("ffmpeg"));
const QString FFPROBE_PATH = tool_path_from_environment("FFPROBE_PATH", QStringLiteral("ffprobe"));

namespace {
// The front-ends take no level outside the table; one that came from elsewhere reads as the
// default.
template <class Row, size_t N>
const Row& row_for_level(const Row (&rows)[N], const QString& quality_level) {
  for (const Row& row : rows) {
    if (row.quality_level == quality_level) return row;
  }
  for (const Row& row : rows) {
    if (row.quality_level == DEFAULT_QUALITY_LEVEL) return row;
  }
  return rows[0];
}
}  // namespace

QString dnxhd_profile(const QString& quality_level, const QString& resolution_class) {
  const DnxhdProfileRow& row = row_for_level(DNXHD_PROFILES, quality_level);
  // For example, "high" with "1440p" gives dnxhr_hqx, for which dnxhd_pix_fmt() then answers
  // yuv422p10le.
  return resolution_class == RESOLUTION_CLASS_1440P ? row.profile_1440p : row.profile_1080p;
}

QString dnxhd_pix_fmt(const QString& profile) {
  for (const auto& entry : DNXHD_PIX_FMTS) {
    if (entry.profile == profile) return entry.pix_fmt;
  }
  return DEFAULT_VIDEO_PIX_FMT;
}

const WebQualityRow& web_quality(const QString& quality_level) {
  return row_for_level(WEB_QUALITIES, quality_level);
}

}  // namespace config
