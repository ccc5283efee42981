// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_command.h"

#include <tuple>

#include "picture_timing.h"
#include "sound_timing.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the argument list for an encoder run that makes an MP4, together with the size, rates and
// notes that describe the result. web_command lays down the input, the stream maps and the
// metadata option, then the picture options, the sound options and last the tags and container
// flags. The helpers append to the one EncoderCommand handed to them, so the order of the calls is
// the order of the arguments. The plan decides the branches: Rewrapped copies picture and sound,
// SoundOnly copies the picture alone, and any other plan encodes the picture too.
constexpr int SURROUND_CHANNELS = 6;
constexpr qint64 STEREO_BIT_RATE = 256000;
constexpr qint64 SURROUND_BIT_RATE = 384000;
constexpr int WEB_SAMPLE_RATE = 48000;

// x264 and 4:2:0 want even sides.
QString even_sides() { return QStringLiteral("scale=trunc(iw/2)*2:trunc(ih/2)*2"); }

// The picture, every sound track and the subtitles in text, and nothing else: a cover picture,
// pictures of text or data tracks would stop some players.
QStringList stream_maps(const MediaInfo& media) {
  // The number in "0:v:N" counts among the video streams only, not among all streams of the input.
  QStringList maps{u"-map"_s, QStringLiteral("0:v:%1").arg(media.picture_position())};
  // A map that matches no stream makes ffmpeg fail, so a silent input gets none.
  if (!media.audio.empty()) maps << u"-map"_s << u"0:a"_s;
  const QList<int> subtitles = carried_subtitles(media, Target::Web);
  for (const int position : subtitles) maps << u"-map"_s << QStringLiteral("0:s:%1").arg(position);
  // Set whatever the plan, so text subtitles are converted even when picture and sound are copied.
  if (!subtitles.isEmpty()) maps << u"-c:s"_s << u"mov_text"_s;
  return maps;
}

// HDR stays HDR: H.265 Main 10 with the input's colour tags, marked "hvc1" as browsers and
// phones look for it.
void encode_hdr(EncoderCommand& command, const MediaInfo& media, const config::WebQualityRow& quality) {
  const VideoStream& video = *media.picture();
  // The rounding comes last, so that it acts on the size the earlier filters leave.
  const QStringList filters = picture_start_filters(media) + QStringList{even_sides()};
  command.arguments << u"-vf"_s << filters.join(QLatin1Char(',')) << u"-c:v"_s << u"libx265"_s << u"-preset"_s
                    << quality.h265_preset << u"-crf"_s << QString::number(quality.h265_crf)
                    << u"-profile:v"_s << u"main10"_s << u"-pix_fmt"_s << u"yuv420p10le"_s << u"-tag:v"_s
                    << u"hvc1"_s << colour_options(video);
  // Without these values the picture is still encoded as Main 10 with its colour tags, only
  // without x265's HDR10 parameters.
  if (video.hdr10) {
    QString parameters = u"hdr10=1:master-display="_s + video.hdr10->master_display;
    if (!video.hdr10->max_cll.isEmpty()) parameters += u":max-cll="_s + video.hdr10->max_cll;
    command.arguments << u"-x265-params"_s << parameters;
  }
}

void encode_h264(EncoderCommand& command, const MediaInfo& media, const config::WebQualityRow& quality) {
  const VideoStream& video = *media.picture();
  const PictureTiming timing = picture_timing(video);
  // Replaces the input's rate that web_command stored before the call, since the timing filters
  // may change it.
  command.frame_rate = timing.frame_rate;
  if (!timing.note.isEmpty()) command.notes << timing.note;
  // Players take untagged pictures for BT.709, so the colours are made BT.709 and say so.
  const QStringList filters = picture_start_filters(media) + timing.filters +
                              QStringList{even_sides() + QStringLiteral(":out_color_matrix=bt709:out_range=tv")};
  command.arguments << u"-vf"_s << filters.join(QLatin1Char(',')) << u"-c:v"_s << u"libx264"_s << u"-preset"_s
                    << quality.h264_preset << u"-crf"_s << QString::number(quality.h264_crf)
                    << u"-profile:v"_s << u"high"_s << u"-pix_fmt"_s << u"yuv420p"_s << u"-color_primaries"_s
                    << u"bt709"_s << u"-color_trc"_s << u"bt709"_s << u"-colorspace"_s << u"bt709"_s;
  // "yuva420p" meets the first test and "rgba64le" the second; yuv420p has no alpha plane to carry
  // either.
  if (video.pix_fmt.startsWith(QLatin1String("yuva")) || video.pix_fmt.contains(QLatin1String("rgba"))) {
    command.notes << QStringLiteral("transparency dropped: MP4 video has none");
  }
}

// AAC-LC at 48 kHz; 5.1 stays 5.1, everything else is stereo. The first track plays unless
// another is chosen.
void encode_sound(EncoderCommand& command, const MediaInfo& media, bool picture_encoded) {
  const std::vector<AudioStream>& tracks = media.audio;
  // Neither the rate nor the filter names a track, so both apply to every one.
  command.arguments << u"-c:a"_s << u"aac"_s << u"-ar"_s << QString::number(WEB_SAMPLE_RATE) << u"-af"_s
                    << sound_timing_filter(media, picture_encoded);
  for (qsizetype index = 0; index < qsizetype(tracks.size()); ++index) {
    // Eight channels are mixed down to 6 at 384000 bit/s; five or fewer, mono included, become 2
    // at 256000.
    const bool surround = tracks[size_t(index)].channels >= SURROUND_CHANNELS;
    const qint64 bit_rate = surround ? SURROUND_BIT_RATE : STEREO_BIT_RATE;
    // The index counts output tracks, which matches media.audio because "0:a" maps them all in
    // input order.
    command.arguments << QStringLiteral("-ac:a:%1").arg(index)
                      << QString::number(surround ? SURROUND_CHANNELS : 2)
                      << QStringLiteral("-b:a:%1").arg(index) << QString::number(bit_rate)
                      << QStringLiteral("-disposition:a:%1").arg(index)
                      << (index == 0 ? u"default"_s : u"0"_s);
    command.audio_bit_rates << bit_rate;
  }
  command.sound_sample_rate = WEB_SAMPLE_RATE;
}

}  // namespace

EncoderCommand web_command(const MediaInfo& media, const EncodeSettings& settings,
                           const QString& input_path) {
  // The input must have a picture; this is dereferenced unchecked, as in the helpers.
  const VideoStream& video = *media.picture();
  EncoderCommand command;
  command.arguments =
      encoder_start(input_path) + stream_maps(media) + QStringList{u"-map_metadata"_s, u"0"_s};
  command.notes << left_out_notes(media, settings.target);
  // Speaks of the picture only: under SoundOnly it is true while the sound is still encoded.
  const bool copied = settings.plan == Plan::Kind::Rewrapped || settings.plan == Plan::Kind::SoundOnly;
  // The size as shown, so a copied 1921x1081 is reported as it is and an encoded one as 1920x1080.
  const int width = video.shown_width();
  const int height = video.shown_height();
  // Encoded pictures lose an odd line or column.
  std::tie(command.width, command.height) = copied ? std::pair{width, height} : std::pair{width / 2 * 2, height / 2 * 2};
  command.frame_rate = input_rate(video);
  if (copied) {
    command.arguments << u"-c:v"_s << u"copy"_s;
  } else {
    // The quality level matters only here; a copied picture leaves bits_per_pixel as it was.
    const config::WebQualityRow& quality = config::web_quality(settings.quality_level);
    command.bits_per_pixel = quality.bits_per_pixel;
    if (video.is_hdr()) {
      encode_hdr(command, media, quality);
    } else {
      encode_h264(command, media, quality);
    }
  }
  // Tested before the empty case, so a silent rewrap also comes through here and simply adds no
  // bit rates.
  if (settings.plan == Plan::Kind::Rewrapped) {
    command.arguments << u"-c:a"_s << u"copy"_s;
    for (const AudioStream& track : media.audio) command.audio_bit_rates << track.bit_rate;
  } else if (media.audio.empty()) {
    command.arguments << u"-an"_s;
  } else {
    encode_sound(command, media, !copied);
  }
  command.notes << sound_left_out_notes(media, !copied);
  // The phone's own tags (make, model, place) are written only with use_metadata_tags.
  command.arguments << track_tag_options(video, media.audio) << u"-movflags"_s << u"+faststart+use_metadata_tags"_s;
  return command;
}
