// SPDX-License-Identifier: GPL-3.0-or-later
#include "media_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "config.h"
#include "descriptor.h"
#include "diagnostics.h"
#include "probe_helper.h"
#include "probes.h"
#include "run_failure.h"
#include "system_path.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MediaProbe)
};

// ffprobe writes some numbers as JSON numbers and others as text.
qint64 number_of(const QJsonValue& value) {
  return value.isString() ? value.toString().toLongLong() : static_cast<qint64>(value.toDouble());
}

QString known(const QJsonValue& value) {
  const QString text = value.toString();
  return text == QLatin1String("unknown") ? QString() : text;
}

QString tag_of(const QJsonObject& stream, const char* name) {
  return stream.value(QLatin1String("tags")).toObject().value(QLatin1String(name)).toString();
}

double seconds_of(const QJsonValue& value) {
  bool is_number = false;
  const double seconds = value.toString().toDouble(&is_number);
  return is_number && seconds > 0 ? seconds : 0;
}

// A start may be negative (an edit list that cuts the encoder's delay) or missing.
std::optional<double> start_of(const QJsonObject& stream) {
  bool is_number = false;
  const double seconds = stream.value(QLatin1String("start_time")).toString().toDouble(&is_number);
  return is_number ? std::optional<double>(seconds) : std::nullopt;
}

SubtitleStream subtitle_stream_of(const QJsonObject& stream) {
  return {stream.value(QLatin1String("codec_name")).toString(), tag_of(stream, "language")};
}

int rotation_of(const QJsonObject& stream) {
  for (const QJsonValue& side_data : stream.value(QLatin1String("side_data_list")).toArray()) {
    const QJsonValue rotation = side_data.toObject().value(QLatin1String("rotation"));
    if (!rotation.isUndefined()) return static_cast<int>(number_of(rotation));
  }
  // Files written before the display matrix had its own entry carry the angle as a tag.
  return static_cast<int>(
      number_of(stream.value(QLatin1String("tags")).toObject().value(QLatin1String("rotate"))));
}

// Bits per sample from the pixel format's name: "yuv420p10le", "p010le", "gray12be".
int bits_of_pixel_format(const QString& pix_fmt) {
  static const QRegularExpression bits(QStringLiteral("(\\d+)(le|be)$"));
  const QRegularExpressionMatch match = bits.match(pix_fmt);
  if (!match.hasMatch()) return 0;
  const int number = match.captured(1).toInt();
  return number <= 16 ? number : 0;  // "rgb48le" counts whole pixels, not samples
}

VideoStream video_stream_of(const QJsonObject& stream) {
  VideoStream video;
  video.index = static_cast<int>(number_of(stream.value(QLatin1String("index"))));
  video.codec_name = stream.value(QLatin1String("codec_name")).toString();
  video.profile = known(stream.value(QLatin1String("profile")));
  video.codec_tag = stream.value(QLatin1String("codec_tag_string")).toString();
  video.width = static_cast<int>(number_of(stream.value(QLatin1String("width"))));
  video.height = static_cast<int>(number_of(stream.value(QLatin1String("height"))));
  video.pix_fmt = stream.value(QLatin1String("pix_fmt")).toString();
  const int raw_bits = static_cast<int>(number_of(stream.value(QLatin1String("bits_per_raw_sample"))));
  video.bits_per_sample = raw_bits > 0 ? raw_bits : bits_of_pixel_format(video.pix_fmt);
  video.field_order = known(stream.value(QLatin1String("field_order")));
  video.color_primaries = known(stream.value(QLatin1String("color_primaries")));
  video.color_transfer = known(stream.value(QLatin1String("color_transfer")));
  video.color_space = known(stream.value(QLatin1String("color_space")));
  video.rotation = rotation_of(stream);
  video.nominal_rate = stream.value(QLatin1String("r_frame_rate")).toString();
  video.average_rate = stream.value(QLatin1String("avg_frame_rate")).toString();
  video.bit_rate = number_of(stream.value(QLatin1String("bit_rate")));
  video.language = tag_of(stream, "language");
  video.cover_picture =
      stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1;
  video.duration = seconds_of(stream.value(QLatin1String("duration")));
  video.start_time = start_of(stream);
  video.frame_count = number_of(stream.value(QLatin1String("nb_frames")));
  return video;
}

AudioStream audio_stream_of(const QJsonObject& stream) {
  AudioStream audio;
  audio.codec_name = stream.value(QLatin1String("codec_name")).toString();
  audio.profile = known(stream.value(QLatin1String("profile")));
  audio.extradata_size = static_cast<int>(number_of(stream.value(QLatin1String("extradata_size"))));
  audio.start_time = start_of(stream);
  audio.sample_rate = static_cast<int>(number_of(stream.value(QLatin1String("sample_rate"))));
  audio.bit_rate = number_of(stream.value(QLatin1String("bit_rate")));
  audio.channels = static_cast<int>(number_of(stream.value(QLatin1String("channels"))));
  // PCM says its depth in bits_per_sample; lossless codecs in bits_per_raw_sample.
  audio.bits_per_sample =
      static_cast<int>(std::max(number_of(stream.value(QLatin1String("bits_per_raw_sample"))),
                                number_of(stream.value(QLatin1String("bits_per_sample")))));
  audio.language = tag_of(stream, "language");
  audio.title = tag_of(stream, "title");
  return audio;
}

// The presentation times of each stream's packets, in seconds, by stream index.
std::map<int, std::vector<double>> packet_times(const QJsonObject& document,
                                                const std::map<int, double>& time_bases) {
  std::map<int, std::vector<double>> times;
  for (const QJsonValue& value : document.value(QLatin1String("packets")).toArray()) {
    const QJsonObject packet = value.toObject();
    const int index = static_cast<int>(number_of(packet.value(QLatin1String("stream_index"))));
    const auto time_base = time_bases.find(index);
    if (time_base == time_bases.end()) continue;
    // Some containers (AVI) give only decoding times.
    QJsonValue time = packet.value(QLatin1String("pts"));
    if (time.isUndefined()) time = packet.value(QLatin1String("dts"));
    if (time.isUndefined()) continue;
    times[index].push_back(static_cast<double>(number_of(time)) * time_base->second);
  }
  return times;
}

// ffprobe names the file it could not read ("clip.mp4: Invalid data ..."), which the caller
// names already.
QString without_file_name(const QString& reason, const QString& file_path) {
  const QString prefix = path_argument(file_path) + QStringLiteral(": ");
  return reason.startsWith(prefix) ? reason.mid(prefix.size()) : reason;
}

// Says on standard error that the file could not be read, and why.
Failure failure_to_read(const QString& file_path, const QString& reason) {
  const Failure failure{.what = Texts::tr("Could not read"), .file = file_path, .detail = reason};
  print_error(u"Error: "_s + failure.reason());
  return failure;
}

// The same for a failure of the program that read it; a stop stays a stop.
Failure failure_to_read(const QString& file_path, const Failure& cause) {
  switch (cause.kind) {
    case FailureKind::Stopped:
      return cause;
    case FailureKind::ProgramExited:
      return failure_to_read(file_path, without_file_name(ffprobe_failure_reason(cause), file_path));
    case FailureKind::ProgramMissing:
      return failure_to_read(file_path, FFPROBE_NOT_FOUND);
    case FailureKind::Failed:
      break;
  }
  return failure_to_read(file_path, cause.reason());
}

// What the picture's decoded frames tell, looked at only where the answer matters, for each look
// costs an ffmpeg start and some decoding. Fields: a picture that says, or may say, it holds
// them, an editing codec too, since the way back to the web encodes it. HDR10's metadata: a PQ
// picture, which carries it in its frames. Fails only when stopped.
Expected<void> look_at_picture(const QString& file_path, MediaInfo& media, const StopToken* stop) {
  const int position = media.picture_position();
  if (position < 0) return {};
  VideoStream& video = media.video[static_cast<size_t>(position)];
  if (video.field_order_unknown() || video.is_interlaced()) {
    Expected<std::optional<FieldAnalysis>> fields = analyse_fields(file_path, video.index, stop);
    if (!fields) return fields.error();
    video.fields = *fields;
  }
  if (video.color_transfer == QLatin1String("smpte2084")) {
    Expected<std::optional<Hdr10Metadata>> hdr10 = read_hdr10_metadata(file_path, video.index, stop);
    if (!hdr10) return hdr10.error();
    video.hdr10 = *hdr10;
  }
  return {};
}

}  // namespace

bool VideoStream::field_order_unknown() const { return field_order.isEmpty(); }

bool VideoStream::is_interlaced() const {
  if (field_order_unknown()) {
    return fields && fields->first_frame != FieldAnalysis::Flags::Progressive;
  }
  return field_order == QLatin1String("tt") || field_order == QLatin1String("bb") ||
         field_order == QLatin1String("tb") || field_order == QLatin1String("bt");
}

QString VideoStream::first_field() const {
  if (fields && fields->order != FieldAnalysis::Order::Unknown) {
    return fields->order == FieldAnalysis::Order::TopFirst ? u"tff"_s : u"bff"_s;
  }
  // "tb" and "bt" name the coded field first and the shown one second.
  if (field_order == QLatin1String("tt") || field_order == QLatin1String("bt")) return u"tff"_s;
  if (field_order == QLatin1String("bb") || field_order == QLatin1String("tb")) return u"bff"_s;
  if (fields && fields->first_frame != FieldAnalysis::Flags::Progressive) {
    return fields->first_frame == FieldAnalysis::Flags::TopFieldFirst ? u"tff"_s : u"bff"_s;
  }
  return {};
}

bool VideoStream::is_editing_codec() const {
  return codec_name == QLatin1String("dnxhd") || codec_name == QLatin1String("prores");
}

double VideoStream::amount_of_picture() const {
  // A still picture stored as a one-frame track lasts as long as its one frame.
  const std::optional<double> rate = parse_rate(average_rate);
  const double length = frame_count > 0 && rate ? static_cast<double>(frame_count) / *rate : duration;
  return static_cast<double>(width) * height * std::max(length, 1e-3);
}

bool AudioStream::is_float() const { return codec_name.startsWith(QLatin1String("pcm_f")); }

bool AudioStream::is_playable_aac() const {
  static const QStringList PLAYED_PROFILES{u"LC"_s, u"HE-AAC"_s, u"HE-AACv2"_s};
  return codec_name == QLatin1String("aac") && PLAYED_PROFILES.contains(profile) && extradata_size > 0;
}

bool SubtitleStream::is_text() const {
  static const QStringList TEXT_CODECS{u"subrip"_s, u"srt"_s, u"ass"_s, u"ssa"_s, u"mov_text"_s, u"webvtt"_s, u"text"_s};
  return TEXT_CODECS.contains(codec_name);
}

int VideoStream::shown_height() const { return std::abs(rotation) % 180 == 90 ? width : height; }
int VideoStream::shown_width() const { return std::abs(rotation) % 180 == 90 ? height : width; }

bool VideoStream::is_high_bit_depth() const { return bits_per_sample > 8 || is_hdr(); }

bool VideoStream::is_hdr() const {
  return color_transfer == QLatin1String("arib-std-b67") || color_transfer == QLatin1String("smpte2084");
}

const VideoStream* MediaInfo::picture() const {
  const int position = picture_position();
  return position < 0 ? nullptr : &video[static_cast<size_t>(position)];
}

int MediaInfo::picture_position() const {
  int chosen = -1;
  for (size_t position = 0; position < video.size(); ++position) {
    if (video[position].cover_picture) continue;
    if (chosen < 0 || video[position].amount_of_picture() > video[static_cast<size_t>(chosen)].amount_of_picture()) {
      chosen = static_cast<int>(position);
    }
  }
  return chosen;
}

int MediaInfo::cover_picture_count() const {
  return static_cast<int>(
      std::count_if(video.begin(), video.end(), [](const VideoStream& stream) { return stream.cover_picture; }));
}

std::optional<double> parse_rate(const QString& rate) {
  const QStringList parts = rate.split(QLatin1Char('/'));
  bool numerator_ok = false;
  bool denominator_ok = true;
  const double numerator = parts.value(0).toDouble(&numerator_ok);
  const double denominator = parts.size() == 2 ? parts[1].toDouble(&denominator_ok) : 1;
  if (parts.size() > 2 || !numerator_ok || !denominator_ok || numerator <= 0 || denominator <= 0) {
    return std::nullopt;
  }
  return numerator / denominator;
}

QString rate_text(double rate, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return QLocale().toString(std::round(rate * scale) / scale, 'f', QLocale::FloatingPointShortest);
}

QStringList media_probe_command(const QString& file_path) {
  // The packets of the first seconds tell how the frames are spaced; reading them needs no
  // decoding, so they come with the rest of the answer.
  return QStringList{config::FFPROBE_PATH} + config::FFPROBE_GLOBAL_OPTIONS +
         QStringList{
             u"-read_intervals"_s,
             QStringLiteral("%+%1").arg(FRAME_TIMING_SECONDS),
             u"-show_entries"_s,
             u"stream=index,codec_type,codec_name,profile,codec_tag_string,extradata_size,start_time,width,height,pix_fmt,bits_per_raw_sample,"_s
             u"bits_per_sample,field_order,color_primaries,color_transfer,color_space,"_s
             u"r_frame_rate,avg_frame_rate,time_base,duration,nb_frames,bit_rate,sample_rate,"_s
             u"channels:stream_tags=language,rotate,title:stream_side_data=rotation"_s
             u":stream_disposition=attached_pic:format=duration,start_time,format_name:format_tags=creation_time,"_s +
                 config::PROVENANCE_TAG_KEY + u","_s + config::WAV_PROVENANCE_TAG_KEY +
                 u":packet=stream_index,pts,dts"_s,
             u"-of"_s,
             u"json=compact=1"_s,
             path_argument(file_path)};
}

Expected<MediaInfo> parse_media_info(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError) {
    return Failure{.what = Texts::tr("ffprobe output is not valid JSON: %1 at offset %2")
                               .arg(error.errorString(), QString::number(error.offset))};
  }
  if (!document.isObject()) return Failure{.what = Texts::tr("ffprobe output is not a JSON object")};
  MediaInfo media;
  std::map<int, double> video_time_bases;
  for (const QJsonValue& value : document.object().value(QLatin1String("streams")).toArray()) {
    const QJsonObject stream = value.toObject();
    const QString type = stream.value(QLatin1String("codec_type")).toString();
    if (type == QLatin1String("video")) {
      media.video.push_back(video_stream_of(stream));
      const std::optional<double> time_base = parse_rate(stream.value(QLatin1String("time_base")).toString());
      if (time_base) video_time_bases[media.video.back().index] = *time_base;
    }
    if (type == QLatin1String("audio")) media.audio.push_back(audio_stream_of(stream));
    if (type == QLatin1String("subtitle")) media.subtitles.push_back(subtitle_stream_of(stream));
  }
  std::map<int, std::vector<double>> times = packet_times(document.object(), video_time_bases);
  for (VideoStream& video : media.video) {
    video.timing = frame_timing_of(std::move(times[video.index]), parse_rate(video.nominal_rate));
  }
  const QJsonObject format = document.object().value(QLatin1String("format")).toObject();
  media.start_time = start_of(format).value_or(0);
  media.format_name = format.value(QLatin1String("format_name")).toString();
  // ffmpeg writes the time in UTC, ending in "Z"; a time without a zone would be read as local,
  // and probes side by side must not turn times into local ones at once, which races inside the
  // C library's time zone code.
  const QJsonObject tags = format.value(QLatin1String("tags")).toObject();
  const QString creation_time = tags.value(QLatin1String("creation_time")).toString();
  if (creation_time.endsWith(QLatin1Char('Z'))) {
    media.creation_time = QDateTime::fromString(creation_time, Qt::ISODateWithMs);
  }
  media.provenance_tag =
      tags.value(config::PROVENANCE_TAG_KEY).toString(tags.value(config::WAV_PROVENANCE_TAG_KEY).toString());
  // ffprobe leaves out a duration it cannot tell.
  bool is_number = false;
  const double duration = format.value(QLatin1String("duration")).toString().toDouble(&is_number);
  if (is_number && duration > 0) media.duration = duration;
  return media;
}

namespace {

// The helper's answer where there is a helper to give it, else ffprobe's.
Expected<QByteArray> probe_answer(const QString& input_file_path, const StopToken* stop) {
  const Expected<std::optional<HelperAnswer>> asked = ask_probe_helper(input_file_path, stop);
  if (!asked) return asked.error();
  if (const std::optional<HelperAnswer>& answer = *asked) {
    if (!answer->error.isEmpty()) {
      return Failure{.what = without_file_name(probe_failure_reason(answer->error), input_file_path)};
    }
    // As ffprobe's output is read: bytes that are not UTF-8 in a tag must not break the JSON.
    return decode_path(answer->text).toUtf8();
  }
  const Expected<ToolOutput> output = run_tool(media_probe_command(input_file_path), stop);
  if (!output) return output.error();
  return output->standard_output.toUtf8();
}

Expected<MediaInfo> media_of(const QString& input_file_path, const StopToken* stop) {
  const Expected<QByteArray> answer = probe_answer(input_file_path, stop);
  if (!answer) return answer.error();
  Expected<MediaInfo> media = parse_media_info(*answer);
  if (!media) return media;
  if (const Expected<void> looked = look_at_picture(input_file_path, *media, stop); !looked)
    return looked.error();
  if (media->format_name.split(QLatin1Char(',')).contains(QLatin1String("mov"))) {
    media->index_in_front = moov_before_mdat(input_file_path);
  }
  return media;
}

}  // namespace

Expected<MediaInfo> probe_input(const QString& input_file_path, const StopToken* stop) {
  print_note(u"Analyzing input file: "_s + input_file_path);
  // A named pipe or a device would hold ffprobe in open() until somebody writes to it.
  struct stat status {};
  if (::stat(encode_path(input_file_path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return failure_to_read(input_file_path, Texts::tr("not a regular file"));
  }
  Expected<MediaInfo> media = media_of(input_file_path, stop);
  if (!media) return failure_to_read(input_file_path, media.error());
  return media;
}

bool moov_before_mdat(const QString& file_path) {
  const Descriptor file(::open(encode_path(file_path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return false;
  // The top-level boxes, each a 32-bit big-endian size and a type; size 1 puts a 64-bit size
  // after the type, size 0 runs to the end of the file.
  constexpr int MOST_BOXES = 64;
  off_t offset = 0;
  for (int box = 0; box < MOST_BOXES; ++box) {
    unsigned char header[16];
    if (::pread(file.get(), header, sizeof header, offset) < 8) return false;
    const QByteArray type(reinterpret_cast<const char*>(header + 4), 4);
    if (type == "moov") return true;
    if (type == "mdat") return false;
    quint64 size = qFromBigEndian<quint32>(header);
    if (size == 1) size = qFromBigEndian<quint64>(header + 8);
    if (size < 8) return false;
    offset += static_cast<off_t>(size);
  }
  return false;
}

Expected<ProbedInput> probe_input_as_it_is(const QString& input_file_path, const StopToken* stop) {
  const FileState state = state_of(input_file_path);
  Expected<MediaInfo> media = probe_input(input_file_path, stop);
  if (!media) return media.error();
  return ProbedInput{std::move(*media), state};
}
