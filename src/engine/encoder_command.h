// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "config.h"
#include "media_probe.h"
#include "plan.h"

// How much smaller a proxy's picture is than the file it stands for, on each side.
enum class ProxySize { None, Half, Quarter };

struct EncodeSettings {
  // SoundOnly copies the picture, SoundFile writes the sound alone, Rewrapped copies every
  // stream; AsItIs is never encoded.
  Plan::Kind plan = Plan::Kind::Converted;
  Target target = Target::Free;
  QString quality_level = config::DEFAULT_QUALITY_LEVEL;
  QString video_codec = config::DEFAULT_VIDEO_CODEC;
  QString audio_codec = config::DEFAULT_AUDIO_CODEC;
  QString output_suffix = config::OUTPUT_SUFFIX;
  QString output_prefix = config::OUTPUT_PREFIX;
  QString output_ext = config::DEFAULT_CONTAINER;
  // A proxy is written beside the output, by the same run.
  ProxySize proxy = ProxySize::None;
};

struct EncoderCommand {
  // The program first; the progress file and the output are the run's to add, once they exist
  // (with_progress_file).
  QStringList arguments;
  // The options of each further output of the same run (one WAV for each further sound track),
  // each to be followed by its own path.
  QList<QStringList> further_outputs;
  QString profile;  // the DNxHR profile or a ProRes one; empty when the video is copied
  // What the frames pass through before they are encoded; a proxy's frames pass through the same.
  QStringList picture_filters;
  // The part of `arguments` that encodes the picture (its filters, codec, pixel format and colour
  // tags), which pieces of the picture are encoded with; empty when the picture is copied.
  QStringList picture_options;
  double bits_per_pixel = 0;      // for the web: what the chosen quality typically spends on a pixel
  QList<qint64> audio_bit_rates;  // for the web: bits per second of each sound track written
  int width = 0;          // of the pictures written, as they are shown
  int height = 0;
  std::optional<double> frame_rate;  // frames per second of the output, when known
  int sound_sample_rate = 0;         // of the sound written; 0 without sound
  // How the output differs from the input, in a person's words: "deinterlaced to 50p".
  QStringList notes;
};

inline const QString PRORES_4444_PROFILE = QStringLiteral("prores_4444");
inline const QString PRORES_PROXY_PROFILE = QStringLiteral("prores_proxy");

// The settings of a run with `plan` for `target` at `quality_level`: the output's suffix and
// container follow the plan and the target.
EncodeSettings encode_settings(Plan::Kind plan, Target target, const QString& quality_level);

// The encoder's command for an input with a picture stream (media.picture() is set), built
// from what the probe found, the plan, the target and the chosen quality alone; it runs nothing.
EncoderCommand encoder_command(const MediaInfo& media, const EncodeSettings& settings,
                               const QString& input_path);

// The options of the proxy that the run of `output` writes too, to be followed by the proxy's
// path: the same frames at the same rate and the same sound as PCM, from the same decode, the
// picture smaller as `settings` asks (never narrower than the encoder takes), in DNxHR LB, or
// ProRes where 10 bits (422 Proxy) or transparency (4444) must stay. None when `settings` asks
// for no proxy, or the output is a WAV or an MP4 for the web, which the editor takes as it is.
std::optional<EncoderCommand> proxy_command(const MediaInfo& media, const EncodeSettings& settings,
                                            const EncoderCommand& output);

// The command that makes each sound track a Broadcast WAV of its own, dated `recorded` (as it
// is given, UTC from a run) in its bext chunk, its samples as deep as the track's: the first
// track is the first output, the others further outputs in their order.
EncoderCommand sound_file_command(const MediaInfo& media, const EncodeSettings& settings,
                                  const QString& input_path, const QDateTime& recorded);

// Whether the run writes each sound track as a WAV of its own: a sound-file plan for an input
// that has sound.
bool writes_sound_files(const MediaInfo& media, const EncodeSettings& settings);

// The command a run gives the encoder: the WAVs' where it writes sound files, else the encoder's.
EncoderCommand run_command(const MediaInfo& media, const EncodeSettings& settings, const QString& input_path,
                           const QDateTime& recorded);

// The encoder's program, its options and the input: the start of every encoder command.
QStringList encoder_start(const QString& input_path);
// `arguments` with the encoder reporting its progress into `progress_path`.
QStringList with_progress_file(QStringList arguments, const QString& progress_path);
// `arguments` with the decoder and the encoder each taking `threads` threads: before the input,
// and at the end, before the output's options and path that follow.
QStringList with_threads(QStringList arguments, int threads);

// The colour tags the picture carries, or BT.601's for standard definition that says nothing,
// written out so that the output keeps them.
QStringList colour_options(const VideoStream& video);
// Each track's language and title, in the forms the MOV and MP4 muxers keep.
QStringList track_tag_options(const VideoStream& video, const std::vector<AudioStream>& tracks);
// What the output does not carry, said: video streams other than the chosen picture, cover
// pictures, and subtitles (an MP4 for the web carries those in text).
QStringList left_out_notes(const MediaInfo& media, Target target);
// The subtitle tracks an MP4 for the web carries: those in text, by their position among the
// input's subtitle tracks.
QList<int> carried_subtitles(const MediaInfo& media, Target target);

// The PCM codec that keeps a track's samples: float for float, 24 bits for deeper sound, else
// `default_codec`.
QString pcm_codec_for(const AudioStream& track, const QString& default_codec);
