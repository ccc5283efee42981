// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "encoder_command.h"

// The encoder's command that makes an input with a picture an MP4 that browsers and phones play
// while it downloads: H.264 High of 8 bits and 4:2:0 tagged BT.709 (H.265 Main 10 with its HDR
// tags for HLG or PQ input), AAC-LC at 48 kHz, upright, at a steady rate, every sound track kept,
// the index in front. A rewrap copies every stream, a sound-only plan the picture. It runs
// nothing.
EncoderCommand web_command(const MediaInfo& media, const EncodeSettings& settings, const QString& input_path);
