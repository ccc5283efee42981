// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "media_probe.h"

// How the frames of a picture are made to stand on a timeline: fields made frames, film given
// its frames back, missing frames filled, frames at uneven times put on a steady rate.
struct PictureTiming {
  QStringList filters;  // empty when the frames pass as they are
  std::optional<double> frame_rate;
  QString note;
};

PictureTiming picture_timing(const VideoStream& video);

// The stream's frame rate, its average where known.
std::optional<double> input_rate(const VideoStream& video);
