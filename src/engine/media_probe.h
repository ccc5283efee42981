// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "field_analysis.h"
#include "frame_timing.h"
#include "hdr_metadata.h"
#include "stop_token.h"
#include "system_path.h"

// What one ffprobe tells about an input, read once into types: starting ffprobe costs far more
// than the probe itself, so a run asks everything it needs in one go.
struct VideoStream {
  int index = -1;  // among all the input's streams, as "-map 0:N" counts them
  QString codec_name;
  QString profile;    // "High", "DNXHD", "DNXHR HQX", "Main 10"; empty when unknown
  QString codec_tag;  // the container's four letters: "hvc1", "hev1", "avc1"
  int width = 0;
  int height = 0;
  QString pix_fmt;
  int bits_per_sample = 0;  // 0 when ffprobe does not say
  QString field_order;      // "progressive", "tt", "bb", "tb", "bt", or empty when unknown
  // Empty when unknown, else as ffmpeg names them ("bt709", "arib-std-b67").
  QString color_primaries;
  QString color_transfer;
  QString color_space;
  int rotation = 0;      // degrees of the display matrix
  QString nominal_rate;  // "30000/1001"; "0/0" or empty when unknown
  QString average_rate;
  qint64 bit_rate = 0;  // bits per second, 0 when unknown
  QString language;
  bool cover_picture = false;
  double duration = 0;     // seconds, 0 when unknown
  std::optional<double> start_time;  // seconds, of the first frame shown
  qint64 frame_count = 0;  // 0 when unknown
  FrameTiming timing;      // from the packets of the first seconds
  // The decoded pictures' fields, looked at only when the stream says, or may say, it is
  // interlaced.
  std::optional<FieldAnalysis> fields;
  // Read from the first picture of a PQ stream only.
  std::optional<Hdr10Metadata> hdr10;

  // Fields, as the stream says, or where it does not say, as its first frame is marked.
  bool is_interlaced() const;
  // The stream does not say whether it is interlaced (DV, MJPEG, MPEG-4 Part 2).
  bool field_order_unknown() const;
  // The field that comes first in time, "tff" or "bff", as the pictures show it where the
  // field detector could tell, else as the stream says; empty when nothing tells.
  QString first_field() const;
  // DNxHD, DNxHR or ProRes: the editor reads these as they are, so they are copied.
  bool is_editing_codec() const;
  // How much picture the stream holds: its size times its length.
  double amount_of_picture() const;
  // The height of the frames as they are shown, after the display matrix's rotation.
  int shown_height() const;
  int shown_width() const;
  // Bits per sample above 8, or a transfer that needs them (HLG, PQ).
  bool is_high_bit_depth() const;
  // A transfer of high dynamic range: HLG or PQ.
  bool is_hdr() const;
};

struct AudioStream {
  QString codec_name;
  int sample_rate = 0;
  int channels = 0;
  int bits_per_sample = 0;  // of what was recorded; 0 for compressed sound that does not say
  QString language;
  QString title;  // "Director's commentary"
  qint64 bit_rate = 0;  // bits per second, 0 when unknown
  QString profile{};    // "LC", "HE-AAC"; empty when unknown
  // The bytes of the decoder's set-up that the container carries: an MP4's AAC needs them.
  int extradata_size = 0;
  std::optional<double> start_time{};  // seconds

  // Floating-point samples, which may go beyond full scale and must stay float.
  bool is_float() const;
  // AAC that every browser and phone decodes: Low Complexity or HE-AAC, with its set-up.
  bool is_playable_aac() const;
};

struct SubtitleStream {
  QString codec_name;  // "subrip", "ass", "mov_text", "hdmv_pgs_subtitle"
  QString language;

  // Text, which an MP4 can carry; pictures of text cannot be carried.
  bool is_text() const;
};

struct MediaInfo {
  std::vector<VideoStream> video;  // cover pictures included, in file order
  std::vector<AudioStream> audio;
  std::optional<double> duration;  // seconds
  QString format_name;             // the demuxer's names: "mov,mp4,m4a,3gp,3g2,mj2", "wav"
  QDateTime creation_time;         // of the recording, as the file says; invalid when it does not
  // A MOV or MP4 whose index (the moov box) comes before its media, so that a player can start
  // while the rest downloads.
  bool index_in_front = false;
  std::vector<SubtitleStream> subtitles{};
  double start_time = 0;  // seconds: ffmpeg counts every stream's times from here
  // Where this program's outputs keep what they were made from (a WAV's comment, which in
  // another file is a person's).
  QString provenance_tag{};

  // The video stream with the most picture that is not a cover picture, or none.
  const VideoStream* picture() const;
  // Its position among the video streams, as "-map 0:v:N" counts them; -1 without one.
  int picture_position() const;
  int cover_picture_count() const;
};

// How many seconds of packets the probe reads to tell how the frames are spaced.
constexpr int FRAME_TIMING_SECONDS = 10;
QStringList media_probe_command(const QString& file_path);
// Fails when the text is not ffprobe's JSON. The packets of the first seconds that the answer
// lists give each video stream its frame timing.
Expected<MediaInfo> parse_media_info(const QByteArray& json);

// A rate as ffprobe writes it ("30000/1001", "25"), or none when unknown or zero.
std::optional<double> parse_rate(const QString& rate);
// A rate as a person reads it in their language, with at most `decimals` and no trailing
// zeros: "50", "59.94" ("59,94" in German).
QString rate_text(double rate, int decimals);

// What a probe found of a file, and the file's state when it was looked at: while the file stays
// as it was, what was found holds.
struct ProbedInput {
  MediaInfo media;
  FileState state;
};

// Whether the MOV or MP4 file at `file_path` has its moov box before its mdat box.
bool moov_before_mdat(const QString& file_path);

// probe_input, with the file's state taken first.
Expected<ProbedInput> probe_input_as_it_is(const QString& input_file_path, const StopToken* stop);

// Writes "Analyzing input file: ..." and probes the input with one ffprobe; a picture that says,
// or may say, it is interlaced is then looked at by ffmpeg's field detector, and the first frame
// of a PQ picture read for its HDR10 metadata. When ffprobe cannot read it, writes one line and
// fails with ffprobe's reason; a stop fails as stopped.
Expected<MediaInfo> probe_input(const QString& input_file_path, const StopToken* stop);
