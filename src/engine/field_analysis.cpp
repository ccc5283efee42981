// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_analysis.h"

#include <QRegularExpression>

#include "config.h"
#include "probes.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

namespace {

// A few seconds of pictures: enough for the detector to see a pulldown cadence repeat many times.
constexpr int FRAMES_LOOKED_AT = 120;
// 3:2 pulldown repeats a field in two of every five frames; true fields and PsF repeat none.
constexpr double TELECINE_REPEATED_SHARE = 0.2;
// Progressive pictures in fields must look progressive nearly throughout.
constexpr double PROGRESSIVE_SHARE = 0.8;
// One order must be seen far more often than the other, and often enough, to overrule the marks.
constexpr int ORDER_MAJORITY = 3;
constexpr int FEWEST_ORDERED_FRAMES = 5;

// The majority must be strict: 90 against 10 is decided, but 30 against 10 is not, since 30 does
// not exceed 3 x 10. With 4 against 0 the order stays unknown too, for want of frames.
FieldAnalysis::Order order_seen(int top_first, int bottom_first) {
  if (top_first >= FEWEST_ORDERED_FRAMES && top_first > ORDER_MAJORITY * bottom_first) {
    return FieldAnalysis::Order::TopFirst;
  }
  if (bottom_first >= FEWEST_ORDERED_FRAMES && bottom_first > ORDER_MAJORITY * top_first) {
    return FieldAnalysis::Order::BottomFirst;
  }
  return FieldAnalysis::Order::Unknown;
}

int count_of(const QRegularExpressionMatch& match, const char* name) {
  return match.captured(QLatin1String(name)).toInt();
}

}  // namespace

// showinfo stands before idet because idet may rewrite the field flags of a frame, and the
// decoder's own marks are wanted. Both filters report at the info level, so a quieter log would
// leave nothing to parse. The pictures themselves go to the null output.
QStringList field_analysis_command(const QString& file_path, int stream_index) {
  return QStringList{config::FFMPEG_PATH,
                     u"-hide_banner"_s,
                     u"-nostats"_s,
                     u"-loglevel"_s,
                     u"info"_s,
                     u"-i"_s,
                     path_argument(file_path),
                     u"-map"_s,
                     QStringLiteral("0:%1").arg(stream_index),
                     u"-frames:v"_s,
                     QString::number(FRAMES_LOOKED_AT),
                     u"-vf"_s,
                     u"showinfo=checksum=0,idet"_s,
                     u"-f"_s,
                     u"null"_s,
                     u"-"_s};
}

std::optional<FieldAnalysis> parse_field_analysis(const QString& log) {
  // A dot does not match a line break, so the flag is taken from the line of frame 0 itself.
  static const QRegularExpression first_frame(QStringLiteral(R"(\] n: *0 .* i:([PTB]) )"));
  static const QRegularExpression repeated(
      QStringLiteral(R"(Repeated Fields: Neither: *(?<neither>\d+) Top: *(?<top>\d+) Bottom: *(?<bottom>\d+))"));
  static const QRegularExpression multi_frame(QStringLiteral(
      R"(Multi frame detection: TFF: *(?<tff>\d+) BFF: *(?<bff>\d+) Progressive: *(?<progressive>\d+) )"
      R"(Undetermined: *(?<undetermined>\d+))"));
  const QRegularExpressionMatch flags = first_frame.match(log);
  const QRegularExpressionMatch repeats = repeated.match(log);
  const QRegularExpressionMatch frames = multi_frame.match(log);
  // All three parts are needed; a log cut short or without frames gives no verdict instead of one
  // built on zeros.
  if (!flags.hasMatch() || !repeats.hasMatch() || !frames.hasMatch()) return std::nullopt;

  FieldAnalysis analysis;
  const QString flag = flags.captured(1);
  analysis.first_frame = flag == QLatin1String("T")   ? FieldAnalysis::Flags::TopFieldFirst
                         : flag == QLatin1String("B") ? FieldAnalysis::Flags::BottomFieldFirst
                                                      : FieldAnalysis::Flags::Progressive;
  const int repeated_fields = count_of(repeats, "top") + count_of(repeats, "bottom");
  const int all_frames = repeated_fields + count_of(repeats, "neither");
  const int progressive = count_of(frames, "progressive");
  // Undetermined frames are left out of the total. With 80 progressive, 10 top first and 30
  // undetermined the share is 80 of 90, or 0.89, and passes; over all 120 it would be 0.67 and
  // fail.
  const int determined = progressive + count_of(frames, "tff") + count_of(frames, "bff");
  analysis.order = order_seen(count_of(frames, "tff"), count_of(frames, "bff"));
  // Pulldown is tested first, as its frames can also look partly progressive or interlaced. Of 120
  // frames, 24 repeated fields are enough. The test for zero matters: 0 >= 0 would otherwise call
  // an empty count telecined.
  if (all_frames > 0 && repeated_fields >= TELECINE_REPEATED_SHARE * all_frames) {
    analysis.content = FieldAnalysis::Content::Telecined;
  } else if (determined > 0 && progressive >= PROGRESSIVE_SHARE * determined) {
    analysis.content = FieldAnalysis::Content::Progressive;
  } else {
    // This is also the answer when no frame could be determined.
    analysis.content = FieldAnalysis::Content::Interlaced;
  }
  return analysis;
}

Expected<std::optional<FieldAnalysis>> analyse_fields(const QString& file_path, int stream_index,
                                                      const StopToken* stop) {
  const Expected<ToolOutput> output = run_tool(field_analysis_command(file_path, stream_index), stop);
  // Success may still hold an empty optional, so callers have to test both layers.
  if (output) return parse_field_analysis(output->standard_error);
  // A stop must reach the caller as a failure, or the run would carry on as if the stream merely
  // had no verdict.
  if (output.error().stopped()) return output.error();
  // A stream that cannot be decoded here will fail in the encoder, which says why.
  return std::nullopt;
}
