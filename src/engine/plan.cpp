// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Decides from a probed file and a target what a run has to do, and words the reason for it.
// `plan_for` sends a picture to the web rules or the editor rules, and sound alone to rules of its
// own. Both picture paths ask in the same order: can the video be copied, then the sound, then
// does the container fit; so each later answer may take the earlier ones as settled. The video's
// answer is an enum that keeps the cause, which the converted plans turn into text. No state is
// kept between calls, and the table of targets near the end ties each target to its option and
// name.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Plan)
};

struct CodecName {
  const char* codec;
  const char* shown;
};

// Codecs as editors know them; any other is shown by ffmpeg's name in capitals.
QString shown_codec(const QString& codec) {
  // Matched by the whole name, so a codec such as "vp8" that has no row comes out as "VP8".
  static const CodecName NAMES[] = {
      {"h264", "H.264"},   {"hevc", "H.265"}, {"prores", "ProRes"}, {"mpeg2video", "MPEG-2"},
      {"mpeg4", "MPEG-4"}, {"vp9", "VP9"},    {"av1", "AV1"},       {"aac", "AAC"},      {"opus", "Opus"},
      {"vorbis", "Vorbis"}, {"flac", "FLAC"}, {"alac", "ALAC"},     {"mp3", "MP3"},      {"ac3", "AC-3"},
      {"eac3", "E-AC-3"},  {"dts", "DTS"},    {"mjpeg", "Motion JPEG"}, {"dvvideo", "DV"}};
  for (const CodecName& name : NAMES) {
    if (codec == QLatin1String(name.codec)) return QLatin1String(name.shown);
  }
  if (codec.startsWith(QLatin1String("pcm_"))) return QStringLiteral("PCM");
  return codec.toUpper();
}

// One decoder reads both: DNxHD is the fixed HD sizes, DNxHR any size, told apart by the profile.
QString shown_codec(const VideoStream& video) {
  // The other overload has no row for "dnxhd", as the name alone cannot settle which of the two it
  // is.
  if (video.codec_name != QLatin1String("dnxhd")) return shown_codec(video.codec_name);
  return video.profile.startsWith(QLatin1String("DNXHR")) ? QStringLiteral("DNxHR") : QStringLiteral("DNxHD");
}

QString edition(Target target) {
  return target == Target::Studio ? QStringLiteral("Studio") : Texts::tr("the free edition");
}

// Unknown timing counts as steady: only gaps or irregular times that were really found force a
// conversion.
bool is_steady(const VideoStream& video) {
  const FrameTiming::Kind timing = video.timing.kind;
  return timing != FrameTiming::Kind::Gaps && timing != FrameTiming::Kind::Irregular;
}

// Narrower than the "pcm_" test in `shown_codec`: pcm_mulaw and pcm_alaw match neither prefix, so
// they count as sound to convert.
bool is_pcm(const QString& codec) {
  return codec.startsWith(QLatin1String("pcm_s")) || codec.startsWith(QLatin1String("pcm_f")) ||
         codec == QLatin1String("pcm_u8");
}

bool every_track_is_pcm(const std::vector<AudioStream>& tracks) {
  return std::all_of(tracks.begin(), tracks.end(), [](const AudioStream& track) { return is_pcm(track.codec_name); });
}

// The first track the editor cannot read, which names the sound in the reason.
const AudioStream* unread_track(const std::vector<AudioStream>& tracks) {
  const auto found =
      std::find_if(tracks.begin(), tracks.end(), [](const AudioStream& track) { return !is_pcm(track.codec_name); });
  // Points into the caller's vector, so it holds only as long as that vector does. Null means
  // every track is PCM, or that there are none.
  return found == tracks.end() ? nullptr : &*found;
}

bool has_format(const MediaInfo& media, const char* name) {
  // The probe gives a comma-separated list of names for one demuxer, so whole entries are
  // compared, not parts of the text.
  return media.format_name.split(QLatin1Char(',')).contains(QLatin1String(name));
}

// What follows the last dot, in lower case: "Clip.01.MP4" gives "mp4", and a name without a dot
// gives an empty text.
QString extension_of(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// The containers both editions open with pictures in them: MOV, MP4 and MXF. The MOV demuxer reads
// 3GP and other kin too, so the name tells them apart.
bool is_read_container(const MediaInfo& media, const QString& path) {
  const QString extension = extension_of(path);
  // MXF is taken on the probe's word whatever the file is called; only the MOV family needs the
  // name as well.
  if (has_format(media, "mxf")) return true;
  if (!has_format(media, "mov")) return false;
  return extension == QLatin1String("mov") || extension == QLatin1String("mp4") || extension == QLatin1String("m4v");
}

// Studio decodes H.264 and H.265 of these layouts; copied, a picture keeps its fields and its
// frame times, so only progressive pictures at a steady rate are copied.
enum class Reading { Read, NotRead, ReadButUneven, ReadButInterlaced, ReadButLayout };

// The first test that fails names the reason, so the order decides what the user reads: an
// interlaced H.264 picture in 4:4:4 is reported for its layout, not for its fields.
Reading how_read(const VideoStream& video, Target target) {
  // Editing codecs leave here before the field and timing tests, so they are kept even when
  // interlaced or uneven.
  if (video.is_editing_codec()) return Reading::Read;
  const bool camera_codec = video.codec_name == QLatin1String("h264") || video.codec_name == QLatin1String("hevc");
  // H.264 and H.265 go no further for the free edition, whatever their layout.
  if (target != Target::Studio || !camera_codec) return Reading::NotRead;
  static const QStringList LAYOUTS{u"yuv420p"_s,  u"yuvj420p"_s,    u"yuv422p"_s,
                                   u"yuvj422p"_s, u"yuv420p10le"_s, u"yuv422p10le"_s};
  if (!LAYOUTS.contains(video.pix_fmt)) return Reading::ReadButLayout;
  if (video.is_interlaced()) return Reading::ReadButInterlaced;
  return is_steady(video) ? Reading::Read : Reading::ReadButUneven;
}

Plan converted_plan(const VideoStream& video, const std::vector<AudioStream>& tracks, Target target,
                    Reading reading) {
  const QString codec = shown_codec(video);
  switch (reading) {
    case Reading::ReadButUneven:
      return {
          Plan::Kind::Converted,
          Texts::tr("%1 video with uneven frame times: copied, it would keep them; converted").arg(codec)};
    case Reading::ReadButInterlaced:
      return {Plan::Kind::Converted,
              Texts::tr("interlaced %1 video: copied, it would keep its fields; converted").arg(codec)};
    case Reading::ReadButLayout:
      return {Plan::Kind::Converted,
              Texts::tr("%1 video in %2: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted")
                  .arg(codec, video.pix_fmt)};
    // `picture_plan` calls this only for a picture that cannot be kept, so in practice just
    // NotRead goes on to the texts below.
    case Reading::Read:
    case Reading::NotRead:
      break;
  }
  // Unread sound changes only the wording here; the kind is Converted either way.
  if (const AudioStream* unread = unread_track(tracks)) {
    return {Plan::Kind::Converted, Texts::tr("%1 video, %2 audio: %3 reads neither; both converted")
                                       .arg(codec, shown_codec(unread->codec_name), edition(target))};
  }
  return {Plan::Kind::Converted,
          Texts::tr("%1 video: %2 does not read it; converted").arg(codec, edition(target))};
}

Plan picture_plan(const MediaInfo& media, Target target, const QString& path) {
  // Needs a media with a picture, which `plan_for` has checked before it calls.
  const VideoStream& video = *media.picture();
  const QString codec = shown_codec(video);
  const Reading reading = how_read(video, target);
  if (reading != Reading::Read) return converted_plan(video, media.audio, target, reading);
  // One unread track among several is enough: the video is copied and the plan becomes SoundOnly.
  if (const AudioStream* unread = unread_track(media.audio)) {
    return {Plan::Kind::SoundOnly,
            Texts::tr("%1 video is read by %2; %3 audio is not: sound converted, video kept")
                .arg(codec, edition(target), shown_codec(unread->codec_name))};
  }
  const QString contents =
      media.audio.empty() ? Texts::tr("%1, no sound").arg(codec) : Texts::tr("%1 and PCM").arg(codec);
  // Asked last, when video and sound are both known to be read, so only the wrapping can still be
  // at fault. DNxHR with PCM in an .mkv is rewrapped; the same streams in a .mov import as they
  // are.
  if (!is_read_container(media, path)) {
    return {Plan::Kind::Rewrapped, Texts::tr("%1 in a .%2 file: rewrapped as a MOV, nothing converted")
                                       .arg(contents, extension_of(path))};
  }
  return {Plan::Kind::AsItIs, Texts::tr("%1: imports as it is").arg(contents)};
}

// WAV, AIFF and MP3 files are read by both editions as they are.
Plan sound_plan(const MediaInfo& media, Target target) {
  // WAV and AIFF are only wrappers and can hold other codecs, so each track must be PCM as well; a
  // WAV with compressed sound goes on to the conversion below.
  const bool read_file = (has_format(media, "wav") || has_format(media, "aiff")) && every_track_is_pcm(media.audio);
  const bool mp3_file = has_format(media, "mp3");
  if (read_file || mp3_file) {
    const QString kind = mp3_file ? QStringLiteral("MP3") : has_format(media, "wav") ? QStringLiteral("WAV") : QStringLiteral("AIFF");
    return {Plan::Kind::AsItIs, Texts::tr("%1 sound: imports as it is").arg(kind)};
  }
  // The first track speaks for the file in the reason. `front` needs at least one, which
  // `plan_for` makes sure of.
  const QString codec = shown_codec(media.audio.front().codec_name);
  // Both ways from here end in a WAV and share the kind SoundFile; only the reason tells
  // rewrapping from converting.
  if (is_pcm(media.audio.front().codec_name)) {
    return {Plan::Kind::SoundFile,
            Texts::tr("PCM sound in a file the editor does not open: rewrapped as WAV")};
  }
  return {Plan::Kind::SoundFile,
          Texts::tr("%1 sound: %2 does not read it; converted to WAV").arg(codec, edition(target))};
}

// Browsers and phones play H.264 of 8 bits and 4:2:0 with AAC sound everywhere, and HDR as
// H.265 Main 10 marked "hvc1", the form this program writes it in; a picture in fields, at
// uneven times or stored turned (some players ignore the turn) would be played as it is, so it
// is converted.
enum class Playing { Plays, NotPlayed, Interlaced, Uneven, Layout, Turned };

// All three must hold: the same 10-bit H.265 under the tag "hev1" is not taken as played and gets
// converted.
bool is_played_hdr(const VideoStream& video) {
  return video.codec_name == QLatin1String("hevc") && video.pix_fmt == QLatin1String("yuv420p10le") &&
         video.codec_tag == QLatin1String("hvc1");
}

Playing how_played(const VideoStream& video) {
  // HDR and ordinary pictures have different codecs that pass, so H.265 without HDR stops here,
  // and so does H.264 with HDR.
  if (video.is_hdr() ? !is_played_hdr(video) : video.codec_name != QLatin1String("h264")) return Playing::NotPlayed;
  // HDR needs no layout test, since `is_played_hdr` has already fixed its pixel format.
  if (!video.is_hdr() && video.pix_fmt != QLatin1String("yuv420p") && video.pix_fmt != QLatin1String("yuvj420p")) {
    return Playing::Layout;
  }
  if (video.is_interlaced()) return Playing::Interlaced;
  // Full turns count as upright: 0 and 360 pass, while 90, 180 and -90 do not.
  if (video.rotation % 360 != 0) return Playing::Turned;
  return is_steady(video) ? Playing::Plays : Playing::Uneven;
}

const AudioStream* unplayed_track(const std::vector<AudioStream>& tracks) {
  const auto found = std::find_if(tracks.begin(), tracks.end(),
                                  [](const AudioStream& track) { return !track.is_playable_aac(); });
  // Null also for a file without tracks, so a silent video passes as playable.
  return found == tracks.end() ? nullptr : &*found;
}

// AAC that a browser does not play is named with its profile: "AAC Main".
QString shown_sound(const AudioStream& track) {
  const QString codec = shown_codec(track.codec_name);
  if (track.codec_name != QLatin1String("aac")) return codec;
  // A missing profile is named before a missing set-up, so a track that lacks both is shown with
  // the first only.
  if (track.profile.isEmpty()) return Texts::tr("%1 (no known profile)").arg(codec);
  return track.extradata_size > 0 ? codec + QLatin1Char(' ') + track.profile
                                  : Texts::tr("%1 (no decoder set-up)").arg(codec);
}

// `unplayed` may be null, when there is no sound or all of it plays; it adds to the wording and
// does not change the kind.
Plan web_converted_plan(const VideoStream& video, Playing playing, const AudioStream* unplayed) {
  const QString codec = shown_codec(video);
  // HDR leaves first because its output is H.265. That also lets the cases below say H.264
  // outright: `how_played` gives those answers to a picture without HDR only once its codec has
  // passed as H.264.
  if (video.is_hdr()) {
    // Any transfer other than smpte2084 on an HDR picture is shown as HLG.
    const QString transfer = video.color_transfer == QLatin1String("smpte2084") ? QStringLiteral("PQ") : QStringLiteral("HLG");
    return {Plan::Kind::Converted,
            Texts::tr("%1 HDR %2 video: converted to H.265 Main 10, HDR kept").arg(transfer, codec)};
  }
  switch (playing) {
    case Playing::Interlaced:
      return {Plan::Kind::Converted,
              Texts::tr("interlaced H.264 video: players would show its fields; converted")};
    case Playing::Uneven:
      return {Plan::Kind::Converted,
              Texts::tr("H.264 video with uneven frame times: converted to a steady rate")};
    case Playing::Layout:
      return {Plan::Kind::Converted,
              Texts::tr("H.264 video in %1: phones play 8-bit 4:2:0 only; converted").arg(video.pix_fmt)};
    case Playing::Turned:
      return {
          Plan::Kind::Converted,
          Texts::tr("H.264 video stored turned: some players would show it on its side; converted upright")};
    // `web_plan` keeps Plays away from here, so what goes on is a picture in another codec, and
    // the text names it.
    case Playing::Plays:
    case Playing::NotPlayed:
      break;
  }
  if (unplayed) {
    return {Plan::Kind::Converted, Texts::tr("%1 video, %2 audio: converted to H.264 and AAC")
                                       .arg(codec, shown_sound(*unplayed))};
  }
  return {Plan::Kind::Converted, Texts::tr("%1 video: converted to H.264").arg(codec)};
}

// An MP4 plays as it is when its index comes before the pictures, so that playing starts while
// it downloads; any other container holding the same is rewrapped.
Plan web_plan(const MediaInfo& media, const QString& path) {
  // Relies on the check for a picture in `plan_for`, as `picture_plan` does.
  const VideoStream& video = *media.picture();
  const Playing playing = how_played(video);
  const AudioStream* unplayed = unplayed_track(media.audio);
  if (playing != Playing::Plays) return web_converted_plan(video, playing, unplayed);
  const QString picture = video.is_hdr() ? QStringLiteral("H.265 HDR") : QStringLiteral("H.264");
  // Sound that does not play settles the plan before the container is looked at: even an MP4 with
  // its index in front becomes SoundOnly.
  if (unplayed) {
    return {Plan::Kind::SoundOnly,
            Texts::tr("%1 video plays everywhere; %2 audio does not: sound converted to "
                      "AAC, video kept")
                .arg(picture, shown_sound(*unplayed))};
  }
  const QString contents = media.audio.empty() ? Texts::tr("%1, no sound").arg(picture) : Texts::tr("%1 and AAC").arg(picture);
  const QString extension = extension_of(path);
  // The name is needed beside the format, as the probe reports MOV and MP4 alike. H.264 with AAC
  // in a .mov is therefore rewrapped, wherever its index stands.
  const bool mp4 = has_format(media, "mov") && (extension == QLatin1String("mp4") || extension == QLatin1String("m4v"));
  if (mp4 && media.index_in_front)
    return {Plan::Kind::AsItIs, Texts::tr("%1 in an MP4: plays as it is").arg(contents)};
  if (mp4) {
    return {Plan::Kind::Rewrapped,
            Texts::tr("%1 with the index at the end: rewrapped with it in front, nothing converted")
                .arg(contents)};
  }
  return {Plan::Kind::Rewrapped,
          Texts::tr("%1 in a .%2 file: rewrapped as an MP4, nothing converted").arg(contents, extension)};
}

// `option` is what the command line takes and stays the same in every language; `name` passes
// through translation when shown.
struct TargetWords {
  Target target;
  const char* option;
  const char* name;
};

// The order of the rows is the order of `target_options`. The marked name carries the context
// "Plan", the one `Texts` looks in; under another, `target_name` would not find its translation.
constexpr TargetWords TARGETS[] = {{Target::Free, "free", "DaVinci Resolve"},
                                   {Target::Studio, "studio", "DaVinci Resolve Studio"},
                                   {Target::Web, "web", QT_TRANSLATE_NOOP("Plan", "Web and phones (MP4)")}};

const TargetWords& words_of(Target target) {
  // The result is used without a test for the end, so each value of Target must have a row in the
  // table.
  return *std::find_if(std::begin(TARGETS), std::end(TARGETS),
                       [target](const TargetWords& words) { return words.target == target; });
}

}  // namespace

QStringList target_options() {
  QStringList options;
  for (const TargetWords& words : TARGETS) options << QLatin1String(words.option);
  return options;
}

// The word must match exactly, capitals included: "Studio" gives no target.
std::optional<Target> target_from_option(const QString& option) {
  for (const TargetWords& words : TARGETS) {
    if (option == QLatin1String(words.option)) return words.target;
  }
  return std::nullopt;
}

QString target_option(Target target) { return QLatin1String(words_of(target).option); }

QString target_name(Target target) { return Texts::tr(words_of(target).name); }

std::optional<Plan> plan_for(const MediaInfo& media, Target target, const QString& input_path) {
  // A picture decides the path even when there is sound too; the tracks are then judged within
  // that plan.
  if (media.picture()) return target == Target::Web ? web_plan(media, input_path) : picture_plan(media, target, input_path);
  // Sound alone makes no video to play; the run says the input holds none.
  if (!media.audio.empty() && target != Target::Web) return sound_plan(media, target);
  return std::nullopt;
}

// Meant for a media that `plan_for` turned down: with tracks present, that can only have been
// sound alone for the web.
QString why_no_plan(const MediaInfo& media) {
  return media.audio.empty() ? Texts::tr("neither picture nor sound")
                             : Texts::tr("sound alone, no picture to make a video of");
}

QString ready_text(Target target) {
  return target == Target::Web ? Texts::tr("ready: plays as it is") : Texts::tr("ready: imports as it is");
}

QString plan_label(Plan::Kind kind) {
  // There is no default, so a compiler that checks enum switches can point out a kind added later
  // without a label.
  switch (kind) {
    case Plan::Kind::AsItIs:
      return Texts::tr("as it is");
    case Plan::Kind::SoundOnly:
      return Texts::tr("sound only");
    case Plan::Kind::Converted:
      return Texts::tr("convert");
    case Plan::Kind::SoundFile:
      return Texts::tr("to WAV");
    case Plan::Kind::Rewrapped:
      return Texts::tr("rewrap");
  }
  return {};
}
