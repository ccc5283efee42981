// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <vector>

// How a video stream's frames are spaced in time, read from its packets' timestamps: the rate a
// stream states says little about a clip whose last frame lasts half a second, or a camera that
// dropped three frames of a slow-motion take.
struct FrameTiming {
  enum class Kind {
    Unknown,    // too few frames, or no stated rate, to tell
    Constant,   // every slot of the stated rate holds a frame
    Gaps,       // frames on the stated rate's grid, a few slots empty
    Irregular,  // frames come when they come (screen recordings, phones in low light)
  };
  Kind kind = Kind::Unknown;
  int missing_frames = 0;  // empty slots among those looked at (Gaps)
  // The lowest timeline rate that keeps nearly every distinct frame (Irregular).
  QString steady_rate;
};

// `times` are the presentation times in seconds of the frames looked at, in any order;
// `stated_rate` is the rate the stream states.
FrameTiming frame_timing_of(std::vector<double> times, std::optional<double> stated_rate);

