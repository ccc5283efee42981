// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>

// A MOV's index (its moov box) tells where every sample of every track lies and how long each
// lasts. A long clip's pieces write their picture's frames straight into the output, one after
// the other; an encoder run over the clip's first frame alone writes everything else, its sound,
// tags, timecode and the picture's description, into a file of its own. The index that file got
// is made the whole output's here: the picture's one frame becomes all of them, where the pieces
// put them, and its timecode lasts as long; every other sample keeps its bytes, moved.

// A box's header as the file holds it: its type, its own size and the whole box's.
struct BoxHeader {
  QByteArray type;
  qint64 header_bytes = 0;
  qint64 box_bytes = 0;
};

// The header at the start of `bytes` (at most 16 of them; fewer where the file ends sooner), of a
// box with `room` bytes left for it in its file or its box; none where it is no header or the box
// does not fit.
std::optional<BoxHeader> box_header(const QByteArray& bytes, qint64 room);

// A media (mdat) box's header of exactly `header_bytes` for `payload_bytes`: 8 bytes take what 32
// bits count, 16 any size, with a "wide" box ahead of a 32-bit header where that is enough. None
// where 8 bytes cannot count the payload.
std::optional<QByteArray> media_box_header(qint64 payload_bytes, qint64 header_bytes);

// What the index of an output whose picture holds one frame says of that frame.
struct OneFramePicture {
  qint64 offset = 0;  // where the frame lies in its file
  qint64 bytes = 0;
};

// None when `moov` is not the index of a MOV with exactly one picture track of one frame.
std::optional<OneFramePicture> one_frame_picture(const QByteArray& moov);

// Where the samples of the whole output lie: its `frames` frames of `frame_bytes` each, one after
// the other from `frames_offset`; every other sample where `moved` takes its offset in `moov`'s
// file.
struct PictureInPlace {
  qint64 frames = 0;
  qint64 frame_bytes = 0;
  qint64 frames_offset = 0;
  std::function<qint64(qint64)> moved;
};

// `moov`, the index of a MOV whose picture holds one frame, as the index of the output with
// `picture`; none where it holds anything this does not know how to carry over to the longer
// picture, or the frame is not of `picture.frame_bytes`.
std::optional<QByteArray> index_with_picture_in_place(const QByteArray& moov, const PictureInPlace& picture);
