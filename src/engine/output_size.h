// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "encoder_command.h"
#include "media_probe.h"

// What the MOV that `command` makes of `media` takes on disk: the encoder gives every frame of
// a profile the same size, set by its count of 16x16 blocks; copied video keeps its bit rate; PCM
// takes two or three bytes per sample and channel. No value when the frame size, the frame rate,
// the bit rate of copied video or the duration is unknown.
std::optional<qint64> estimate_output_bytes(const EncoderCommand& command, const MediaInfo& media);

// The space left for an ordinary user in the file system that holds `folder`.
std::optional<qint64> free_bytes(const QString& folder);

// "370 MB", "1.2 GB".
QString format_size(qint64 bytes);
