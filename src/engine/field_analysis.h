// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "expected.h"
#include "stop_token.h"

// What a short look at the decoded pictures tells about their fields. Only inputs that say, or
// may say, they are interlaced are looked at: progressive pictures are often stored as fields
// (PsF), and film is often carried as interlaced video with repeated fields (3:2 pulldown).
struct FieldAnalysis {
  enum class Flags { Progressive, TopFieldFirst, BottomFieldFirst };
  enum class Content { Progressive, Telecined, Interlaced };
  enum class Order { Unknown, TopFirst, BottomFirst };
  Flags first_frame = Flags::Progressive;  // as the decoder marks the first frame
  Content content = Content::Interlaced;   // what ffmpeg's field detector sees in the pictures
  // Which field the detector sees come first in time. Some encoders mark every frame the other
  // way round, and a deinterlacer that follows the marks plays each pair of moments backwards.
  Order order = Order::Unknown;
};

// ffmpeg decoding the first frames of stream `stream_index` (counted among all streams) through
// its field detector.
QStringList field_analysis_command(const QString& file_path, int stream_index);
// Reads that ffmpeg's log; none when it holds no verdict.
std::optional<FieldAnalysis> parse_field_analysis(const QString& log);
// Runs the analysis; none when ffmpeg cannot decode the stream. Fails only when stopped.
Expected<std::optional<FieldAnalysis>> analyse_fields(const QString& file_path, int stream_index,
                                                      const StopToken* stop);
