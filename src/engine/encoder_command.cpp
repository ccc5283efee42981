// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder_command.h"

#include <cmath>

#include "probes.h"

namespace {

const QString DEEP_PCM_CODEC = QStringLiteral("pcm_s24le");
const QString HIGH_BIT_DEPTH_PROFILE = QStringLiteral("dnxhr_hqx");

// The editor reads these as they are, so converting them again would only lose quality.
bool is_editing_codec(const QString& codec_name) {
  return codec_name == QLatin1String("dnxhd") || codec_name == QLatin1String("prores");
}

// Timeline rates that a variable-rate input is brought to.
const QString STANDARD_RATES[] = {"24000/1001", "24", "25",         "30000/1001", "30",
                                  "48",         "50", "60000/1001", "60"};

QString nearest_standard_rate(double rate) {
  QString nearest;
  double nearest_distance = INFINITY;
  for (const QString& standard : STANDARD_RATES) {
    const double distance = std::abs(*parse_rate(standard) - rate);
    if (distance < nearest_distance) {
      nearest = standard;
      nearest_distance = distance;
    }
  }
  return nearest;
}

// Nominal and average rates more than 1 % apart: frames come when they come.
bool is_variable_rate(const VideoStream& video) {
  constexpr double TOLERATED_SHARE = 0.01;
  const std::optional<double> nominal = parse_rate(video.nominal_rate);
  const std::optional<double> average = parse_rate(video.average_rate);
  return nominal && average && std::abs(*nominal - *average) > *average * TOLERATED_SHARE;
}

std::optional<double> input_rate(const VideoStream& video) {
  const std::optional<double> average = parse_rate(video.average_rate);
  return average ? average : parse_rate(video.nominal_rate);
}

struct PictureTiming {
  QString filter;  // empty when the frames pass as they are
  std::optional<double> frame_rate;
  QString note;
};

// DNxHR cannot carry fields, so interlaced frames become one frame per field; a variable rate
// fits no timeline, so it becomes the nearest standard one.
PictureTiming picture_timing(const VideoStream& video) {
  const std::optional<double> rate = input_rate(video);
  if (video.is_interlaced()) {
    const std::optional<double> field_rate = rate ? std::optional<double>(*rate * 2) : std::nullopt;
    return {QStringLiteral("bwdif=mode=send_field"), field_rate,
            field_rate ? QStringLiteral("deinterlaced to %1p").arg(rate_text(*field_rate, 3))
                       : QStringLiteral("deinterlaced")};
  }
  if (is_variable_rate(video)) {
    const QString standard = nearest_standard_rate(*parse_rate(video.average_rate));
    const double standard_rate = *parse_rate(standard);
    return {"fps=" + standard, standard_rate,
            QStringLiteral("variable frame rate made constant %1 fps").arg(rate_text(standard_rate, 3))};
  }
  return {{}, rate, {}};
}

QString chosen_profile(const VideoStream& video, const QString& quality_level, QStringList* notes) {
  const QString resolution_class =
      video.shown_height() > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
  const QString profile = config::dnxhd_profile(quality_level, resolution_class);
  if (!video.is_high_bit_depth()) return profile;
  if (quality_level == QLatin1String("medium") || quality_level == QLatin1String("high")) {
    return HIGH_BIT_DEPTH_PROFILE;
  }
  if (config::dnxhd_pix_fmt(profile) == config::DEFAULT_VIDEO_PIX_FMT) {
    *notes << QStringLiteral("10-bit input made 8-bit at %1 quality").arg(quality_level);
  }
  return profile;
}

// Known colour tags are written out, so that the output carries them even where the encoder
// alone would not ("write_colr" makes the MOV keep a partly known set).
QStringList colour_options(const VideoStream& video) {
  QStringList options;
  const std::pair<const char*, QString> tags[] = {{"-color_primaries", video.color_primaries},
                                                  {"-color_trc", video.color_transfer},
                                                  {"-colorspace", video.color_space}};
  for (const auto& [option, value] : tags) {
    if (!value.isEmpty()) options << QLatin1String(option) << value;
  }
  return options;
}

// Left to itself ffmpeg takes the largest picture, a cover picture too, and one audio track;
// an input with more than one of either gets the video stream and every audio track named.
QStringList stream_maps(const MediaInfo& media) {
  if (media.video.size() <= 1 && media.audio.size() <= 1) return {};
  QStringList maps{"-map", QStringLiteral("0:v:%1").arg(media.picture_position())};
  if (!media.audio.empty())
    maps << "-map"
         << "0:a";
  return maps;
}

QStringList audio_options(const std::vector<AudioStream>& tracks, const QString& default_codec) {
  if (tracks.empty()) return {"-an"};
  QStringList codecs;
  for (const AudioStream& track : tracks) codecs << pcm_codec_for(track, default_codec);
  if (codecs.count(codecs.first()) == codecs.size()) return {"-c:a", codecs.first()};
  QStringList options;
  for (qsizetype index = 0; index < codecs.size(); ++index) {
    options << QStringLiteral("-c:a:%1").arg(index) << codecs[index];
  }
  return options;
}

// The MOV muxer knows only the bibliographic forms of these languages and drops the others.
QString mov_language(const QString& language) {
  static const std::pair<const char*, const char*> TERMINOLOGY_TO_BIBLIOGRAPHIC[] = {
      {"sqi", "alb"}, {"hye", "arm"}, {"eus", "baq"}, {"mya", "bur"}, {"zho", "chi"},
      {"cze", "ces"}, {"nld", "dut"}, {"fre", "fra"}, {"kat", "geo"}, {"deu", "ger"},
      {"ell", "gre"}, {"isl", "ice"}, {"mkd", "mac"}, {"msa", "may"}, {"fas", "per"},
      {"rum", "ron"}, {"slo", "slk"}, {"bod", "tib"}, {"cym", "wel"}};
  for (const auto& [unknown, known] : TERMINOLOGY_TO_BIBLIOGRAPHIC) {
    if (language == QLatin1String(unknown)) return QLatin1String(known);
  }
  return {};
}

QStringList language_options(const VideoStream& video, const std::vector<AudioStream>& tracks) {
  QStringList options;
  if (const QString language = mov_language(video.language); !language.isEmpty()) {
    options << "-metadata:s:v:0"
            << "language=" + language;
  }
  for (size_t index = 0; index < tracks.size(); ++index) {
    if (const QString language = mov_language(tracks[index].language); !language.isEmpty()) {
      options << QStringLiteral("-metadata:s:a:%1").arg(index) << "language=" + language;
    }
  }
  return options;
}

}  // namespace

QString pcm_codec_for(const AudioStream& track, const QString& default_codec) {
  constexpr int DEEPEST_SHALLOW_SOUND = 16;
  return track.bits_per_sample > DEEPEST_SHALLOW_SOUND ? DEEP_PCM_CODEC : default_codec;
}

EncoderCommand encoder_command(const MediaInfo& media, const EncodeSettings& settings,
                               const QString& input_path, const QString& progress_path) {
  const VideoStream& video = *media.picture();
  EncoderCommand command;
  // "-y" lets ffmpeg write into the empty file that this run has just created for it.
  command.arguments = QStringList{config::FFMPEG_PATH} + config::FFMPEG_GLOBAL_OPTIONS +
                      QStringList{"-y", "-progress", progress_path, "-i", path_argument(input_path)} +
                      stream_maps(media) + QStringList{"-map_metadata", "0"};
  QString movflags = QStringLiteral("use_metadata_tags");
  if (is_editing_codec(video.codec_name)) {
    command.arguments << "-c:v"
                      << "copy";
    command.frame_rate = input_rate(video);
    command.notes << QStringLiteral("video copied");
  } else {
    const PictureTiming timing = picture_timing(video);
    if (!timing.filter.isEmpty()) command.arguments << "-vf" << timing.filter;
    command.frame_rate = timing.frame_rate;
    if (!timing.note.isEmpty()) command.notes << timing.note;
    command.profile = chosen_profile(video, settings.quality_level, &command.notes);
    command.arguments << "-c:v" << settings.video_codec << "-profile:v" << command.profile << "-pix_fmt"
                      << config::dnxhd_pix_fmt(command.profile);
    const QStringList colour = colour_options(video);
    command.arguments << colour;
    if (!colour.isEmpty()) movflags += QStringLiteral("+write_colr");
  }
  command.arguments << audio_options(media.audio, settings.audio_codec)
                    << language_options(video, media.audio) << "-movflags" << movflags;
  return command;
}
