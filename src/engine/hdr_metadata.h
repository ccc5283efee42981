// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "expected.h"
#include "stop_token.h"

// What an HDR10 picture tells a screen about the display it was graded on and how bright it
// gets, in the words x265 takes. Without them a phone or a TV guesses, and tone-maps wrongly.
struct Hdr10Metadata {
  QString master_display;  // "G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1)"
  QString max_cll;         // "1000,400"; empty when the picture does not say
};

// ffprobe reading the side data of the first frame of stream `stream_index` (counted among all
// streams): HDR10 carries its metadata in the pictures, where no container field holds it.
QStringList hdr10_metadata_command(const QString& file_path, int stream_index);
// Reads that ffprobe's JSON; none without a mastering display.
std::optional<Hdr10Metadata> parse_hdr10_metadata(const QByteArray& json);
// Runs the look; none when the picture carries no mastering display or cannot be read. Fails only
// when stopped.
Expected<std::optional<Hdr10Metadata>> read_hdr10_metadata(const QString& file_path, int stream_index,
                                                           const StopToken* stop);
