// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder_command.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "picture_timing.h"
#include "probes.h"
#include "sound_timing.h"
#include "system_path.h"
#include "web_command.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the ffmpeg argument lists for a run: the main output, an optional smaller proxy, or WAV
// files of the sound. run_command chooses between sound_file_command and encoder_command, and the
// latter hands web targets to web_command. encoder_command appends to one EncoderCommand in a
// fixed order: input, maps, picture, sound, tags, movflags. It also records the size, frame rate,
// filters and profile it settled on. proxy_command reads those back, so it needs the finished main
// command. Notes gathered on the way tell the user what was changed or left out.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(EncoderCommand)
};

const QString DEEP_PCM_CODEC = QStringLiteral("pcm_s24le");
const QString FLOAT_PCM_CODEC = QStringLiteral("pcm_f32le");
const QString HIGH_BIT_DEPTH_PROFILE = QStringLiteral("dnxhr_hqx");

// The configured profile for the quality level and picture height, except that a high bit depth
// source at "medium" or "high" gets the HQX profile whatever its size. At other levels the
// configured profile stands, and a note is added if that costs bit depth.
QString chosen_profile(const VideoStream& video, const QString& quality_level, QStringList* notes) {
  // The shown height alone decides, and the test is strict: 1920x1080 is in the 1080p class, while
  // an upright 1080x1920 falls in the 1440p class.
  const QString resolution_class =
      video.shown_height() > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
  const QString profile = config::dnxhd_profile(quality_level, resolution_class);
  if (!video.is_high_bit_depth()) return profile;
  if (quality_level == QLatin1String("medium") || quality_level == QLatin1String("high")) {
    return HIGH_BIT_DEPTH_PROFILE;
  }
  if (config::dnxhd_pix_fmt(profile) == config::DEFAULT_VIDEO_PIX_FMT) {
    *notes << Texts::tr("10-bit input made 8-bit at %1 quality").arg(quality_level);
  }
  return profile;
}

// Pixel formats whose pixels carry transparency.
bool has_alpha(const QString& pix_fmt) {
  // Anchored at the start of the name: "yuva444p10le" and "ya8" match, "yuv420p" and "gray" do
  // not.
  static const QRegularExpression alpha(QStringLiteral("^(yuva|gbrap|ya[0-9]|argb|rgba|abgr|bgra)"));
  return alpha.match(pix_fmt).hasMatch();
}

// Below this the DNxHR encoder refuses to start.
constexpr int SMALLEST_WIDTH = 256;
constexpr int SMALLEST_HEIGHT = 120;

// The shown size, enlarged where it is smaller than the encoder takes, keeping its shape; the
// sides stay even, as 4:2:2 needs.
std::pair<int, int> encodable_size(const VideoStream& video) {
  const int width = video.shown_width();
  const int height = video.shown_height();
  // An unknown size goes back untouched, as the divisions below need positive sides. So does a
  // picture that is already large enough.
  if (width <= 0 || height <= 0 || (width >= SMALLEST_WIDTH && height >= SMALLEST_HEIGHT)) return {width, height};
  // The larger of the two ratios, so that both sides reach their minimum: 160x120 gives max(1.6,
  // 1.0) = 1.6 and becomes 256x192.
  const double scale = std::max(double(SMALLEST_WIDTH) / width, double(SMALLEST_HEIGHT) / height);
  // Rounds up to an even number: 100x51 is scaled by 2.56, and its height of 130.56 is halved to
  // 65.28, raised to 66 and doubled to 132.
  const auto even_at_least = [](double side, int smallest) {
    return std::max(smallest, static_cast<int>(std::ceil(side / 2)) * 2);
  };
  return {even_at_least(width * scale, SMALLEST_WIDTH), even_at_least(height * scale, SMALLEST_HEIGHT)};
}

// Pictures of fewer than 720 lines that say nothing of their colour are standard definition,
// made to BT.601; left untagged, the editor reads them as BT.709.
std::pair<const char*, const char*> standard_definition_colour(const VideoStream& video) {
  // One tag of the three is enough to count as tagged; the input's word is then passed on rather
  // than a guess mixed into it.
  const bool untagged =
      video.color_primaries.isEmpty() && video.color_transfer.isEmpty() && video.color_space.isEmpty();
  constexpr int FIRST_HIGH_DEFINITION_HEIGHT = 720;
  if (!untagged || video.shown_height() >= FIRST_HIGH_DEFINITION_HEIGHT) return {nullptr, nullptr};
  // 625-line systems run at 25 and 50; the rest of the world's 525 lines at 30 and 60.
  const std::optional<double> rate = parse_rate(video.nominal_rate);
  // 576 lines settle it whatever the rate. Otherwise the remainder decides: 25 and 50 leave 0,
  // 29.97 leaves 4.97. Without a readable rate the picture is taken as 525-line.
  const bool lines_625 = video.shown_height() == 576 || (rate && std::fmod(*rate, 25.0) < 0.01);
  return lines_625 ? std::pair{"bt470bg", "bt470bg"} : std::pair{"smpte170m", "smpte170m"};
}

}  // namespace

// Either the full assumed set for untagged standard definition, or just the tags the input has.
// Untagged high definition gives an empty list, which movflags_for takes to mean that there is no
// colour to write.
QStringList colour_options(const VideoStream& video) {
  QStringList options;
  if (const auto [primaries, matrix] = standard_definition_colour(video); primaries) {
    // BT.601 and BT.709 share one transfer curve, so bt709 is right for both line systems; only
    // primaries and matrix differ.
    return {u"-color_primaries"_s, QLatin1String(primaries), u"-color_trc"_s, u"bt709"_s,
            u"-colorspace"_s,      QLatin1String(matrix)};
  }
  const std::pair<const char*, QString> tags[] = {{"-color_primaries", video.color_primaries},
                                                  {"-color_trc", video.color_transfer},
                                                  {"-colorspace", video.color_space}};
  for (const auto& [option, value] : tags) {
    if (!value.isEmpty()) options << QLatin1String(option) << value;
  }
  return options;
}

namespace {

// Left to itself ffmpeg takes the largest picture, a cover picture too, and one audio track;
// an input with more than one of either gets the video stream and every audio track named.
QStringList stream_maps(const MediaInfo& media) {
  // With at most one stream of each kind, ffmpeg's own choice can only be the right one.
  if (media.video.size() <= 1 && media.audio.size() <= 1) return {};
  // The number counts video streams only, not all streams of the input. One "-map" switches off
  // ffmpeg's own selection altogether, so the sound must be named as well.
  QStringList maps{u"-map"_s, QStringLiteral("0:v:%1").arg(media.picture_position())};
  // ffmpeg fails on a map that matches nothing, hence the check.
  if (!media.audio.empty()) maps << u"-map"_s << u"0:a"_s;
  return maps;
}

// Gives every track its codec and the shared timing filter. Whether the picture is encoded or
// copied is handed on to that filter, so callers must pass what they really do with the picture.
QStringList audio_options(const MediaInfo& media, bool picture_encoded, const QString& default_codec) {
  const std::vector<AudioStream>& tracks = media.audio;
  if (tracks.empty()) return {u"-an"_s};
  const QStringList timing{u"-af"_s, sound_timing_filter(media, picture_encoded)};
  QStringList codecs;
  for (const AudioStream& track : tracks) codecs << pcm_codec_for(track, default_codec);
  // One option serves all tracks if they agree. Otherwise each is numbered: a 16-bit and a 24-bit
  // track with default pcm_s16le give "-c:a:0 pcm_s16le -c:a:1 pcm_s24le". The numbers are those
  // of the output, which match because all tracks are carried in input order.
  if (codecs.count(codecs.first()) == codecs.size()) return QStringList{u"-c:a"_s, codecs.first()} + timing;
  QStringList options;
  for (qsizetype index = 0; index < codecs.size(); ++index) {
    options << QStringLiteral("-c:a:%1").arg(index) << codecs[index];
  }
  return options + timing;
}

// The MOV and MP4 muxers write a language only when its code is in FFmpeg's table of QuickTime
// languages, which holds one of the two ISO 639-2 forms of each: mostly the bibliographic one
// ("ger"), but the terminology one for Czech, French, Romanian and Slovak ("ces"). A code the
// table lacks is given the form it holds.
QString mov_language(const QString& language) {
  // The left form is looked up and the right one written: "deu" becomes "ger", while "ger" itself
  // matches nothing and needs no change.
  static const std::pair<const char*, const char*> FORM_THE_MUXER_HOLDS[] = {
      {"sqi", "alb"}, {"hye", "arm"}, {"eus", "baq"}, {"mya", "bur"}, {"zho", "chi"},
      {"cze", "ces"}, {"nld", "dut"}, {"fre", "fra"}, {"kat", "geo"}, {"deu", "ger"},
      {"ell", "gre"}, {"isl", "ice"}, {"mkd", "mac"}, {"msa", "may"}, {"fas", "per"},
      {"rum", "ron"}, {"slo", "slk"}, {"bod", "tib"}, {"cym", "wel"}};
  for (const auto& [unknown, known] : FORM_THE_MUXER_HOLDS) {
    if (language == QLatin1String(unknown)) return QLatin1String(known);
  }
  // Empty tells language_options to add no option, as for "eng" or a track without a language.
  return {};
}

// The MOV muxer writes a track's name from its handler name alone, so a title ("Audio
// description") is given as that.
QStringList title_options(const std::vector<AudioStream>& tracks) {
  QStringList options;
  for (size_t index = 0; index < tracks.size(); ++index) {
    if (!tracks[index].title.isEmpty()) {
      options << QStringLiteral("-metadata:s:a:%1").arg(index) << u"handler_name="_s + tracks[index].title;
    }
  }
  return options;
}

// Counts from zero: 0 is "first", 9 is "tenth", and 10 falls through to "number 11". The position
// must not be negative.
QString ordinal(int position) {
  // The macro only marks the words for translation; tr looks them up later, so its context must
  // stay the same as the one in Texts.
  static const char* const ORDINALS[] = {
      QT_TRANSLATE_NOOP("EncoderCommand", "first"),   QT_TRANSLATE_NOOP("EncoderCommand", "second"),
      QT_TRANSLATE_NOOP("EncoderCommand", "third"),   QT_TRANSLATE_NOOP("EncoderCommand", "fourth"),
      QT_TRANSLATE_NOOP("EncoderCommand", "fifth"),   QT_TRANSLATE_NOOP("EncoderCommand", "sixth"),
      QT_TRANSLATE_NOOP("EncoderCommand", "seventh"), QT_TRANSLATE_NOOP("EncoderCommand", "eighth"),
      QT_TRANSLATE_NOOP("EncoderCommand", "ninth"),   QT_TRANSLATE_NOOP("EncoderCommand", "tenth")};
  return position < int(std::size(ORDINALS)) ? Texts::tr(ORDINALS[position])
                                             : Texts::tr("number %1").arg(position + 1);
}

}  // namespace

// Positions among the subtitle streams, not among all streams. Only a web output carries
// subtitles, and only those that are text; for other targets the list is empty.
QList<int> carried_subtitles(const MediaInfo& media, Target target) {
  QList<int> carried;
  if (target != Target::Web) return carried;
  for (int position = 0; position < int(media.subtitles.size()); ++position) {
    if (media.subtitles[size_t(position)].is_text()) carried << position;
  }
  return carried;
}

// Names the streams of the input that the output will not hold. It relies on carried_subtitles for
// the same target, so the note and the choice of subtitles cannot disagree.
QStringList left_out_notes(const MediaInfo& media, Target target) {
  QStringList notes;
  const int chosen = media.picture_position();
  for (size_t position = 0; position < media.video.size(); ++position) {
    const VideoStream& video = media.video[position];
    // Cover pictures are skipped here because they are counted together below; each other stream
    // gets a line with its size.
    if (int(position) == chosen || video.cover_picture) continue;
    notes << Texts::tr("%1 video stream, %2x%3, not carried")
                 .arg(ordinal(int(position)))
                 .arg(video.shown_width())
                 .arg(video.shown_height());
  }
  if (const int covers = media.cover_picture_count(); covers == 1) {
    notes << Texts::tr("cover picture not carried");
  } else if (covers > 1) {
    notes << Texts::tr("%1 cover pictures not carried").arg(covers);
  }
  // Three subtitle tracks of which two are text leave 1 for the web and 3 for any other target.
  const qsizetype subtitles = qsizetype(media.subtitles.size()) - carried_subtitles(media, target).size();
  if (subtitles == 1) {
    notes << Texts::tr("1 subtitle track not carried");
  } else if (subtitles > 1) {
    notes << Texts::tr("%1 subtitle tracks not carried").arg(subtitles);
  }
  return notes;
}

namespace {

// The output holds a single picture, so its stream is always 0, whatever its position in the
// input. The sound tracks keep their input order, so their index serves for both.
QStringList language_options(const VideoStream& video, const std::vector<AudioStream>& tracks) {
  QStringList options;
  if (const QString language = mov_language(video.language); !language.isEmpty()) {
    options << u"-metadata:s:v:0"_s << u"language="_s + language;
  }
  for (size_t index = 0; index < tracks.size(); ++index) {
    if (const QString language = mov_language(tracks[index].language); !language.isEmpty()) {
      options << QStringLiteral("-metadata:s:a:%1").arg(index) << u"language="_s + language;
    }
  }
  return options;
}

}  // namespace

// Used for the main output and for its proxy alike, so that both show the same track names and
// languages.
QStringList track_tag_options(const VideoStream& video, const std::vector<AudioStream>& tracks) {
  return language_options(video, tracks) + title_options(tracks);
}

QString pcm_codec_for(const AudioStream& track, const QString& default_codec) {
  constexpr int DEEPEST_SHALLOW_SOUND = 16;
  // Tested before the depth: a 32-bit float track would otherwise pass as deep integer sound, and
  // pcm_s24le would clip its values beyond full scale.
  if (track.is_float()) return FLOAT_PCM_CODEC;
  // 16 bits or fewer, or a depth given as 0, take the default; 24-bit and 32-bit integer sound
  // both become 24-bit.
  return track.bits_per_sample > DEEPEST_SHALLOW_SOUND ? DEEP_PCM_CODEC : default_codec;
}

namespace {

// ProRes 4444 keeps an alpha plane, and the editor decodes it on Linux; DNxHR has none.
void encode_as_prores_4444(EncoderCommand& command) {
  command.profile = PRORES_4444_PROFILE;
  // The format is 10-bit whatever the source, so an 8-bit picture with alpha loses no depth.
  command.arguments << u"-c:v"_s << u"prores_ks"_s << u"-profile:v"_s << u"4444"_s << u"-pix_fmt"_s
                    << u"yuva444p10le"_s;
}

// The note is added here and not in encode_as_prores_4444, which the proxy uses too and which must
// not repeat it.
void encode_with_alpha(EncoderCommand& command) {
  encode_as_prores_4444(command);
  command.notes << Texts::tr("alpha kept as ProRes 4444");
}

// The pixel format is derived from the profile because the encoder refuses a pair that does not
// fit. The profile is also recorded, as proxy_command takes an empty one to mean a copied picture.
void encode_as_dnxhr(EncoderCommand& command, const QString& codec, const QString& profile) {
  command.profile = profile;
  command.arguments << u"-c:v"_s << codec << u"-profile:v"_s << profile << u"-pix_fmt"_s
                    << config::dnxhd_pix_fmt(profile);
}

void encode_with_dnxhr(EncoderCommand& command, const VideoStream& video, const EncodeSettings& settings) {
  encode_as_dnxhr(command, settings.video_codec,
                  chosen_profile(video, settings.quality_level, &command.notes));
}

// The tags kept; the colour atom too where the picture's colour is written out.
QString movflags_for(const QStringList& colour_options) {
  // Both flags go into one value: a second "-movflags" would replace the first.
  return colour_options.isEmpty() ? QStringLiteral("use_metadata_tags")
                                  : QStringLiteral("use_metadata_tags+write_colr");
}

}  // namespace

// The input comes last, so whatever a caller appends applies to the output. with_progress_file and
// with_threads look for the first "-i" to place their input options, so it must stay a separate
// argument.
QStringList encoder_start(const QString& input_path) {
  // "-y" lets ffmpeg write into the empty file that this run has just created for it.
  return QStringList{config::FFMPEG_PATH} + config::FFMPEG_GLOBAL_OPTIONS +
         QStringList{u"-y"_s, u"-i"_s, path_argument(input_path)};
}

QStringList with_progress_file(QStringList arguments, const QString& progress_path) {
  // Beside the other options before the input, where a person reading the log expects them.
  const qsizetype input = arguments.indexOf(u"-i"_s);
  arguments.insert(input, u"-progress"_s);
  // The option now stands where "-i" was, so its value goes one place further and "-i" moves on by
  // two.
  arguments.insert(input + 1, progress_path);
  return arguments;
}

// ffmpeg applies an option to the file that follows it, so the count is given twice: before "-i"
// for decoding and at the end for encoding. Call this before the output path is appended, or the
// second one has no file to apply to.
QStringList with_threads(QStringList arguments, int threads) {
  const qsizetype input = arguments.indexOf(u"-i"_s);
  arguments.insert(input, u"-threads"_s);
  arguments.insert(input + 1, QString::number(threads));
  return arguments << u"-threads"_s << QString::number(threads);
}

EncodeSettings encode_settings(Plan::Kind plan, Target target, const QString& quality_level) {
  EncodeSettings settings;
  settings.plan = plan;
  settings.target = target;
  settings.quality_level = quality_level;
  // The target is tested before the plan, so a web output keeps its container even when the plan
  // is a sound file. Fields not set here keep their defaults.
  if (target == Target::Web) {
    settings.output_suffix = config::WEB_OUTPUT_SUFFIX;
    settings.output_ext = config::WEB_CONTAINER;
  } else if (plan == Plan::Kind::SoundFile) {
    settings.output_ext = QStringLiteral(".wav");
  }
  return settings;
}

EncoderCommand encoder_command(const MediaInfo& media, const EncodeSettings& settings,
                               const QString& input_path) {
  if (settings.target == Target::Web) return web_command(media, settings, input_path);
  // From here on the input must have a picture, as the pointer is not checked. Sound on its own
  // belongs to sound_file_command.
  const VideoStream& video = *media.picture();
  EncoderCommand command;
  command.arguments =
      encoder_start(input_path) + stream_maps(media) + QStringList{u"-map_metadata"_s, u"0"_s};
  command.notes << left_out_notes(media, settings.target);
  std::tie(command.width, command.height) = std::pair{video.shown_width(), video.shown_height()};
  QString movflags = movflags_for({});
  const bool rewrapped = settings.plan == Plan::Kind::SoundOnly || settings.plan == Plan::Kind::Rewrapped;
  // The picture is copied either because its codec already suits editing or because the plan asks
  // for it. Sound is converted in both cases.
  const bool picture_copied = video.is_editing_codec() || rewrapped;
  // The first track's rate stands for the whole output, even if other tracks differ.
  if (!media.audio.empty()) command.sound_sample_rate = media.audio.front().sample_rate;
  if (picture_copied) {
    command.arguments << u"-c:v"_s << u"copy"_s;
    // A copied picture keeps the input's rate, and its profile and picture filters stay empty;
    // proxy_command depends on that.
    command.frame_rate = input_rate(video);
    // A sound-only plan or a rewrap says so in its reason.
    if (!rewrapped) command.notes << Texts::tr("video copied");
  } else {
    const PictureTiming timing = picture_timing(video);
    // Filters run in the order listed: the start of the picture first, then its timing, then any
    // enlargement added below.
    QStringList filters = picture_start_filters(media) + timing.filters;
    const auto [width, height] = encodable_size(video);
    if (width != command.width || height != command.height) {
      filters << QStringLiteral("scale=%1:%2").arg(width).arg(height);
      command.notes << Texts::tr("enlarged from %1x%2 to %3x%4, the smallest size DNxHR takes")
                           .arg(command.width)
                           .arg(command.height)
                           .arg(width)
                           .arg(height);
      // The recorded size must be the one encoded, since the proxy's share is worked out from it.
      std::tie(command.width, command.height) = std::pair{width, height};
    }
    command.picture_filters = filters;
    // Marks where the picture's own options begin. Everything appended from here to the slice
    // below ends up in picture_options, so sound or tag options must not come in between.
    const qsizetype picture_start = command.arguments.size();
    if (!filters.isEmpty()) command.arguments << u"-vf"_s << filters.join(QLatin1Char(','));
    command.frame_rate = timing.frame_rate;
    if (!timing.note.isEmpty()) command.notes << timing.note;
    if (has_alpha(video.pix_fmt)) {
      encode_with_alpha(command);
    } else {
      encode_with_dnxhr(command, video, settings);
    }
    const QStringList colour = colour_options(video);
    command.arguments << colour;
    command.picture_options = command.arguments.mid(picture_start);
    // Only an encoded picture can get the colour atom; for a copied one the flags keep their first
    // value.
    movflags = movflags_for(colour);
  }
  command.arguments << audio_options(media, !picture_copied, settings.audio_codec)
                    << track_tag_options(video, media.audio) << u"-movflags"_s << movflags;
  command.notes << sound_left_out_notes(media, !picture_copied);
  return command;
}

namespace {

// A share of each side, kept even, and never below the size the encoder takes nor above the
// picture's own.
std::pair<int, int> proxy_picture_size(int width, int height, ProxySize size) {
  const double share = size == ProxySize::Quarter ? 0.25 : 0.5;
  // The largest of the share and the two minimum ratios wins: 1920x1080 at a quarter gives
  // 480x270, but 640x480 needs 0.4 for its width and becomes 256x192. Both sides must be above
  // zero, which proxy_command checks.
  const double scale =
      std::min(1.0, std::max({share, double(SMALLEST_WIDTH) / width, double(SMALLEST_HEIGHT) / height}));
  // Halved, rounded, then doubled: 854 at a half is 427, halved to 213.5, rounded to 214 and
  // returned as 428.
  const auto even = [scale](int side) { return static_cast<int>(std::lround(side * scale / 2)) * 2; };
  return {even(width), even(height)};
}

// Alpha is tested first because a picture with alpha may be of high bit depth too, and yuv422p10le
// would drop its transparency.
void encode_proxy_picture(EncoderCommand& proxy, const VideoStream& video) {
  if (has_alpha(video.pix_fmt)) {
    encode_as_prores_4444(proxy);
  } else if (video.is_high_bit_depth()) {
    // FFmpeg's other ProRes encoder: three times as fast as prores_ks, and a proxy needs no more.
    proxy.profile = PRORES_PROXY_PROFILE;
    proxy.arguments << u"-c:v"_s << u"prores"_s << u"-profile:v"_s << u"0"_s << u"-pix_fmt"_s
                    << u"yuv422p10le"_s;
  } else {
    // The codec is the configured default, not the one in the settings, because this profile
    // exists only in that encoder's family.
    encode_as_dnxhr(proxy, config::DEFAULT_VIDEO_CODEC, QStringLiteral("dnxhr_lb"));
  }
}

}  // namespace

// A second output of the run that makes the main one. Its arguments name neither program nor
// input, so they only work after a command that has opened the input. Nothing is returned if no
// proxy is wanted or there is no picture of known size to shrink.
std::optional<EncoderCommand> proxy_command(const MediaInfo& media, const EncodeSettings& settings,
                                            const EncoderCommand& output) {
  const VideoStream* video = media.picture();
  if (settings.proxy == ProxySize::None || settings.target == Target::Web ||
      settings.plan == Plan::Kind::SoundFile || !video || output.width <= 0 || output.height <= 0) {
    return std::nullopt;
  }
  EncoderCommand proxy;
  std::tie(proxy.width, proxy.height) = proxy_picture_size(output.width, output.height, settings.proxy);
  proxy.frame_rate = output.frame_rate;
  proxy.sound_sample_rate = output.sound_sample_rate;
  // A copied picture keeps the input's frames and times; an encoded one is the filters' frames.
  const bool picture_copied = output.profile.isEmpty();
  // Area averaging: as sharp as bicubic for a picture made smaller, and cheaper; what the proxy
  // adds to the run is mostly its scaling and its encoder.
  proxy.picture_filters =
      output.picture_filters +
      QStringList{QStringLiteral("scale=%1:%2:flags=area").arg(proxy.width).arg(proxy.height)};
  // The picture is named even when it is the only one, unlike in stream_maps, which may leave the
  // choice to ffmpeg.
  proxy.arguments << u"-map"_s << QStringLiteral("0:v:%1").arg(media.picture_position());
  if (!media.audio.empty()) proxy.arguments << u"-map"_s << u"0:a"_s;
  proxy.arguments << u"-map_metadata"_s << u"0"_s << u"-vf"_s << proxy.picture_filters.join(QLatin1Char(','));
  // Without this ffmpeg may repeat or drop frames to even out the rate, and the proxy would no
  // longer match the copied picture frame for frame.
  if (picture_copied) proxy.arguments << u"-fps_mode"_s << u"passthrough"_s;
  encode_proxy_picture(proxy, *video);
  const QStringList colour = colour_options(*video);
  // The sound gets the same codecs and timing as in the main output, so the two stay
  // interchangeable.
  proxy.arguments << colour << audio_options(media, !picture_copied, settings.audio_codec)
                  << track_tag_options(*video, media.audio) << u"-movflags"_s << movflags_for(colour);
  return proxy;
}

// Both conditions count: sound_file_command reads the first track unchecked, so it must never be
// called for an input without sound.
bool writes_sound_files(const MediaInfo& media, const EncodeSettings& settings) {
  return settings.plan == Plan::Kind::SoundFile && !media.audio.empty();
}

// The recording time is used only for WAV files; encoder_command does not receive it.
EncoderCommand run_command(const MediaInfo& media, const EncodeSettings& settings, const QString& input_path,
                           const QDateTime& recorded) {
  return writes_sound_files(media, settings) ? sound_file_command(media, settings, input_path, recorded)
                                             : encoder_command(media, settings, input_path);
}

// Each track becomes a file of its own. The first goes into the main arguments after the input,
// and the others into further_outputs, one option list per file, all read from that same input.
EncoderCommand sound_file_command(const MediaInfo& media, const EncodeSettings& settings,
                                  const QString& input_path, const QDateTime& recorded) {
  // RF64 takes over where a plain WAV would pass 4 GB.
  const auto wav_of_track = [&](std::size_t track) {
    // The filter is told that no picture is encoded, as these files hold sound alone.
    QStringList options{u"-map"_s,          QStringLiteral("0:a:%1").arg(track),
                        u"-map_metadata"_s, u"0"_s,
                        u"-c:a"_s,          pcm_codec_for(media.audio[track], settings.audio_codec),
                        u"-af"_s,           sound_timing_filter(media, false),
                        u"-write_bext"_s,   u"1"_s,
                        u"-rf64"_s,         u"auto"_s};
    // An invalid time adds no fields rather than a made-up date.
    if (recorded.isValid()) {
      // Date and time come from the same count of seconds and are both in UTC, so they cannot fall
      // on different sides of midnight. They fill the broadcast chunk that "-write_bext" turns on.
      const qint64 seconds = recorded.toSecsSinceEpoch();
      options << u"-metadata"_s << u"origination_date="_s + utc_text(seconds, "%Y-%m-%d") << u"-metadata"_s
              << u"origination_time="_s + utc_text(seconds, "%H:%M:%S");
    }
    return options;
  };
  EncoderCommand command;
  command.arguments = encoder_start(input_path) + wav_of_track(0);
  command.sound_sample_rate = media.audio.front().sample_rate;
  // Starts at 1 because track 0 is already in the main arguments: three tracks give two further
  // outputs.
  for (std::size_t track = 1; track < media.audio.size(); ++track) command.further_outputs << wav_of_track(track);
  if (media.audio.size() > 1)
    command.notes << Texts::tr("one WAV for each of its %1 sound tracks").arg(media.audio.size());
  return command;
}
