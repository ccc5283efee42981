// SPDX-License-Identifier: GPL-3.0-or-later
// The probe helper: one long-lived process that reads a question at a time on standard input,
// each ended by a NUL byte, and answers each with a text ended by a NUL byte. A question that is
// a file's path is answered with a JSON document shaped as ffprobe's JSON output for the entries
// the program asks ffprobe for; "pictures:N:PATH" with the CSV that ffprobe prints for the time
// base and each packet's pts and flags of the file's Nth video stream. A file it cannot read is
// answered with {"error": "..."} and ffprobe's words. Starting ffprobe costs a tenth of a second
// of loading libraries for every question; this process loads them once.
//
// Usage: video-converter-probe PACKET_SECONDS
//   PACKET_SECONDS: how many seconds of packets (their stream, pts and dts) each answer lists.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A JSON object written member by member, strings escaped as ffprobe escapes them: the bytes of
// names and tags are passed on as the file holds them.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  void text(const char* name, const std::string& value) {
    key(name);
    quoted(value);
  }
  void number(const char* name, int64_t value) {
    key(name);
    out_ += std::to_string(value);
  }
  // Opens a member holding an object or an array; the caller writes it.
  void member(const char* name) { key(name); }

 private:
  void key(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    quoted(name);
    out_ += ':';
  }
  void quoted(const std::string& value) {
    out_ += '"';
    for (const char c : value) {
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out_ += escaped;
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
  }

  std::string& out_;
  bool first_ = true;
};

std::string rational(AVRational value) { return std::to_string(value.num) + "/" + std::to_string(value.den); }

std::string seconds(int64_t value, AVRational time_base) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(value) * av_q2d(time_base));
  return text;
}

std::string error_text(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

void tags_of(JsonObject& object, const AVDictionary* metadata, std::initializer_list<const char*> names,
             std::string& out) {
  std::string inner;
  {
    JsonObject tags(inner);
    for (const char* name : names) {
      if (const AVDictionaryEntry* entry = av_dict_get(metadata, name, nullptr, 0)) tags.text(name, entry->value);
    }
  }
  if (inner == "{}") return;
  object.member("tags");
  out += inner;
}

const char* field_order_name(AVFieldOrder order) {
  switch (order) {
    case AV_FIELD_PROGRESSIVE: return "progressive";
    case AV_FIELD_TT: return "tt";
    case AV_FIELD_BB: return "bb";
    case AV_FIELD_TB: return "tb";
    case AV_FIELD_BT: return "bt";
    default: return nullptr;
  }
}

void video_entries(JsonObject& object, const AVStream& stream, std::string& out) {
  const AVCodecParameters& codec = *stream.codecpar;
  object.number("width", codec.width);
  object.number("height", codec.height);
  if (const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec.format))) object.text("pix_fmt", name);
  if (const char* order = field_order_name(codec.field_order)) object.text("field_order", order);
  if (codec.color_primaries != AVCOL_PRI_UNSPECIFIED) {
    if (const char* name = av_color_primaries_name(codec.color_primaries)) object.text("color_primaries", name);
  }
  if (codec.color_trc != AVCOL_TRC_UNSPECIFIED) {
    if (const char* name = av_color_transfer_name(codec.color_trc)) object.text("color_transfer", name);
  }
  if (codec.color_space != AVCOL_SPC_UNSPECIFIED) {
    if (const char* name = av_color_space_name(codec.color_space)) object.text("color_space", name);
  }
  size_t size = 0;
  if (const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, &size)) {
    if (size >= 9 * sizeof(int32_t)) {
      object.member("side_data_list");
      out += '[';
      {
        JsonObject side_data(out);
        side_data.number("rotation",
                         static_cast<int64_t>(av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix))));
      }
      out += ']';
    }
  }
}

void audio_entries(JsonObject& object, const AVStream& stream) {
  const AVCodecParameters& codec = *stream.codecpar;
  object.text("sample_rate", std::to_string(codec.sample_rate));
  object.number("channels", codec.ch_layout.nb_channels);
  object.number("bits_per_sample", av_get_bits_per_sample(codec.codec_id));
}

void stream_entries(const AVStream& stream, std::string& out) {
  JsonObject object(out);
  const AVCodecParameters& codec = *stream.codecpar;
  object.number("index", stream.index);
  const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec.codec_id);
  object.text("codec_name", descriptor ? descriptor->name : "unknown");
  const char* type = av_get_media_type_string(codec.codec_type);
  object.text("codec_type", type ? type : "unknown");
  if (const char* profile = avcodec_profile_name(codec.codec_id, codec.profile)) object.text("profile", profile);
  char tag[AV_FOURCC_MAX_STRING_SIZE] = {};
  object.text("codec_tag_string", av_fourcc_make_string(tag, codec.codec_tag));
  object.number("extradata_size", codec.extradata_size);
  if (stream.start_time != AV_NOPTS_VALUE) object.text("start_time", seconds(stream.start_time, stream.time_base));
  if (codec.codec_type == AVMEDIA_TYPE_VIDEO) video_entries(object, stream, out);
  if (codec.codec_type == AVMEDIA_TYPE_AUDIO) audio_entries(object, stream);
  object.text("r_frame_rate", rational(stream.r_frame_rate));
  object.text("avg_frame_rate", rational(stream.avg_frame_rate));
  object.text("time_base", rational(stream.time_base));
  if (stream.duration != AV_NOPTS_VALUE) object.text("duration", seconds(stream.duration, stream.time_base));
  if (codec.bit_rate > 0) object.text("bit_rate", std::to_string(codec.bit_rate));
  if (codec.bits_per_raw_sample > 0) object.text("bits_per_raw_sample", std::to_string(codec.bits_per_raw_sample));
  if (stream.nb_frames > 0) object.text("nb_frames", std::to_string(stream.nb_frames));
  object.member("disposition");
  {
    JsonObject disposition(out);
    disposition.number("attached_pic", (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) ? 1 : 0);
  }
  tags_of(object, stream.metadata, {"language", "rotate", "title"}, out);
}

// More than any real file has in a second (a high-rate picture beside eight sound tracks), and
// more bytes than the richest intermediate codecs write in one.
constexpr double PACKETS_PER_SECOND_AT_MOST = 1000;
constexpr double BYTES_PER_SECOND_AT_MOST = 256.0 * 1024 * 1024;

// The packets of the first `packet_seconds`, counted from the first packet that has a time, as
// ffprobe's "-read_intervals %+N" reads them. Packets without times (a raw .h264) would never
// reach the end of that span, so the listing also ends after as many packets or bytes as that
// span can hold.
void packet_entries(AVFormatContext& format, double packet_seconds, std::string& out) {
  out += '[';
  AVPacket* packet = av_packet_alloc();
  std::optional<double> first;
  bool any = false;
  double packets_left = std::max(1.0, packet_seconds * PACKETS_PER_SECOND_AT_MOST);
  double bytes_left = packet_seconds * BYTES_PER_SECOND_AT_MOST;
  while (packets_left-- > 0 && bytes_left > 0 && av_read_frame(&format, packet) >= 0) {
    bytes_left -= packet->size;
    const AVStream& stream = *format.streams[packet->stream_index];
    const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (time != AV_NOPTS_VALUE) {
      const double at = static_cast<double>(time) * av_q2d(stream.time_base);
      if (!first) first = at;
      if (at > *first + packet_seconds) {
        av_packet_unref(packet);
        break;
      }
    }
    if (any) out += ',';
    any = true;
    {
      JsonObject entry(out);
      entry.number("stream_index", packet->stream_index);
      if (packet->pts != AV_NOPTS_VALUE) entry.number("pts", packet->pts);
      if (packet->dts != AV_NOPTS_VALUE) entry.number("dts", packet->dts);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  out += ']';
}

// The error lines FFmpeg's libraries logged while the present file was read, as ffprobe prints
// them before its own last line: they often say more than the error code ("Picture size
// 100000x100000 is invalid" before "Device or resource busy").
std::string logged_errors;

void keep_error_lines(void*, int level, const char* format, va_list arguments) {
  if (level > AV_LOG_ERROR) return;
  char line[1024];
  std::vsnprintf(line, sizeof line, format, arguments);
  logged_errors += line;
  if (logged_errors.empty() || logged_errors.back() != '\n') logged_errors += '\n';
}

std::string error_answer(const std::string& reason) {
  std::string out;
  JsonObject(out).text("error", logged_errors + reason);
  return out;
}

// Opens the file and finds its streams as ffprobe does; an error code (the file closed) or 0.
int open_as_ffprobe_does(const std::string& url, AVFormatContext** format) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "scan_all_pmts", "1", 0);
  int error = avformat_open_input(format, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (error < 0) return error;
  error = avformat_find_stream_info(*format, nullptr);
  if (error < 0) avformat_close_input(format);
  return std::min(error, 0);
}

std::string media_answer(const std::string& url, double packet_seconds) {
  AVFormatContext* format = nullptr;
  if (const int error = open_as_ffprobe_does(url, &format); error < 0) return error_answer(error_text(error));
  std::string out;
  {
    JsonObject document(out);
    document.member("packets");
    packet_entries(*format, packet_seconds, out);
    document.member("streams");
    out += '[';
    for (unsigned index = 0; index < format->nb_streams; ++index) {
      if (index > 0) out += ',';
      stream_entries(*format->streams[index], out);
    }
    out += ']';
    document.member("format");
    JsonObject entries(out);
    if (format->duration != AV_NOPTS_VALUE) entries.text("duration", seconds(format->duration, AVRational{1, AV_TIME_BASE}));
    if (format->start_time != AV_NOPTS_VALUE) {
      entries.text("start_time", seconds(format->start_time, AVRational{1, AV_TIME_BASE}));
    }
    entries.text("format_name", format->iformat->name);
    // The recording's time, and what an output of the program's own was made from.
    tags_of(entries, format->metadata, {"creation_time", "video_converter_source", "comment"}, out);
  }
  avformat_close_input(&format);
  return out;
}

std::string timestamp(int64_t value) { return value == AV_NOPTS_VALUE ? "N/A" : std::to_string(value); }

// Every packet of the Nth video stream, as "-select_streams v:N -show_entries
// stream=time_base:packet=pts,flags -of csv" prints them.
std::string pictures_answer(const std::string& url, int position) {
  AVFormatContext* format = nullptr;
  if (const int error = open_as_ffprobe_does(url, &format); error < 0) return error_answer(error_text(error));
  const AVStream* chosen = nullptr;
  int videos = 0;
  for (unsigned index = 0; index < format->nb_streams; ++index) {
    AVStream* stream = format->streams[index];
    const bool is_chosen = stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && videos++ == position;
    if (is_chosen) {
      chosen = stream;
    } else {
      // Only the chosen stream's packets are read from the file.
      stream->discard = AVDISCARD_ALL;
    }
  }
  if (!chosen) {
    avformat_close_input(&format);
    return error_answer("no such video stream");
  }
  std::string out;
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == chosen->index) {
      out += "packet," + timestamp(packet->pts) + ',' + ((packet->flags & AV_PKT_FLAG_KEY) ? 'K' : '_') +
             ((packet->flags & AV_PKT_FLAG_DISCARD) ? 'D' : '_') + '\n';
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  out += "stream," + rational(chosen->time_base) + '\n';
  avformat_close_input(&format);
  return out;
}

// The name may have become a named pipe or a device since the program looked at it: it is opened
// without waiting, read only when it is a regular file, and then through this very descriptor.
std::string answer_for(const std::string& path,
                       const std::function<std::string(const std::string& url)>& read) {
  logged_errors.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return error_answer(std::strerror(errno));
  struct stat status {};
  const std::string answer = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
                                 ? read("file:/proc/self/fd/" + std::to_string(fd))
                                 : error_answer("not a regular file");
  ::close(fd);
  return answer;
}

// "pictures:N:PATH" asks for the pictures of the Nth video stream, any other question is a path.
std::string answer_to(const std::string& question, double packet_seconds) {
  constexpr std::string_view PICTURES = "pictures:";
  if (question.compare(0, PICTURES.size(), PICTURES) == 0) {
    const size_t path_start = question.find(':', PICTURES.size());
    if (path_start == std::string::npos) return error_answer("no path in the question");
    const int position = std::atoi(question.c_str() + PICTURES.size());
    return answer_for(question.substr(path_start + 1),
                      [position](const std::string& url) { return pictures_answer(url, position); });
  }
  return answer_for(question,
                    [packet_seconds](const std::string& url) { return media_answer(url, packet_seconds); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: video-converter-probe PACKET_SECONDS\n";
    return 2;
  }
  const double packet_seconds = std::strtod(argv[1], nullptr);
  av_log_set_callback(keep_error_lines);
  std::string question;
  while (std::getline(std::cin, question, '\0')) {
    const std::string answer = answer_to(question, packet_seconds);
    std::cout.write(answer.data(), static_cast<std::streamsize>(answer.size()));
    std::cout.put('\0');
    std::cout.flush();
    if (!std::cout) return 1;
  }
  return 0;
}
