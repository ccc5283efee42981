// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "job.h"
#include "media_probe.h"

// What a queue or a plan listing shows of an input before it is converted: what the probe
// found, and what its job will write.
struct InputPreview {
  QString found;   // "1920x1080 · 25 fps · 0:10"
  QString output;  // "DNxHR SQ · about 370 MB", or why there will be none
};

// The proxy the job writes, its picture's size and its own: "proxy 960x540, about 3 MB".
QString proxy_text(const Job& job);
InputPreview preview_job(const Job& job, const MediaInfo& media);
