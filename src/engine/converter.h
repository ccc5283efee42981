// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "config.h"
#include "encoder_command.h"
#include "job.h"
#include "media_probe.h"
#include "tool_runner.h"
#include "working_files.h"

struct ConvertedFile {
  QString path;
  // Empty, or what a person should know about a file that converted: that the output is
  // clearly shorter than the input said it was.
  QString shortfall{};
  // How the output differs from the input on purpose ("deinterlaced to 50p", "video copied").
  QStringList notes{};
  std::optional<Plan> plan{};   // none where the run had no plan to follow
  QStringList further_paths{};  // the WAVs of the further sound tracks, in their order
  QString proxy_path{};         // the proxy written beside it, when one was asked for
  bool earlier = false;         // an earlier run made `path` of the same input: nothing was written now
};

// The conversion of a probed input, as a run does it: returns the output, or the failure with
// its reason (a stop fails as stopped). ffmpeg writes to an unfinished file of this
// run's own, which gets the output's name only once ffmpeg has succeeded and the file is on
// disk; a failed or stopped run removes it. `job` is named. `side_by_side` runs, this one among
// them, share the cores.
Expected<ConvertedFile> encode_video(const Job& job, const MediaInfo& media, const WorkingFiles& files,
                                     const StopToken* stop, int side_by_side = 1);

// The last `count` lines of an encoder log that are not blank, trimmed. ffmpeg ends its status
// updates with "\r", so those count as line breaks too. Fails when it cannot be read.
Expected<QStringList> encoder_log_tail(const QString& path, int count = 10);
