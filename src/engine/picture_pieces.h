// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "expected.h"
#include "job.h"
#include "media_probe.h"
#include "stop_token.h"

// DNxHR and ProRes code every frame on its own, so a long clip's picture can be encoded as pieces
// side by side and the pieces joined, without encoding again, into the very file one encoder
// would have written. A piece is decoded from one of the input's keyframes and holds an exact count
// of frames.

// The packets of a picture stream, as they are stored, read from all of it.
struct PictureScan {
  qint64 time_base_num = 0;
  qint64 time_base_den = 0;
  std::vector<qint64> pts;     // in decoding order
  std::vector<bool> keyframe;  // beside each pts

  // Every frame follows the one before it by the same step: the frames' times are those of a
  // count, so pieces laid end to end keep them.
  bool evenly_spaced() const;
  // A picture decoded after a keyframe but shown before it (an open group of pictures), which may
  // lean on the pictures before that keyframe.
  bool has_leading_pictures() const;
};

// One piece: frames [first_frame, first_frame + frames) in showing order.
struct PicturePiece {
  qint64 first_frame = 0;
  qint64 frames = 0;
  // Where the decoder starts, in seconds from the input's start as "-ss" takes it: the piece's
  // own keyframe, the one before where leading pictures need their references, or the one before
  // the piece where it starts between keyframes. Empty for the input's start.
  QString seek;
  // The frames decoded before the piece's first, in seconds, dropped; empty when there are none.
  QString lead_in;
};

// ffprobe's command that lists the packets of the picture at `stream_position` among the video
// streams ("v:N"), and the answer read into a scan; none when the answer is not that.
QStringList picture_scan_command(const QString& input_path, int stream_position);
std::optional<PictureScan> parse_picture_scan(const QByteArray& csv);

// The scan cut into at most `count` pieces of about the same length, none shorter than
// `shortest_frames`, at keyframes or, where none is near, between them; `start_seconds` is the
// input's start, from which "-ss" counts.
std::vector<PicturePiece> cut_into_pieces(const PictureScan& scan, double start_seconds, int count,
                                          qint64 shortest_frames);

// The shortest clip that gains from pieces on `cores` cores. Scanning the input, starting the
// pieces and writing the rest cost about a tenth of a second of 1080p whatever the length; on
// eight cores a single encoder leaves half of them idle and 5 s gain 11%, 6 s 24%; on four, 8 s
// gain 17%, 5 s and 6 s nothing; on two a single encoder keeps nearly all busy, and 10 s gain
// nothing, 20 s about 6%.
double shortest_seconds_in_pieces(int cores);
// No piece is shorter than this; each costs a start of the encoder and a seek.
constexpr double SHORTEST_PIECE_SECONDS = 2;

// Whether `job` encodes its picture into a MOV frame by frame, each frame alone, and writes
// nothing else: any number of encoders, or of threads in one, write the same frames.
bool encodes_frames_alone(const Job& job);
// Whether pieces of `job` joined are the output one encoder writes, and gain on `cores` cores: a
// picture encoded frame by frame, at an even pace, through filters that look at each frame
// alone, long enough.
bool may_encode_in_pieces(const Job& job, const MediaInfo& media, int cores);

// The encoder's command for one piece, without its progress file, to be followed by the piece's
// path: the picture alone, as the job encodes it, decoded and encoded by `threads` threads each,
// into a file of `format` (a MOV, or the encoder's frames alone).
QStringList piece_command(const Job& job, const MediaInfo& media, const PicturePiece& piece, int threads,
                          const QString& format = QStringLiteral("mov"));
// A further output for the command of the piece that starts the clip: its first frame alone, in a
// MOV as the job encodes it, encoded by `threads` threads; to be followed by its path.
QStringList first_frame_output(const Job& job, const MediaInfo& media, int threads);
// The command that joins the pieces into the job's output, the sound encoded from the input as a
// single run does, the tags and timecode taken from it; to be followed by the output's options
// and path as the job's command is. It reads the pieces' `piece_list` on its standard input. Given
// the first frame's MOV alone, it writes the rest of pieces written into the output.
QStringList joining_command(const Job& job, const MediaInfo& media);
// The list the concat demuxer reads, of paths it reads as they are; none when a path holds a line
// break, which it cannot read.
std::optional<QByteArray> piece_list(const QStringList& piece_paths);
