// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Every fixed choice of a conversion, settled once at start-up and only read afterwards.
namespace config {

inline const QString DEFAULT_VIDEO_CODEC = QStringLiteral("dnxhd");
inline const QString DEFAULT_QUALITY_LEVEL = QStringLiteral("medium");
inline const QString DEFAULT_VIDEO_PIX_FMT = QStringLiteral("yuv422p");
inline const QString DEFAULT_CONTAINER = QStringLiteral(".mov");
inline const QString DEFAULT_AUDIO_CODEC = QStringLiteral("pcm_s16le");
// Each line tagged with its level: the lines below "info" tell where sound was filled with
// silence, and are left out where a person reads the log's tail.
inline const QStringList FFMPEG_GLOBAL_OPTIONS = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                                  QStringLiteral("level+verbose")};
inline const QStringList FFPROBE_GLOBAL_OPTIONS = {QStringLiteral("-v"), QStringLiteral("error")};
inline const QString OUTPUT_SUFFIX = QStringLiteral("_DR_compatible");
inline const QString OUTPUT_PREFIX = QStringLiteral("recoded_");
inline const QString WEB_OUTPUT_SUFFIX = QStringLiteral("_web");
inline const QString WEB_CONTAINER = QStringLiteral(".mp4");

// Where an output keeps what it was made from: a MOV or an MP4 under a key of its own, a WAV,
// which keeps only the keys it knows, in its comment.
inline const QString PROVENANCE_TAG_KEY = QStringLiteral("video_converter_source");
inline const QString WAV_PROVENANCE_TAG_KEY = QStringLiteral("comment");

// The levels in the order the window offers them.
inline const QStringList QUALITY_LEVELS = {QStringLiteral("low"), QStringLiteral("medium"),
                                           QStringLiteral("high"), QStringLiteral("archive")};

// Browsers whose cookies yt-dlp may use; "none" uses none.
inline const QStringList COOKIE_SOURCES = {QStringLiteral("none"),    QStringLiteral("brave"),
                                           QStringLiteral("chrome"),  QStringLiteral("chromium"),
                                           QStringLiteral("edge"),    QStringLiteral("firefox"),
                                           QStringLiteral("opera"),   QStringLiteral("safari"),
                                           QStringLiteral("vivaldi"), QStringLiteral("whale")};

// Resolution classes: "1440p" serves every input taller than 1080 lines.
inline const QString RESOLUTION_CLASS_1080P = QStringLiteral("1080p");
inline const QString RESOLUTION_CLASS_1440P = QStringLiteral("1440p");

struct DnxhdProfileRow {
  QString quality_level;
  QString profile_1080p;
  QString profile_1440p;
};

inline const DnxhdProfileRow DNXHD_PROFILES[] = {
    {QStringLiteral("low"), QStringLiteral("dnxhr_lb"), QStringLiteral("dnxhr_sq")},
    {QStringLiteral("medium"), QStringLiteral("dnxhr_sq"), QStringLiteral("dnxhr_hq")},
    {QStringLiteral("high"), QStringLiteral("dnxhr_hq"), QStringLiteral("dnxhr_hqx")},
    {QStringLiteral("archive"), QStringLiteral("dnxhr_hqx"), QStringLiteral("dnxhr_444")},
};

// The dnxhd encoder refuses 8-bit 4:2:2 for the HQX and 444 profiles, so each profile
// carries the pixel format it accepts; the 8-bit profiles keep DEFAULT_VIDEO_PIX_FMT.
struct DnxhdPixelFormat {
  QString profile;
  QString pix_fmt;
};

inline const DnxhdPixelFormat DNXHD_PIX_FMTS[] = {
    {QStringLiteral("dnxhr_lb"), DEFAULT_VIDEO_PIX_FMT},
    {QStringLiteral("dnxhr_sq"), DEFAULT_VIDEO_PIX_FMT},
    {QStringLiteral("dnxhr_hq"), DEFAULT_VIDEO_PIX_FMT},
    {QStringLiteral("dnxhr_hqx"), QStringLiteral("yuv422p10le")},
    {QStringLiteral("dnxhr_444"), QStringLiteral("yuv444p10le")},
};

// The way back to the web: x264's and x265's constant quality and speed for each level, and the
// bits per pixel that x264 spent at that quality on a grainy 1080p test picture, for the size
// estimate: clean pictures take less, so the estimate errs on the safe side. x265 reaches the
// same look at a CRF about 3 higher. Slower presets would take hours over a long render.
struct WebQualityRow {
  QString quality_level;
  int h264_crf;
  QString h264_preset;
  int h265_crf;
  QString h265_preset;
  double bits_per_pixel;
};

inline const WebQualityRow WEB_QUALITIES[] = {
    {QStringLiteral("low"), 26, QStringLiteral("faster"), 29, QStringLiteral("faster"), 0.07},
    {QStringLiteral("medium"), 22, QStringLiteral("medium"), 25, QStringLiteral("fast"), 0.13},
    {QStringLiteral("high"), 19, QStringLiteral("medium"), 22, QStringLiteral("fast"), 0.3},
    {QStringLiteral("archive"), 16, QStringLiteral("slow"), 19, QStringLiteral("medium"), 1.25},
};

// A quality level outside the table reads as the default one.
const WebQualityRow& web_quality(const QString& quality_level);

// Read once from the environment; a variable that is set is used verbatim, even when empty.
extern const QString FFMPEG_PATH;
extern const QString FFPROBE_PATH;

// A quality level outside the table reads as the default one; a class other than 1440p as 1080p.
QString dnxhd_profile(const QString& quality_level, const QString& resolution_class);
// The pixel format the profile takes; DEFAULT_VIDEO_PIX_FMT for a profile outside the table.
QString dnxhd_pix_fmt(const QString& profile);

}  // namespace config
