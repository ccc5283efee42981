// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "encoder_command.h"
#include "input_preview.h"
#include "job.h"
#include "media_probe.h"
#include "output_size.h"

// Feeds hand-made probe results to the command builder, the job planner and the size functions,
// and compares the argument lists, notes, names and sizes that come back. Most rows start from one
// ordinary phone clip and change a few of its fields, so what differs in the expected result comes
// from those fields. Qt Test runs each slot once per row of the slot with the same name plus
// _data, and QFETCH reads the columns by name. Types used as columns must be known to Qt's
// meta-type system, hence the declarations here.
Q_DECLARE_METATYPE(MediaInfo)
Q_DECLARE_METATYPE(Plan::Kind)

namespace {

// The count in the middle stays 0, so a case that needs one, such as the row with dropped frames,
// writes the whole aggregate itself.
FrameTiming timing_of(FrameTiming::Kind kind, const QString& steady_rate = {}) { return {kind, 0, steady_rate}; }

FieldAnalysis fields_of(FieldAnalysis::Content content,
                     FieldAnalysis::Flags first_frame = FieldAnalysis::Flags::TopFieldFirst) {
  // The aggregate takes the first frame's flags before the content, the reverse of the parameters,
  // which put the content first so that the flags can default.
  return {first_frame, content};
}

// A phone's everyday clip: 8-bit 1080p H.264 at a constant 25 fps with one AAC track.
VideoStream phone_video() {
  VideoStream video;
  video.codec_name = "h264";
  video.width = 1920;
  video.height = 1080;
  video.pix_fmt = "yuv420p";
  // Depth is stored apart from pix_fmt, and rows change one without the other to show which of
  // them a decision follows.
  video.bits_per_sample = 8;
  video.field_order = "progressive";
  video.nominal_rate = "25/1";
  video.average_rate = "25/1";
  // The timing verdict stands apart from the two rates: a row that changes only the rates still
  // describes a clip with constant timing.
  video.timing = timing_of(FrameTiming::Kind::Constant);
  return video;
}

// Positional fields: codec, sample rate, channels, bits per sample, language, title. The bits are
// 0 because AAC has no fixed sample depth.
AudioStream aac_track(const QString& language = {}, const QString& title = {}) {
  return {"aac", 48000, 2, 0, language, title};
}

// Anything above 16 bits is named pcm_s24le, so this helper can't describe 32-bit float; that row
// spells out its own AudioStream.
AudioStream pcm_track(int bits) { return {bits > 16 ? "pcm_s24le" : "pcm_s16le", 48000, 2, bits, {}, {}}; }

// The clip lasts 10 seconds, a factor that returns in each size calculation below. The container
// name stays empty, so a case that depends on the container has to set it. Pass {} as audio for a
// silent clip.
MediaInfo media_of(const VideoStream& video, const std::vector<AudioStream>& audio = {aac_track()}) {
  return {{video}, audio, 10.0, {}, {}};
}

// The callback changes a fresh copy of the phone video in place, so rows can't affect each other.
// The sound is the default AAC track; a case that needs other audio replaces it afterwards.
template <typename Change>
MediaInfo phone_clip_with(Change change) {
  VideoStream video = phone_video();
  change(video);
  return media_of(video);
}

// What the 1080p clip becomes at medium quality: 8-bit 4:2:2. Rows that expect another profile
// write their own list instead.
const QStringList PLAIN_SQ{"-c:v", "dnxhd", "-profile:v", "dnxhr_sq", "-pix_fmt", "yuv422p"};
// Gaps in the sound become silence, and a late start stays late.
const QStringList SOUND_TIMING{
    "-af", "aresample@gaps=async=1:min_hard_comp=0.01,aresample@start=async=1:min_hard_comp=0.01:first_pts=0"};
// Built from SOUND_TIMING, so it must stay below it: constants within one source file are
// initialised in the order they are defined.
const QStringList PCM = QStringList{"-c:a", "pcm_s16le"} + SOUND_TIMING;

// Each frame in a slot of its own at `rate`, then the slots between them filled.
QString frames_on_slots(const QString& rate) {
  // PTS*TB*rate is a frame's slot number, and max(..., previous+1) stops two frames from sharing
  // one. At rate 30, frames at 0, 0.010 and 0.100 s round to slots 0, 0 and 3; the second is
  // pushed to slot 1, and fps then fills slot 2. The first frame has no previous output, hence the
  // isnan branch. The quotes keep the commas from splitting the filter chain, and the brackets in
  // the divisor keep a rate such as 120/1 whole.
  return QString(
             "setpts='if(isnan(PREV_OUTPTS),round(PTS*TB*%1),max(round(PTS*TB*%1),round(PREV_OUTPTS*TB*%1)+1)"
             ")/(%1*TB)',fps=%1")
      .arg(rate);
}
const QStringList METADATA{"-movflags", "use_metadata_tags"};

}  // namespace

// The encoder's arguments from what the probe found, without running ffmpeg.
class TestEncoderCommand : public QObject {
  Q_OBJECT

 private slots:
  // Each row streams the media, the quality, the expected arguments and the expected notes, in
  // column order. As + binds tighter than <<, the joined lists arrive as a single QStringList.
  void arguments_follow_the_input_data() {
    QTest::addColumn<MediaInfo>("media");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("arguments");  // after "-i input"
    QTest::addColumn<QStringList>("notes");
    // Comes first in rows with one video and one audio stream. With several tracks, or a still
    // ahead of the video, explicit -map options go before it.
    const QStringList keep{"-map_metadata", "0"};
    QTest::newRow("everyday clip: as always, metadata kept")
        << media_of(phone_video()) << "medium" << keep + PLAIN_SQ + PCM + METADATA << QStringList();

    // Sets depth, pixel format and all three colour tags together, as the rows using it check both
    // the 10-bit choice and the tags passed on.
    const auto hlg = [](VideoStream& video) {
      video.codec_name = "hevc";
      video.pix_fmt = "yuv420p10le";
      video.bits_per_sample = 10;
      video.color_primaries = "bt2020";
      video.color_transfer = "arib-std-b67";
      video.color_space = "bt2020nc";
    };
    const QStringList hlg_colour{"-color_primaries", "bt2020",      "-color_trc",
                                 "arib-std-b67",     "-colorspace", "bt2020nc"};
    // write_colr is expected exactly where colour arguments are: it makes the MOV muxer store them
    // in the file. Rows without colour arguments use METADATA instead.
    const QStringList colour_metadata{"-movflags", "use_metadata_tags+write_colr"};
    const QStringList hqx{"-c:v", "dnxhd", "-profile:v", "dnxhr_hqx", "-pix_fmt", "yuv422p10le"};
    // Medium and high lead to the same arguments for 10-bit input. addRow formats the name, which
    // keeps the two rows distinguishable in a failure report.
    for (const char* quality : {"medium", "high"}) {
      QTest::addRow("10-bit HLG at %s: 10-bit HQX", quality)
          << phone_clip_with(hlg) << quality << keep + hqx + hlg_colour + PCM + colour_metadata
          << QStringList();
    }
    // The low quality's profile is 8-bit, so depth is lost and a note has to tell the user. The
    // HLG tags are still written, as the transfer curve doesn't change with the depth.
    QTest::newRow("10-bit HLG at low: 8 bits, and said so")
        << phone_clip_with(hlg) << "low"
        << keep + QStringList{"-c:v", "dnxhd", "-profile:v", "dnxhr_lb", "-pix_fmt", "yuv422p"} + hlg_colour +
               PCM + colour_metadata
        << QStringList{"10-bit input made 8-bit at low quality"};
    // Only height and depth change. The archive quality's profile is already 10-bit 4:4:4, so
    // nothing is lost and no note is due.
    QTest::newRow("10-bit 2160p at archive: as always")
        << phone_clip_with([](VideoStream& video) {
             video.height = 2160;
             video.bits_per_sample = 10;
           })
        << "archive"
        << keep + QStringList{"-c:v", "dnxhd", "-profile:v", "dnxhr_444", "-pix_fmt", "yuv444p10le"} + PCM +
               METADATA
        << QStringList();
    // A depth of 0 means the probe gave none, so the PQ transfer alone has to lead to the 10-bit
    // profile. Primaries and matrix are empty, and just the one known tag is passed on.
    QTest::newRow("PQ without a stated depth: 10-bit") << phone_clip_with([](VideoStream& video) {
      video.bits_per_sample = 0;
      video.color_transfer = "smpte2084";
    }) << "medium" << keep + hqx + QStringList{"-color_trc", "smpte2084"} + PCM + colour_metadata
                                                       << QStringList();

    // send_field makes a frame from each field, so 25 frames a second become 50. The parity comes
    // from field_order: tt gives tff, and bb in the next row gives bff.
    QTest::newRow("1080i top field first: 50p")
        << phone_clip_with([](VideoStream& video) { video.field_order = "tt"; }) << "medium"
        << keep + QStringList{"-vf", "bwdif=mode=send_field:parity=tff"} + PLAIN_SQ + PCM + METADATA
        << QStringList{"deinterlaced to 50p"};
    // 30000/1001 is 29.97 frames a second, and a frame per field doubles it to the 59.94 of the
    // note.
    QTest::newRow("59.94i bottom field first: 59.94p") << phone_clip_with([](VideoStream& video) {
      video.field_order = "bb";
      video.nominal_rate = video.average_rate = "30000/1001";
    }) << "medium" << keep + QStringList{"-vf", "bwdif=mode=send_field:parity=bff"} + PLAIN_SQ + PCM + METADATA
                                                       << QStringList{"deinterlaced to 59.94p"};
    // Neither stated rate is usable: the nominal one is 1000 and the average is 67000/1981, about
    // 33.8. The expected 30 comes from the timing's own steady rate.
    QTest::newRow("screen recording at irregular times: the rate that keeps its frames")
        << phone_clip_with([](VideoStream& video) {
             video.nominal_rate = "1000/1";
             video.average_rate = "67000/1981";
             video.timing = timing_of(FrameTiming::Kind::Irregular, "30");
           })
        << "medium" << keep + QStringList{"-vf", frames_on_slots("30")} + PLAIN_SQ + PCM + METADATA
        << QStringList{"variable frame rate made constant 30 fps"};
    // An average of 26 against a nominal 30 must not be taken for a variable rate, because the
    // timing is still Constant. No filter and no note may appear.
    QTest::newRow("last frame held for half a second: as always")
        << phone_clip_with([](VideoStream& video) {
             video.nominal_rate = "30/1";
             video.average_rate = "26/1";
           })
        << "medium" << keep + PLAIN_SQ + PCM + METADATA << QStringList();
    // With gaps the nominal rate sets the slots, not the average of 118.5. The filter gets the
    // fraction 120/1 as it stands, while the note shows it as 120.
    QTest::newRow("120 fps with dropped frames: gaps filled at 120")
        << phone_clip_with([](VideoStream& video) {
             video.nominal_rate = "120/1";
             video.average_rate = "237/2";
             video.timing = {FrameTiming::Kind::Gaps, 3, {}};
           })
        << "medium" << keep + QStringList{"-vf", frames_on_slots("120/1")} + PLAIN_SQ + PCM + METADATA
        << QStringList{"missing frames filled in at 120 fps"};
    // With field_order empty, the analysis has to supply both facts: that the content is
    // interlaced and, from the first frame's flags, which field leads. Only the primaries are
    // tagged, so only they are passed on, and that is enough for write_colr.
    QTest::newRow("DV saying nothing, first frame bottom field first: deinterlaced")
        << phone_clip_with([](VideoStream& video) {
             video.codec_name = "dvvideo";
             video.field_order.clear();
             video.color_primaries = "bt470bg";
             video.fields = fields_of(FieldAnalysis::Content::Interlaced, FieldAnalysis::Flags::BottomFieldFirst);
           })
        << "medium"
        << keep + QStringList{"-vf", "bwdif=mode=send_field:parity=bff"} + PLAIN_SQ +
               QStringList{"-color_primaries", "bt470bg"} + PCM + QStringList{"-movflags", "use_metadata_tags+write_colr"}
        << QStringList{"deinterlaced to 50p"};
    // The content verdict is the same as in the DV row above, but the first frame is flagged
    // progressive. That flag wins, so the picture isn't filtered.
    QTest::newRow("MJPEG saying nothing, first frame progressive: as it is")
        << phone_clip_with([](VideoStream& video) {
             video.codec_name = "mjpeg";
             video.field_order.clear();
             video.fields = fields_of(FieldAnalysis::Content::Interlaced, FieldAnalysis::Flags::Progressive);
           })
        << "medium" << keep + PLAIN_SQ + PCM + METADATA << QStringList();
    // The analysis overrules the container's tt. setfield=prog changes only how the frames are
    // marked, not their pixels, so the rate stays at 25 rather than doubling.
    QTest::newRow("25p stored as fields: kept progressive at 25")
        << phone_clip_with([](VideoStream& video) {
             video.field_order = "tt";
             video.fields = fields_of(FieldAnalysis::Content::Progressive);
           })
        << "medium" << keep + QStringList{"-vf", "setfield=prog"} + PLAIN_SQ + PCM + METADATA
        << QStringList{"progressive pictures stored as fields kept at 25p"};
    // The order of the filters matters: fieldmatch pairs the fields into whole film frames, bwdif
    // treats only frames still marked interlaced, and decimate then drops the repeated one in
    // every five. 29.97 * 4/5 gives the 23.976 of the note.
    QTest::newRow("film with 3:2 pulldown: film frames back at 23.976")
        << phone_clip_with([](VideoStream& video) {
             video.field_order = "tt";
             video.nominal_rate = video.average_rate = "30000/1001";
             video.fields = fields_of(FieldAnalysis::Content::Telecined);
           })
        << "medium"
        << keep + QStringList{"-vf", "fieldmatch=order=tff,bwdif=mode=send_frame:deint=interlaced:parity=tff,decimate"} + PLAIN_SQ +
               PCM + METADATA
        << QStringList{"film frames recovered from pulldown at 23.976p"};
    // A low but constant rate is no reason for a filter; nothing raises it to a more usual one.
    QTest::newRow("15 fps webcam: stays 15 fps")
        << phone_clip_with([](VideoStream& video) { video.nominal_rate = video.average_rate = "15/1"; })
        << "medium" << keep + PLAIN_SQ + PCM + METADATA << QStringList();

    QTest::newRow("24-bit sound: 24-bit PCM")
        << media_of(phone_video(), {pcm_track(24)}) << "medium"
        << keep + PLAIN_SQ + QStringList{"-c:a", "pcm_s24le"} + SOUND_TIMING + METADATA << QStringList();
    // Different depths need a codec option per track, numbered among the audio streams; equal
    // depths share one plain -c:a, as in the titled row below. The -map options are needed because
    // ffmpeg would otherwise pick a single audio track.
    QTest::newRow("a 24-bit and a 16-bit track: each its own depth")
        << media_of(phone_video(), {pcm_track(24), pcm_track(16)}) << "medium"
        << QStringList{"-map", "0:v:0", "-map", "0:a"} + keep + PLAIN_SQ +
               QStringList{"-c:a:0", "pcm_s24le", "-c:a:1", "pcm_s16le"} + SOUND_TIMING + METADATA
        << QStringList();
    QTest::newRow("32-bit float sound: float")
        << media_of(phone_video(), {{"pcm_f32le", 48000, 2, 32, {}, {}}}) << "medium"
        << keep + PLAIN_SQ + QStringList{"-c:a", "pcm_f32le"} + SOUND_TIMING + METADATA << QStringList();
    // MOV shows a track's name from its handler name, so the title is written there. The untitled
    // second track gets no option, and the index 0 is what ties the name to the right track.
    QTest::newRow("titled tracks: titles kept as track names")
        << media_of(phone_video(), {aac_track({}, "Director's commentary"), aac_track()}) << "medium"
        << QStringList{"-map", "0:v:0", "-map", "0:a"} + keep + PLAIN_SQ + PCM +
               QStringList{"-metadata:s:a:0", "handler_name=Director's commentary"} + METADATA
        << QStringList();
    // ISO 639-2 has two codes for some languages: deu and zho become ger and chi. English has just
    // one, so the third track needs no argument.
    QTest::newRow("German and Chinese tracks: the forms the MOV muxer knows")
        << media_of(phone_video(), {aac_track("deu"), aac_track("zho"), aac_track("eng")}) << "medium"
        << QStringList{"-map", "0:v:0", "-map", "0:a"} + keep + PLAIN_SQ + PCM +
               QStringList{"-metadata:s:a:0", "language=ger", "-metadata:s:a:1", "language=chi"} + METADATA
        << QStringList();
    // At 1080 lines the missing primaries and transfer aren't filled in; the one tag found is
    // passed on alone. The two small-picture rows below get a full set instead.
    QTest::newRow("MJPEG with a BT.601 matrix only: the matrix kept")
        << phone_clip_with([](VideoStream& video) {
             video.codec_name = "mjpeg";
             video.color_space = "bt470bg";
           })
        << "medium" << keep + PLAIN_SQ + QStringList{"-colorspace", "bt470bg"} + PCM + colour_metadata
        << QStringList();

    // The pixel format decides here: argb carries alpha, which the DNxHR rows' formats have no
    // room for, so the codec changes although the quality is still medium.
    QTest::newRow("ARGB animation: ProRes 4444 with its alpha")
        << phone_clip_with([](VideoStream& video) {
             video.codec_name = "qtrle";
             video.pix_fmt = "argb";
           })
        << "medium"
        << keep + QStringList{"-c:v", "prores_ks", "-profile:v", "4444", "-pix_fmt", "yuva444p10le"} + PCM +
               METADATA
        << QStringList{"alpha kept as ProRes 4444"};
    // The width grows to 256, and 144 * 256/176 is 209.45, for which the even height 210 is
    // expected. The source has no colour tags, so a full set is added, with the matrix and
    // primaries of 625-line video.
    QTest::newRow("176x144 phone clip: enlarged, shape kept, BT.601 at 625 lines")
        << phone_clip_with([](VideoStream& video) {
             video.width = 176;
             video.height = 144;
           })
        << "medium"
        << keep + QStringList{"-vf", "scale=256:210"} + PLAIN_SQ +
               QStringList{"-color_primaries", "bt470bg", "-color_trc", "bt709", "-colorspace", "bt470bg"} + PCM +
               QStringList{"-movflags", "use_metadata_tags+write_colr"}
        << QStringList{"enlarged from 176x144 to 256x210, the smallest size DNxHR takes"};
    // Nothing is enlarged here, so there is no -vf and no note: adding the colour tags is silent.
    // Compared with the row above, primaries and matrix differ and the transfer is the same.
    QTest::newRow("untagged NTSC: BT.601 at 525 lines")
        << phone_clip_with([](VideoStream& video) {
             video.width = 720;
             video.height = 480;
             video.nominal_rate = video.average_rate = "30000/1001";
           })
        << "medium"
        << keep + PLAIN_SQ +
               QStringList{"-color_primaries", "smpte170m", "-color_trc", "bt709", "-colorspace", "smpte170m"} +
               PCM + QStringList{"-movflags", "use_metadata_tags+write_colr"}
        << QStringList();
    // The single frame marks the first stream as a still, so the map names the second video
    // stream. Once one -map is given, ffmpeg stops choosing streams itself, so the sound must be
    // mapped too, even with one track.
    QTest::newRow("a one-frame still before the video: the video, the still named")
        << MediaInfo{{[] {
                        // A lambda called on the spot, so that a changed copy of the phone video
                        // can stand inside the braces of the aggregate.
                        VideoStream still = phone_video();
                        std::tie(still.index, still.codec_name, still.width, still.height) =
                            std::tuple{0, "mjpeg", 600, 600};
                        still.frame_count = 1;
                        return still;
                      }(),
                      [] {
                        VideoStream video = phone_video();
                        std::tie(video.index, video.frame_count) = std::pair{1, 250};
                        return video;
                      }()},
                     {aac_track()},
                     10.0,
                     {},
                     {}}
        << "medium" << QStringList{"-map", "0:v:1", "-map", "0:a"} + keep + PLAIN_SQ + PCM + METADATA
        << QStringList{"first video stream, 600x600, not carried"};

    // Only the picture is copied: the AAC sound still becomes PCM, and the quality high leaves no
    // trace in the arguments.
    QTest::newRow("DNxHR: copied, quality aside")
        << phone_clip_with([](VideoStream& video) { video.codec_name = "dnxhd"; }) << "high"
        << keep + QStringList{"-c:v", "copy"} + PCM + METADATA << QStringList{"video copied"};
    // Copying comes before the other rules: no deinterlacing despite tt, and no note on lost depth
    // despite low. ffmpeg can't filter a stream it copies, so a -vf here would make the run fail.
    QTest::newRow("interlaced 10-bit ProRes: copied as it is") << phone_clip_with([](VideoStream& video) {
      video.codec_name = "prores";
      video.bits_per_sample = 10;
      video.field_order = "tt";
    }) << "low" << keep + QStringList{"-c:v", "copy"} + PCM + METADATA
                                                               << QStringList{"video copied"};

    // The profile follows the height as shown. The quarter turn swaps the sides, so 720 lines
    // count rather than the stored 1280.
    QTest::newRow("stored 720x1280, shown 1280x720: the 1080 profile")
        << phone_clip_with([](VideoStream& video) {
             video.width = 720;
             video.height = 1280;
             video.rotation = -90;
           })
        << "medium" << keep + PLAIN_SQ + PCM + METADATA << QStringList();
    // The same stored size as the everyday clip, yet at medium the 1920 lines shown lead to HQ
    // instead of SQ.
    QTest::newRow("stored 1920x1080, shown 1080x1920: the taller profile")
        << phone_clip_with([](VideoStream& video) { video.rotation = 90; }) << "medium"
        << keep + QStringList{"-c:v", "dnxhd", "-profile:v", "dnxhr_hq", "-pix_fmt", "yuv422p"} + PCM +
               METADATA
        << QStringList();
  }
  // For the editor, a sound-only plan and a rewrap copy the picture as it is, whatever its codec.
  void the_plan_decides_whether_the_picture_is_copied_data() {
    // The media is the same for all rows, H.264 with 16-bit PCM, so any difference in the
    // picture's arguments comes from the plan.
    QTest::addColumn<Plan::Kind>("plan");
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("sound only") << Plan::Kind::SoundOnly << QStringList{"-c:v", "copy"};
    QTest::newRow("rewrapped as a MOV") << Plan::Kind::Rewrapped << QStringList{"-c:v", "copy"};
    QTest::newRow("converted") << Plan::Kind::Converted << PLAIN_SQ;
  }
  void the_plan_decides_whether_the_picture_is_copied() {
    QFETCH(Plan::Kind, plan);
    QFETCH(QStringList, picture);
    const EncoderCommand command =
        encoder_command(media_of(phone_video(), {pcm_track(16)}),
                        encode_settings(plan, Target::Studio, "medium"), "/in/a.mkv");
    // The picture's options start right after the pair "-map_metadata 0". Only as many arguments
    // as the row lists are compared, so the sound options aren't checked here.
    QCOMPARE(command.arguments.mid(command.arguments.indexOf("-map_metadata") + 2, picture.size()), picture);
    // A copy that the plan itself asked for isn't announced, unlike the "video copied" note in the
    // rows run with default settings.
    QCOMPARE(command.notes, QStringList());
  }

  void arguments_follow_the_input() {
    QFETCH(MediaInfo, media);
    QFETCH(QString, quality);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, notes);
    // Apart from the quality, the settings keep their defaults, so the rows also pin down what
    // those defaults produce.
    EncodeSettings settings;
    settings.quality_level = quality;
    const EncoderCommand command = encoder_command(media, settings, "/in/clip.mp4");
    const QStringList start{config::FFMPEG_PATH, "-hide_banner", "-loglevel", "level+verbose", "-y", "-i",
                            "/in/clip.mp4"};
    // The fixed start and the rest are compared apart, so a failure tells which of them changed
    // and the rows needn't repeat the start.
    QCOMPARE(command.arguments.mid(0, start.size()), start);
    QCOMPARE(command.arguments.mid(start.size()), arguments);
    QCOMPARE(command.notes, notes);
  }

  // An estimate never reads "about 0 MB".
  void sizes_read_as_a_person_reads_them_data() {
    // The casts in the rows are needed: Qt Test checks that a streamed value has exactly the
    // column's type, and a bare literal would be an int.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "under 1 MB";
    QTest::newRow("just under half a megabyte") << qint64(499'999) << "under 1 MB";
    // The first value that rounds up to a whole megabyte, with 1 MB as 1,000,000 bytes; one byte
    // less falls under the row above.
    QTest::newRow("half a megabyte") << qint64(500'000) << "about 1 MB";
    QTest::newRow("gigabytes") << qint64(1'240'000'000) << "about 1.2 GB";
  }
  // Two sizes that differ never read the same.
  void sizes_side_by_side_differ_data() {
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("second");
    QTest::addColumn<QString>("texts");
    QTest::newRow("far apart") << qint64(370'000'000) << qint64(18'000'000) << "370 MB|18 MB";
    // Both round to 5 MB, so the text goes on to three decimals. In the next row those agree too,
    // at 5.243, and only full byte counts tell the sizes apart.
    QTest::newRow("the same megabyte") << qint64(5'243'000) << qint64(5'197'000) << "5.243 MB|5.197 MB";
    QTest::newRow("the same kilobyte")
        << qint64(5'243'100) << qint64(5'243'000) << "5,243,100 bytes|5,243,000 bytes";
    // Equal sizes are the exception: more digits can't separate them, so the short form stays.
    QTest::newRow("equal") << qint64(5'000'000) << qint64(5'000'000) << "5 MB|5 MB";
  }
  void sizes_side_by_side_differ() {
    QFETCH(qint64, first);
    QFETCH(qint64, second);
    QFETCH(QString, texts);
    const auto [a, b] = sizes_told_apart(first, second);
    // Both texts are joined with a bar so that one column, and one comparison, covers the pair.
    QCOMPARE(a + "|" + b, texts);
  }

  void sizes_read_as_a_person_reads_them() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(approximate_size(bytes), text);
  }

  // The way back: an MP4 that plays everywhere, from the probe and the plan alone.
  void web_arguments_follow_the_input_data() {
    QTest::addColumn<MediaInfo>("media");
    QTest::addColumn<Plan::Kind>("plan");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("arguments");  // after "-i input"
    // Web commands name their streams even with a single audio track, unlike the rows for the
    // editor above.
    const QStringList start{"-map", "0:v:0", "-map", "0:a", "-map_metadata", "0"};
    const QStringList h264_709{"-c:v",          "libx264", "-preset",    "medium", "-crf",
                               "22",            "-profile:v", "high",    "-pix_fmt", "yuv420p",
                               "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace",
                               "bt709"};
    // 4:2:0 colour needs even sides: a height of 1081 gives trunc(540.5)*2 = 1080. Sides already
    // even stay as they are. The output matrix must match the bt709 tags written beside it, or
    // players would show wrong colours.
    const QStringList even{"-vf", "scale=trunc(iw/2)*2:trunc(ih/2)*2:out_color_matrix=bt709:out_range=tv"};
    // Channels, bit rate and disposition carry a track number, as they can differ between tracks;
    // codec, sample rate and timing filter are given once for all. The two SOUND_TIMING elements
    // are listed singly because this is an initialiser list.
    const QStringList stereo{"-c:a", "aac", "-ar", "48000", SOUND_TIMING[0], SOUND_TIMING[1], "-ac:a:0", "2", "-b:a:0", "256000", "-disposition:a:0",
                             "default"};
    // faststart moves the MP4's index to the front, so that playback can begin before the whole
    // file has arrived.
    const QStringList faststart{"-movflags", "+faststart+use_metadata_tags"};
    const auto master = [](VideoStream& video) {
      video.codec_name = "dnxhd";
      video.pix_fmt = "yuv422p10le";
      video.bits_per_sample = 10;
    };
    // The helper always adds an AAC track, so the sound is swapped for 24-bit PCM before the row
    // is made.
    QTest::newRow("DNxHR HQX master with 24-bit PCM")
        << [&] {
             MediaInfo media = phone_clip_with(master);
             media.audio = {pcm_track(24)};
             return media;
           }()
        << Plan::Kind::Converted << "medium" << start + even + h264_709 + stereo + faststart;
    // mid(6) drops the first three option pairs, codec, preset and crf, which low replaces;
    // profile, pixel format and colour tags are shared with medium. Reordering h264_709 would
    // break this row.
    QTest::newRow("low: a smaller file")
        << phone_clip_with(master) << Plan::Kind::Converted << "low"
        << start + even + QStringList{"-c:v", "libx264", "-preset", "faster", "-crf", "26"} + h264_709.mid(6) + stereo +
               faststart;
    // Deinterlacing has to come before scaling, since resizing a frame that still holds two fields
    // would blend lines from different moments.
    QTest::newRow("interlaced: a frame per field")
        << phone_clip_with([](VideoStream& video) { video.field_order = "tt"; }) << Plan::Kind::Converted << "medium"
        << start +
               QStringList{"-vf",
                           "bwdif=mode=send_field:parity=tff,scale=trunc(iw/2)*2:trunc(ih/"
                           "2)*2:out_color_matrix=bt709:out_range=tv"} +
               h264_709 + stereo + faststart;
    // The scale filter has no out_color_matrix here: converting to bt709 would contradict the
    // bt2020 tags that are kept. The row leaves bits_per_sample at 8, so the choice of Main 10
    // can't depend on it.
    QTest::newRow("HLG: H.265 Main 10, its tags kept, hvc1")
        << phone_clip_with([](VideoStream& video) {
             video.codec_name = "hevc";
             video.pix_fmt = "yuv420p10le";
             video.color_primaries = "bt2020";
             video.color_transfer = "arib-std-b67";
             video.color_space = "bt2020nc";
           })
        << Plan::Kind::Converted << "high"
        << start +
               QStringList{"-vf",          "scale=trunc(iw/2)*2:trunc(ih/2)*2",
                           "-c:v",         "libx265",
                           "-preset",      "fast",
                           "-crf",         "22",
                           "-profile:v",   "main10",
                           "-pix_fmt",     "yuv420p10le",
                           "-tag:v",       "hvc1",
                           "-color_primaries", "bt2020",
                           "-color_trc",   "arib-std-b67",
                           "-colorspace",  "bt2020nc"} +
               stereo + faststart;
    // A copied stream can't be filtered, so the timing filter goes, along with the per-track
    // channel, bit rate and disposition options.
    QTest::newRow("rewrap: every stream copied")
        << media_of(phone_video()) << Plan::Kind::Rewrapped << "medium"
        << start + QStringList{"-c:v", "copy", "-c:a", "copy"} + faststart;
    // Six channels get 384000 bits a second and stereo 256000. The second track's disposition is
    // cleared with 0 so that just one track is marked as default, and the language code takes the
    // same form as for a MOV.
    QTest::newRow("sound only: 5.1 kept, a second track stereo, the first plays")
        << media_of(phone_video(), {AudioStream{"pcm_s16le", 48000, 6, 16, "deu", {}}, pcm_track(16)})
        << Plan::Kind::SoundOnly << "medium"
        << start + QStringList{"-c:v", "copy", "-c:a", "aac", "-ar", "48000"} + SOUND_TIMING + QStringList{"-ac:a:0", "6", "-b:a:0", "384000",
                               "-disposition:a:0", "default", "-ac:a:1", "2", "-b:a:1", "256000", "-disposition:a:1",
                               "0", "-metadata:s:a:0", "language=ger"} +
               faststart;
  }
  void web_arguments_follow_the_input() {
    QFETCH(MediaInfo, media);
    QFETCH(Plan::Kind, plan);
    QFETCH(QString, quality);
    QFETCH(QStringList, arguments);
    const EncoderCommand command =
        encoder_command(media, encode_settings(plan, Target::Web, quality), "/in/clip.mov");
    // Skips the seven leading arguments, from the ffmpeg path to the input name, which
    // arguments_follow_the_input already checks.
    QCOMPARE(command.arguments.mid(7), arguments);
  }

  // The web's estimate counts the quality's bits per pixel and the sound's bit rate.
  void web_size_estimate() {
    const MediaInfo media = media_of(phone_video());
    const EncoderCommand command =
        encoder_command(media, encode_settings(Plan::Kind::Converted, Target::Web, "medium"), "in.mov");
    // The picture gives 0.13 * 1920 * 1080 * 25 / 8 * 10 = 8,424,000 bytes and the sound 256000 /
    // 8 * 10 = 320,000, together 8,744,000. The tolerance of 100 bytes leaves room for rounding.
    const double expected = 0.13 * 1920 * 1080 * 25 / 8 * 10 + 256000 / 8 * 10;
    QVERIFY(std::abs(double(*estimate_output_bytes(command, media)) - expected) < 100);
  }

  // What the queue says an input becomes (its size aside).
  void the_queue_names_the_format_data() {
    QTest::addColumn<MediaInfo>("media");
    QTest::addColumn<QString>("output");
    QTest::newRow("DNxHR") << media_of(phone_video()) << "DNxHR SQ";
    QTest::newRow("alpha") << phone_clip_with([](VideoStream& video) { video.pix_fmt = "argb"; })
                           << "ProRes 4444";
    // The picture can stay as it is, but the AAC can't, so only the sound is converted. Without a
    // sound track, as in the next row, there is nothing left to do.
    QTest::newRow("ProRes with AAC") << phone_clip_with([](VideoStream& video) {
      video.codec_name = "prores";
      video.bit_rate = 80'000'000;
    }) << "sound only";
    // Built by hand because media_of leaves the container name empty, and being ready as it is
    // depends on the file already being a MOV.
    QTest::newRow("ProRes alone in a MOV") << MediaInfo{{[] {
                                                          VideoStream video = phone_video();
                                                          video.codec_name = "prores";
                                                          return video;
                                                        }()},
                                                        {},
                                                        10.0,
                                                        "mov,mp4,m4a,3gp,3g2,mj2",
                                                        {}}
                                           << "ready: imports as it is";
  }
  void the_queue_names_the_format() {
    QFETCH(MediaInfo, media);
    QFETCH(QString, output);
    // The preview puts the format first and the size after a dot separator; section 0 keeps the
    // format alone. A text without the separator comes back whole.
    QCOMPARE(preview_job(plan_job("clip.mov", media, Target::Free, "medium"), media)
                 .output.section(QStringLiteral(" · "), 0, 0),
             output);
  }

  // A job is what its run writes, and what the queue and the plan show: a name shortened to fit
  // is among its notes, its size is the preview's; an input that imports as it is writes nothing.
  void a_job_holds_what_its_run_writes() {
    QTemporaryDir out;
    const MediaInfo media = media_of(phone_video());
    NameBook book;
    // The input's own name has 249 characters with its extension, within the usual limit of 255
    // bytes; it is the output's name that has to be cut. The same book goes to both calls, as it
    // would for a queue of jobs.
    const Job job = named_job(plan_job("/in/" + QString(245, 'a') + ".mp4", media, Target::Free, "medium"),
                              media, out.path(), book);
    QCOMPARE(job.names.size(), size_t{1});
    QVERIFY(job.names.front().shortened);
    // The name's note is expected last, after the reason and the encoder's own notes, because it
    // is known only once the job has been named.
    QVERIFY2(job.reason_and_notes().endsWith("; name shortened to fit the file system"),
             qPrintable(job.reason_and_notes()));
    QCOMPARE(preview_job(job, media).output, "DNxHR SQ · " + approximate_size(*job.bytes));

    // Changed on a copy, since media is compared above in its original form. Codec, missing sound
    // and container together make this input one that needs no work.
    MediaInfo prores = media;
    prores.video.front().codec_name = "prores";
    prores.audio.clear();
    prores.format_name = "mov,mp4,m4a,3gp,3g2,mj2";
    const Job ready =
        named_job(plan_job("/in/a.mov", prores, Target::Free, "medium"), prores, out.path(), book);
    QVERIFY(!ready.writes());
    QVERIFY(ready.names.empty());
    // Compares the optional itself: it has to hold 0, as an empty one would mean an unknown size
    // and fail here.
    QCOMPARE(ready.bytes, 0);
  }

  // One frame per field takes twice the room; copied video takes its own bit rate.
  void size_estimate_follows_the_output() {
    // Silent on purpose, so that its estimate is the picture alone and can serve as the unit for
    // the comparisons below.
    const MediaInfo progressive = media_of(phone_video(), {});
    const MediaInfo interlaced = phone_clip_with([](VideoStream& video) { video.field_order = "tt"; });
    const auto estimate = [](const MediaInfo& media) {
      return *estimate_output_bytes(encoder_command(media, {}, "in.mp4"), media);
    };
    // 48000 samples * 2 channels * 2 bytes * 10 seconds = 1,920,000. The AAC input counts at this
    // size because it is written as 16-bit PCM.
    const qint64 pcm_bytes = 48000 * 2 * 2 * 10;
    QCOMPARE(estimate(interlaced) - pcm_bytes, 2 * estimate(progressive));
    const MediaInfo copied = phone_clip_with([](VideoStream& video) {
      video.codec_name = "prores";
      video.bit_rate = 80'000'000;
    });
    // 80,000,000 bits a second are 10,000,000 bytes, so 10 seconds make 100,000,000, plus the
    // sound. Frame size and quality play no part for copied video.
    QCOMPARE(estimate(copied), 10 * 10'000'000 + pcm_bytes);
    // Subtracting the silent clip leaves just the sound, now with 3 bytes a sample: 2,880,000
    // bytes.
    QCOMPARE(estimate(media_of(phone_video(), {pcm_track(24)})) - estimate(progressive), 48000 * 2 * 3 * 10);
  }

  // A proxy's picture: a share of each side, never below what DNxHR takes, in the codec that keeps
  // what must stay; it passes through the output's own filters, so that it holds the same frames.
  void a_proxy_keeps_what_must_stay_data() {
    QTest::addColumn<MediaInfo>("media");
    // Held as an int because ProxySize isn't declared as a meta-type here; the test casts it back.
    QTest::addColumn<int>("size");  // ProxySize
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("8-bit, half") << media_of(phone_video()) << int(ProxySize::Half) << "dnxhr_lb" << 960
                                 << 540;
    QTest::newRow("8-bit, a quarter")
        << media_of(phone_video()) << int(ProxySize::Quarter) << "dnxhr_lb" << 480 << 270;
    QTest::newRow("10-bit") << phone_clip_with([](VideoStream& video) {
      video.pix_fmt = "yuv420p10le";
      video.bits_per_sample = 10;
    }) << int(ProxySize::Half)
                            << PRORES_PROXY_PROFILE << 960 << 540;
    // The depth is still 8 bits, so it is the alpha in yuva420p that rules out DNxHR, even for a
    // proxy.
    QTest::newRow("transparent") << phone_clip_with([](VideoStream& video) { video.pix_fmt = "yuva420p"; })
                                 << int(ProxySize::Half) << PRORES_4444_PROFILE << 960 << 540;
    // A quarter of 640 would be 160, below the 256 that DNxHR takes. The width stops at 256, and
    // the height follows the shape: 256 * 360 / 640 = 144.
    QTest::newRow("small: as wide as DNxHR takes") << phone_clip_with([](VideoStream& video) {
      video.width = 640;
      video.height = 360;
    }) << int(ProxySize::Quarter) << "dnxhr_lb" << 256
                                                   << 144;
  }
  void a_proxy_keeps_what_must_stay() {
    QFETCH(MediaInfo, media);
    QFETCH(int, size);
    QFETCH(QString, profile);
    QFETCH(int, width);
    QFETCH(int, height);
    EncodeSettings settings = encode_settings(Plan::Kind::Converted, Target::Free, "medium");
    settings.proxy = static_cast<ProxySize>(size);
    // The proxy is derived from the finished output command, so that command has to be built
    // first, from the same settings.
    const EncoderCommand output = encoder_command(media, settings, "in.mp4");
    const std::optional<EncoderCommand> proxy = proxy_command(media, settings, output);
    QVERIFY(proxy);
    QCOMPARE(proxy->profile, profile);
    QCOMPARE(std::pair(proxy->width, proxy->height), std::pair(width, height));
    const QString filters = proxy->arguments.value(proxy->arguments.indexOf("-vf") + 1);
    // The scale comes last, after the output's own filters. With none of those, the first row
    // expects just scale=960:540:flags=area. Dropping or reordering the earlier filters would give
    // the proxy other frames than the output.
    QCOMPARE(filters,
             (output.picture_filters + QStringList{QString("scale=%1:%2:flags=area").arg(width).arg(height)})
                 .join(','));
  }

  // The editor takes a WAV or an MP4 for the web as it is: none gets a proxy.
  void no_proxy_for_what_needs_none_data() {
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("target");
    // The media used for both rows has a picture, so the refusal must come from the plan here and
    // from the target in the next row.
    QTest::newRow("WAV") << int(Plan::Kind::SoundFile) << int(Target::Free);
    QTest::newRow("web") << int(Plan::Kind::Converted) << int(Target::Web);
  }
  void no_proxy_for_what_needs_none() {
    QFETCH(int, plan);
    QFETCH(int, target);
    EncodeSettings settings =
        encode_settings(static_cast<Plan::Kind>(plan), static_cast<Target>(target), "medium");
    // A proxy is asked for explicitly; otherwise the test would pass just because none was wanted.
    settings.proxy = ProxySize::Half;
    const MediaInfo media = media_of(phone_video());
    QVERIFY(!proxy_command(media, settings, encoder_command(media, settings, "in.mp4")));
  }
};

// Starts a QCoreApplication rather than a GUI one, so the tests run on machines without a display.
QTEST_GUILESS_MAIN(TestEncoderCommand)
#include "tst_encoder_command.moc"
