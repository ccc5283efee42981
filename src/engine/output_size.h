// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "encoder_command.h"
#include "media_probe.h"

// What the MOV that `command` makes of `media` takes on disk: the encoder gives every frame of
// a profile the same size, set by its count of 16x16 blocks; copied video keeps its bit rate; PCM
// takes two or three bytes per sample and channel; an MP4 for the web takes its quality's typical
// bits per pixel and its sound tracks' bit rates. No value when the frame size, the frame rate,
// the bit rate of copied video or the duration is unknown.
std::optional<qint64> estimate_output_bytes(const EncoderCommand& command, const MediaInfo& media);

// The size of each frame the picture encoder of `command` writes, where every frame is of one size.
std::optional<qint64> bytes_of_every_frame(const EncoderCommand& command);

// The space left for an ordinary user in the file system that holds `folder`.
std::optional<qint64> free_bytes(const QString& folder);

// Room that an encoder under way in this program still needs, so that jobs side by side never
// each count the same free space. Held until the object goes.
class SpaceReservation {
 public:
  // Reserves `bytes` in the file system of `folder` when its free space, less what the other
  // reservations there still have to write, holds them; else gives no reservation and that room
  // in `available`. Without a way to tell the free space, the reservation is given.
  static std::unique_ptr<SpaceReservation> take(const QString& folder, qint64 bytes, qint64* available);
  ~SpaceReservation();
  SpaceReservation(const SpaceReservation&) = delete;
  SpaceReservation& operator=(const SpaceReservation&) = delete;

  // The file whose growth uses the reservation up. `set_aside`, which takes the room for the file
  // at once, runs where no other job counts the free space meanwhile; its answer is returned.
  bool fill_with(const QString& file, const std::function<bool()>& set_aside);

  struct Entry;

 private:
  explicit SpaceReservation(Entry* entry) : entry_(entry) {}
  Entry* entry_;
};

// "370 MB", "1.2 GB".
QString format_size(qint64 bytes);
// Two sizes set side by side ("needs 5.243 MB, 5.197 MB free"), with as many digits as it takes
// for sizes that differ to read differently.
std::pair<QString, QString> sizes_told_apart(qint64 first, qint64 second);
// An estimate as a person reads it: "about 370 MB", or "under 1 MB" where rounding would say 0.
QString approximate_size(qint64 bytes);
