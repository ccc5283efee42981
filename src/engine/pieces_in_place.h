// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include "expected.h"

// A long clip's pieces write their frames, all of one size, straight into the output, frame N at
// `PICTURE_OFFSET` + N times their size: the copy of every frame that joining pieces takes is
// never made. Everything else of the output comes from an encoder run over the first frame alone
// (the rest), whose index is made that of the whole output.

// After the file type box a MOV starts with (20 bytes), and the header of the box of the frames
// (16 bytes, wide enough for any size).
constexpr qint64 PICTURE_OFFSET = 36;

// Writes around the `frames` frames of `frame_bytes` each at `PICTURE_OFFSET` in `output` the
// rest of the output from `rest`, its first frame left out, and its index made that of every
// frame. False, with nothing written, where `rest` is not a MOV of one frame of that size whose
// index this program can carry over.
Expected<bool> put_around_picture(const QString& output, const QString& rest, qint64 frames,
                                  qint64 frame_bytes);
