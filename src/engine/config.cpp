// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"

#include <QtGlobal>
#include <stdexcept>

namespace config {

namespace {
QString tool_path_from_environment(const char* variable, const QString& fallback) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable) : fallback;
}
}  // namespace

const QString FFMPEG_PATH = tool_path_from_environment("FFMPEG_PATH", QStringLiteral("ffmpeg"));
const QString FFPROBE_PATH = tool_path_from_environment("FFPROBE_PATH", QStringLiteral("ffprobe"));

QString dnxhd_profile(const QString& quality_level, const QString& resolution_class) {
  for (const auto& row : DNXHD_PROFILES) {
    if (row.quality_level != quality_level) continue;
    if (resolution_class == RESOLUTION_CLASS_1080P) return row.profile_1080p;
    if (resolution_class == RESOLUTION_CLASS_1440P) return row.profile_1440p;
    throw std::invalid_argument("Unknown resolution class: " + resolution_class.toStdString());
  }
  throw std::invalid_argument("Unknown quality level: " + quality_level.toStdString());
}

QString dnxhd_pix_fmt(const QString& profile) {
  for (const auto& entry : DNXHD_PIX_FMTS) {
    if (entry.profile == profile) return entry.pix_fmt;
  }
  throw std::invalid_argument("Unknown DNxHR profile: " + profile.toStdString());
}

const WebQualityRow& web_quality(const QString& quality_level) {
  for (const auto& row : WEB_QUALITIES) {
    if (row.quality_level == quality_level) return row;
  }
  throw std::invalid_argument("Unknown quality level: " + quality_level.toStdString());
}

}  // namespace config
