// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_preview.h"

#include <QCoreApplication>

#include "output_size.h"
#include "progress_reader.h"

using namespace Qt::StringLiterals;

namespace {

// Puts a job and its probe result into the two short texts a listing shows. preview_job() first
// settles the cases where nothing is written, then joins what was found, what will be written and
// the estimated size; the helpers only build text and change neither the job nor the media.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(InputPreview)
};

// The profile as the editor names it: "dnxhr_sq" is "DNxHR SQ".
QString profile_name(const QString& profile) {
  if (profile == PRORES_4444_PROFILE) return QStringLiteral("ProRes 4444");
  // Everything after the first underscore is kept, so "dnxhr_hqx" becomes "DNxHR HQX".
  return QStringLiteral("DNxHR %1").arg(profile.section(QLatin1Char('_'), 1).toUpper());
}

}  // namespace

namespace {

QString found_text(const MediaInfo& media) {
  QStringList found;
  if (const VideoStream* video = media.picture()) {
    found << QStringLiteral("%1x%2").arg(video->shown_width()).arg(video->shown_height());
    // A rate that cannot be parsed is left out, as an unknown duration is below, so the text may
    // be shorter.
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
  // For the web the codec follows from the picture's HDR state alone; the command's profile is not
  // consulted.
  if (target == Target::Web) return media.picture()->is_hdr() ? QStringLiteral("H.265 HDR") : QStringLiteral("H.264");
  return profile_name(command.profile);
}

}  // namespace

// The job must have a proxy: it is read without a check, while a missing estimate only changes the
// wording.
QString proxy_text(const Job& job) {
  const QString size = job.proxy_bytes ? approximate_size(*job.proxy_bytes) : Texts::tr("size unknown");
  return Texts::tr("proxy %1x%2, %3").arg(job.proxy->width).arg(job.proxy->height).arg(size);
}

InputPreview preview_job(const Job& job, const MediaInfo& media) {
  // Has to come first, since the plan is dereferenced further down.
  if (!job.plan) return {Texts::tr("no video stream"), Texts::tr("nothing to convert")};
  if (!job.writes() && !job.proxy) return {found_text(media), ready_text(job.settings.target)};
  const QString written = written_text(job.plan->kind, job.settings.target, media, job.command);
  // An input that imports as it is but gets a proxy shows "proxy only", and the text in `written`
  // goes unused.
  QStringList output{!job.writes() ? Texts::tr("proxy only")
                     : job.proxy   ? Texts::tr("%1 + proxy").arg(written)
                                   : written};
  // The estimate already includes the proxy, so 300 MB of output with a 70 MB proxy shows as about
  // 370 MB.
  if (job.bytes) output << approximate_size(*job.bytes);
  return {found_text(media), output.join(QStringLiteral(" · "))};
}
