// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_preview.h"

#include "encoder_command.h"
#include "output_size.h"
#include "progress_reader.h"

namespace {

// The profile as the editor names it: "dnxhr_sq" is "DNxHR SQ".
QString profile_name(const QString& profile) {
  if (profile == PRORES_4444_PROFILE) return QStringLiteral("ProRes 4444");
  return QStringLiteral("DNxHR %1").arg(profile.section(QLatin1Char('_'), 1).toUpper());
}

}  // namespace

InputPreview preview_input(const MediaInfo& media, const QString& quality_level) {
  const VideoStream* video = media.picture();
  if (!video) return {QStringLiteral("no video stream"), QStringLiteral("nothing to convert"), std::nullopt};
  QStringList found{QStringLiteral("%1x%2").arg(video->shown_width()).arg(video->shown_height())};
  if (const std::optional<double> rate = parse_rate(video->average_rate))
    found << rate_text(*rate, 2) + " fps";
  if (media.duration) found << format_clock(*media.duration);
  EncodeSettings settings;
  settings.quality_level = quality_level;
  const EncoderCommand command = encoder_command(media, settings, QString(), QString());
  QStringList output{command.profile.isEmpty() ? QStringLiteral("video copied")
                                               : profile_name(command.profile)};
  const std::optional<qint64> bytes = estimate_output_bytes(command, media);
  if (bytes) output << QStringLiteral("about %1").arg(format_size(*bytes));
  return {found.join(QStringLiteral(" · ")), output.join(QStringLiteral(" · ")), bytes};
}
