// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "batch.h"
#include "converter.h"
#include "output_size.h"
#include "run_failure.h"
#include "system_path.h"
#include "test_support.h"
#include "tool_runner.h"
#include "unfinished_file.h"

using namespace test_support;

namespace {

// What a batch tells of its runs, in order; pauses it as its first run finishes.
struct PausingSteps : BatchSteps, RunSteps {
  // The token is the test's own and is shared with run_batch(), so it must outlive both this
  // object and the thread that runs the batch.
  StopToken& stop;
  // Guards events, which the batch's thread and the test's thread both append to. The test also
  // waits on changed with it.
  std::mutex lock;
  std::condition_variable changed;
  // Read without the lock only once the batch's thread has been joined; until then the lock is
  // needed.
  QStringList events;

  explicit PausingSteps(StopToken& token) : stop(token) {}
  // Appends under the lock and then wakes the waiters. Both threads call it, so the caller must
  // not hold the lock already: std::mutex cannot be locked twice by one thread.
  void note(const QString& event) {
    {
      const std::lock_guard held(lock);
      events << event;
    }
    // Called with the lock released, so that a woken waiter can take it at once instead of
    // blocking on it again.
    changed.notify_all();
  }
  // One object plays both parts: it is the batch's listener and also hands itself out as the
  // listener of each run, which puts the events of both runs into one list in the order they came.
  RunSteps& run_started(int index) override {
    note(QStringLiteral("started %1").arg(index));
    return *this;
  }
  void run_finished(int index, const RunEnd&) override {
    // The pause has to be set before the event is noted. The test thread wakes on "finished 0" and
    // then lifts the pause; were the event noted first, its set_paused(false) could come before
    // this set_paused(true), the batch would stay paused and the join would never return.
    if (index == 0) stop.set_paused(true);
    note(QStringLiteral("finished %1").arg(index));
  }
  void downloading() override {}
  void download_finished() override {}
  void converting() override {}
  void encoding(std::optional<double>, const QString&) override {}
};

// The room the file takes on the disk, set aside or written.
qint64 taken_on_disk(const QString& path) {
  // Counts blocks instead of asking for the file's size, because space that was reserved beyond
  // the end of the file shows only in the blocks. A sparse file may likewise take less than its
  // size.
  struct stat status {};
  // The result is a plain number with no value left over to mean failure, so a file that cannot be
  // looked at ends the whole test program.
  if (::stat(encode_path(path).constData(), &status) != 0) qFatal("cannot look at %s", qPrintable(path));
  // st_blocks counts units of 512 bytes, whatever block size the file system uses: 16 blocks are
  // 8192 bytes. The widening to qint64 comes before the multiplication.
  return qint64{status.st_blocks} * 512;
}

}  // namespace

class TestConverter : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;
  // The moments that interlaced or telecined clips are made of, as lavfi sources.
  static constexpr const char* FIFTY_MOMENTS = "size=1280x720:rate=50:duration=1";
  // 24 frames a second for 4 s are 96 different frames, the number that
  // fields_play_in_their_order() measures its result against.
  static constexpr const char* FILM_FRAMES = "size=1280x720:rate=24:duration=4";
  // Gives the name only; initTestCase() makes the files, for the heights 1080 and 1082. clip(1080,
  // true) is "clip_1080_audio.mp4", and tests spell out output names built on that stem, so a
  // change of the pattern here must be made there too.
  QString clip(int height, bool audio) const {
    return clips_.filePath(QStringLiteral("clip_%1_%2.mp4").arg(height).arg(audio ? "audio" : "silent"));
  }

 private slots:
  // Video, then every named audio source as a track of its own, then a cover picture when asked.
  void make_clip_with_tracks(const QString& path, const QStringList& channel_layouts, bool cover) const {
    // 0.2 s at 25 fps are five frames, enough to convert and quick to make. With fewer than 720
    // lines, the picture also brings in the BT.601 tags that argument_vectors() expects.
    QStringList arguments{"-f", "lavfi", "-i", "testsrc=size=256x120:rate=25:duration=0.2"};
    QStringList maps{"-map", "0"};
    QString filters;
    // Input 0 is the picture, so sound i is input i + 1. Each track gets a tone of its own, 440
    // Hz, then 540 Hz, then 640 Hz.
    for (qsizetype i = 0; i < channel_layouts.size(); ++i) {
      arguments << "-f"
                << "lavfi"
                << "-i" << QStringLiteral("sine=frequency=%1:duration=0.2").arg(440 + 100 * i);
      // For the first track with "mono" this gives "[1]aformat=channel_layouts=mono[a1];": input 1
      // goes in and the label a1 comes out, which the -map added next picks up.
      filters += QStringLiteral("[%1]aformat=channel_layouts=%2[a%1];").arg(i + 1).arg(channel_layouts[i]);
      maps << "-map" << QStringLiteral("[a%1]").arg(i + 1);
    }
    if (cover) {
      arguments << "-i" << clips_.filePath("cover.png");
      // The cover is the last input, after the picture and the sounds: with two tracks these are
      // inputs 0 to 2, and the cover is input 3.
      maps << "-map" << QString::number(channel_layouts.size() + 1);
    }
    // Every piece ends in a semicolon, and the last one has nothing to separate, so it is cut off.
    // Without sound tracks there is no graph, and the option is left out altogether.
    if (!filters.isEmpty()) arguments << "-filter_complex" << filters.chopped(1);
    // Once a -map is given, ffmpeg takes just the mapped streams, in this order. The codec is set
    // for v:0 alone because a cover, being v:1, gets a codec of its own below.
    arguments << maps << "-c:v:0"
              << "libx264"
              << "-preset"
              << "ultrafast"
              << "-pix_fmt"
              << "yuv420p";
    // It is the attached_pic disposition that makes the second video stream a cover picture;
    // without it the file would simply hold two videos.
    if (cover)
      arguments << "-c:v:1"
                << "png"
                << "-disposition:v:1"
                << "attached_pic";
    // The output's name goes last, since ffmpeg applies options to the file that follows them.
    run_ffmpeg(arguments << "-c:a"
                         << "aac" << path);
  }

  // Qt Test calls this once before the tests. The order matters in one place: cover.png has to
  // exist before the two clips that embed it are made.
  void initTestCase() {
    // The two heights lie on either side of the line between the profile classes: 1080 still gets
    // the lower profile of a quality and 1082 the higher one, as every_quality_and_class_data()
    // lists them.
    for (int height : {1080, 1082}) {
      for (bool audio : {true, false}) make_clip(clip(height, audio), 256, height, audio);
    }
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc=size=640x480", "-frames:v", "1", clips_.filePath("cover.png")});
    make_clip_with_tracks(clips_.filePath("two tracks.mp4"), {"mono", "stereo"}, false);
    make_clip_with_tracks(clips_.filePath("three tracks.mp4"), {"stereo", "mono", "5.1"}, false);
    make_clip_with_tracks(clips_.filePath("cover.mp4"), {"stereo"}, true);
    make_clip_with_tracks(clips_.filePath("cover, two tracks.mp4"), {"mono", "stereo"}, true);
    // The 10 is the length in seconds that the clip claims, and a_short_output_is_named() looks
    // for it as "of 10.0 s" in the message.
    make_cut_off_clip(clips_.filePath("cut off.mp4"), 10);
    make_camera_clips();
    make_timing_clips();
    make_sync_clips();
  }

  // Clips whose stated rate or field order says something other than their frames do.
  void make_timing_clips() const {
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast"};
    // Puts "testsrc2=" before the size, rate and duration, so each call below names just what is
    // special about its picture. testsrc2 moves, which keeps its frames distinct from one another.
    const auto source = [](const QString& picture) { return QStringList{"-f", "lavfi", "-i", "testsrc2=" + picture}; };
    // 91 frames are numbered 0 to 90, and the next command addresses the last of them as N = 90.
    run_ffmpeg(source("size=256x144:rate=30") + QStringList{"-frames:v", "91"} + h264 +
               QStringList{clips_.filePath("30p.mp4")});
    // Copies the stream and alters packet times only. Frame 90 starts at 90 / 30 = 3.0 s and is
    // given 0.5 s, written as 0.5/TB to turn seconds into ticks. The clip so ends at 3.5 s, which
    // is 105 frames at 30 fps.
    run_ffmpeg({"-i", clips_.filePath("30p.mp4"), "-c", "copy", "-bsf:v",
                "setts=duration='if(eq(N,90),0.5/TB,DURATION)'", clips_.filePath("last frame held.mp4")});
    // between() includes both ends, so frames 100, 101 and 102 go and 237 of the 240 stay. With
    // passthrough the others keep their times; a constant-rate mode would fill the hole with
    // repeats and leave nothing to test.
    run_ffmpeg(source("size=256x144:rate=120:duration=2") +
               QStringList{"-vf", "select='not(between(n,100,102))'", "-fps_mode", "passthrough"} + h264 +
               QStringList{clips_.filePath("120 fps, 3 dropped.mp4")});
    // Frames 40 and 41 of 90 are taken out, which leaves 88 and a gap where they were.
    run_ffmpeg(source("size=256x144:rate=30:duration=3") +
               QStringList{"-vf", "select='not(between(n,40,41))'", "-fps_mode", "passthrough"} + h264 +
               QStringList{clips_.filePath("30p, 2 dropped.mp4")});
    // Frames come when the screen changes, on no grid of the stated 60 fps.
    run_ffmpeg(source("size=256x144:rate=60:duration=10") +
               QStringList{"-f", "lavfi", "-i", "sine=duration=10", "-vf", "select='lt(random(1),0.3)'",
                           "-fps_mode", "vfr"} +
               h264 + QStringList{"-c:a", "aac", clips_.filePath("screen recording.mp4")});
    // Fifty moments are woven into 25 frames, bottom field first as DV has them. The pixel shape
    // of 64/45 makes 720 stored columns 1024 wide, and 1024 by 576 is 16:9.
    run_ffmpeg(source("size=720x576:rate=50:duration=1") +
               QStringList{"-vf", "interlace=scan=bff,setsar=64/45", "-c:v", "dvvideo", "-aspect", "16:9",
                           clips_.filePath("PAL DV.avi")});
    // About 60 moments at 59.94 a second become 30 interlaced frames, and the conversion has to
    // bring back all 60. NTSC DV takes 4:1:1 colour, hence the pixel format.
    run_ffmpeg(source("size=720x480:rate=60000/1001:duration=1") +
               QStringList{"-vf", "interlace=scan=bff", "-pix_fmt", "yuv411p", "-c:v", "dvvideo",
                           clips_.filePath("NTSC DV.dv")});
    // The flags make the encoder code these frames as fields, yet both fields of a frame show the
    // same moment. A deinterlacer that believed the flags would make 50p out of a 25p film.
    run_ffmpeg(source("size=1920x1080:rate=25:duration=2") + h264 +
               QStringList{"-flags", "+ilme+ildct", "-x264-params", "tff=1", clips_.filePath("25PsF.mp4")});
    // The pattern 23 spreads four film frames over five video frames, so the 48 frames of these 2
    // s become 60. Taking the repeated fields out again must give 48.
    run_ffmpeg(source("size=720x480:rate=24000/1001:duration=2") +
               QStringList{"-vf", "telecine=first_field=top:pattern=23", "-c:v", "mpeg2video", "-q:v", "2",
                           "-flags", "+ilme+ildct", "-top", "1", clips_.filePath("telecined film.mpg")});
    // A screen recording's frames on no grid, the last without a duration.
    run_ffmpeg(source("size=256x144:rate=30:duration=2.9") +
               QStringList{"-vf", "settb=1/90000,setpts='(N*0.0345+0.008*sin(N*30))/TB'", "-fps_mode", "passthrough",
                           "-enc_time_base", "1/90000"} +
               h264 + QStringList{clips_.filePath("irregular.mp4")});
    // 2.9 s at 30 fps are 87 frames, so number 86 is the last. It is moved 900 ticks later, which
    // is 10 ms on a clock of 1/90000 s, and its duration is cut to a single tick, as good as none.
    run_ffmpeg({"-i", clips_.filePath("irregular.mp4"), "-c", "copy", "-bsf:v",
                "setts=pts='if(eq(N,86),PTS+900,PTS)':duration='if(eq(N,86),1,DURATION)'",
                clips_.filePath("last frame without a duration.mp4")});
    // Frame 50 carries the time of frame 49.
    run_ffmpeg(source("size=256x144:rate=25:duration=4") +
               QStringList{"-vf", "setpts='if(eq(N,50),(N-1)/(25*TB),N/(25*TB))'", "-fps_mode", "passthrough",
                           "-bf", "0"} +
               h264 + QStringList{clips_.filePath("25p, one time doubled.mkv")});
    // libx264's interlaced frames are marked bottom field first, whatever the stream says.
    const QStringList x264_top_first{"-flags", "+ilme+ildct", "-x264-params", "tff=1"};
    // tinterlace puts two neighbouring moments into one frame, the earlier in the top field: 50
    // pictures become 25 frames. Playing the fields in the wrong order would make motion jump back
    // and forth.
    run_ffmpeg(source(FIFTY_MOMENTS) + QStringList{"-vf", "tinterlace=mode=interleave_top,setfield=tff"} + h264 +
               x264_top_first + QStringList{clips_.filePath("50i by x264.mp4")});
    // The 96 film frames become 120 frames at 30 fps, some of them mixing fields of two film
    // frames. A matcher that starts from the wrong field order pairs fields that do not belong
    // together.
    run_ffmpeg(source(FILM_FRAMES) + QStringList{"-vf", "telecine=first_field=top:pattern=23,setfield=tff"} + h264 +
               x264_top_first + QStringList{clips_.filePath("film telecined by x264.mp4")});
  }

  // Clips whose sound was in step with their picture when they were made: a white flash at 4 s
  // and a beep with it.
  void make_sync_clips() const {
    // At 25 fps frame 100 stands at 4.00 s and frame 101 at 4.04 s. The limit of 4.039 therefore
    // makes exactly one frame white.
    const QStringList flash{"-f", "lavfi", "-i",
                            "color=c=black:s=256x144:r=25:d=6,drawbox=enable='between(t,4,4.039)':c=white:t=fill"};
    // A tone of 1 kHz for 50 ms, with silence before and after, so that the first loud sample
    // marks the moment to compare with the flash.
    const QStringList beep{"-f", "lavfi", "-i", "aevalsrc='if(between(t,4,4.05),0.8*sin(2*PI*1000*t),0)':s=48000:d=6"};
    // With B-frames, pictures are stored in another order than they are shown, and AAC puts
    // priming samples before the sound. Both shift the first timestamps, which is what the sync
    // tests have to see through.
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-bf", "2", "-c:a", "aac"};
    // AAC packets lost around 1.3 s, as a recorder under load loses them.
    run_ffmpeg(flash + beep + h264 +
               QStringList{"-bsf:a", "noise=drop='between(n,60,75)'", clips_.filePath("sound with a gap.mkv")});
    // MP4 normally carries the shifts from B-frames and AAC priming in an edit list. Here it is
    // left out, so the times of the packets themselves have to do.
    run_ffmpeg(flash + beep + h264 + QStringList{"-use_editlist", "0", clips_.filePath("no edit list.mp4")});
    // -itsoffset delays only the input after it, the sound. The beep sits at 3.5 s in its source
    // and 0.5 s later in the file, at 4.0 s with the flash; 5.5 s of sound end with the 6 s
    // picture.
    run_ffmpeg(flash + QStringList{"-itsoffset", "0.5", "-f", "lavfi", "-i",
                                   "aevalsrc='if(between(t,3.5,3.55),0.8*sin(2*PI*1000*t),0)':s=48000:d=5.5"} +
               h264 + QStringList{clips_.filePath("sound starts late.mov")});
  }

  // Clips with what cameras, phones and screen recorders put in their files.
  void make_camera_clips() const {
    // 0.4 s at 25 fps are 10 frames, the count that the "still before it" row looks for.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4"};
    const QStringList sound{"-f", "lavfi", "-i", "sine=duration=0.4"};
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast"};
    // arib-std-b67 is ffmpeg's name for the HLG curve. The test wants this tag to arrive in the
    // output, together with the 10 bits at the qualities that keep them.
    run_ffmpeg(picture + QStringList{"-pix_fmt", "yuv420p10le", "-c:v", "libx265", "-x265-params",
                                     "log-level=error", "-color_primaries", "bt2020", "-color_trc",
                                     "arib-std-b67", "-colorspace", "bt2020nc", clips_.filePath("hlg.mp4")});
    // 50 moments a second for 0.4 s make 20 pictures, stored here as 10 interlaced frames.
    // Deinterlaced to 50p, the output must have 20 frames again.
    run_ffmpeg(
        QStringList{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=0.4", "-vf", "interlace"} +
        h264 + QStringList{"-flags", "+ildct+ilme", "-x264-params", "tff=1", clips_.filePath("1080i.mp4")});
    // A float recorder keeps peaks above full scale.
    run_ffmpeg(picture + QStringList{"-f", "lavfi", "-i", "aevalsrc=2*sin(2*PI*440*t):s=48000:d=0.4"} + h264 +
               QStringList{"-c:a", "pcm_f32le", clips_.filePath("float.mov")});
    // Half-transparent red, in argb so that the alpha channel reaches the file; QuickTime
    // Animation can store it.
    run_ffmpeg(QStringList{"-f", "lavfi", "-i", "color=c=red@0.5:size=256x144:rate=25:duration=0.4,format=argb",
                           "-c:v", "qtrle", clips_.filePath("title with alpha.mov")});
    // At 600x600 the still has far more pixels than the 256x144 video it is paired with, so a
    // choice by size alone would fall on the still.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc=size=600x600", "-frames:v", "1", clips_.filePath("still.jpg")});
    // The still is mapped first and not marked as an attached picture, so it looks like an
    // ordinary video stream that comes before the real one.
    run_ffmpeg(QStringList{"-i", clips_.filePath("still.jpg")} + picture +
               QStringList{"-map", "0", "-map", "1", "-c:v:0", "mjpeg", "-c:v:1", "libx264", "-preset", "ultrafast",
                           clips_.filePath("still first.mov")});
    // The smaller picture comes first, so simply taking the first video stream gives the wrong
    // one.
    run_ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x180:rate=25:duration=0.4", "-f", "lavfi", "-i",
                           "testsrc2=size=1280x720:rate=25:duration=0.4", "-map", "0", "-map", "1"} +
               h264 + QStringList{clips_.filePath("two pictures.mp4")});
    run_ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=176x144:rate=25:duration=0.4"} + h264 +
               QStringList{clips_.filePath("QCIF.mp4")});
    // Matroska stores a track's title as such. In the MOV output the test looks for it as the
    // track's handler_name.
    run_ffmpeg(picture + sound + h264 +
               QStringList{"-c:a", "aac", "-metadata:s:a:0", "title=Director's commentary",
                           clips_.filePath("commentary.mkv")});
    run_ffmpeg(picture + sound + h264 + QStringList{"-c:a", "pcm_s24le", clips_.filePath("24-bit.mov")});
    // Already in the format the converter writes, so this clip must be passed through unchanged
    // and not encoded a second time.
    run_ffmpeg(picture + sound +
               QStringList{"-c:v", "dnxhd", "-profile:v", "dnxhr_sq", "-pix_fmt", "yuv422p", "-c:a",
                           "pcm_s16le", clips_.filePath("dnxhr.mov")});
    // Stored 1082 wide and 256 high, shown upright as 256 wide and 1082 high.
    run_ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=1082x256:rate=25:duration=0.2"} + h264 +
               QStringList{clips_.filePath("stored wide.mp4")});
    // The pictures are copied as they are and only the rotation is added, so the stored height
    // stays 256 while the shown height is 1082.
    run_ffmpeg({"-i", clips_.filePath("stored wide.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90",
                clips_.filePath("rotated.mov")});
    // One time for the container and the picture stream, and the file's own date is set to the
    // same moment below.
    const QString shot = QStringLiteral("2024-05-01T10:00:00.000000Z");
    // use_metadata_tags makes the MP4 muxer write tags under their own names. It would otherwise
    // drop keys it does not know, such as the com.apple.quicktime ones.
    run_ffmpeg(picture + sound + h264 +
               QStringList{"-c:a", "aac", "-metadata", "creation_time=" + shot, "-metadata:s:v",
                           "creation_time=" + shot, "-metadata:s:a", "language=deu", "-metadata",
                           "com.apple.quicktime.make=Apple", "-metadata",
                           "com.apple.quicktime.location.ISO6709=+52.5200+013.4050/", "-movflags",
                           "use_metadata_tags", clips_.filePath("phone.mp4")});
    // The date can be set only after ffmpeg has finished writing, since every write renews it.
    // QFile::setFileTime() needs the file open, and ReadWrite opens it without emptying it.
    QFile phone(clips_.filePath("phone.mp4"));
    QVERIFY(phone.open(QIODevice::ReadWrite));
    QVERIFY(phone.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc()),
                              QFileDevice::FileModificationTime));
    run_ffmpeg(QStringList{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=0.4", "-c:v", "mjpeg",
                           "-pix_fmt", "yuvj422p", clips_.filePath("mjpeg.avi")});
  }

  // Each row: the input, the quality, what ffprobe must see in the output ("v:0 stream=profile"
  // and the value), and the note of the result.
  void what_the_camera_recorded_is_kept_data() {
    // entries and values go together by position: values[i] is what ffprobe has to answer to
    // entries[i].
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("HLG 10-bit HEVC keeps 10 bits at medium")
        << "hlg.mp4"
        << "medium" << QStringList{"v:0 stream=profile", "v:0 stream=pix_fmt", "v:0 stream=color_transfer"}
        << QStringList{"DNXHR HQX", "yuv422p10le", "arib-std-b67"} << QStringList();
    // The same input as in the row above. At low quality the profile has 8 bits only, and the loss
    // has to be told in a note.
    QTest::newRow("HLG 10-bit HEVC made 8-bit at low")
        << "hlg.mp4"
        << "low" << QStringList{"v:0 stream=pix_fmt"} << QStringList{"yuv422p"}
        << QStringList{"10-bit input made 8-bit at low quality"};
    QTest::newRow("1080i top field first becomes 50p")
        << "1080i.mp4"
        << "medium" << QStringList{"v:0 stream=r_frame_rate", "v:0 stream=nb_frames"}
        << QStringList{"50/1", "20"} << QStringList{"deinterlaced to 50p"};
    QTest::newRow("24-bit sound stays 24-bit")
        << "24-bit.mov"
        << "medium" << QStringList{"a:0 stream=codec_name"} << QStringList{"pcm_s24le"} << QStringList();
    QTest::newRow("DNxHR is copied, whatever the quality")
        << "dnxhr.mov"
        << "high" << QStringList{"v:0 stream=profile", "a:0 stream=codec_name"}
        << QStringList{"DNXHR SQ", "pcm_s16le"} << QStringList{"video copied"};
    // At medium quality HQ is the profile for pictures taller than 1080. Going by the stored
    // height of 256 would give SQ, so this row fails if the rotation is overlooked.
    QTest::newRow("profile from the shown height of a rotated clip")
        << "rotated.mov"
        << "medium" << QStringList{"v:0 stream=profile", "v:0 stream=height"}
        << QStringList{"DNXHR HQ", "1082"} << QStringList();
    // The entries that start with a space name no stream, which asks for tags of the whole file.
    // The language goes in as "deu" and is expected back as "ger", the other ISO 639-2 code for
    // German.
    QTest::newRow("a phone's date, place, make and language")
        << "phone.mp4"
        << "medium"
        << QStringList{" format_tags=creation_time", " format_tags=com.apple.quicktime.make",
                       " format_tags=com.apple.quicktime.location.ISO6709", "v:0 stream_tags=creation_time",
                       "a:0 stream_tags=language"}
        << QStringList{"2024-05-01T10:00:00.000000Z", "Apple", "+52.5200+013.4050/",
                       "2024-05-01T10:00:00.000000Z", "ger"}
        << QStringList();
    QTest::newRow("float sound stays float")
        << "float.mov"
        << "medium" << QStringList{"a:0 stream=codec_name"} << QStringList{"pcm_f32le"} << QStringList();
    QTest::newRow("alpha kept as ProRes 4444")
        << "title with alpha.mov"
        << "medium" << QStringList{"v:0 stream=codec_name", "v:0 stream=profile", "v:0 stream=pix_fmt"}
        << QStringList{"prores", "4444", "yuva444p12le"} << QStringList{"alpha kept as ProRes 4444"};
    // The empty value for v:1 means that the output has no second video stream: the still is left
    // out and not carried along.
    QTest::newRow("the video, not the still before it")
        << "still first.mov"
        << "medium" << QStringList{"v:0 stream=width", "v:0 stream=nb_frames", "v:1 stream=width"}
        << QStringList{"256", "10", ""} << QStringList{"first video stream, 600x600, not carried"};
    QTest::newRow("the larger of two pictures")
        << "two pictures.mp4"
        << "medium" << QStringList{"v:0 stream=width", "v:1 stream=width"} << QStringList{"1280", ""}
        << QStringList{"first video stream, 320x180, not carried"};
    // The width goes up to 256, and 144 * 256 / 176 = 209.45 lines become 210, an even number,
    // which keeps the shape of the picture almost exactly.
    QTest::newRow("a picture too small for DNxHR is enlarged, BT.601 tagged")
        << "QCIF.mp4"
        << "medium" << QStringList{"v:0 stream=width", "v:0 stream=height", "v:0 stream=color_primaries"}
        << QStringList{"256", "210", "bt470bg"}
        << QStringList{"enlarged from 176x144 to 256x210, the smallest size DNxHR takes"};
    QTest::newRow("a track's title kept")
        << "commentary.mkv"
        << "medium" << QStringList{"a:0 stream_tags=handler_name"} << QStringList{"Director's commentary"}
        << QStringList();
    QTest::newRow("BT.601 colour of an MJPEG source")
        << "mjpeg.avi"
        << "medium" << QStringList{"v:0 stream=color_space"} << QStringList{"bt470bg"} << QStringList();
  }
  void what_the_camera_recorded_is_kept() {
    QFETCH(QString, input);
    QFETCH(QString, quality);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, values);
    QFETCH(QStringList, notes);
    // Stands first because working_files() puts the log and the progress file into the current
    // folder. As the first local it is also destroyed last.
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    EncodeSettings settings;
    settings.quality_level = quality;
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(clips_.filePath(input), out.path(), settings));
    output.standard_error_lines();
    QCOMPARE(converted.notes, notes);
    // QCOMPARE returns from the slot at the first mismatch, so a failing row reports one entry and
    // not those after it.
    for (qsizetype i = 0; i < entries.size(); ++i) {
      // Splits at the first space only: "v:0 stream=profile" gives the stream "v:0" and the entry
      // "stream=profile". A leading space gives an empty stream name.
      const QString streams = entries[i].section(QLatin1Char(' '), 0, 0);
      const QString entry = entries[i].section(QLatin1Char(' '), 1);
      QCOMPARE(probe_entry(converted.path, streams, entry), values[i]);
    }
    // Editors sort clips by the file's date, which is the shoot's, not the conversion's.
    QCOMPARE(QFileInfo(converted.path).lastModified(), QFileInfo(clips_.filePath(input)).lastModified());
  }

  // Each row: the input, the output's frames and distinct frames (each frame of the input kept,
  // once), its rate, and the note of the result.
  void every_frame_where_it_was_data() {
    QTest::addColumn<QString>("input");
    // frames counts what is in the output and distinct the different pictures among them. distinct
    // below frames means repeats fill time; distinct below the input's count would mean lost
    // pictures.
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("distinct");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("notes");
    // 91 pictures come in. The last one covers 3.0 to 3.5 s, which is 15 frames at 30 fps, so 14
    // repeats are added: 91 + 14 = 105.
    QTest::newRow("30p whose last frame lasts 0.5 s: 30p, held to its end")
        << "last frame held.mp4" << 105 << 91 << "30/1" << QStringList();
    // 2 s at 120 fps are 240 places. Three of them have no picture of their own and repeat a
    // neighbour, hence 237 distinct.
    QTest::newRow("120 fps with 3 dropped frames: gaps filled at 120")
        << "120 fps, 3 dropped.mp4" << 240 << 237 << "120/1" << QStringList{"missing frames filled in at 120 fps"};
    QTest::newRow("30p with 2 dropped frames: gaps filled at 30")
        << "30p, 2 dropped.mp4" << 90 << 88 << "30/1" << QStringList{"missing frames filled in at 30 fps"};
    QTest::newRow("PAL DV, field order unsaid: deinterlaced to 50p")
        << "PAL DV.avi" << 50 << 50 << "50/1" << QStringList{"deinterlaced to 50p"};
    QTest::newRow("NTSC DV, field order unsaid: deinterlaced to 59.94p")
        << "NTSC DV.dv" << 60 << 60 << "60000/1001" << QStringList{"deinterlaced to 59.94p"};
    // The rate must stay at 25. Had the fields been pulled apart, there would be 100 frames at 50
    // fps.
    QTest::newRow("25p stored as fields: 25p, every frame once")
        << "25PsF.mp4" << 50 << 50 << "25/1" << QStringList{"progressive pictures stored as fields kept at 25p"};
    QTest::newRow("film with 3:2 pulldown: its 48 frames at 23.976")
        << "telecined film.mpg" << 48 << 48 << "24000/1001"
        << QStringList{"film frames recovered from pulldown at 23.976p"};
    // 87 pictures spread over about 3 s do not fit a 30 fps grid without some falling together. At
    // 48 fps each finds a place of its own, and 3 s are 144 frames.
    QTest::newRow("frames on no grid, the last without a duration: every one kept")
        << "last frame without a duration.mp4" << 144 << 87 << "48/1"
        << QStringList{"variable frame rate made constant 48 fps"};
    // Two pictures share one time, so one of them would fall out if times alone decided. 4 s at 25
    // fps need 100 frames, and here all of them differ.
    QTest::newRow("25p with one time doubled: every frame kept, none repeated")
        << "25p, one time doubled.mkv" << 100 << 100 << "25/1"
        << QStringList{"variable frame rate made constant 25 fps"};
  }
  void every_frame_where_it_was() {
    QFETCH(QString, input);
    QFETCH(int, frames);
    QFETCH(int, distinct);
    QFETCH(QString, rate);
    QFETCH(QStringList, notes);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(clips_.filePath(input), out.path()));
    output.standard_error_lines();
    QCOMPARE(converted.notes, notes);
    // DNxHR codes each frame by itself, so a repeated picture gives a packet with the same bytes.
    // Counting different hashes therefore counts different pictures, without comparing images.
    const QStringList hashes = video_packet_hashes(converted.path);
    QCOMPARE(hashes.size(), frames);
    QCOMPARE(QSet<QString>(hashes.begin(), hashes.end()).size(), distinct);
    QCOMPARE(probe_entry(converted.path, "v:0", "stream=r_frame_rate"), rate);
  }

  // The deinterlacer and the field matcher take the field order the pictures show, not the one
  // libx264 marks its frames with.
  void fields_play_in_their_order() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const ConvertedFile fields = must(run_encoder_on(clips_.filePath("50i by x264.mp4"), out.path()));
    QCOMPARE(fields.notes, QStringList{"deinterlaced to 50p"});
    // Compares the output with the 50p source that the fields were taken from. Fields in the wrong
    // order show each pair of moments swapped, which lowers the PSNR; the message of a failure
    // gives the value reached.
    const double psnr = average_psnr(fields.path, QStringLiteral("testsrc2=") + FIFTY_MOMENTS, "50");
    QVERIFY2(psnr >= 32, qPrintable(QString::number(psnr)));
    const ConvertedFile film =
        must(run_encoder_on(clips_.filePath("film telecined by x264.mp4"), out.path()));
    QCOMPARE(film.notes, QStringList{"film frames recovered from pulldown at 24p"});
    // The source has 96 film frames. One may be missing, and any more would mean that the matcher
    // put wrong fields together.
    const int found = source_frames_found(film.path, QStringLiteral("testsrc2=") + FILM_FRAMES);
    QVERIFY2(found >= 95, qPrintable(QString::number(found)));
  }

  // A flash and a beep together in the input are together in the output, however the sound's
  // packets were timed.
  void sound_stays_on_the_picture_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("notes");
    // The clip lost AAC packets 60 to 75, 16 of them. At 1024 samples each and 48000 a second that
    // is 16 * 1024 / 48000 = 0.341 s, shown as 0.34.
    const QStringList gap{"1 gap in the sound (0.34 s) filled with silence"};
    // The three clips are converted for both targets, six rows in all, because the target takes
    // part in choosing the plan and so the way the sound is handled.
    for (const char* target : {"free", "studio"}) {
      QTest::addRow("a gap in the sound, %s", target) << "sound with a gap.mkv" << target << gap;
      QTest::addRow("no edit list, %s", target) << "no edit list.mp4" << target << QStringList();
      QTest::addRow("sound starting late, %s", target) << "sound starts late.mov" << target << QStringList();
    }
  }
  void sound_stays_on_the_picture() {
    QFETCH(QString, input);
    QFETCH(QString, target);
    QFETCH(QStringList, notes);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    StopToken never;
    const QString path = clips_.filePath(input);
    const MediaInfo media = must(probe_input(path, &never));
    // Dereferenced unchecked: the names come from the rows above, not from a user, and a name that
    // is no target would be a mistake in this test.
    const Target chosen = *target_from_option(target);
    // The kind of conversion is taken from the plan made for this input and target, so the test
    // encodes in the way the plan chose and not in one fixed here.
    const EncodeSettings settings = encode_settings(plan_for(media, chosen, path)->kind, chosen, "low");
    const ConvertedFile converted =
        must(encode_into(path, media, out.path(), settings, working_files(), &never));
    // Looks at notes that contain "sound" and passes over others, such as ones about the picture,
    // that differ between targets.
    QCOMPARE(converted.notes.filter("sound"), notes);
    const std::optional<double> flash = first_bright_frame(converted.path);
    const std::optional<double> beep = first_loud_sound(converted.path);
    // Both have to be found before they are dereferenced below. A missing flash or beep ends the
    // row here.
    QVERIFY(flash && beep);
    // 0.02 s is half a frame at 25 fps, so the beep has to fall nearest to the very frame that
    // flashes.
    QVERIFY2(std::abs(*beep - *flash) <= 0.02, qPrintable(QString("flash %1 s, beep %2 s").arg(*flash).arg(*beep)));
  }

  // Frames at irregular times go to the lowest standard rate that keeps nearly all of them, and
  // the last of them still comes when the sound says.
  void irregular_frames_keep_their_times() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const QString input = clips_.filePath("screen recording.mp4");
    const ConvertedFile converted = must(run_encoder_on(input, out.path()));
    output.standard_error_lines();
    QCOMPARE(converted.notes, QStringList{"variable frame rate made constant 60 fps"});
    const QStringList hashes = video_packet_hashes(converted.path);
    const qsizetype input_frames = video_packet_hashes(input).size();
    // Frames on 60 fps steps that fall too close together may lose one now and then, so 98 % is
    // asked for: of 180 input frames, at least 177 must be found in the output.
    QVERIFY2(QSet<QString>(hashes.begin(), hashes.end()).size() >= 0.98 * input_frames,
             qPrintable(QString::number(input_frames)));
    const double video_end = probe_entry(converted.path, "v:0", "stream=duration").toDouble();
    const double input_end = probe_entry(input, "v:0", "stream=duration").toDouble();
    // The ends may differ by one frame of the output, 1/60 s, plus 1 ms for rounding in the
    // printed durations.
    QVERIFY2(std::abs(video_end - input_end) <= 1.0 / 60 + 1e-3, qPrintable(QString("%1 / %2").arg(video_end).arg(input_end)));
  }

  // A name too long for the output's affixes is cut before the encode, never refused after it.
  void a_long_name_is_shortened_before_the_encode() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    // 238 characters plus ".mp4" are 242 bytes, which a file system with a limit of 255 accepts.
    // With "_DR_compatible.mov", 18 more, the output would need 256, and the hidden name used
    // during the encode is longer still.
    const QString stem = QString(120, QLatin1Char('a')) + QString(118, QLatin1Char('z'));
    const QString input = cwd.path() + "/" + stem + ".mp4";
    QVERIFY(QFile::copy(clip(1080, true), input));
    CapturedOutput output;
    const std::optional<ConvertedFile> converted = convert(input, out.path());
    QVERIFY2(converted, qPrintable(output.standard_error_lines().join('\n')));
    const QString name = QFileInfo(converted->path).fileName();
    // The cut is taken from the middle: the start and the end of the stem stay, and an ellipsis
    // stands where the run of a's meets the run of z's.
    QVERIFY2(name.startsWith("aaaa") && name.contains("a…z") && name.endsWith("zzzz_DR_compatible.mov"),
             qPrintable(name));
    // The limit counts bytes and not characters, and the ellipsis alone is three bytes in UTF-8,
    // so the encoded name is what gets measured.
    QVERIFY(QFile::encodeName(name).size() <= 255 - 6);
    QCOMPARE(converted->notes, QStringList{"name shortened to fit the file system"});
  }

  // A file still being written converts as far as it goes, and the result says so; a rename is no
  // change, for the input is known by its open descriptor. The output is dated like the input as
  // it is at the end.
  void an_input_touched_while_read_data() {
    QTest::addColumn<QString>("stand_in");  // the ffmpeg that touches the input, around the real one
    QTest::addColumn<QString>("moved_to");  // the input's name afterwards, after its folder
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("still being written") << "ffmpeg-input-grows" << "take.mp4"
                                         << QStringList{"the input changed while it was read; convert it again when "
                                                        "it is complete"};
    QTest::newRow("renamed once read") << "ffmpeg-then-input-moves" << "take.mp4.moved" << QStringList();
  }
  void an_input_touched_while_read() {
    QFETCH(QString, stand_in);
    QFETCH(QString, moved_to);
    QFETCH(QStringList, notes);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString input = cwd.path() + "/take.mp4";
    QVERIFY(QFile::copy(clip(1080, true), input));
    // The input gets a date well in the past. An output that merely kept the time it was written
    // at could then not pass for one dated like its input.
    QFile touched(input);
    QVERIFY(touched.open(QIODevice::ReadWrite) &&
            touched.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000), QFileDevice::FileModificationTime));
    touched.close();
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("TOUCHED_INPUT", QFile::encodeName(input));
    StubPath stubs;
    stubs.add("ffmpeg", stand_in);
    CapturedOutput output;
    const std::optional<ConvertedFile> converted = convert(input, out.path());
    // Both variables go before the first check. A failing check returns from the slot at once, and
    // they would otherwise stay set for the tests that follow.
    qunsetenv("REAL_FFMPEG");
    qunsetenv("TOUCHED_INPUT");
    QVERIFY(converted);
    QCOMPARE(converted->notes, notes);
    const QString input_now = cwd.path() + "/" + moved_to;
    QVERIFY(QFile::exists(input_now));
    QCOMPARE(QFile::exists(input), input_now == input);
    QCOMPARE(QFileInfo(converted->path).lastModified(), QFileInfo(input_now).lastModified());
  }

  // Peaks above full scale survive only as float.
  void float_sound_stays_bit_for_bit() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(clips_.filePath("float.mov"), out.path()));
    // Compares the samples after decoding, not the files, whose containers differ. Sound passed
    // through an integer format would have its peaks clipped at full scale, and the sums would
    // differ.
    QCOMPARE(decoded_sound_md5(converted.path), decoded_sound_md5(clips_.filePath("float.mov")));
  }

  // A name that is not UTF-8 stands in the log as its own bytes, so that the logged command runs
  // again as it is.
  void the_logged_command_keeps_a_latin1_name() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    // The single byte e9 is an e with an acute accent in Latin-1 and not valid UTF-8 before a dot.
    // The dot also ends the hex escape, as it is no hex digit.
    const QByteArray input = QFile::encodeName(cwd.path()) + "/latin\xe9.mp4";
    // Copied through the standard library, which takes the name as bytes, so the file surely has
    // this name whatever Qt would make of it.
    std::filesystem::copy_file(QFile::encodeName(clip(1080, true)).toStdString(), input.toStdString());
    QVERIFY(run_encoder_on(decode_path(input), out.path()));
    QFile log(working_files().log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray first_line = log.readLine();
    // Searched as bytes. Decoding the line as UTF-8 first would replace the very byte that the
    // test is about.
    QVERIFY2(first_line.contains(" -i '" + input + "' "), first_line.constData());
  }

  // The log of a failure starts with the command that can repeat it.
  void the_log_starts_with_the_command() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const QString input = clips_.filePath("two tracks.mp4");
    QVERIFY(run_encoder_on(input, out.path()));
    const QString first_line = read_text(working_files().log).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(
        first_line.startsWith("ffmpeg -hide_banner -loglevel level+verbose -y -progress " + working_files().progress + " -i '" +
                              input + "' -map 0:v:0 -map 0:a -map_metadata 0 -c:v dnxhd"),
        qPrintable(first_line));
    // The metadata value and the output's name are matched by pattern, since one is long and the
    // other has six random characters. The quotes around the path are optional in the pattern, and
    // the final $ makes sure that nothing follows the path.
    QVERIFY2(QRegularExpression(" -movflags use_metadata_tags\\+write_colr -truncate 0 -metadata "
                                "'video_converter_source=\\{.*\\}' '?" +
                                QRegularExpression::escape(out.path()) +
                                "/\\.two tracks_DR_compatible\\.unfinished-\\w{6}\\.mov'?$")
                 .match(first_line)
                 .hasMatch(),
             qPrintable(first_line));
  }

  // An encode as a run alone does it, its outputs named into `output_dir`.
  static Expected<ConvertedFile> encode_into(const QString& input, const MediaInfo& media,
                                             const QString& output_dir, const EncodeSettings& settings,
                                             const WorkingFiles& files, const StopToken* stop) {
    // A new book for each call, so no names are carried over from one encode to the next; a name
    // counts as taken because of what is in the folder.
    NameBook book;
    return encode_video(named_job(job_with_settings(input, media, settings), media, output_dir, book), media,
                        files, stop);
  }

  // A batch paused between two runs starts the next only once it goes on.
  void a_paused_batch_starts_nothing_new() {
    QTemporaryDir out;
    StopToken stop;
    PausingSteps steps(stop);
    std::vector<RunRequest> requests(2);
    requests[0].input_path = clip(1080, true);
    requests[1].input_path = clip(1080, false);
    for (RunRequest& request : requests) {
      request.output_dir = out.path();
      request.quality = config::DEFAULT_QUALITY_LEVEL;
    }
    // The batch needs a thread of its own because run_batch() does not come back while it is
    // paused, and the test has to lift that pause.
    std::thread batch([&] { run_batch(requests, 1, steps, stop); });
    {
      std::unique_lock held(steps.lock);
      // The condition is tested before the first sleep and after each waking, so an event that
      // came before this line is not missed and a waking without cause does no harm.
      steps.changed.wait(held, [&] { return steps.events.contains("finished 0"); });
    }
    // Noted before the pause is lifted; the other way round, "started 1" could get into the list
    // first. The lock was given back at the end of the block above, which note() needs.
    steps.note("resumed");
    stop.set_paused(false);
    // Only after the join is it certain that no more events come, and the list can be read without
    // the lock.
    batch.join();
    QCOMPARE(steps.events, QStringList({"started 0", "finished 0", "resumed", "started 1", "finished 1"}));
  }

  // The encoder's files of a test's runs, in the test's own current folder, where it can read them.
  static WorkingFiles working_files() {
    // Follows the folder that is current at the time of the call, so a test must have entered its
    // temporary folder first and must not leave it before it reads the log.
    const WorkingFiles files{QDir::current().filePath("encoder.log"), QDir::current().filePath("progress")};
    for (const QString& path : {files.log, files.progress}) {
      // Existing files are left as they are. That lets a test call this function again after the
      // run, just to learn the names, without losing what the encoder wrote.
      if (!QFile::exists(path)) write_text(path, "");
    }
    return files;
  }

  // Probes and converts as a run does; none when it failed or was stopped, each said on standard
  // error.
  static std::optional<ConvertedFile> convert(const QString& input, const QString& output_dir,
                                              const QString& quality = config::DEFAULT_QUALITY_LEVEL,
                                              const StopToken* stop = nullptr) {
    // A token that nobody stops, for callers that pass none; it lives until the end of the
    // function, longer than both calls that get its address.
    const StopToken never;
    EncodeSettings settings;
    settings.quality_level = quality;
    const Expected<MediaInfo> media = probe_input(input, stop ? stop : &never);
    if (!media) return std::nullopt;
    Expected<ConvertedFile> converted =
        encode_into(input, *media, output_dir, settings, working_files(), stop ? stop : &never);
    if (!converted) return std::nullopt;
    return std::move(*converted);
  }

  // A failing probe is not what these tests look for, so must() deals with it here. The result of
  // the encode is handed on unopened, so that the caller can examine a failure.
  static Expected<ConvertedFile> run_encoder_on(const QString& input, const QString& output_dir,
                                                const EncodeSettings& settings = {}) {
    StopToken never;
    return encode_into(input, must(probe_input(input, &never)), output_dir, settings, working_files(),
                       &never);
  }

  void every_quality_and_class_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("profile");  // as ffprobe names it
    QTest::addColumn<QString>("pix_fmt");
    // One line for each quality, with what a 1080-line picture gets and then what a taller one
    // gets. A taller picture gets the profile that the next quality up gives at 1080: medium at
    // 1082 and high at 1080 are both DNXHR HQ.
    const struct {
      const char* quality;
      const char* profile_1080;
      const char* pix_fmt_1080;
      const char* profile_1440;
      const char* pix_fmt_1440;
    } rows[] = {
        {"low", "DNXHR LB", "yuv422p", "DNXHR SQ", "yuv422p"},
        {"medium", "DNXHR SQ", "yuv422p", "DNXHR HQ", "yuv422p"},
        {"high", "DNXHR HQ", "yuv422p", "DNXHR HQX", "yuv422p10le"},
        {"archive", "DNXHR HQX", "yuv422p10le", "DNXHR 444", "yuv444p10le"},
    };
    // Four qualities, two heights, with and without sound: 16 rows. The sound must not change the
    // profile, so both variants expect the same one.
    for (const auto& row : rows) {
      for (bool audio : {true, false}) {
        const char* sound = audio ? "audio" : "silent";
        QTest::addRow("%s 1080 %s", row.quality, sound)
            << row.quality << 1080 << audio << row.profile_1080 << row.pix_fmt_1080;
        QTest::addRow("%s 1082 %s", row.quality, sound)
            << row.quality << 1082 << audio << row.profile_1440 << row.pix_fmt_1440;
      }
    }
  }
  void every_quality_and_class() {
    QFETCH(QString, quality);
    QFETCH(int, height);
    QFETCH(bool, audio);
    QFETCH(QString, profile);
    QFETCH(QString, pix_fmt);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString input = clip(height, audio);
    CapturedOutput output;
    const bool converted = convert(input, out.path(), quality).has_value();
    // The captured lines are fetched before the first check, so that a failed conversion can be
    // reported with what it said on standard error.
    const QStringList notes = output.standard_output_lines();
    const QStringList errors = output.standard_error_lines();
    QVERIFY2(converted, qPrintable(errors.join('\n')));

    const QString expected = QStringLiteral("%1/clip_%2_%3_DR_compatible.mov")
                                 .arg(out.path())
                                 .arg(height)
                                 .arg(audio ? "audio" : "silent");
    // The whole of standard output is compared, so an extra line fails the test as much as a
    // changed one.
    QCOMPARE(notes, QStringList({"Analyzing input file: " + input,
                                 QStringLiteral("Converting '%1' to '%2'").arg(input, expected)}));
    QCOMPARE(errors,
             audio ? QStringList()
                   : QStringList{"Warning: No audio stream found or parsed. Output will be video-only."});

    const QJsonObject video = probe_first_stream(expected, "v:0");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("dnxhd"));
    QCOMPARE(video.value("profile").toString(), profile);
    QCOMPARE(video.value("pix_fmt").toString(), pix_fmt);
    QCOMPARE(video.value("height").toInt(), height);
    QCOMPARE(video.value("nb_frames").toString(),
             probe_first_stream(input, "v:0").value("nb_frames").toString());
    const QJsonObject sound = probe_first_stream(expected, "a:0");
    // A silent clip has no a:0, so the name looked up in the answer is empty and equals the empty
    // string expected here.
    QCOMPARE(sound.value("codec_name").toString(), audio ? QStringLiteral("pcm_s16le") : QString());
    QVERIFY(read_text(working_files().log).contains("Output #0, mov"));
    QVERIFY(read_text(working_files().progress).contains("progress=end"));
  }

  // Inputs with one video stream and at most one audio track keep the vector they always had;
  // untagged pictures of fewer than 720 lines are tagged BT.601.
  void argument_vectors_data() {
    // choices is the middle of the command, between the input and "-truncate"; argument_vectors()
    // adds what surrounds it.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("probe_answer");  // of a stand-in ffprobe; empty: the real one
    QTest::addColumn<QStringList>("choices");
    // Differs from plain in the profile alone: at the default quality the 1082-line clip gets
    // dnxhr_hq, the others dnxhr_sq.
    const QStringList plain_tall{"-map_metadata", "0",        "-c:v",     "dnxhd",
                                 "-profile:v",    "dnxhr_hq", "-pix_fmt", "yuv422p"};
    const QStringList plain{"-map_metadata", "0",        "-c:v",     "dnxhd",
                            "-profile:v",    "dnxhr_sq", "-pix_fmt", "yuv422p"};
    const QStringList metadata{"-movflags", "use_metadata_tags"};
    const QStringList pal{"-color_primaries", "bt470bg", "-color_trc", "bt709", "-colorspace", "bt470bg"};
    // write_colr goes with the colour tags: it makes the muxer store them in the MOV file. Rows
    // without the tags have the shorter flags above.
    const QStringList colour_metadata{"-movflags", "use_metadata_tags+write_colr"};
    // Two resamplers in a row under names of their own: the first fills gaps between packets, and
    // the second, with first_pts=0, pads or trims the beginning so that the sound starts at zero.
    const QStringList pcm{"-c:a", "pcm_s16le", "-af",
                          "aresample@gaps=async=1:min_hard_comp=0.01,aresample@start=async=1:min_hard_comp=0.01:first_pts=0"};
    // A single video stream with one sound track needs no -map, since ffmpeg picks the same two
    // streams by itself.
    QTest::newRow("one track") << clip(1082, true) << QByteArray() << plain_tall + pcm + metadata;
    QTest::newRow("no track") << clip(1080, false) << QByteArray() << plain + QStringList{"-an"} + metadata;
    // With several tracks "-map 0:a" is needed, because ffmpeg on its own takes only one sound
    // stream. The clip's 120 lines are fewer than 720, hence the colour tags.
    QTest::newRow("two tracks") << clips_.filePath("two tracks.mp4") << QByteArray()
                                << QStringList{"-map", "0:v:0", "-map", "0:a"} + plain + pal + pcm + colour_metadata;
    QTest::newRow("cover picture after the video")
        << clips_.filePath("cover.mp4") << QByteArray()
        << QStringList{"-map", "0:v:0", "-map", "0:a"} + plain + pal + pcm + colour_metadata;
    // Here the answer describes a file that was never made: a cover as the first video stream and
    // the real picture as the second. The command must therefore say 0:v:1.
    QTest::newRow("cover picture first, no track")
        << clip(1080, false)
        << QByteArray(
               R"({"streams":[{"codec_type":"video","width":600,"height":600,"disposition":{"attached_pic":1}},)"
               R"({"codec_type":"video","width":256,"height":120,"r_frame_rate":"25/1","field_order":"progressive",)"
               R"("disposition":{"attached_pic":0}}],"format":{"duration":"0.2"}})")
        << QStringList{"-map", "0:v:1"} + plain + pal + QStringList{"-an"} + colour_metadata;
  }
  void argument_vectors() {
    QFETCH(QString, input);
    QFETCH(QByteArray, probe_answer);
    QFETCH(QStringList, choices);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    StubPath stubs;
    stubs.add("ffmpeg");
    if (!probe_answer.isEmpty()) stubs.add("ffprobe");
    StubBehaviour behaviour(probe_answer, "", 0);
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(input, out.path()));
    const QStringList arguments = stubs.recorded_arguments();
    // The last three arguments are "-metadata", its value and the output's path. They vary from
    // run to run and are checked one by one below.
    QCOMPARE(arguments.mid(0, arguments.size() - 3),
             QStringList({stubs.directory() + "/ffmpeg", "-hide_banner", "-loglevel", "level+verbose", "-y",
                          "-progress", working_files().progress, "-i", input}) +
                 choices + QStringList({"-truncate", "0"}));
    // Last before the output, what it is made from.
    QCOMPARE(arguments.value(arguments.size() - 3), "-metadata");
    QVERIFY(arguments.value(arguments.size() - 2).startsWith("video_converter_source={\"made_by\":"));
    // completeBaseName() takes off the last suffix only, so the stem is the final name without
    // ".mov". The hidden name puts a dot before it and ".unfinished-" with six characters after
    // it.
    const QString stem = QFileInfo(converted.path).completeBaseName();
    QVERIFY2(QRegularExpression(QRegularExpression::escape(out.path() + "/." + stem) +
                                "\\.unfinished-[A-Za-z0-9]{6}\\.mov")
                 .match(arguments.last())
                 .hasMatch(),
             qPrintable(arguments.last()));
  }

  // Each audio track its own PCM track with its channels; a cover picture is never the video.
  void every_audio_track_is_kept_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("streams");
    // The order of the strings is part of the check: the tracks must come out in the order they
    // had in the input.
    QTest::newRow("two tracks") << "two tracks.mp4" << QStringList{"video 256x120", "audio 1ch", "audio 2ch"};
    QTest::newRow("three tracks") << "three tracks.mp4"
                                  << QStringList{"video 256x120", "audio 2ch", "audio 1ch", "audio 6ch"};
    // The cover has 640x480 pixels against 256x120 of the video, so picking the largest picture
    // without regard to its disposition would take the cover.
    QTest::newRow("cover picture larger than the video")
        << "cover.mp4" << QStringList{"video 256x120", "audio 2ch"};
    QTest::newRow("cover picture, two tracks")
        << "cover, two tracks.mp4" << QStringList{"video 256x120", "audio 1ch", "audio 2ch"};
  }
  void every_audio_track_is_kept() {
    QFETCH(QString, input);
    QFETCH(QStringList, streams);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(clips_.filePath(input), out.path()));
    output.standard_error_lines();
    QCOMPARE(describe_streams(converted.path), streams);
    // An empty shortfall means that the output is as long as the input promised.
    QCOMPARE(converted.shortfall, QString());
    QCOMPARE(probe_first_stream(converted.path, "a:0").value("codec_name").toString(),
             QStringLiteral("pcm_s16le"));
  }

  // A cut-off input converts, and the run says how much of it could be read.
  void a_short_output_is_named() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    CapturedOutput output;
    const ConvertedFile converted = must(run_encoder_on(clips_.filePath("cut off.mp4"), out.path()));
    // How much can be read depends on where the cut falls in the stream, so the pattern leaves
    // that number open and fixes only the full length.
    QVERIFY2(QRegularExpression("^only [0-9]\\.[0-9] s of 10\\.0 s could be read; the input may be damaged$")
                 .match(converted.shortfall)
                 .hasMatch(),
             qPrintable(converted.shortfall));
    QCOMPARE(output.standard_error_lines().last(), "Warning: converted, but " + converted.shortfall + ".");
    QVERIFY(QFile::exists(converted.path));
  }

  // The estimate that the space check relies on, against what the encoder really writes.
  void size_estimate_is_close_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("height");
    QTest::newRow("low") << "low" << 1080;
    QTest::newRow("medium, taller than 1080") << "medium" << 1082;
    QTest::newRow("archive, taller than 1080") << "archive" << 1082;
  }
  void size_estimate_is_close() {
    QFETCH(QString, quality);
    QFETCH(int, height);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString input = out.filePath("one second.mp4");
    // One second of a 640-pixel-wide picture makes the output large enough for fixed costs such as
    // the header to weigh little in the comparison.
    make_clip(input, 640, height, true, 1);
    StopToken never;
    CapturedOutput output;
    const MediaInfo media = must(probe_input(input, &never));
    EncodeSettings settings;
    settings.quality_level = quality;
    const ConvertedFile converted =
        must(encode_into(input, media, out.path(), settings, working_files(), &never));
    // Made from the same settings and media as the encode above, so both numbers speak of the same
    // output.
    const qint64 estimate = *estimate_output_bytes(encoder_command(media, settings, input), media);
    const qint64 written = QFileInfo(converted.path).size();
    // The estimate may be off by less than 5 % in either direction: for 20 MB written, less than 1
    // MB.
    QVERIFY2(std::abs(estimate - written) < written / 20,
             qPrintable(QString("%1 / %2").arg(estimate).arg(written)));
    // A file takes somewhat more room than its size because blocks are used whole. 64 KiB allow
    // for that, while room set aside and not returned would exceed it.
    QVERIFY2(taken_on_disk(converted.path) < written + 64 * 1024,
             qPrintable(QString("%1 taken for %2").arg(taken_on_disk(converted.path)).arg(written)));
  }

  // Room set aside for an output and not written is given back as the output is finished, before
  // it is dated like its input.
  void room_set_aside_and_not_written_is_given_back() {
    QTemporaryDir out;
    const QString final_path = out.filePath("clip.mov");
    const std::unique_ptr<UnfinishedFile> file = must(UnfinishedFile::create(final_path));
    // Not every file system can reserve space. Without a reservation there is nothing to give
    // back, so the test is skipped and not failed.
    if (!file->set_aside(8 * 1024 * 1024)) QSKIP("This file system sets no room aside.");
    QFile encoded(file->path());
    // As the encoder writes it: without cutting the file first.
    QVERIFY(encoded.open(QIODevice::ReadWrite));
    QCOMPARE(encoded.write(QByteArray(1000, 'x')), 1000);
    encoded.close();
    const timespec shot{1'600'000'000, 0};
    // finish() has to cut the file first and date it afterwards, since cutting renews the
    // modification time; the last check below fails if the order is turned round.
    QCOMPARE(must(file->finish(final_path, final_path, final_path, shot)), final_path);
    QCOMPARE(QFileInfo(final_path).size(), 1000);
    // The 1000 bytes need a block or two, while the reservation was 8 MiB. The limit of 64 KiB
    // tells the two apart on file systems with larger blocks as well.
    QVERIFY2(taken_on_disk(final_path) <= 64 * 1024, qPrintable(QString::number(taken_on_disk(final_path))));
    QCOMPARE(QFileInfo(final_path).lastModified().toSecsSinceEpoch(), shot.tv_sec);
  }

  void taken_names_count_upwards() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString first = out.filePath("clip_1080_audio_DR_compatible.mov");
    write_text(first, "keep me");
    QDir(out.path()).mkdir("clip_1080_audio_DR_compatible_1.mov");  // a directory takes the name too
    CapturedOutput output;
    // The search for a free name must pass both the file and the directory, so the output ends up
    // with _2.
    QVERIFY(convert(clip(1080, true), out.path(), "low"));
    const QString second = out.filePath("clip_1080_audio_DR_compatible_2.mov");
    // One warning for each name passed over, naming the taken one and the next to be tried: first
    // to _1, then from _1 to _2.
    QCOMPARE(
        output.standard_error_lines(),
        QStringList(
            {QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.")
                 .arg(first, out.filePath("clip_1080_audio_DR_compatible_1.mov")),
             QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.")
                 .arg(out.filePath("clip_1080_audio_DR_compatible_1.mov"), second)}));
    QCOMPARE(read_text(first), QStringLiteral("keep me"));
    QCOMPARE(probe_first_stream(second, "v:0").value("codec_name").toString(), QStringLiteral("dnxhd"));
  }

  void relative_names_that_look_like_options_or_protocols_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output_dir");
    QTest::addColumn<QString>("expected");
    // ffmpeg would read a name with a leading hyphen as an option, and the part before a colon as
    // a protocol. The first two rows also write into the input's own folder, where the output's
    // name gets "recoded_" in front.
    QTest::newRow("leading hyphen, same folder") << "-y.mp4"
                                                 << "."
                                                 << "./recoded_-y_DR_compatible.mov";
    QTest::newRow("colon, same folder") << "take:2.mp4"
                                        << "."
                                        << "./recoded_take:2_DR_compatible.mov";
    QTest::newRow("hyphen output folder") << "plain.mp4"
                                          << "-out"
                                          << "-out/plain_DR_compatible.mov";
    QTest::newRow("colon output folder") << "plain.mp4"
                                         << "file:out"
                                         << "file:out/plain_DR_compatible.mov";
  }
  void relative_names_that_look_like_options_or_protocols() {
    QFETCH(QString, input);
    QFETCH(QString, output_dir);
    QFETCH(QString, expected);
    // The names in the rows are relative, so they mean something only inside this folder.
    TemporaryWorkingDirectory cwd;
    QFile::copy(clip(1080, true), input);
    // For "." the folder is there already and mkdir() just reports failure, which is why the
    // result is not looked at.
    QDir().mkdir(output_dir);
    CapturedOutput output;
    const std::optional<ConvertedFile> converted = convert(input, output_dir);
    QVERIFY2(converted, qPrintable(output.standard_error_lines().join('\n')));
    // value(1) gives an empty string when there is no second line, so a missing message fails the
    // comparison and does not end in an index out of range.
    QCOMPARE(output.standard_output_lines().value(1),
             QStringLiteral("Converting '%1' to '%2'").arg(input, expected));
    // The folder's absolute name is not a rename.
    QCOMPARE(converted->path, expected);
    QCOMPARE(output.standard_error_lines(), QStringList());
    QCOMPARE(probe_first_stream(cwd.path() + "/" + expected, "v:0").value("codec_name").toString(),
             QStringLiteral("dnxhd"));
  }

  // A known cause is told even when an encoder's closing statistics push it out of the last ten
  // lines, as x264's do.
  void a_known_cause_is_found_past_the_statistics_data() {
    QTest::addColumn<QByteArray>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk") << QByteArray("[out#0/mp4] Error writing trailer: No space left on device")
                                 << "ffmpeg stopped with exit status 1: the disk is full.";
    QTest::newRow("a FAT32 stick at 4 GB")
        << QByteArray("[mp4 @ 0x5609a1c78840] av_interleaved_write_frame(): File too large")
        << "ffmpeg stopped with exit status 1: the file grew larger than the output folder's file system takes "
           "(FAT32: 4 GB).";
    QTest::newRow("a folder made read-only") << QByteArray("[mov @ 0x5609a1c78840] Permission denied")
                                             << "ffmpeg stopped with exit status 1: permission denied.";
  }
  void a_known_cause_is_found_past_the_statistics() {
    QFETCH(QByteArray, cause);
    QFETCH(QString, reason);
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    // The cause comes first and 13 lines follow it, 12 about frames and one with the bit rate.
    // That makes it the 14th from the end, beyond the ten lines that a failure shows.
    QByteArray log = "[info] " + cause + "\n";
    for (int i = 1; i <= 12; ++i) log += "[libx264 @ 0x55e] [info] frame I:" + QByteArray::number(i) + " Avg QP:20.00\n";
    log += "[libx264 @ 0x55e] [info] kb/s:24851.05\n";
    StubBehaviour behaviour("", log, 1);
    CapturedOutput output;
    const Expected<ConvertedFile> converted = run_encoder_on(clip(1080, true), cwd.path());
    QVERIFY(!converted);
    QCOMPARE(converted.error().what, reason);
  }

  void failing_ffmpeg_shows_last_ten_log_lines() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    QByteArray log;
    // Spaces before the text and a space and a tab after it, which must be gone from the lines
    // shown.
    for (int i = 1; i <= 15; ++i) log += "  log line " + QByteArray::number(i) + " \t\n";
    StubBehaviour behaviour("", log, 1);
    CapturedOutput output;
    QVERIFY(!convert(clip(1080, true), cwd.path()));
    const QStringList lines = output.standard_error_lines();
    // 14 lines: the failed command, where the log is, a heading, ten lines of the log and the
    // removal of the unfinished file.
    QCOMPARE(lines.size(), 14);
    QVERIFY(
        lines[0].startsWith("Error during FFmpeg conversion: Command 'ffmpeg -hide_banner -loglevel level+verbose"));
    QVERIFY(lines[0].endsWith("returned non-zero exit status 1."));
    QCOMPARE(lines[1], QStringLiteral("Check %1 for details.").arg(working_files().log));
    QCOMPARE(lines[2], QStringLiteral("Last 10 lines of FFmpeg log:"));
    for (int i = 0; i < 10; ++i) QCOMPARE(lines[3 + i], QStringLiteral("log line %1").arg(6 + i));
    QVERIFY(lines[13].startsWith("Removed the unfinished '" + cwd.path() +
                                 "/.clip_1080_audio_DR_compatible.unfinished-"));
    QVERIFY(unfinished_files(cwd.path()).isEmpty());
    QVERIFY(!QFile::exists(cwd.path() + "/clip_1080_audio_DR_compatible.mov"));
  }

  // ffmpeg ends its status updates with "\r": each counts as a line of its own, blank ones none.
  // Level tags are taken off, and the lines below "info" (statistics, the gap filler's) left out.
  void log_tail_splits_status_updates() {
    TemporaryWorkingDirectory cwd;
    QByteArray log = "[info] Input #0\n";
    // These 12 updates contain no line feed at all. Split at line feeds only, they would count as
    // a single line.
    for (int i = 1; i <= 12; ++i) log += "frame=" + QByteArray::number(i) + "\r";
    // The "\r\n" after the first error must end one line and not add an empty one, and the two
    // lines tagged verbose must not use up places among the ten.
    log += "\n\n   \n[mov @ 0x55d0c9e] [error] av_interleaved_write_frame(): No space left on device\r\n"
           "[error] Conversion failed!\n"
           "[verbose]   Total: 422 packets (1816544 bytes) muxed\n"
           "[AVIOContext @ 0x55b0db65abc0] [verbose] Statistics: 1819493 bytes written, 2 seeks, 10 writeouts\n";
    write_text("log", log);
    QStringList expected;
    // Two error lines leave room for eight updates, 5 to 12. Only the level tag is taken off:
    // "[mov @ ...]" names the part of ffmpeg that speaks and stays.
    for (int i = 5; i <= 12; ++i) expected << QString("frame=%1").arg(i);
    expected << "[mov @ 0x55d0c9e] av_interleaved_write_frame(): No space left on device"
             << "Conversion failed!";
    QCOMPARE(must(encoder_log_tail("log")), expected);
  }

  void missing_ffmpeg() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    // isolate() leaves only what is in the stub folder, so the real ffprobe is added to it. The
    // probe then succeeds and the failure can come only from the absence of ffmpeg.
    stubs.add_real("ffprobe");
    stubs.isolate();
    CapturedOutput output;
    QVERIFY(!convert(clip(1080, false), cwd.path()));
    // Only the last line is compared, as this clip has no sound and the warning about that comes
    // earlier.
    QCOMPARE(output.standard_error_lines().last(),
             QStringLiteral("Error: FFmpeg not found. Please ensure FFmpeg is installed and in your PATH."));
  }

  // A failure names a file whose name is not UTF-8 by the very bytes of its name.
  void a_failure_keeps_the_name_as_it_is() {
    TemporaryWorkingDirectory cwd;
    const QByteArray bytes = QFile::encodeName(cwd.path()) + "/latin\xe9.mp4";
    const QString path = decode_path(bytes);
    write_text(path, "not a video\n");
    CapturedOutput output;
    const StopToken never;
    const Expected<MediaInfo> media = probe_input(path, &never);
    QVERIFY(!media);
    // Turned back into bytes before searching, since the byte e9 has to survive the way into the
    // message and out again.
    QVERIFY2(encode_path(media.error().reason()).contains(bytes), qPrintable(media.error().reason()));
  }

  void unreadable_input_never_starts_ffmpeg() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    write_text("notes.mp4", "just some text, not a video\n");
    CapturedOutput output;
    QVERIFY(!convert("notes.mp4", cwd.path()));
    QCOMPARE(output.standard_error_lines(),
             QStringList{"Error: Could not read 'notes.mp4': Invalid data found when processing input"});
    QVERIFY(stubs.recorded_arguments().isEmpty());
  }

  void missing_size_entries_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("named");
    QTest::newRow("no width") << QByteArray(R"({"streams":[{"codec_type":"video","height":720}]})")
                              << "width";
    QTest::newRow("no height") << QByteArray(R"({"streams":[{"codec_type":"video","width":1280}]})")
                               << "height";
    // With both missing, just one is named, and the width is asked for first.
    QTest::newRow("neither") << QByteArray(R"({"streams":[{"codec_type":"video"}]})") << "width";
  }
  void missing_size_entries() {
    QFETCH(QByteArray, document);
    QFETCH(QString, named);
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(document, "", 0);
    CapturedOutput output;
    QVERIFY(!convert("clip.mp4", cwd.path()));
    QCOMPARE(output.standard_error_lines(),
             QStringList{QStringLiteral("Error parsing video stream info: missing entry '%1'").arg(named)});
  }

  void invalid_probe_json_is_one_failure() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("<html>", "", 0);
    CapturedOutput output;
    QVERIFY(!convert("clip.mp4", cwd.path()));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith("Error: Could not read 'clip.mp4': ffprobe output is not valid JSON"),
             qPrintable(lines[0]));
  }

  // Another program takes the chosen name while ffmpeg runs: the output takes the next one.
  void a_name_taken_during_the_encode_is_never_replaced() {
    TemporaryWorkingDirectory cwd;
    const QString chosen = cwd.path() + "/clip_1080_audio_DR_compatible.mov";
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("APPEARING_FILE", chosen.toLocal8Bit());
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-output-appears");
    CapturedOutput output;
    const std::optional<ConvertedFile> converted = convert(clip(1080, true), cwd.path());
    QVERIFY(converted);
    const QString named = converted->path;
    const QString next = cwd.path() + "/clip_1080_audio_DR_compatible_1.mov";
    QCOMPARE(named, next);
    QCOMPARE(output.standard_error_lines().last(),
             QStringLiteral("Warning: Output file '%1' appeared meanwhile. Using '%2'.").arg(chosen, next));
    // The other program's file must keep its content; replacing it would be a loss that nobody
    // could undo.
    QCOMPARE(read_text(chosen), QStringLiteral("precious"));
    QCOMPARE(probe_first_stream(next, "v:0").value("codec_name").toString(), QStringLiteral("dnxhd"));
    qunsetenv("REAL_FFMPEG");
    qunsetenv("APPEARING_FILE");
  }

  // A file gone before ffmpeg opened it: the reason names it, beyond the exit status.
  void a_path_gone_before_the_encode_is_named_data() {
    QTest::addColumn<QString>("vanishing");  // "input" or "output folder"
    QTest::addColumn<QString>("reason");     // a pattern; IN and OUT stand for the paths
    QTest::newRow("input deleted") << "input"
                                   << "ffmpeg stopped with exit status 1: 'IN': No such file or directory\\.";
    QTest::newRow("output folder removed")
        << "output folder"
        << "ffmpeg stopped with exit status 1: 'OUT/\\.gone_DR_compatible\\.unfinished-\\w{6}\\.mov': No such file or "
           "directory\\.";
  }
  void a_path_gone_before_the_encode_is_named() {
    QFETCH(QString, vanishing);
    QFETCH(QString, reason);
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString input = cwd.path() + "/gone.mp4";
    QVERIFY(QFile::copy(clip(1080, true), input));
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("VANISHING_PATH", QFile::encodeName(vanishing == "input" ? input : out.path()));
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-loses-a-path");
    CapturedOutput output;
    StopToken never;
    // Probed while the input is still there, so that the loss falls between the probe and the
    // moment ffmpeg opens its files.
    const MediaInfo media = must(probe_input(input, &never));
    const Expected<ConvertedFile> converted =
        encode_into(input, media, out.path(), {}, working_files(), &never);
    const QString failed = converted ? QString() : converted.error().reason();
    qunsetenv("REAL_FFMPEG");
    qunsetenv("VANISHING_PATH");
    // The rows are shared text, so replace() works on a copy. The paths are escaped because a dot
    // in a folder's name would otherwise match any character.
    const QString pattern = "^" + QString(reason)
                                      .replace("IN", QRegularExpression::escape(input))
                                      .replace("OUT", QRegularExpression::escape(out.path())) +
                            "$";
    QVERIFY2(QRegularExpression(pattern).match(failed).hasMatch(), qPrintable(failed));
  }

  // The output folder renamed during the run: a finished encode still gets its name, in the
  // folder's new place; an encode that could not start leaves nothing in it.
  void a_renamed_output_folder_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("before ffmpeg opens its file") << "before";
    QTest::newRow("once ffmpeg has written it") << "after";
  }
  void a_renamed_output_folder() {
    QFETCH(QString, when);
    TemporaryWorkingDirectory cwd;
    const QString folder = cwd.path() + "/shoot";
    const QString renamed = folder + "-renamed";
    // A folder inside the temporary one, so that it can be renamed while cleaning up still finds
    // it in its new place.
    QVERIFY(QDir().mkdir(folder));
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("MOVED_FOLDER", QFile::encodeName(folder));
    qputenv("MOVE_WHEN", when.toUtf8());
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-moves-its-folder");
    CapturedOutput output;
    const std::optional<ConvertedFile> converted = convert(clip(1080, true), folder);
    qunsetenv("REAL_FFMPEG");
    qunsetenv("MOVED_FOLDER");
    qunsetenv("MOVE_WHEN");
    // Hidden files are listed too, since the unfinished output has a name that starts with a dot
    // and would not show up otherwise.
    const QStringList left = QDir(renamed).entryList(QDir::Files | QDir::Hidden);
    if (when == "before") {
      QVERIFY(!converted);
      // The unfinished file has to be found and removed in the folder's new place, where its old
      // path no longer leads.
      QCOMPARE(left, QStringList());
    } else {
      QVERIFY2(converted, qPrintable(output.standard_error_lines().join('\n')));
      QCOMPARE(converted->path, renamed + "/clip_1080_audio_DR_compatible.mov");
      QCOMPARE(left, QStringList{"clip_1080_audio_DR_compatible.mov"});
      QCOMPARE(output.standard_error_lines().last(),
               "Warning: The output folder was renamed meanwhile; the output is '" + converted->path + "'.");
    }
  }

  // One encoder run writes a WAV for each sound track; when it fails, none of them is left.
  void a_failed_run_leaves_no_track_behind() {
    QTemporaryDir out;
    StubPath stubs;
    stubs.add("ffmpeg");
    StubBehaviour behaviour("", "Conversion failed!\n", 1);
    CapturedOutput output;
    const StopToken never;
    const QString input = clips_.filePath("three tracks.mp4");
    EncodeSettings settings;
    settings.plan = Plan::Kind::SoundFile;
    settings.output_ext = QStringLiteral(".wav");
    QVERIFY(
        !encode_into(input, must(probe_input(input, &never)), out.path(), settings, working_files(), &never));
    const QStringList removed = output.standard_error_lines().filter("Removed the unfinished");
    // The size is checked before the first element is used. One message has to name all three
    // files, which the count of ".unfinished-" confirms.
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0].count(".unfinished-"), 3);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // ffmpeg said it succeeded, but the folder it wrote into was deleted meanwhile.
  void an_output_that_is_gone_fails_the_run() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-loses-its-folder");
    CapturedOutput output;
    StopToken never;
    const QString input = clip(1080, true);
    const MediaInfo media = must(probe_input(input, &never));
    const Expected<ConvertedFile> converted =
        encode_into(input, media, out.path(), {}, working_files(), &never);
    QVERIFY(!converted);
    // An exit status of 0 does not settle it: the file still has to be given its final name, and
    // that step fails here because the folder is gone.
    QCOMPARE(converted.error().reason(),
             QStringLiteral("ffmpeg finished, but its output could not be saved as '%1': "
                            "No such file or directory")
                 .arg(out.path() + "/clip_1080_audio_DR_compatible.mov"));
  }

  // The stop removes the encoder's own file and nothing else, not even a file that another
  // program put at the chosen name a moment before.
  void stop_ends_ffmpeg_and_removes_its_unfinished_output() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-hangs-after-output");
    const QString chosen = cwd.path() + "/clip_1080_audio_DR_compatible.mov";
    StopToken stop;
    // Written by the stopper's thread and read here only after the join, so neither this nor
    // output_seen needs a lock.
    QString unfinished;
    bool output_seen = false;
    std::thread stopper([&] {
      output_seen = poll_until([&cwd] {
        const QStringList names = unfinished_files(cwd.path());
        // A name alone is not enough: the file is made empty before ffmpeg runs, and only content
        // shows that ffmpeg has begun to write.
        return !names.isEmpty() && !read_text(cwd.path() + "/" + names.first()).isEmpty();
      });
      if (output_seen) {
        unfinished = cwd.path() + "/" + unfinished_files(cwd.path()).first();
        // Put at the chosen name before the stop is asked for, so the file is surely there when
        // the converter cleans up.
        write_text(chosen, "someone else's");
      }
      stop.request_stop();
    });
    CapturedOutput output;
    const bool converted = convert(clip(1080, true), cwd.path(), "medium", &stop).has_value();
    // Joined before the first check, because a failing check returns, and destroying a thread that
    // has not been joined ends the program.
    stopper.join();
    QVERIFY2(output_seen, "ffmpeg's output never appeared");
    QVERIFY(!converted);
    QVERIFY(unfinished_files(cwd.path()).isEmpty());
    QCOMPARE(read_text(chosen), QStringLiteral("someone else's"));
    QCOMPARE(output.standard_error_lines().last(),
             "Conversion stopped; removed the unfinished '" + unfinished + "'.");
  }

  // A stop that came before ffmpeg started removes nothing, not even a file that another
  // program has just put at the chosen name, and says nothing was removed.
  void stop_before_ffmpeg_starts_removes_nothing() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    const QString input = clip(1080, true);
    StopToken never;
    // Probed with a token of its own: the one below is already stopped and would end the probe,
    // while the test is about the step after it.
    const MediaInfo media = must(probe_input(input, &never));
    StopToken stop;
    stop.request_stop();
    CapturedOutput output;
    const Expected<ConvertedFile> converted =
        encode_into(input, media, cwd.path(), {}, working_files(), &stop);
    // An error that says stopped() differs from a failure, and its message names no removed file,
    // as there was none to remove.
    QVERIFY(!converted && converted.error().stopped());
    QCOMPARE(output.standard_error_lines().last(), QStringLiteral("Conversion stopped."));
    QVERIFY(stubs.recorded_arguments().isEmpty());
  }
};

// Makes a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestConverter)
#include "tst_converter.moc"
