// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_timing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "media_probe.h"

using namespace Qt::StringLiterals;

namespace {

// Timeline rates that irregular frames are brought to, lowest first; the NTSC rate beside its
// whole-number one, so that frames timed on either grid keep theirs.
const std::vector<std::vector<QString>> STANDARD_RATES = {
    {u"24000/1001"_s, u"24"_s}, {u"25"_s}, {u"30000/1001"_s, u"30"_s}, {u"48"_s}, {u"50"_s},
    {u"60000/1001"_s, u"60"_s}};

// Containers round times to their time base (a millisecond in Matroska), so a frame is on the
// grid when it lies within a quarter of a frame of its slot.
constexpr double GRID_TOLERANCE = 0.25;
// More empty slots than this and the frames no longer sit on a grid with a few gaps.
constexpr double MOST_MISSING_SHARE = 0.1;
constexpr double KEPT_SHARE = 0.98;
constexpr size_t FEWEST_FRAMES = 3;

}  // namespace

namespace {

// How many of the frames keep a slot of their own at `rate`: of frames that round to the same
// slot, ffmpeg's fps filter keeps the last.
size_t frames_kept_at(const std::vector<double>& times, const QString& rate) {
  const double frames_per_second = *parse_rate(rate);
  std::set<long long> filled_slots;
  for (double time : times) filled_slots.insert(std::llround((time - times.front()) * frames_per_second));
  return filled_slots.size();
}

// The lowest timeline rate at which the frames at `times` (sorted) keep at least 98 % of
// themselves, at most 60 fps, as ffmpeg's fps filter places them. Of two neighbours that keep as
// many (29.97 and 30), the one nearer the stated rate.
QString steady_rate_for(const std::vector<double>& times, std::optional<double> stated_rate) {
  const auto distance_to_stated = [stated_rate](const QString& rate) {
    return stated_rate ? std::abs(*parse_rate(rate) - *stated_rate) : 0.0;
  };
  for (const std::vector<QString>& neighbours : STANDARD_RATES) {
    QString best;
    size_t best_kept = 0;
    for (const QString& rate : neighbours) {
      const size_t kept = frames_kept_at(times, rate);
      if (kept > best_kept || (kept == best_kept && distance_to_stated(rate) < distance_to_stated(best))) {
        std::tie(best, best_kept) = std::pair{rate, kept};
      }
    }
    if (static_cast<double>(best_kept) >= KEPT_SHARE * static_cast<double>(times.size())) return best;
  }
  return STANDARD_RATES.back().back();
}

}  // namespace

FrameTiming frame_timing_of(std::vector<double> times, std::optional<double> stated_rate) {
  FrameTiming timing;
  if (times.size() < FEWEST_FRAMES) return timing;
  std::sort(times.begin(), times.end());
  if (stated_rate) {
    const double interval = 1.0 / *stated_rate;
    long long previous_slot = -1;
    bool on_grid = true;
    for (double time : times) {
      const double position = (time - times.front()) / interval;
      const long long slot = std::llround(position);
      if (std::abs(position - static_cast<double>(slot)) > GRID_TOLERANCE || slot <= previous_slot) {
        on_grid = false;
        break;
      }
      previous_slot = slot;
    }
    const long long missing = previous_slot + 1 - static_cast<long long>(times.size());
    if (on_grid && static_cast<double>(missing) <= MOST_MISSING_SHARE * static_cast<double>(previous_slot + 1)) {
      timing.kind = missing == 0 ? FrameTiming::Kind::Constant : FrameTiming::Kind::Gaps;
      timing.missing_frames = static_cast<int>(missing);
      return timing;
    }
  }
  timing.kind = FrameTiming::Kind::Irregular;
  timing.steady_rate = steady_rate_for(times, stated_rate);
  return timing;
}
