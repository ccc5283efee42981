// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "plan.h"

Q_DECLARE_METATYPE(Plan::Kind)

namespace {

// An input described in a few words: "h264 yuv420p" for the picture ("" for none, "+interlaced"
// or "+uneven" after it), the codec of each audio track, and the demuxer's format names.
MediaInfo media_of(const QString& picture, const QStringList& tracks, const QString& format) {
  MediaInfo media;
  media.format_name = format;
  if (!picture.isEmpty()) {
    const QStringList words = picture.split(' ');
    VideoStream video;
    video.index = 0;
    video.codec_name = words[0];
    video.pix_fmt = words.value(1, "yuv420p");
    video.width = 1920;
    video.height = 1080;
    video.field_order = words.contains("+interlaced") ? "tt" : "progressive";
    video.timing.kind = words.contains("+uneven") ? FrameTiming::Kind::Irregular : FrameTiming::Kind::Constant;
    media.video.push_back(video);
  }
  for (const QString& codec : tracks) {
    AudioStream track;
    track.codec_name = codec;
    track.channels = 2;
    track.sample_rate = 48000;
    media.audio.push_back(track);
  }
  return media;
}

const QString MP4 = "mov,mp4,m4a,3gp,3g2,mj2";

}  // namespace

class TestPlan : public QObject {
  Q_OBJECT

 private slots:
  void every_input_gets_its_plan_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Plan::Kind>("kind");
    QTest::addColumn<QString>("reason");
    using K = Plan::Kind;
    QTest::newRow("phone clip, free") << "h264" << QStringList{"aac"} << MP4 << "a.mp4" << "free" << K::Converted
                                      << "H.264 video, AAC audio: the free edition reads neither; both converted";
    QTest::newRow("phone clip, studio")
        << "h264" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::SoundOnly
        << "H.264 video is read by Studio; AAC audio is not: sound converted, video kept";
    QTest::newRow("10-bit 4:2:2 H.265, studio")
        << "hevc yuv422p10le" << QStringList{"aac"} << MP4 << "a.mov" << "studio" << K::SoundOnly
        << "H.265 video is read by Studio; AAC audio is not: sound converted, video kept";
    QTest::newRow("4:4:4 H.264, studio")
        << "h264 yuv444p" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "H.264 video in yuv444p: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted";
    QTest::newRow("interlaced H.264, studio")
        << "h264 yuv420p +interlaced" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "interlaced H.264 video: copied, it would keep its fields; converted";
    QTest::newRow("variable frame rate, studio")
        << "h264 yuv420p +uneven" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "H.264 video with uneven frame times: copied, it would keep them; converted";
    QTest::newRow("H.264 with PCM in a MOV, studio")
        << "h264" << QStringList{"pcm_s16le"} << MP4 << "a.MOV" << "studio" << K::AsItIs
        << "H.264 and PCM: imports as it is";
    QTest::newRow("H.264 with PCM, free") << "h264" << QStringList{"pcm_s16le"} << MP4 << "a.mov" << "free"
                                          << K::Converted << "H.264 video: the free edition does not read it; converted";
    QTest::newRow("silent H.264 MP4, studio")
        << "h264" << QStringList{} << MP4 << "a.mp4" << "studio" << K::AsItIs << "H.264, no sound: imports as it is";
    QTest::newRow("ProRes with PCM in a MOV") << "prores yuv422p10le" << QStringList{"pcm_s24le"} << MP4 << "a.mov"
                                              << "free" << K::AsItIs << "ProRes and PCM: imports as it is";
    QTest::newRow("DNxHR with PCM in an MXF") << "dnxhd yuv422p" << QStringList{"pcm_s16le", "pcm_s16le"} << "mxf"
                                              << "a.mxf" << "free" << K::AsItIs << "DNxHR and PCM: imports as it is";
    QTest::newRow("DNxHR with AAC") << "dnxhd yuv422p" << QStringList{"pcm_s16le", "aac"} << MP4 << "a.mov"
                                    << "free" << K::SoundOnly
                                    << "DNxHR video is read by the free edition; AAC audio is not: sound converted, "
                                       "video kept";
    QTest::newRow("ProRes with PCM in Matroska")
        << "prores yuv422p10le" << QStringList{"pcm_s16le"} << "matroska,webm" << "a.mkv" << "free" << K::SoundOnly
        << "ProRes and PCM in a .mkv file: rewrapped as a MOV, nothing converted";
    QTest::newRow("ProRes with PCM in an MP4, free")
        << "prores yuv422p10le" << QStringList{"pcm_s16le"} << MP4 << "a.mp4" << "free" << K::SoundOnly
        << "ProRes and PCM in a .mp4 file: rewrapped as a MOV, nothing converted";
    QTest::newRow("VP9 in WebM, studio")
        << "vp9" << QStringList{"opus"} << "matroska,webm" << "a.webm" << "studio" << K::Converted
        << "VP9 video, Opus audio: Studio reads neither; both converted";
    QTest::newRow("voice memo") << "" << QStringList{"aac"} << MP4 << "memo.m4a" << "free" << K::SoundFile
                                << "AAC sound: the free edition does not read it; converted to WAV";
    QTest::newRow("Opus, studio") << "" << QStringList{"opus"} << "ogg" << "a.opus" << "studio" << K::SoundFile
                                  << "Opus sound: Studio does not read it; converted to WAV";
    QTest::newRow("FLAC") << "" << QStringList{"flac"} << "flac" << "a.flac" << "free" << K::SoundFile
                          << "FLAC sound: the free edition does not read it; converted to WAV";
    QTest::newRow("WAV") << "" << QStringList{"pcm_s24le"} << "wav" << "a.wav" << "free" << K::AsItIs
                         << "WAV sound: imports as it is";
    QTest::newRow("AIFF") << "" << QStringList{"pcm_s16be"} << "aiff" << "a.aif" << "free" << K::AsItIs
                          << "AIFF sound: imports as it is";
    QTest::newRow("MP3") << "" << QStringList{"mp3"} << "mp3" << "a.mp3" << "studio" << K::AsItIs
                         << "MP3 sound: imports as it is";
    QTest::newRow("PCM in Matroska, no picture")
        << "" << QStringList{"pcm_s16le"} << "matroska,webm" << "a.mka" << "free" << K::SoundFile
        << "PCM sound in a file the editor does not open: rewrapped as WAV";
  }
  void every_input_gets_its_plan() {
    QFETCH(QString, picture);
    QFETCH(QStringList, tracks);
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(Plan::Kind, kind);
    QFETCH(QString, reason);
    const std::optional<Plan> plan = plan_for(media_of(picture, tracks, format), *target_from_option(target), name);
    QVERIFY(plan);
    QCOMPARE(plan->reason, reason);
    QCOMPARE(plan->kind, kind);
  }

  void nothing_to_plan_without_picture_or_sound() {
    QVERIFY(!plan_for(media_of("", {}, "data"), Target::Free, "a.bin"));
  }

  void target_options_round_trip() {
    for (const QString& option : target_options()) QCOMPARE(target_option(*target_from_option(option)), option);
    QVERIFY(!target_from_option("Studio"));
  }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
