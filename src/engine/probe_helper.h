// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "expected.h"
#include "stop_token.h"

// What the probe helper answered for one file: what ffprobe prints for the entries the program
// asks for, or ffprobe's words for why it could not read the file.
struct HelperAnswer {
  QByteArray text;
  QString error;
};

// Asks a probe helper about a file. The helpers are long-lived processes, one for each probe
// under way, started when every one is busy and kept for the next file. Returns nothing when no
// helper can be started or the one asked died on this file: ffprobe is then to be asked instead.
// The helper's program is VIDEO_CONVERTER_PROBE_PATH when that is set (empty: none), else none
// when FFPROBE_PATH is set, else the one installed beside the program (../libexec/video-converter/),
// else the one this build made. A paused `stop` holds the helper still, and starts no new file.
// Fails only when stopped; the helper under way is killed then.
Expected<std::optional<HelperAnswer>> ask_probe_helper(const QString& path, const StopToken* stop);

// The same for the listing of every packet of the file's video stream at `stream_position`, as
// `picture_scan_command` lists them; however long reading the whole file takes.
Expected<std::optional<HelperAnswer>> ask_probe_helper_for_pictures(const QString& path, int stream_position,
                                                                    const StopToken* stop);

// Starts a probe helper that waits for the first file, so that its start overlaps whatever comes
// before the first question. Nothing where there is no helper, or one waits already.
void start_probe_helper_ahead();
