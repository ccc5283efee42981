// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

#include "media_probe.h"
#include "plan.h"

// What a queue shows of an input before it is converted: what the probe found, its plan for the
// target, and what the output will be at the chosen quality.
struct InputPreview {
  QString found;                // "1920x1080 · 25 fps · 0:10"
  QString output;               // "DNxHR SQ · about 370 MB", or why there will be none
  std::optional<qint64> bytes;  // the output's estimated size, when it can be told; 0 when none is written
  std::optional<Plan> plan;     // none when there is nothing to convert
  // How the output will differ from the input: "deinterlaced to 50p", "1 subtitle track not carried".
  QStringList notes{};

  // The plan's reason followed by the notes, for a listing or a tooltip.
  QString reason_and_notes() const;
};

InputPreview preview_input(const MediaInfo& media, const QString& quality_level, Target target,
                           const QString& input_path);
