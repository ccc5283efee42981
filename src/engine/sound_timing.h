// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "media_probe.h"

// Sound keeps its place on the picture's clock. Left alone, ffmpeg writes decoded samples one
// after another: a gap in the sound (packets lost by a recorder under load, a damaged download)
// closes up, and everything after it plays early; a track that starts late starts on time.

// The sound filter that keeps a track on the clock: gaps become silence and a late start stays
// late. An encoded picture starts at the output's zero, so its sound is counted from the first
// picture (`picture_encoded`); a copied picture keeps its own times.
QString sound_timing_filter(const MediaInfo& media, bool picture_encoded);

// Where the picture is encoded, the filter that puts its first frame at zero, or none when it
// is there already. Without it the encoder repeats the first frame until the picture begins.
QStringList picture_start_filters(const MediaInfo& media);

// Where the picture is encoded, "0.3 s of sound before the first picture left out"; nothing when
// there is hardly any, or the picture is copied with its own times.
QStringList sound_left_out_notes(const MediaInfo& media, bool picture_encoded);

// "1 gap in the sound (0.34 s) filled with silence", read from the encoder's log, or nothing when
// hardly any was filled. A late start is filled too, but is no gap.
QString filled_gaps_note(const QString& encoder_log, int output_sample_rate);
