// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "media_probe.h"

// What the files are made for. The free edition of the editor on Linux reads DNxHR, DNxHD and
// ProRes pictures; Studio also reads H.264 and H.265. Neither reads AAC, Opus, Vorbis or FLAC
// sound. Web is the way back: an edit's render made an MP4 that browsers and phones play.
enum class Target { Free, Studio, Web };

// The words of the command line, "free", "studio" and "web", in the order a menu offers them.
QStringList target_options();
std::optional<Target> target_from_option(const QString& option);
QString target_option(Target target);
// As a person knows it: "DaVinci Resolve", "DaVinci Resolve Studio", "Web and phones (MP4)".
QString target_name(Target target);

// What a run does with an input for the target, and why, in the editor's words.
struct Plan {
  enum class Kind {
    AsItIs,     // everything in it is read: nothing is written
    SoundOnly,  // the video is read and copied bit for bit; the sound becomes PCM in a MOV
    Converted,  // the video becomes DNxHR (or ProRes 4444), the sound PCM
    SoundFile,  // sound without a picture that the target cannot read becomes a WAV
    Rewrapped,  // every stream is read and copied as it is into a container the target opens
  } kind = Kind::Converted;
  // "H.264 video, AAC audio: the free edition reads neither; both converted".
  QString reason;
};

// Decided from the probe alone, and the input's name where the probe cannot tell a MOV from an
// MP4. An input with neither picture nor sound gets no plan: the run says it holds no video.
std::optional<Plan> plan_for(const MediaInfo& media, Target target, const QString& input_path);

// What a queue row says of an input that needs nothing: "ready: imports as it is", or for the
// web "ready: plays as it is".
QString ready_text(Target target);

// Why an input got no plan: "neither picture nor sound", or sound alone for the web.
QString why_no_plan(const MediaInfo& media);

// The plan's few words for a queue row or a listing: "as it is", "sound only", "convert",
// "to WAV", "rewrap".
QString plan_label(Plan::Kind kind);
