// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_preview.h"

#include <QCoreApplication>

#include "encoder_command.h"
#include "output_size.h"
#include "progress_reader.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(InputPreview)
};

// The profile as the editor names it: "dnxhr_sq" is "DNxHR SQ".
QString profile_name(const QString& profile) {
  if (profile == PRORES_4444_PROFILE) return QStringLiteral("ProRes 4444");
  return QStringLiteral("DNxHR %1").arg(profile.section(QLatin1Char('_'), 1).toUpper());
}

}  // namespace

namespace {

QString found_text(const MediaInfo& media) {
  QStringList found;
  if (const VideoStream* video = media.picture()) {
    found << QStringLiteral("%1x%2").arg(video->shown_width()).arg(video->shown_height());
    if (const std::optional<double> rate = parse_rate(video->average_rate))
      found << rate_text(*rate, 2) + u" fps"_s;
  } else {
    found << Texts::tr("sound");
  }
  if (media.duration) found << format_clock(*media.duration);
  return found.join(QStringLiteral(" · "));
}

// What the plan writes, as the editor names it.
QString written_text(Plan::Kind plan, Target target, const MediaInfo& media, const EncoderCommand& command) {
  switch (plan) {
    case Plan::Kind::SoundOnly:
      return Texts::tr("sound only");
    case Plan::Kind::SoundFile:
      return QStringLiteral("WAV");
    case Plan::Kind::Rewrapped:
      return Texts::tr("rewrap");
    case Plan::Kind::AsItIs:
    case Plan::Kind::Converted:
      break;
  }
  if (target == Target::Web) return media.picture()->is_hdr() ? QStringLiteral("H.265 HDR") : QStringLiteral("H.264");
  return profile_name(command.profile);
}

}  // namespace

QString InputPreview::reason_and_notes() const {
  return (QStringList{plan ? plan->reason : QString()} + notes).join(QStringLiteral("; "));
}

InputPreview preview_input(const MediaInfo& media, const QString& quality_level, Target target,
                           const QString& input_path) {
  const std::optional<Plan> plan = plan_for(media, target, input_path);
  if (!plan) return {Texts::tr("no video stream"), Texts::tr("nothing to convert"), std::nullopt, plan};
  if (plan->kind == Plan::Kind::AsItIs) {
    return {found_text(media), ready_text(target), 0, plan};
  }
  const EncodeSettings settings = encode_settings(plan->kind, target, quality_level);
  const EncoderCommand command = run_command(media, settings, QString(), QString());
  QStringList output{written_text(plan->kind, target, media, command)};
  const std::optional<qint64> bytes = estimate_output_bytes(command, media);
  if (bytes) output << approximate_size(*bytes);
  return {found_text(media), output.join(QStringLiteral(" · ")), bytes, plan, command.notes};
}
