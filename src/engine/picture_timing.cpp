// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_timing.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(PictureTiming)
};

// The field matcher and the deinterlacer are told which field comes first where anything tells;
// left to themselves they follow each frame's marks, which some encoders set the wrong way.
QString with_field_order(const QString& filter, const char* option, const QString& first_field) {
  if (first_field.isEmpty()) return filter;
  return filter + (filter.contains(QLatin1Char('=')) ? u":"_s : u"="_s) + QLatin1String(option) +
         QLatin1Char('=') + first_field;
}

// Outputs carry frames, not fields, so true fields become one frame each. Progressive pictures stored
// as fields keep their frames, and film carried with repeated fields gets its frames back.
PictureTiming field_timing(const VideoStream& video) {
  const std::optional<double> rate = input_rate(video);
  const QString first_field = video.first_field();
  const FieldAnalysis::Content content =
      video.fields ? video.fields->content : FieldAnalysis::Content::Interlaced;
  switch (content) {
    case FieldAnalysis::Content::Progressive:
      return {{u"setfield=prog"_s},
              rate,
              rate ? Texts::tr("progressive pictures stored as fields kept at %1p").arg(rate_text(*rate, 3))
                   : Texts::tr("progressive pictures stored as fields kept")};
    case FieldAnalysis::Content::Telecined: {
      const std::optional<double> film_rate = rate ? std::optional<double>(*rate * 4 / 5) : std::nullopt;
      return {{with_field_order(u"fieldmatch"_s, "order", first_field),
               with_field_order(u"bwdif=mode=send_frame:deint=interlaced"_s, "parity", first_field),
               u"decimate"_s},
              film_rate,
              film_rate
                  ? Texts::tr("film frames recovered from pulldown at %1p").arg(rate_text(*film_rate, 3))
                  : Texts::tr("film frames recovered from pulldown")};
    }
    case FieldAnalysis::Content::Interlaced:
      break;
  }
  const std::optional<double> field_rate = rate ? std::optional<double>(*rate * 2) : std::nullopt;
  return {{with_field_order(u"bwdif=mode=send_field"_s, "parity", first_field)},
          field_rate,
          field_rate ? Texts::tr("deinterlaced to %1p").arg(rate_text(*field_rate, 3))
                     : Texts::tr("deinterlaced")};
}

// Each frame in a slot of its own at `rate`: the nearest, or where a frame before took that one
// (two frames with one time, a burst), the next. Left to the rate filter, frames that share a slot
// lose all but one, and a last frame without a duration is lost at the end.
QStringList frames_on_slots(const QString& rate) {
  const QString slot = QStringLiteral("round(PTS*TB*%1)").arg(rate);
  const QString previous_slot = QStringLiteral("round(PREV_OUTPTS*TB*%1)").arg(rate);
  return {QStringLiteral("setpts='if(isnan(PREV_OUTPTS),%1,max(%1,%2+1))/(%3*TB)'").arg(slot, previous_slot, rate),
          u"fps="_s + rate};
}

// A timeline wants a frame in every slot: a missing one is filled by the frame before it, and
// frames that come when they come are placed on the lowest standard rate that keeps them.
PictureTiming frame_timing(const VideoStream& video) {
  switch (video.timing.kind) {
    case FrameTiming::Kind::Gaps: {
      const double rate = *parse_rate(video.nominal_rate);
      return {frames_on_slots(video.nominal_rate),
              rate,
              Texts::tr("missing frames filled in at %1 fps").arg(rate_text(rate, 3))};
    }
    case FrameTiming::Kind::Irregular: {
      const double rate = *parse_rate(video.timing.steady_rate);
      return {frames_on_slots(video.timing.steady_rate),
              rate,
              Texts::tr("variable frame rate made constant %1 fps").arg(rate_text(rate, 3))};
    }
    case FrameTiming::Kind::Constant:
      return {{}, parse_rate(video.nominal_rate), {}};
    case FrameTiming::Kind::Unknown:
      break;
  }
  return {{}, input_rate(video), {}};
}

}  // namespace

std::optional<double> input_rate(const VideoStream& video) {
  const std::optional<double> average = parse_rate(video.average_rate);
  return average ? average : parse_rate(video.nominal_rate);
}

PictureTiming picture_timing(const VideoStream& video) {
  return video.is_interlaced() ? field_timing(video) : frame_timing(video);
}

