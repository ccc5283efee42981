// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "plan.h"

// Lets QVariant carry a Plan::Kind, which is how the table's "kind" column is stored and fetched.
Q_DECLARE_METATYPE(Plan::Kind)

namespace {

// An input described in a few words: "h264 yuv420p" for the picture ("" for none; "+interlaced",
// "+uneven", "+turned", "+hlg", "+pq", "+hvc1" or "+dnxhr" after it; "+front" for an index before
// the media), the codec of each audio track ("aac" is AAC-LC with its set-up, "aac-main" the Main
// profile, "aac-bare" AAC-LC without its set-up), and the demuxer's format names.
MediaInfo media_of(const QString& picture, const QStringList& tracks, const QString& format) {
  // An empty picture leaves media.video empty, which is how the sound-only rows are made; an empty
  // track list leaves media.audio empty in the same way.
  MediaInfo media;
  media.format_name = format;
  if (!picture.isEmpty()) {
    const QStringList words = picture.split(' ');
    VideoStream video;
    video.index = 0;
    video.codec_name = words[0];
    // The second word is taken as the pixel format whatever it says, so a "+" word needs a format
    // before it: "h264 +front" would make "+front" the format. The "+" words themselves may stand
    // in any order.
    video.pix_fmt = words.value(1, "yuv420p");
    video.width = 1920;
    video.height = 1080;
    // "tt" is FFmpeg's name for interlaced video with the top field first.
    video.field_order = words.contains("+interlaced") ? "tt" : "progressive";
    video.timing.kind = words.contains("+uneven") ? FrameTiming::Kind::Irregular : FrameTiming::Kind::Constant;
    video.rotation = words.contains("+turned") ? 90 : 0;
    // These are FFmpeg's names for the HLG and PQ transfer curves. Without either word the field
    // keeps its default.
    if (words.contains("+hlg")) video.color_transfer = "arib-std-b67";
    if (words.contains("+pq")) video.color_transfer = "smpte2084";
    if (words.contains("+hvc1")) video.codec_tag = "hvc1";
    // FFmpeg calls both DNxHD and DNxHR "dnxhd", so the profile is what tells them apart. Other
    // codecs get an empty profile.
    video.profile = words.contains("+dnxhr") ? "DNXHR HQ" : video.codec_name == "dnxhd" ? "DNXHD" : "";
    media.index_in_front = words.contains("+front");
    media.video.push_back(video);
  }
  for (const QString& codec : tracks) {
    AudioStream track;
    // The "aac" spellings share one codec name; what sets them apart is the profile and the size
    // of the set-up data.
    track.codec_name = codec.startsWith("aac") ? "aac" : codec;
    track.profile = codec == "aac-main" ? "Main" : codec.startsWith("aac") ? "LC" : "";
    // AAC-LC usually needs two bytes of set-up. The other codecs get the same size here, so
    // "aac-bare" is the one track without any.
    track.extradata_size = codec == "aac-bare" ? 0 : 2;
    track.channels = 2;
    track.sample_rate = 48000;
    media.audio.push_back(track);
  }
  return media;
}

// FFmpeg's demuxer reports this one list for both MP4 and MOV, so a row that depends on which of
// them it is must tell by the ending of the file name.
const QString MP4 = "mov,mp4,m4a,3gp,3g2,mj2";

}  // namespace

// Checks plan_for with a table of inputs, each paired with a target, the expected kind of plan and
// the exact sentence that explains it. No media file is opened: media_of builds the facts from
// words, and the file name is just text.
class TestPlan : public QObject {
  Q_OBJECT

 private slots:
  // The first three columns feed media_of; the name and target go to plan_for beside its result.
  // Many rows differ from a neighbour in one fact, so a failure points to the rule that broke.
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
    // The same clip as above, but with readable video. Only the sound is in the way, so the
    // picture is kept.
    QTest::newRow("phone clip, studio")
        << "h264" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::SoundOnly
        << "H.264 video is read by Studio; AAC audio is not: sound converted, video kept";
    // 10 bits and 4:2:2 are within what Studio reads, so this is handled like the 8-bit clip. The
    // 4:4:4 row below steps over that limit and loses the copy.
    QTest::newRow("10-bit 4:2:2 H.265, studio")
        << "hevc yuv422p10le" << QStringList{"aac"} << MP4 << "a.mov" << "studio" << K::SoundOnly
        << "H.265 video is read by Studio; AAC audio is not: sound converted, video kept";
    QTest::newRow("4:4:4 H.264, studio")
        << "h264 yuv444p" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "H.264 video in yuv444p: Studio reads 8 or 10 bits, 4:2:0 or 4:2:2 only; converted";
    // The codec and pixel format are ones Studio reads; the field order alone moves this from
    // SoundOnly to Converted. The uneven frame times in the next row do the same.
    QTest::newRow("interlaced H.264, studio")
        << "h264 yuv420p +interlaced" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "interlaced H.264 video: copied, it would keep its fields; converted";
    QTest::newRow("variable frame rate, studio")
        << "h264 yuv420p +uneven" << QStringList{"aac"} << MP4 << "a.mp4" << "studio" << K::Converted
        << "H.264 video with uneven frame times: copied, it would keep them; converted";
    QTest::newRow("H.264 with PCM in a MOV, studio")
        << "h264" << QStringList{"pcm_s16le"} << MP4 << "a.MOV" << "studio" << K::AsItIs
        << "H.264 and PCM: imports as it is";
    // The reason names only the video, because PCM is readable, but the plan is still a full
    // conversion.
    QTest::newRow("H.264 with PCM, free") << "h264" << QStringList{"pcm_s16le"} << MP4 << "a.mov" << "free"
                                          << K::Converted << "H.264 video: the free edition does not read it; converted";
    // With no tracks there is no audio codec to object to, and the sentence says "no sound" where
    // it would name one.
    QTest::newRow("silent H.264 MP4, studio")
        << "h264" << QStringList{} << MP4 << "a.mp4" << "studio" << K::AsItIs << "H.264, no sound: imports as it is";
    QTest::newRow("ProRes with PCM in a MOV") << "prores yuv422p10le" << QStringList{"pcm_s24le"} << MP4 << "a.mov"
                                              << "free" << K::AsItIs << "ProRes and PCM: imports as it is";
    // Two tracks of the same kind are named once: "PCM", not "PCM, PCM".
    QTest::newRow("DNxHR with PCM in an MXF") << "dnxhd yuv422p +dnxhr" << QStringList{"pcm_s16le", "pcm_s16le"} << "mxf"
                                              << "a.mxf" << "free" << K::AsItIs << "DNxHR and PCM: imports as it is";
    QTest::newRow("DNxHD with PCM in an MXF: called DNxHD") << "dnxhd yuv422p" << QStringList{"pcm_s16le"} << "mxf"
                                              << "a.mxf" << "free" << K::AsItIs << "DNxHD and PCM: imports as it is";
    // One unreadable track is enough for SoundOnly. The PCM track comes first, so a check of the
    // first track alone would miss the AAC, and the sentence names only the AAC.
    QTest::newRow("DNxHR with AAC") << "dnxhd yuv422p +dnxhr" << QStringList{"pcm_s16le", "aac"} << MP4 << "a.mov"
                                    << "free" << K::SoundOnly
                                    << "DNxHR video is read by the free edition; AAC audio is not: sound converted, "
                                       "video kept";
    // Both codecs are readable and the container is not, so the streams move unchanged into a MOV.
    // The ".mkv" in the sentence matches the file name, not the demuxer's "matroska,webm".
    QTest::newRow("ProRes with PCM in Matroska")
        << "prores yuv422p10le" << QStringList{"pcm_s16le"} << "matroska,webm" << "a.mkv" << "free" << K::Rewrapped
        << "ProRes and PCM in a .mkv file: rewrapped as a MOV, nothing converted";
    // Both editions open an MP4 alike: what they cannot read is a codec, never this container.
    for (const char* edition : {"free", "studio"}) {
      // The edition is part of the row name, so the two rows stay distinct and a failure shows
      // which one broke.
      QTest::addRow("ProRes with PCM in an MP4, %s", edition)
          << "prores yuv422p10le" << QStringList{"pcm_s16le"} << MP4 << "a.mp4" << edition << K::AsItIs
          << "ProRes and PCM: imports as it is";
    }
    QTest::newRow("VP9 in WebM, studio")
        << "vp9" << QStringList{"opus"} << "matroska,webm" << "a.webm" << "studio" << K::Converted
        << "VP9 video, Opus audio: Studio reads neither; both converted";
    // No picture makes this a SoundFile plan, whose output is a WAV and not a MOV. The sentence
    // says "sound" in place of "audio".
    QTest::newRow("voice memo") << "" << QStringList{"aac"} << MP4 << "memo.m4a" << "free" << K::SoundFile
                                << "AAC sound: the free edition does not read it; converted to WAV";
    QTest::newRow("Opus, studio") << "" << QStringList{"opus"} << "ogg" << "a.opus" << "studio" << K::SoundFile
                                  << "Opus sound: Studio does not read it; converted to WAV";
    QTest::newRow("FLAC") << "" << QStringList{"flac"} << "flac" << "a.flac" << "free" << K::SoundFile
                          << "FLAC sound: the free edition does not read it; converted to WAV";
    // Sound that imports as it is gets named by its container: the codec is PCM here, but the
    // sentence says WAV. The AIFF row does likewise.
    QTest::newRow("WAV") << "" << QStringList{"pcm_s24le"} << "wav" << "a.wav" << "free" << K::AsItIs
                         << "WAV sound: imports as it is";
    QTest::newRow("AIFF") << "" << QStringList{"pcm_s16be"} << "aiff" << "a.aif" << "free" << K::AsItIs
                          << "AIFF sound: imports as it is";
    QTest::newRow("MP3") << "" << QStringList{"mp3"} << "mp3" << "a.mp3" << "studio" << K::AsItIs
                         << "MP3 sound: imports as it is";
    // The codec is readable and only the container is not. The kind is still SoundFile and not
    // Rewrapped, which the rows use for inputs with a picture.
    QTest::newRow("PCM in Matroska, no picture")
        << "" << QStringList{"pcm_s16le"} << "matroska,webm" << "a.mka" << "free" << K::SoundFile
        << "PCM sound in a file the editor does not open: rewrapped as WAV";
    // The way back: what browsers and phones play.
    QTest::newRow("web: MP4 with its index in front")
        << "h264 yuv420p +front" << QStringList{"aac"} << MP4 << "a.mp4" << "web" << K::AsItIs
        << "H.264 and AAC in an MP4: plays as it is";
    // Differs from the row above only in lacking "+front". An index at the end makes a player wait
    // or seek for it, so the file is rewrapped and not left alone.
    QTest::newRow("web: MP4 with its index at the end")
        << "h264" << QStringList{"aac"} << MP4 << "a.mp4" << "web" << K::Rewrapped
        << "H.264 and AAC with the index at the end: rewrapped with it in front, nothing converted";
    // yuvj420p is 8-bit 4:2:0 with full-range levels and passes as such. The ending is compared
    // and shown in lower case: "a.MOV" gives ".mov".
    QTest::newRow("web: a MOV from a camera, index in front")
        << "h264 yuvj420p +front" << QStringList{"aac"} << MP4 << "a.MOV" << "web" << K::Rewrapped
        << "H.264 and AAC in a .mov file: rewrapped as an MP4, nothing converted";
    // No "+front" here either, but the sentence gives the container as the reason, not the index.
    QTest::newRow("web: silent Matroska") << "h264" << QStringList{} << "matroska,webm" << "a.mkv" << "web"
                                          << K::Rewrapped
                                          << "H.264, no sound in a .mkv file: rewrapped as an MP4, nothing converted";
    // The AAC track would pass alone; the PCM beside it makes the plan SoundOnly. The sound
    // conversion takes precedence over the .mov container, which the sentence leaves out.
    QTest::newRow("web: H.264 with PCM") << "h264 yuv420p +front" << QStringList{"aac", "pcm_s16le"} << MP4 << "a.mov"
                                         << "web" << K::SoundOnly
                                         << "H.264 video plays everywhere; PCM audio does not: sound converted to "
                                            "AAC, video kept";
    // Both this row and the next have the codec name "aac", so the name is not enough: the profile
    // has to be LC and the set-up data present. The sentence names whichever is amiss.
    QTest::newRow("web: AAC Main, which browsers do not play")
        << "h264 yuv420p +front" << QStringList{"aac-main"} << MP4 << "a.mp4" << "web" << K::SoundOnly
        << "H.264 video plays everywhere; AAC Main audio does not: sound converted to AAC, video kept";
    QTest::newRow("web: AAC without its decoder set-up")
        << "h264 yuv420p +front" << QStringList{"aac-bare"} << MP4 << "a.mp4" << "web" << K::SoundOnly
        << "H.264 video plays everywhere; AAC (no decoder set-up) audio does not: sound converted to AAC, video kept";
    // 10-bit H.265 passes here with PQ, the hvc1 tag and the index in front together. The next row
    // drops only the tag.
    QTest::newRow("web: HDR10 made for the web") << "hevc yuv420p10le +pq +hvc1 +front" << QStringList{"aac"} << MP4
                                                 << "a.mp4" << "web" << K::AsItIs
                                                 << "H.265 HDR and AAC in an MP4: plays as it is";
    // Without the hvc1 tag the plan is a conversion and not a mere rewrap. The target stays H.265
    // Main 10, because 8-bit H.264 would not keep the HDR.
    QTest::newRow("web: HDR10 marked hev1") << "hevc yuv420p10le +pq +front" << QStringList{"aac"} << MP4 << "a.mp4"
                                            << "web" << K::Converted
                                            << "PQ HDR H.265 video: converted to H.265 Main 10, HDR kept";
    QTest::newRow("web: DNxHR master") << "dnxhd yuv422p10le +dnxhr" << QStringList{"pcm_s24le"} << MP4 << "a.mov" << "web"
                                       << K::Converted << "DNxHR video, PCM audio: converted to H.264 and AAC";
    // The pixel format is 10-bit 4:4:4 with an alpha channel. With no sound, the sentence leaves
    // out AAC.
    QTest::newRow("web: silent ProRes") << "prores yuva444p10le" << QStringList{} << MP4 << "a.mov" << "web"
                                        << K::Converted << "ProRes video: converted to H.264";
    QTest::newRow("web: HLG") << "hevc yuv420p10le +hlg" << QStringList{"aac"} << MP4 << "a.mp4" << "web"
                              << K::Converted << "HLG HDR H.265 video: converted to H.265 Main 10, HDR kept";
    // This row and the three after it have H.264, AAC and an index in front, like the first web
    // row. One fault in the picture is enough to turn AsItIs into Converted, each with its own
    // sentence.
    QTest::newRow("web: interlaced") << "h264 yuv420p +interlaced +front" << QStringList{"aac"} << MP4 << "a.mp4"
                                     << "web" << K::Converted
                                     << "interlaced H.264 video: players would show its fields; converted";
    QTest::newRow("web: stored turned") << "h264 yuv420p +turned +front" << QStringList{"aac"} << MP4 << "a.mp4"
                                        << "web" << K::Converted
                                        << "H.264 video stored turned: some players would show it on its side; "
                                           "converted upright";
    QTest::newRow("web: variable frame rate") << "h264 yuv420p +uneven +front" << QStringList{"aac"} << MP4 << "a.mp4"
                                              << "web" << K::Converted
                                              << "H.264 video with uneven frame times: converted to a steady rate";
    QTest::newRow("web: 10-bit H.264") << "h264 yuv420p10le +front" << QStringList{"aac"} << MP4 << "a.mp4" << "web"
                                       << K::Converted
                                       << "H.264 video in yuv420p10le: phones play 8-bit 4:2:0 only; converted";
  }
  void every_input_gets_its_plan() {
    QFETCH(QString, picture);
    QFETCH(QStringList, tracks);
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(Plan::Kind, kind);
    QFETCH(QString, reason);
    // The target is dereferenced without a check, so a row must use a word that target_from_option
    // knows; the table has "free", "studio" and "web".
    const std::optional<Plan> plan = plan_for(media_of(picture, tracks, format), *target_from_option(target), name);
    // QVERIFY leaves the test when there is no plan, before the lines below dereference it.
    QVERIFY(plan);
    // The reason is compared before the kind because the first mismatch ends the test, and the
    // sentence tells more about what went wrong.
    QCOMPARE(plan->reason, reason);
    QCOMPARE(plan->kind, kind);
  }

  // An empty optional means there is nothing to do, which differs from AsItIs, where a file is
  // fine already. The memo that becomes a WAV for the free edition has no plan for the web.
  void nothing_to_plan_without_picture_or_sound() {
    QVERIFY(!plan_for(media_of("", {}, "data"), Target::Free, "a.bin"));
    // Sound alone makes no video for the web.
    QVERIFY(!plan_for(media_of("", {"aac"}, MP4), Target::Web, "memo.m4a"));
  }

  void target_options_round_trip() {
    // Each listed option must be known and come back as the same word, so a target added to the
    // list but to only one of the two conversions fails here.
    for (const QString& option : target_options()) QCOMPARE(target_option(*target_from_option(option)), option);
    // Options are matched by exact case: "studio" is known, "Studio" is not.
    QVERIFY(!target_from_option("Studio"));
  }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
