// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan.h"

#include <QFileInfo>
#include <algorithm>

namespace {

struct CodecName {
  const char* codec;
  const char* shown;
};

// Codecs as editors know them; any other is shown by ffmpeg's name in capitals.
QString shown_codec(const QString& codec) {
  static const CodecName NAMES[] = {
      {"h264", "H.264"},   {"hevc", "H.265"}, {"prores", "ProRes"}, {"dnxhd", "DNxHR"},  {"mpeg2video", "MPEG-2"},
      {"mpeg4", "MPEG-4"}, {"vp9", "VP9"},    {"av1", "AV1"},       {"aac", "AAC"},      {"opus", "Opus"},
      {"vorbis", "Vorbis"}, {"flac", "FLAC"}, {"alac", "ALAC"},     {"mp3", "MP3"},      {"ac3", "AC-3"},
      {"eac3", "E-AC-3"},  {"dts", "DTS"},    {"mjpeg", "Motion JPEG"}, {"dvvideo", "DV"}};
  for (const CodecName& name : NAMES) {
    if (codec == QLatin1String(name.codec)) return QLatin1String(name.shown);
  }
  if (codec.startsWith(QLatin1String("pcm_"))) return QStringLiteral("PCM");
  return codec.toUpper();
}

QString edition(Target target) {
  return target == Target::Studio ? QStringLiteral("Studio") : QStringLiteral("the free edition");
}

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
  return found == tracks.end() ? nullptr : &*found;
}

bool has_format(const MediaInfo& media, const char* name) {
  return media.format_name.split(QLatin1Char(',')).contains(QLatin1String(name));
}

QString extension_of(const QString& path) { return QFileInfo(path).suffix().toLower(); }

// The containers the editor opens with pictures in them. The MOV demuxer reads MP4 too, so the
// name tells them apart.
bool is_read_container(const MediaInfo& media, Target target, const QString& path) {
  const QString extension = extension_of(path);
  if (has_format(media, "mxf")) return true;
  if (!has_format(media, "mov")) return false;
  return extension == QLatin1String("mov") ||
         (target == Target::Studio && (extension == QLatin1String("mp4") || extension == QLatin1String("m4v")));
}

// Studio decodes H.264 and H.265 of these layouts; copied, a picture keeps its fields and its
// frame times, so only progressive pictures at a steady rate are copied.
enum class Reading { Read, NotRead, ReadButUneven, ReadButInterlaced, ReadButLayout };

Reading how_read(const VideoStream& video, Target target) {
  if (video.is_editing_codec()) return Reading::Read;
  const bool camera_codec = video.codec_name == QLatin1String("h264") || video.codec_name == QLatin1String("hevc");
  if (target != Target::Studio || !camera_codec) return Reading::NotRead;
  static const QStringList LAYOUTS{"yuv420p", "yuvj420p", "yuv422p", "yuvj422p", "yuv420p10le", "yuv422p10le"};
  if (!LAYOUTS.contains(video.pix_fmt)) return Reading::ReadButLayout;
  if (video.is_interlaced()) return Reading::ReadButInterlaced;
  const FrameTiming::Kind timing = video.timing.kind;
  if (timing == FrameTiming::Kind::Gaps || timing == FrameTiming::Kind::Irregular) return Reading::ReadButUneven;
  return Reading::Read;
}

Plan converted_plan(const VideoStream& video, const std::vector<AudioStream>& tracks, Target target,
                    Reading reading) {
  const QString codec = shown_codec(video.codec_name);
  switch (reading) {
    case Reading::ReadButUneven:
      return {Plan::Kind::Converted,
              QStringLiteral("%1 video with uneven frame times: copied, it would keep them; converted").arg(codec)};
    case Reading::ReadButInterlaced:
      return {Plan::Kind::Converted,
              QStringLiteral("interlaced %1 video: copied, it would keep its fields; converted").arg(codec)};
    case Reading::ReadButLayout:
      return {Plan::Kind::Converted,
              QStringLiteral("%1 video in %2: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted")
                  .arg(codec, video.pix_fmt)};
    case Reading::Read:
    case Reading::NotRead:
      break;
  }
  if (const AudioStream* unread = unread_track(tracks)) {
    return {Plan::Kind::Converted, QStringLiteral("%1 video, %2 audio: %3 reads neither; both converted")
                                       .arg(codec, shown_codec(unread->codec_name), edition(target))};
  }
  return {Plan::Kind::Converted, QStringLiteral("%1 video: %2 does not read it; converted").arg(codec, edition(target))};
}

Plan picture_plan(const MediaInfo& media, Target target, const QString& path) {
  const VideoStream& video = *media.picture();
  const QString codec = shown_codec(video.codec_name);
  const Reading reading = how_read(video, target);
  if (reading != Reading::Read) return converted_plan(video, media.audio, target, reading);
  if (const AudioStream* unread = unread_track(media.audio)) {
    return {Plan::Kind::SoundOnly, QStringLiteral("%1 video is read by %2; %3 audio is not: sound converted, video kept")
                                       .arg(codec, edition(target), shown_codec(unread->codec_name))};
  }
  const QString contents = media.audio.empty() ? codec + QStringLiteral(", no sound") : codec + QStringLiteral(" and PCM");
  if (!is_read_container(media, target, path)) {
    return {Plan::Kind::SoundOnly,
            QStringLiteral("%1 in a .%2 file: rewrapped as a MOV, nothing converted").arg(contents, extension_of(path))};
  }
  return {Plan::Kind::AsItIs, contents + QStringLiteral(": imports as it is")};
}

// WAV, AIFF and MP3 files are read by both editions as they are.
Plan sound_plan(const MediaInfo& media, Target target) {
  const bool read_file = (has_format(media, "wav") || has_format(media, "aiff")) && every_track_is_pcm(media.audio);
  const bool mp3_file = has_format(media, "mp3");
  if (read_file || mp3_file) {
    const QString kind = mp3_file ? QStringLiteral("MP3") : has_format(media, "wav") ? QStringLiteral("WAV") : QStringLiteral("AIFF");
    return {Plan::Kind::AsItIs, kind + QStringLiteral(" sound: imports as it is")};
  }
  const QString codec = shown_codec(media.audio.front().codec_name);
  if (is_pcm(media.audio.front().codec_name)) {
    return {Plan::Kind::SoundFile, QStringLiteral("PCM sound in a file the editor does not open: rewrapped as WAV")};
  }
  return {Plan::Kind::SoundFile,
          QStringLiteral("%1 sound: %2 does not read it; converted to WAV").arg(codec, edition(target))};
}

}  // namespace

QStringList target_options() { return {QStringLiteral("free"), QStringLiteral("studio")}; }

std::optional<Target> target_from_option(const QString& option) {
  if (option == QLatin1String("free")) return Target::Free;
  if (option == QLatin1String("studio")) return Target::Studio;
  return std::nullopt;
}

QString target_option(Target target) {
  return target == Target::Studio ? QStringLiteral("studio") : QStringLiteral("free");
}

QString target_name(Target target) {
  return target == Target::Studio ? QStringLiteral("DaVinci Resolve Studio") : QStringLiteral("DaVinci Resolve");
}

std::optional<Plan> plan_for(const MediaInfo& media, Target target, const QString& input_path) {
  if (media.picture()) return picture_plan(media, target, input_path);
  if (!media.audio.empty()) return sound_plan(media, target);
  return std::nullopt;
}

QString plan_label(Plan::Kind kind) {
  switch (kind) {
    case Plan::Kind::AsItIs:
      return QStringLiteral("as it is");
    case Plan::Kind::SoundOnly:
      return QStringLiteral("sound only");
    case Plan::Kind::Converted:
      return QStringLiteral("convert");
    case Plan::Kind::SoundFile:
      return QStringLiteral("to WAV");
  }
  return {};
}
