// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_timing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SoundTiming)
};

// Below this the resampler's stretching (one sample a second at most) evens out a drift; at or
// above it, samples are added or dropped. Small enough that nothing is heard out of sync, large
// enough that a track whose packets are in order is written sample for sample.
constexpr double HARDEST_DRIFT_SECONDS = 0.01;
// Less than this is an encoder's start-up delay, not sound anyone would miss.
constexpr double NOTED_SECONDS = 0.1;
// The name the log gives the resampler that fills gaps.
constexpr char16_t GAP_FILLER[] = u"gaps";

// How far the first picture comes after the point ffmpeg counts every stream's times from.
double picture_lead(const MediaInfo& media) {
  const VideoStream* picture = media.picture();
  if (!picture || !picture->start_time) return 0;
  return std::max(0.0, *picture->start_time - media.start_time);
}

// How far the first sound comes before the first picture.
double sound_ahead_of_picture(const MediaInfo& media) {
  if (media.audio.empty() || !media.audio.front().start_time) return 0;
  return media.start_time + picture_lead(media) - *media.audio.front().start_time;
}

QString seconds_text(double seconds) { return QLocale().toString(seconds, 'f', seconds < 10 ? 2 : 1); }

}  // namespace

QString sound_timing_filter(const MediaInfo& media, bool picture_encoded) {
  // Two resamplers, so that the log tells the gaps apart from the start: the first fills gaps and
  // takes the first sound's time as it comes, the second puts that time on the output's clock.
  QString filter = QStringLiteral("aresample@%1=async=1:min_hard_comp=%2,aresample@start=async=1:min_hard_comp=%2:first_pts=0")
                       .arg(GAP_FILLER)
                       .arg(HARDEST_DRIFT_SECONDS);
  const double lead = picture_encoded ? picture_lead(media) : 0;
  if (lead > 0) filter.prepend(QStringLiteral("asetpts=PTS-%1/TB,").arg(lead, 0, 'f', 6));
  return filter;
}

QStringList picture_start_filters(const MediaInfo& media) {
  if (picture_lead(media) > 0) return {u"setpts=PTS-STARTPTS"_s};
  return {};
}

QStringList sound_left_out_notes(const MediaInfo& media, bool picture_encoded) {
  const double left_out = sound_ahead_of_picture(media);
  if (!picture_encoded || left_out < NOTED_SECONDS) return {};
  return {Texts::tr("%1 s of sound before the first picture left out").arg(seconds_text(left_out))};
}

QString filled_gaps_note(const QString& encoder_log, int output_sample_rate) {
  if (output_sample_rate <= 0) return {};
  // Each track has a gap filler of its own. The resampler adds a long silence in steps of at most
  // 16384 samples, a line each: a full step goes on in the next line.
  static const QRegularExpression filled(QStringLiteral(R"(\[aresample@%1 @ (0x[0-9a-f]+)\] \[SWR @ 0x[0-9a-f]+\] )"
                                                        R"((?:\[\w+\] )?adding (\d+) audio samples of silence)")
                                             .arg(GAP_FILLER));
  constexpr qint64 LONGEST_STEP = 16384;
  struct Filled {
    int gaps = 0;
    qint64 samples = 0;
    bool goes_on = false;
  };
  std::map<QString, Filled> by_track;
  for (auto match = filled.globalMatch(encoder_log); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    Filled& track = by_track[found.captured(1)];
    const qint64 samples = found.captured(2).toLongLong();
    if (!track.goes_on) ++track.gaps;
    track.samples += samples;
    track.goes_on = samples == LONGEST_STEP;
  }
  const auto most = std::max_element(by_track.begin(), by_track.end(), [](const auto& a, const auto& b) {
    return a.second.samples < b.second.samples;
  });
  if (most == by_track.end()) return {};
  const double seconds = double(most->second.samples) / output_sample_rate;
  if (seconds < NOTED_SECONDS) return {};
  return Texts::tr("%n gaps in the sound (%1 s) filled with silence", nullptr, most->second.gaps)
      .arg(seconds_text(seconds));
}
