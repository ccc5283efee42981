// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <future>

#include "converter.h"
#include "job.h"
#include "media_probe.h"
#include "output_names.h"
#include "picture_pieces.h"
#include "pieces_in_place.h"
#include "probe_helper.h"
#include "test_support.h"
#include "tool_runner.h"
#include "usable_cores.h"
#include "working_files.h"

using namespace test_support;

namespace {

// A stream's packets as ffprobe lists them: each pts in decoding order, 'K' after a keyframe's.
QByteArray scan_text(const QString& time_base, const QStringList& packets) {
  // The first line gives the time base and each later one a packet, the shape parse_picture_scan
  // takes: "0K" and "1" at 1/25 become "stream,1/25", "packet,0,K__" and "packet,1,___".
  QByteArray text = "stream," + time_base.toLatin1() + "\n";
  for (const QString& packet : packets) {
    const bool key = packet.endsWith('K');
    // remove() changes the string it is called on, so the mark is taken off a copy of the const
    // packet.
    text += "packet," + QString(packet).remove('K').toLatin1() + (key ? ",K__\n" : ",___\n");
  }
  return text;
}

// `frames` frames `step` apart from `first`, a keyframe every `group`, shown as they are decoded.
QStringList closed_groups(qint64 frames, qint64 group, qint64 step = 1, qint64 first = 0) {
  // For instance closed_groups(20, 10, 3003) runs from "0K" in steps of 3003, and frame 10 is
  // "30030K".
  QStringList packets;
  for (qint64 frame = 0; frame < frames; ++frame) {
    packets << QString::number(first + frame * step) + (frame % group == 0 ? "K" : "");
  }
  return packets;
}

// Groups of ten whose keyframe, the third shown, is decoded before the two shown ahead of it.
QStringList open_groups(int groups) {
  QStringList packets;
  for (int group = 0; group < groups; ++group) {
    // Group 1 starts at 10 and is listed as 12K, 10, 11, 13 to 19. Sorted, the times of all groups
    // still run on without a gap, so such a scan is even though its decoding order is not.
    const int start = group * 10;
    packets << QString::number(start + 2) + "K" << QString::number(start) << QString::number(start + 1);
    for (int frame = 3; frame < 10; ++frame) packets << QString::number(start + frame);
  }
  return packets;
}

QByteArray run_output(const QStringList& command) { return must(run_tool(command)).standard_output.toUtf8(); }

// Every packet of every stream, with its times.
QByteArray packets_of(const QString& path) {
  // Copying hashes the packets as they are stored, without decoding them, and -map 0 takes every
  // stream where ffmpeg would otherwise pick one of each kind.
  return run_output({"ffmpeg", "-v", "error", "-i", path, "-map", "0", "-c", "copy", "-f", "framemd5", "-"});
}

QByteArray streams_of(const QString& path) {
  return run_output({"ffprobe", "-v", "error", "-show_streams", path});
}

// What the whole file says of itself: its length, start and the tags ffmpeg writes (a run adds
// what its output was made from).
QByteArray format_of(const QString& path) {
  // The entries are picked one by one because a file's name is among the others, and that differs
  // between two files that should compare equal.
  return run_output({"ffprobe", "-v", "error", "-show_entries",
                     "format=duration,start_time,nb_streams:format_tags=major_brand,minor_version,"
                     "compatible_brands,encoder,timecode",
                     path});
}

// Unfinished files have names that begin with a dot, which QDir leaves out unless asked for hidden
// ones. The list comes back sorted by name, so an expected list has to be sorted too.
QStringList hidden_files(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

}  // namespace

// Runs the planning, cutting, encoding and joining of pictures on small clips made by ffmpeg. The
// clips are made once, before the first test, and the tests read them but write their outputs to
// temporary folders of their own. Where a clip is really converted, the same job's command is
// first run as a single pass, and the result has to match it packet for packet.
class PicturePiecesTest : public QObject {
  Q_OBJECT

 private:
  // Deletes the clips when the test object goes, so they last through every test.
  QTemporaryDir clips_;
  // Shared by the tests that are to run to their end. No stop is requested on it here; a test that
  // stops a run makes its own token, so that the request cannot reach other tests.
  StopToken never_;

  QString clip(const QString& name) const { return clips_.filePath(name); }

 private slots:
  // Qt Test calls this once before the other slots, and skips them all if it fails.
  void initTestCase() {
    // 20 s at 25 frames a second make 500 frames, long enough to be cut even for two cores.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=20"};
    const QStringList sound{"-f", "lavfi", "-i", "sine=duration=20"};
    // Without B-frames the packets are stored in the order shown, with a keyframe at least every
    // 25 frames. The timecode gives the MOV a further track that the joined file has to carry as
    // well.
    run_ffmpeg(picture + sound +
               QStringList{"-c:v", "libx264", "-g", "25", "-bf", "0", "-c:a", "aac", "-timecode",
                           "01:02:03:04", clip("closed groups.mov")});
    // B-frames are stored out of the order they are shown in, which tests that pieces are counted
    // in shown frames, not in packets.
    run_ffmpeg(picture + sound +
               QStringList{"-c:v", "libx264", "-g", "50", "-bf", "3", "-c:a", "aac", clip("b-frames.mp4")});
    // Groups of 2.8 s: pieces of 10 s, or of 2, start between keyframes.
    run_ffmpeg(picture + sound +
               QStringList{"-c:v", "libx264", "-g", "70", "-bf", "3", "-c:a", "aac", clip("long groups.mp4")});
    run_ffmpeg(picture + QStringList{"-c:v", "libx265", "-x265-params",
                                     "keyint=25:open-gop=1:log-level=error", clip("open groups.mp4")});
    run_ffmpeg(picture + sound +
               QStringList{"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-x265-params",
                           "keyint=25:open-gop=0:log-level=error", "-c:a", "aac", clip("10-bit.mp4")});
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=10", "-c:v", "libx264", "-g",
                "25", clip("ten seconds.mp4")});
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=6", "-c:v", "libx264", "-g",
                "25", clip("six seconds.mp4")});
    // DNxHR takes no picture smaller than 256x120, so this one has to be scaled on its way to the
    // encoder, in pieces as in one pass.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=240x100:rate=25:duration=20", "-f", "lavfi", "-i",
                "sine=duration=20", "-c:v", "libx264", "-g", "25", "-c:a", "aac", clip("small.mp4")});
    // The maps are needed because ffmpeg would keep one sound track by default. The second tone,
    // at 300 Hz, differs from the first, so swapped tracks would show in a comparison.
    run_ffmpeg(picture + sound +
               QStringList{"-f", "lavfi", "-i", "sine=frequency=300:duration=20", "-map", "0", "-map", "1", "-map",
                           "2", "-c:v", "libx264", "-g", "25", "-c:a", "aac", clip("two sounds.mov")});
    // Pairs of the 50 frames a second are woven into 25 interlaced ones, and the field order is
    // set both on the frames and in the encoder so that the file declares itself interlaced.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=20", "-vf",
                "tinterlace=mode=interleave_top,setfield=tff", "-c:v", "libx264", "-flags", "+ilme+ildct",
                "-x264-params", "tff=1", clip("interlaced.mp4")});
    // between() includes both ends, so 11 frames go and 489 stay. Passthrough keeps each remaining
    // frame's own time, which leaves a step of 12 frames between frames 99 and 111.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=20", "-vf",
                "select='not(between(n,100,110))'", "-fps_mode", "passthrough", "-c:v", "libx264",
                clip("frames missing.mp4")});
    // The pictures differ in rate and length, 50 frames against 90, so a scan of the wrong one
    // cannot pass for the right one.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=2", "-f", "lavfi", "-i",
                "testsrc2=size=256x144:rate=30:duration=3", "-map", "0", "-map", "1", "-c:v", "libx264", "-g",
                "10", clip("two pictures.mkv")});
    // Large frames keep the encoders busy long enough to be stopped midway, while the ultrafast
    // preset keeps the making of the clip short.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=20", "-c:v", "libx264",
                "-preset", "ultrafast", "-g", "25", clip("long.mp4")});
  }

  void scans_are_read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("frames");  // -1: not read
    QTest::addColumn<bool>("even");
    QTest::addColumn<bool>("leading");
    QTest::newRow("even") << scan_text("1/25", closed_groups(20, 5)) << 20 << true << false;
    // Sorted, the times are 0, 1, 2, 3. Frame 1 is decoded after frame 2 but shown after the
    // keyframe, so it is not a leading picture.
    QTest::newRow("reordered, even") << scan_text("1/25", {"0K", "2", "1", "3"}) << 4 << true << false;
    // The step from 1 to 3 is twice the others.
    QTest::newRow("a frame missing") << scan_text("1/25", {"0K", "1", "3", "4"}) << 4 << false << false;
    QTest::newRow("a time twice") << scan_text("1/25", {"0K", "1", "1", "2"}) << 4 << false << false;
    // Frames 10 and 11 are decoded after keyframe 12 and shown before it, which makes them leading
    // pictures.
    QTest::newRow("open groups") << scan_text("1/25", open_groups(2)) << 20 << true << true;
    // Packets flagged D are to be discarded, so of the four only those at 0 and 1 count. The flags
    // here are two characters long, and the scan has to take that form too.
    QTest::newRow("frames an edit list leaves out")
        << QByteArray("stream,1/25\npacket,-2,KD\npacket,-1,_D\npacket,0,K_\npacket,1,__\n") << 2 << true << false;
    // For rows with -1 the last two columns are placeholders: the test returns before it looks at
    // them.
    QTest::newRow("no time base") << QByteArray("packet,0,K__\n") << -1 << false << false;
    QTest::newRow("a packet without a time") << QByteArray("stream,1/25\npacket,N/A,K__\n") << -1 << false << false;
  }
  void scans_are_read() {
    QFETCH(QByteArray, text);
    QFETCH(int, frames);
    const std::optional<PictureScan> scan = parse_picture_scan(text);
    // An unreadable scan counts as -1, which keeps it apart from a scan that was read and holds no
    // frames.
    QCOMPARE(scan ? static_cast<int>(scan->pts.size()) : -1, frames);
    if (!scan) return;
    QTEST(scan->evenly_spaced(), "even");
    QTEST(scan->has_leading_pictures(), "leading");
  }

  // The probe helper lists a stream's packets as ffprobe does, whatever their order or flags.
  void the_helper_scans_as_ffprobe_does_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("position");
    QTest::newRow("closed groups") << "closed groups.mov" << 0;
    QTest::newRow("B-frames and an edit list") << "b-frames.mp4" << 0;
    QTest::newRow("HEVC, open groups") << "open groups.mp4" << 0;
    QTest::newRow("frames missing") << "frames missing.mp4" << 0;
    QTest::newRow("the second picture") << "two pictures.mkv" << 1;
  }
  // Both listings go through the same parser, so what is compared is the times, keyframes and time
  // base they hold, not the way the text is written.
  void the_helper_scans_as_ffprobe_does() {
    QFETCH(QString, input);
    QFETCH(int, position);
    const HelperAnswer answer = must(ask_probe_helper_for_pictures(clip(input), position, &never_)).value();
    // Checked before the text is parsed, so that a failure shows the helper's own message.
    QCOMPARE(answer.error, QString());
    const PictureScan helper = parse_picture_scan(answer.text).value();
    const PictureScan ffprobe =
        parse_picture_scan(run_output(picture_scan_command(clip(input), position))).value();
    QCOMPARE(helper.pts, ffprobe.pts);
    QCOMPARE(helper.keyframe, ffprobe.keyframe);
    // Numerator and denominator are compared as written, so 2/50 would not pass for 1/25.
    QCOMPARE(QString("%1/%2").arg(helper.time_base_num).arg(helper.time_base_den),
             QString("%1/%2").arg(ffprobe.time_base_num).arg(ffprobe.time_base_den));
  }
  // The clip's one picture is at position 0. Asking for position 1 still brings an answer, with
  // the reason in its error and no text that could be taken for a scan.
  void the_helper_tells_what_it_cannot_scan() {
    const HelperAnswer answer =
        must(ask_probe_helper_for_pictures(clip("closed groups.mov"), 1, &never_)).value();
    QVERIFY(answer.text.isEmpty());
    QVERIFY(!answer.error.isEmpty());
  }

  // Seek and lead-in are texts in seconds, left empty where a piece needs none, hence the spaces
  // that end some of the expected strings. Frames are counted in the order shown, and the pieces
  // of a row cover them all without overlap: each starts where the one before it ends.
  void cuts_data() {
    QTest::addColumn<QByteArray>("scan");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shortest");
    // "first frames seek lead-in" for each piece.
    QTest::addColumn<QStringList>("pieces");
    // The second piece starts at frame 50, a keyframe, and 50 / 25 = 2 s.
    QTest::newRow("halves") << scan_text("1/25", closed_groups(100, 10)) << 0.0 << 2 << 10
                            << QStringList{"0 50  ", "50 50 2.000000 "};
    // Keyframes are at 0, 30, 60 and 90. Half of 100 is 50, which is nearer to 60 than to 30, so
    // the pieces have 60 and 40 frames.
    QTest::newRow("at the nearest keyframe") << scan_text("1/25", closed_groups(100, 30)) << 0.0 << 2 << 10
                                             << QStringList{"0 60  ", "60 40 2.400000 "};
    QTest::newRow("thirds") << scan_text("1/25", closed_groups(90, 10)) << 0.0 << 3 << 10
                            << QStringList{"0 30  ", "30 30 1.200000 ", "60 30 2.400000 "};
    // Two pieces would have 20 frames each, under the shortest allowed, 25.
    QTest::newRow("too short for two")
        << scan_text("1/25", closed_groups(40, 10)) << 0.0 << 2 << 25 << QStringList{"0 40  "};
    // With frame 0 as the single keyframe, every later piece would have to decode the clip from
    // its beginning.
    QTest::newRow("no keyframe to cut at")
        << scan_text("1/25", closed_groups(100, 100)) << 0.0 << 4 << 10 << QStringList{"0 100  "};
    // The times start at 100, which is 4 s, and the cut is at 150, or 6 s. The seek is what lies
    // between the input's start and the cut: 6 - 4 = 2 s.
    QTest::newRow("counted from the input's start")
        << scan_text("1/25", closed_groups(100, 10, 1, 100)) << 4.0 << 2 << 10
        << QStringList{"0 50  ", "50 50 2.000000 "};
    // Frame 10 is at 30030 / 90000 = 0.3336666... s. Rounding to the nearest microsecond would
    // give 0.333667, just past the keyframe.
    QTest::newRow("rounded down to a microsecond") << scan_text("1/90000", closed_groups(20, 10, 3003)) << 0.0
                                                   << 2 << 5 << QStringList{"0 10  ", "10 10 0.333666 "};
    // The cut is at keyframe 12, but decoding starts at the keyframe before it, frame 2: a seek to
    // 2 / 25 = 0.08 s and a lead-in of 10 / 25 = 0.4 s, which together reach 12 / 25 = 0.48 s.
    QTest::newRow("open groups decode from a keyframe earlier")
        << scan_text("1/25", open_groups(2)) << 0.0 << 2 << 5
        << QStringList{"0 12  ", "12 8 0.080000 0.400000"};
    // The middle, frame 15, is as far from keyframe 10 as from 20. The seek goes to 10 / 25 = 0.4
    // s, and the five frames up to the cut are the lead-in, 5 / 25 = 0.2 s.
    QTest::newRow("between keyframes, decoded from the one before")
        << scan_text("1/25", closed_groups(30, 10)) << 0.0 << 2 << 5
        << QStringList{"0 15  ", "15 15 0.400000 0.200000"};
    // The middle is again frame 15, yet the cut moves to keyframe 12, the nearest of 2, 12 and 22,
    // because the groups are open.
    QTest::newRow("open groups only at keyframes")
        << scan_text("1/25", open_groups(3)) << 0.0 << 2 << 5
        << QStringList{"0 12  ", "12 18 0.080000 0.400000"};
    // 600 / 8 = 75 frames each. Every second cut falls halfway through a group: frame 75 is
    // decoded from keyframe 60, at 2 s, with 15 / 30 = 0.5 s of lead-in, while frame 150 is a
    // keyframe itself and needs none.
    QTest::newRow("twenty groups on eight cores")
        << scan_text("1/30", closed_groups(600, 30)) << 0.0 << 8 << 60
        << QStringList{"0 75  ",
                       "75 75 2.000000 0.500000",
                       "150 75 5.000000 ",
                       "225 75 7.000000 0.500000",
                       "300 75 10.000000 ",
                       "375 75 12.000000 0.500000",
                       "450 75 15.000000 ",
                       "525 75 17.000000 0.500000"};
  }
  void cuts() {
    QFETCH(QByteArray, scan);
    QFETCH(double, start);
    QFETCH(int, count);
    QFETCH(int, shortest);
    QStringList pieces;
    for (const PicturePiece& piece :
         cut_into_pieces(parse_picture_scan(scan).value(), start, count, shortest)) {
      // Seek and lead-in go into one arg() call, which fills %3 and %4 together; an empty one
      // leaves its place empty.
      pieces
          << QString("%1 %2 %3 %4").arg(piece.first_frame).arg(piece.frames).arg(piece.seek, piece.lead_in);
    }
    QTEST(pieces, "pieces");
  }

  // Only frames that stand alone, encoded at an even pace into a MOV, are cut; a clip too short
  // to gain on the machine's cores is encoded by one encoder.
  void what_is_cut_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<Target>("target");
    QTest::addColumn<ProxySize>("proxy");
    QTest::addColumn<int>("cores");
    QTest::addColumn<bool>("cut");
    // The cores are given by the row and not taken from the machine, so the outcome is the same
    // everywhere. The shorter the clip, the more cores it takes before cutting pays: 20 s are cut
    // for two, 10 s for four but not two, 6 s for eight but not four.
    QTest::newRow("20 s on two cores") << "closed groups.mov" << Target::Free << ProxySize::None << 2 << true;
    QTest::newRow("on one core") << "closed groups.mov" << Target::Free << ProxySize::None << 1 << false;
    QTest::newRow("10 s on two cores") << "ten seconds.mp4" << Target::Free << ProxySize::None << 2 << false;
    QTest::newRow("10 s on four cores") << "ten seconds.mp4" << Target::Free << ProxySize::None << 4 << true;
    QTest::newRow("10 s on eight cores") << "ten seconds.mp4" << Target::Free << ProxySize::None << 8 << true;
    QTest::newRow("6 s on four cores") << "six seconds.mp4" << Target::Free << ProxySize::None << 4 << false;
    QTest::newRow("6 s on eight cores") << "six seconds.mp4" << Target::Free << ProxySize::None << 8 << true;
    // From here on a row changes one thing about the first one, which is cut, so each shows a
    // single reason to refuse.
    QTest::newRow("picture copied") << "closed groups.mov" << Target::Studio << ProxySize::None << 2 << false;
    QTest::newRow("for the web") << "closed groups.mov" << Target::Web << ProxySize::None << 2 << false;
    QTest::newRow("with a proxy") << "closed groups.mov" << Target::Free << ProxySize::Half << 2 << false;
    QTest::newRow("deinterlaced") << "interlaced.mp4" << Target::Free << ProxySize::None << 2 << false;
    QTest::newRow("frames missing") << "frames missing.mp4" << Target::Free << ProxySize::None << 2 << false;
  }
  void what_is_cut() {
    QFETCH(QString, input);
    QFETCH(Target, target);
    QFETCH(ProxySize, proxy);
    QFETCH(int, cores);
    QTemporaryDir out;
    const MediaInfo media = must(probe_input(clip(input), &never_));
    NameBook book;
    // Planning and naming are enough for the question; no encoder is run.
    const Job job = named_job(plan_job(clip(input), media, target, "medium", proxy), media, out.path(), book);
    QTEST(may_encode_in_pieces(job, media, cores), "cut");
  }

  void the_list_quotes_every_name() {
    // Nothing can be escaped between single quotes, so a quote in a name closes them, follows as
    // \' and opens them again: it's becomes it'\''s.
    QCOMPARE(piece_list({"/a/it's.mov", "/b/c d.mov"}).value(),
             QByteArray("file 'file:/a/it'\\''s.mov'\nfile 'file:/b/c d.mov'\n"));
    // The list has one entry to a line, so a name with a line break in it gets no list at all.
    QVERIFY(!piece_list({"/a/two\nlines.mov"}));
  }

  // Pieces joined are what one encoder writes: every packet of every track the same, at the
  // same times, and every stream's tags, the timecode's too.
  void joined_pieces_are_a_single_pass_data() {
    QTest::addColumn<QString>("input");
    QTest::newRow("H.264, closed groups, timecode") << "closed groups.mov";
    QTest::newRow("H.264, B-frames and an edit list") << "b-frames.mp4";
    QTest::newRow("HEVC, open groups") << "open groups.mp4";
    QTest::newRow("HEVC, 10 bits") << "10-bit.mp4";
    QTest::newRow("H.264, enlarged to a size DNxHR takes") << "small.mp4";
    QTest::newRow("H.264, two sound tracks") << "two sounds.mov";
    QTest::newRow("H.264, cut between keyframes") << "long groups.mp4";
  }
  void joined_pieces_are_a_single_pass() {
    // With one core the clip would not be cut, and the check below would fail.
    if (usable_cores() < 2) QSKIP("pieces are encoded side by side on two cores or more");
    QFETCH(QString, input);
    QTemporaryDir out;
    const MediaInfo media = must(probe_input(clip(input), &never_));
    NameBook book;
    const Job job = named_job(plan_job(clip(input), media, Target::Free, "medium"), media, out.path(), book);
    QVERIFY(may_encode_in_pieces(job, media, usable_cores()));
    const QString single = out.filePath("single.mov");
    // The job's arguments stop short of the output, which goes last. This run is the reference the
    // pieces are measured against.
    must(run_tool(job.command.arguments + QStringList{single}));

    const std::unique_ptr<RunWorkingFiles> working = must(RunWorkingFiles::make(clip(input)));
    const ConvertedFile converted = must(encode_video(job, media, working->files(), &never_));
    QFile log(working->files().log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The comparisons below would also hold if the clip had been encoded in one go, so the log has
    // to show at least two commands with a frame count.
    QVERIFY2(log.readAll().count(" -frames:v ") >= 2, "encoded in pieces");
    QCOMPARE(packets_of(converted.path), packets_of(single));
    QCOMPARE(streams_of(converted.path), streams_of(single));
    QCOMPARE(format_of(converted.path), format_of(single));
    // Any piece, first frame or rest that was not cleared away would turn up here beside the two
    // finished files.
    QStringList left{"single.mov", QFileInfo(converted.path).fileName()};
    left.sort();
    QCOMPARE(hidden_files(out.path()), left);
  }

  // Beside other runs, an encoder of frames that stand alone takes its share of the cores and
  // writes the same frames; one that looks across frames keeps its own threads.
  void an_encoder_beside_others_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("shares");
    QTest::newRow("deinterlaced") << "interlaced.mp4" << Target::Free << true;
    QTest::newRow("frames missing") << "frames missing.mp4" << Target::Free << true;
    QTest::newRow("for the web") << "interlaced.mp4" << Target::Web << false;
  }
  void an_encoder_beside_others() {
    QFETCH(QString, input);
    QFETCH(Target, target);
    QTemporaryDir out;
    const MediaInfo media = must(probe_input(clip(input), &never_));
    NameBook book;
    const Job job = named_job(plan_job(clip(input), media, target, "medium"), media, out.path(), book);
    // These clips must not be cut, or the run would not test a lone encoder.
    QVERIFY(!may_encode_in_pieces(job, media, usable_cores()));
    const QString single = out.filePath("single.mov");
    must(run_tool(job.command.arguments + QStringList{single}));

    const std::unique_ptr<RunWorkingFiles> working = must(RunWorkingFiles::make(clip(input)));
    // The last argument says that two runs share the machine, this one included.
    const ConvertedFile converted = must(encode_video(job, media, working->files(), &never_, 2));
    QFile log(working->files().log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Half the cores, but at least one: 8 give 4, and 1 gives 1 rather than 0, which ffmpeg takes
    // as leave to choose for itself. The spaces keep "-threads 4" from matching "-threads 40".
    const QString threads = QString(" -threads %1 ").arg(std::max(1, usable_cores() / 2));
    // An encoder that shares names its threads exactly twice in the log; the row for the web
    // expects any other count.
    QTEST(QString::fromUtf8(log.readAll()).count(threads) == 2, "shares");
    QCOMPARE(packets_of(converted.path), packets_of(single));
  }

  // Past 4 GiB the box of the frames and every offset after them take 64 bits: here a sparse file
  // of frames, for a clip of nearly five minutes, with the rest of one frame and its sound put
  // around them.
  void frames_past_four_gibibytes_are_found() {
    QTemporaryDir out;
    const QString first_frame = out.filePath("first frame.mov");
    // The source has no end of its own; -frames:v stops it after one frame.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-frames:v", "1", "-c:v", "dnxhd",
                "-profile:v", "dnxhr_sq", "-pix_fmt", "yuv422p", first_frame});
    const QString rest = out.filePath("rest.mov");
    run_ffmpeg({"-i", first_frame, "-f", "lavfi", "-i", "sine=duration=1", "-c:v", "copy", "-c:a",
                "pcm_s16le", rest});
    const QString output = out.filePath("output.mov");
    // put_around_picture works on a file that exists already. It stays empty here, as if the
    // pieces had left their frames in it, so the space for them is a hole that takes little room
    // on disk.
    QFile created(output);
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.close();
    constexpr qint64 FRAME_BYTES = 606208;  // of DNxHR SQ at 1080p
    // 7200 frames of 606208 bytes are 4364697600 bytes, past the 4294967296 that 32 bits can
    // count, and at 25 frames a second they last 288 s.
    constexpr qint64 FRAMES = 7200;
    QVERIFY(must(put_around_picture(output, rest, FRAMES, FRAME_BYTES)));

    // Read from the index, where the frames' sparse bytes need not be read.
    const auto probed = [&output](const QString& stream, const QString& entries, const QString& from) {
      // The interval reads a single packet from the given time on, and the csv form without a
      // section name leaves the bare value.
      return run_output({"ffprobe", "-v", "fatal", "-select_streams", stream, "-read_intervals",
                         from + "%+#1", "-show_entries", entries, "-of", "csv=p=0", output})
          .trimmed();
    };
    QCOMPARE(probed("v", "stream=nb_frames", "0"), QByteArray::number(FRAMES));
    // The last frame, number 7199, is shown at 7199 / 25 = 287.96 s. It starts 4364091392 bytes
    // after the first, so an offset cut to 32 bits would give another place.
    QCOMPARE(probed("v", "packet=pos", "287.96").toLongLong(), PICTURE_OFFSET + (FRAMES - 1) * FRAME_BYTES);
    // The sound has to lie behind the last frame; anywhere before that it would overlap the
    // picture.
    QVERIFY(probed("a", "packet=pos", "0").toLongLong() > PICTURE_OFFSET + FRAMES * FRAME_BYTES);
  }

  // A rest that is not one frame of the pieces' size is refused, and nothing written: the clip is
  // then encoded again in one go.
  void a_rest_unlike_the_pieces_is_refused_data() {
    QTest::addColumn<int>("frames_in_rest");
    QTest::addColumn<qint64>("frame_bytes_added");
    // The size passed on is raised, not the frame itself, so the rest disagrees with what the
    // pieces are said to hold.
    QTest::newRow("frames of another size") << 1 << qint64{4096};
    QTest::newRow("two frames") << 2 << qint64{0};
  }
  void a_rest_unlike_the_pieces_is_refused() {
    QFETCH(int, frames_in_rest);
    QFETCH(qint64, frame_bytes_added);
    QTemporaryDir out;
    const QString rest = out.filePath("rest.mov");
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25", "-frames:v",
                QString::number(frames_in_rest), "-c:v", "dnxhd", "-profile:v", "dnxhr_sq", "-pix_fmt",
                "yuv422p", rest});
    // One size is printed for each packet, so the first line will do for a rest of two frames as
    // well.
    const qint64 frame_bytes =
        run_output({"ffprobe", "-v", "error", "-show_entries", "packet=size", "-of", "csv=p=0", rest})
            .split('\n')
            .first()
            .toLongLong();
    const QString output = out.filePath("output.mov");
    QFile created(output);
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.close();
    // A refusal is an ordinary answer of false and not an error, which lets the caller turn to
    // encoding in one go.
    QVERIFY(!must(put_around_picture(output, rest, 10, frame_bytes + frame_bytes_added)));
    QCOMPARE(QFileInfo(output).size(), 0);
  }

  // A stop while the pieces are encoded ends every one of them and leaves no file behind.
  void a_stop_leaves_nothing() {
    if (usable_cores() < 2) QSKIP("pieces are encoded side by side on two cores or more");
    QTemporaryDir out;
    const MediaInfo media = must(probe_input(clip("long.mp4"), &never_));
    NameBook book;
    const Job job =
        named_job(plan_job(clip("long.mp4"), media, Target::Free, "medium"), media, out.path(), book);
    const std::unique_ptr<RunWorkingFiles> working = must(RunWorkingFiles::make(clip("long.mp4")));
    StopToken stop;
    // The launch policy matters: a deferred call would not start before get(), and the wait below
    // would see no files. The lambda refers to locals declared before the future, and the future
    // waits for its thread when destroyed, so they outlive the run even if a check fails and
    // returns early.
    std::future<Expected<ConvertedFile>> encoded =
        std::async(std::launch::async, [&] { return encode_video(job, media, working->files(), &stop); });
    // The pieces write into the output itself, beside the files of the first frame and the rest.
    const auto pieces_written = [&out] {
      const QStringList outputs =
          QDir(out.path()).entryList({".long_DR_compatible.unfinished-*"}, QDir::Files | QDir::Hidden);
      // Two piece files and an output that has grown show that the encoders are at work, so the
      // stop meets them in the middle and not before they start.
      return QDir(out.path()).entryList({".piece.unfinished-*"}, QDir::Files | QDir::Hidden).size() == 2 &&
             outputs.size() == 1 && QFileInfo(out.filePath(outputs.front())).size() > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pieces_written(), 60000);
    stop.request_stop();
    const Expected<ConvertedFile> result = encoded.get();
    QVERIFY(!result);
    // The kind tells a stop that was asked for from an encoder that failed by itself.
    QCOMPARE(result.error().kind, FailureKind::Stopped);
    QCOMPARE(hidden_files(out.path()), QStringList());
  }
};

// The tests need an event loop but no windows, so they run without a display.
QTEST_GUILESS_MAIN(PicturePiecesTest)
#include "tst_picture_pieces.moc"
