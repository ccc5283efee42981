// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <functional>
#include <thread>

#include "field_analysis.h"
#include "frame_timing.h"
#include "hdr_metadata.h"
#include "media_probe.h"
#include "probes.h"
#include "run_failure.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

namespace {
// Platform chatter stands both before and after the one line that counts, so dropping just the
// first or the last line is not enough: the failure rows below expect "real problem" out of these
// three lines.
const QByteArray NOISY_STDERR = "mpp_soc: unknown board\nreal problem\nmpp_platform: probing\n";
}  // namespace

// QTest runs the private slots that take no arguments and return void; a slot named like a test
// with _data added gives that test its rows. A helper with parameters, such as
// probe_stopped_while_helper_reads, can therefore stand among the slots without being run. The
// tests share the two clips in clips_ and copy one before changing it. Which program answers a
// probe is steered from outside the code under test: StubPath and StubBehaviour replace ffprobe on
// PATH, and PROBE_HELPER_VARIABLE names the helper. These guards are locals, so the order in which
// they are declared is part of a test.
class TestProbes : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;

  // The captured output stays alive until the call has returned, so what the probe prints does not
  // mix with the test log. The token is one that nobody stops.
  static MediaInfo probe_quietly(const QString& path) {
    const CapturedOutput output;
    const StopToken never;
    return must(probe_input(path, &never));
  }

  // Everything a probe gives, one line for each stream.
  static QString described(const MediaInfo& media) {
    // A missing duration is written as -1.000, so that it differs from a stated duration of zero
    // when two descriptions are compared.
    QStringList lines{QStringLiteral("format %1, %2 s, made %3")
                          .arg(media.format_name)
                          .arg(media.duration.value_or(-1), 0, 'f', 3)
                          .arg(media.creation_time.toString(Qt::ISODate))};
    for (const VideoStream& v : media.video) {
      // QString::arg fills the lowest numbered marker still open, so the calls below must follow
      // the order of the numbers. A new value put in the middle means renumbering the markers
      // after it; otherwise later values land in the wrong places.
      lines << QStringLiteral("video %1 %2 %3x%4 %5 %6 bits, %7, %8/%9/%10, turned %11, %12 %13, %14 b/s, %15, "
                              "cover %16, %17 s, %18 frames, timing %19 %20 %21")
                   .arg(v.index)
                   .arg(v.codec_name)
                   .arg(v.width)
                   .arg(v.height)
                   .arg(v.pix_fmt)
                   .arg(v.bits_per_sample)
                   .arg(v.field_order, v.color_primaries, v.color_transfer, v.color_space)
                   .arg(v.rotation)
                   .arg(v.nominal_rate, v.average_rate)
                   .arg(v.bit_rate)
                   .arg(v.language)
                   .arg(v.cover_picture)
                   .arg(v.duration, 0, 'f', 3)
                   .arg(v.frame_count)
                   .arg(static_cast<int>(v.timing.kind))
                   .arg(v.timing.missing_frames)
                   .arg(v.timing.steady_rate);
    }
    for (const AudioStream& a : media.audio) {
      lines << QStringLiteral("audio %1 %2 Hz %3 channels %4 bits, %5, %6")
                   .arg(a.codec_name)
                   .arg(a.sample_rate)
                   .arg(a.channels)
                   .arg(a.bits_per_sample)
                   .arg(a.language, a.title);
    }
    return lines.join('\n');
  }

  static void write_script(const QString& name, const QByteArray& body) {
    write_text(name, "#!/bin/sh\n" + body);
    // The execute bit is added to the permissions the file already has, so it stays readable,
    // which the shell needs to run it. Without the bit the script could not be started as a
    // program.
    QFile::setPermissions(name, QFile::permissions(name) | QFileDevice::ExeOwner);
  }

 private slots:
  // QTest calls this once before the first test, so the two encodes are paid for once. The sizes
  // are checked again below: 320x240 with one audio track, and a height of 1082 without sound.
  void initTestCase() {
    make_clip(clips_.filePath("with_audio.mp4"), 320, 240, true);
    make_clip(clips_.filePath("silent.mp4"), 256, 1082, false);
  }

  // A relative path gets "./" in front when it starts with a hyphen, which would read as an
  // option, or when a colon comes before the first slash, which would read as a protocol. In
  // "a/b:c.mp4" the slash comes first, so the path stays as it is; "http:x/a.mp4" becomes
  // "./http:x/a.mp4".
  void path_argument_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("argument");
    QTest::newRow("absolute") << "/a/-b:c.mp4"
                              << "/a/-b:c.mp4";
    QTest::newRow("plain relative") << "clip.mp4"
                                    << "clip.mp4";
    QTest::newRow("leading hyphen") << "-y.mp4"
                                    << "./-y.mp4";
    QTest::newRow("colon in name") << "take:2.mp4"
                                   << "./take:2.mp4";
    QTest::newRow("colon in first folder") << "http:x/a.mp4"
                                           << "./http:x/a.mp4";
    QTest::newRow("colon in later folder") << "a/b:c.mp4"
                                           << "a/b:c.mp4";
  }
  void path_argument() {
    QFETCH(QString, path);
    QFETCH(QString, argument);
    // The leading :: is needed because this slot has the same name as the function under test and
    // would hide it.
    QCOMPARE(::path_argument(path), argument);
  }

  // What a run reads of an input: one ffprobe, every stream typed.
  void probe_input_reads_a_real_clip() {
    CapturedOutput output;
    StopToken never;
    const QString path = clips_.filePath("with_audio.mp4");
    const MediaInfo media = must(probe_input(path, &never));
    QCOMPARE(output.standard_output_lines(), QStringList{"Analyzing input file: " + path});
    QCOMPARE(output.standard_error_lines(), QStringList());
    QCOMPARE(media.video.size(), size_t(1));
    const VideoStream& video = media.video.front();
    QCOMPARE(video.codec_name, QStringLiteral("h264"));
    QCOMPARE(video.width, 320);
    QCOMPARE(video.height, 240);
    QCOMPARE(video.bits_per_sample, 8);
    QCOMPARE(video.field_order, QStringLiteral("progressive"));
    QCOMPARE(video.average_rate, QStringLiteral("25/1"));
    QVERIFY(!video.cover_picture);
    QCOMPARE(media.audio.size(), size_t(1));
    QCOMPARE(media.audio.front().codec_name, QStringLiteral("aac"));
    QCOMPARE(media.audio.front().channels, 1);
    // The duration is optional, so it is tested before it is read. A range is used because the
    // length of the audio track need not match that of the pictures exactly.
    QVERIFY(media.duration && *media.duration > 0.15 && *media.duration < 0.3);
  }

  // What ffprobe says of rotation, colour, depth, languages and cover pictures, as typed values.
  void probe_input_reads_what_cameras_write() {
    // The stub prints the JSON below, writes nothing to standard error and exits with 0. No
    // clip.mov is made here: the answer alone decides what is read.
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(R"({"streams":[
        {"codec_type":"video","codec_name":"mjpeg","width":600,"height":600,"disposition":{"attached_pic":1}},
        {"codec_type":"video","codec_name":"hevc","width":1920,"height":1080,"pix_fmt":"yuv420p10le",
         "field_order":"unknown","color_primaries":"bt2020","color_transfer":"arib-std-b67",
         "color_space":"bt2020nc","r_frame_rate":"30/1","avg_frame_rate":"30/1","bit_rate":"4000000",
         "disposition":{"attached_pic":0},"tags":{"language":"deu"},"side_data_list":[{"rotation":-90}]},
        {"codec_type":"audio","codec_name":"pcm_s24le","sample_rate":"48000","channels":2,
         "bits_per_sample":24,"tags":{"language":"fre"}},
        {"codec_type":"audio","codec_name":"flac","sample_rate":"96000","channels":1,
         "bits_per_raw_sample":"24","bits_per_sample":0}],
      "format":{"duration":"N/A"}})",
                            "", 0);
    CapturedOutput output;
    StopToken never;
    const MediaInfo media = must(probe_input("clip.mov", &never));
    // The first video stream is a cover picture (attached_pic is 1), so the picture is the second
    // one, at position 1 counted from zero.
    QCOMPARE(media.picture_position(), 1);
    const VideoStream& video = *media.picture();
    QCOMPARE(video.bits_per_sample, 10);  // from the pixel format
    QVERIFY(video.is_high_bit_depth());
    // ffprobe's word "unknown" is turned into an empty string, so code that reads field_order has
    // one form of "not said" to handle.
    QCOMPARE(video.field_order, QString());
    QVERIFY(!video.is_interlaced());
    QCOMPARE(video.color_transfer, QStringLiteral("arib-std-b67"));
    QCOMPARE(video.rotation, -90);
    // A quarter turn swaps the sides: 1920x1080 with a rotation of -90 is shown 1920 high.
    QCOMPARE(video.shown_height(), 1920);
    QCOMPARE(video.bit_rate, 4000000);
    QCOMPARE(video.language, QStringLiteral("deu"));
    QCOMPARE(media.audio.size(), size_t(2));
    QCOMPARE(media.audio[0].bits_per_sample, 24);
    QCOMPARE(media.audio[0].language, QStringLiteral("fre"));
    // The FLAC stream states 0 for bits_per_sample and 24 for bits_per_raw_sample, and the depth
    // must come from the second. The PCM stream before it states 24 directly.
    QCOMPARE(media.audio[1].bits_per_sample, 24);
    QCOMPARE(media.audio[1].sample_rate, 96000);
    // "N/A" in the format section must end up as no duration, not as zero.
    QVERIFY(!media.duration);
  }

  // The probe helper answers as ffprobe does: the same file reads the same, whichever is asked.
  void the_helper_reads_what_ffprobe_reads_data() {
    QTest::addColumn<QStringList>("making");  // ffmpeg's arguments, the output last
    // At 25 frames a second, 0.6 seconds gives 15 pictures, which keeps the many encodes below
    // short.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.6"};
    const QStringList sound{"-f", "lavfi", "-i", "sine=duration=0.6"};
    QTest::newRow("phone clip") << picture + sound + QStringList{"-c:v", "libx264", "-c:a", "aac", "phone.mp4"};
    QTest::newRow("ProRes and PCM, dated") << picture + sound +
                                                  QStringList{"-c:v", "prores_ks", "-c:a", "pcm_s24le", "-metadata",
                                                              "creation_time=2026-05-04T10:11:12Z", "edit.mov"};
    // The interlace filter weaves two frames into one, so the source runs at 50 to leave 25 frames
    // a second. The encoder flags and tff=1 make the stream itself state its fields, top first.
    QTest::newRow("interlaced H.264")
        << QStringList{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=0.6", "-vf", "interlace",
                       "-c:v", "libx264", "-flags", "+ildct+ilme", "-x264-params", "tff=1", "1080i.mp4"};
    QTest::newRow("10-bit 4:2:2 H.265, HLG")
        << picture + QStringList{"-c:v", "libx265", "-pix_fmt", "yuv422p10le", "-x265-params", "log-level=error",
                                 "-color_primaries", "bt2020", "-color_trc", "arib-std-b67", "-colorspace", "bt2020nc",
                                 "camera.mkv"};
    QTest::newRow("turned phone clip")
        << picture + QStringList{"-c:v", "libx264", "-metadata:s:v", "rotate=90", "portrait.mp4"};
    // Without the -map options ffmpeg would pick a single audio stream. All three inputs are
    // mapped so that both tracks, one with a language and one with a title, reach the file.
    QTest::newRow("two named tracks")
        << picture + sound + sound +
               QStringList{"-map", "0", "-map", "1", "-map", "2", "-c:v", "libx264", "-c:a", "aac", "-metadata:s:a:0",
                           "language=deu", "-metadata:s:a:1", "title=Director's commentary", "tracks.mkv"};
    QTest::newRow("24-bit FLAC") << sound + QStringList{"-c:a", "flac", "-sample_fmt", "s32", "take.flac"};
    QTest::newRow("MP3") << sound + QStringList{"-c:a", "libmp3lame", "music.mp3"};
  }
  void the_helper_reads_what_ffprobe_reads() {
    QFETCH(QStringList, making);
    TemporaryWorkingDirectory cwd;
    run_ffmpeg(making);
    const QString path = cwd.path() + "/" + making.last();
    // The real ffprobe has to be asked before the stub takes its place on PATH. Its description is
    // the expected value, so no figures are written down here that could differ between FFmpeg
    // builds.
    const QString ffprobe = described(probe_quietly(path));
    // Only the helper can answer: the ffprobe on PATH fails.
    StubPath stubs;
    // Should the helper give no answer, the probe would turn to this stub, which prints nothing
    // and exits with 1. The comparison can then not pass by ffprobe answering in the helper's
    // place.
    stubs.add("ffprobe");
    const StubBehaviour failing("", "", 1);
    const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, QFile::encodeName(VC_PROBE_HELPER));
    QCOMPARE(described(probe_quietly(path)), ffprobe);
  }

  // A file neither can read gets the same words from both.
  void the_helper_fails_as_ffprobe_does_data() { probe_input_failures_data(); }
  void the_helper_fails_as_ffprobe_does() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    TemporaryWorkingDirectory cwd;
    // The missing file is left unwritten; the other names get plain text, so that opening works
    // and reading the format fails.
    if (path != "missing.mp4") write_text(path, "just some text\n");
    // The same row is checked in both rounds, which differ in nothing but the helper named.
    // Output, token and environment variable are made anew in each, so nothing carries over from
    // the first round.
    for (const QByteArray& helper : {QFile::encodeName(VC_PROBE_HELPER), QByteArray("")}) {
      const CapturedOutput output;
      const StopToken never;
      const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, helper);
      const Expected<MediaInfo> failed = probe_input(path, &never);
      QVERIFY(!failed);
      QCOMPARE(failed.error().reason(), QStringLiteral("Could not read '%1': %2").arg(path, reason));
    }
  }

  // One helper answers file after file; one that dies, or cannot be started, leaves ffprobe to
  // answer, and the next file gets a fresh helper.
  void one_helper_for_many_files() {
    TemporaryWorkingDirectory cwd;
    write_text("starts", "");
    // The wrapper adds a line to "starts" and then becomes the real helper through exec, with the
    // same pipes and arguments. The file thus counts how often a helper was started, without
    // changing what it answers.
    write_script("counting-helper", "echo started >> starts\nexec '" + QFile::encodeName(VC_PROBE_HELPER) + "' \"$@\"\n");
    const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, QFile::encodeName(cwd.path() + "/counting-helper"));
    for (int i = 0; i < 5; ++i) QCOMPARE(probe_quietly(clips_.filePath("with_audio.mp4")).audio.size(), size_t(1));
    // Five probes must leave exactly one line. A helper started per file would leave five.
    QCOMPARE(read_text("starts"), QStringLiteral("started\n"));
  }
  void a_helper_that_dies_leaves_ffprobe_to_answer_data() {
    QTest::addColumn<QByteArray>("script");
    // head waits for the first byte of the request, so this helper dies after it has been asked,
    // not before.
    QTest::newRow("dies on the file") << QByteArray("head -c 1 >/dev/null; exit 3\n");
    // exec with a redirection alone swaps the script's standard input for /dev/null. The script
    // then ends normally, without having read the request or written an answer.
    QTest::newRow("answers nothing") << QByteArray("exec </dev/null\n");
    QTest::newRow("cannot be started") << QByteArray();
  }
  void a_helper_that_dies_leaves_ffprobe_to_answer() {
    QFETCH(QByteArray, script);
    TemporaryWorkingDirectory cwd;
    // A null script, unlike an empty one, means that no file is written, so the variable names a
    // program that does not exist.
    if (!script.isNull()) write_script("helper", script);
    const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, QFile::encodeName(cwd.path() + "/helper"));
    // No stub is in place here, so the ffprobe on PATH can take over. Both streams have to be
    // there, which shows that the answer is a full one.
    const MediaInfo media = probe_quietly(clips_.filePath("with_audio.mp4"));
    QCOMPARE(media.video.size(), size_t(1));
    QCOMPARE(media.audio.size(), size_t(1));
  }

  // A name that becomes a named pipe after the program looked at it, before the helper opens it,
  // is not waited on.
  void a_name_turned_into_a_pipe_is_not_waited_on() {
    TemporaryWorkingDirectory cwd;
    QVERIFY(QFile::copy(clips_.filePath("with_audio.mp4"), "swapped.mp4"));
    // The swap happens when the helper starts, after the program has seen a regular file under
    // this name. Opening a pipe for reading normally blocks until somebody writes to it, and
    // nobody does here, so a plain open would hang the test.
    write_script("swapping-helper",
                 "rm swapped.mp4 && mkfifo swapped.mp4\nexec '" + QFile::encodeName(VC_PROBE_HELPER) + "' \"$@\"\n");
    const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, QFile::encodeName(cwd.path() + "/swapping-helper"));
    const CapturedOutput output;
    const StopToken never;
    const Expected<MediaInfo> failed = probe_input("swapped.mp4", &never);
    QVERIFY(!failed);
    QCOMPARE(failed.error().reason(), QStringLiteral("Could not read 'swapped.mp4': not a regular file"));
  }

  // Probes a clip with a helper, in the current folder, that starts on the file and never answers;
  // once it has been asked for the file, `meanwhile` runs on another thread with the helper's
  // path, and ends with a stop. True when the probe ended as stopped. (A run paused before the
  // helper is asked asks nothing until it goes on, and holds no helper.)
  bool probe_stopped_while_helper_reads(const std::function<void(StopToken&, const QString&)>& meanwhile) {
    // head returns once the first byte of the request arrives, so the file "started" shows that
    // the helper has been asked. Callers need a fresh working folder: a "started" left from before
    // would let `meanwhile` run too early.
    write_script("stuck-helper", "head -c 1 >/dev/null\ntouch started\nsleep 600\n");
    const QString helper = QDir::current().filePath("stuck-helper");
    const EnvironmentVariable chosen(PROBE_HELPER_VARIABLE, QFile::encodeName(helper));
    const CapturedOutput output;
    StopToken stop;
    // probe_input blocks the calling thread, so the stop has to come from another one. That thread
    // looks for the file about every 20 ms, and the wait on the token lets it leave the loop if
    // the stop comes first.
    std::thread other([&] {
      while (!QFile::exists("started") && !stop.wait_for(std::chrono::milliseconds(20))) {
      }
      meanwhile(stop, helper);
    });
    const Expected<MediaInfo> media = probe_input(clips_.filePath("with_audio.mp4"), &stop);
    // The thread uses the token and the helper's path by reference, so it must be joined before
    // these go out of scope. A std::thread destroyed while still joinable would end the whole
    // program.
    other.join();
    // Failing is not enough: a probe that broke for another reason has an error too, but not one
    // marked as stopped.
    return !media && media.error().stopped();
  }

  // A stop ends a probe under way at once, helper and all.
  void a_stop_ends_the_helper() {
    TemporaryWorkingDirectory cwd;
    QVERIFY(probe_stopped_while_helper_reads([](StopToken& stop, const QString&) { stop.request_stop(); }));
    // The folder is made for this test, so its path does not match a helper of another test. The
    // check comes after the probe has returned, when the helper must already be gone.
    QVERIFY(!process_running_with(cwd.path() + "/stuck-helper"));
  }

  // A paused run holds the helper reading a file, and lets it go on when it goes on.
  void a_pause_holds_the_helper() {
    TemporaryWorkingDirectory cwd;
    // Set on the other thread and read after the helper function has joined it, so it needs no
    // lock. QVERIFY inside the callback would return early on failure and skip the stop, leaving
    // the probe to wait on the sleeping helper.
    bool held_and_let_go = false;
    QVERIFY(probe_stopped_while_helper_reads([&held_and_let_go](StopToken& stop, const QString& helper) {
      // A process is not seen to change state at the very moment it is asked to, so this looks
      // again every 20 ms and gives up after 60 seconds. An empty list of processes counts as not
      // there yet, not as a failure.
      const auto helper_is = [&](bool held) {
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (!deadline.hasExpired()) {
          const QList<pid_t> helpers = processes_with(helper);
          if (!helpers.isEmpty() && process_held(helpers.first()) == held) return true;
          stop.wait_for(std::chrono::milliseconds(20));
        }
        return false;
      };
      stop.set_paused(true);
      const bool held = helper_is(true);
      // The pause is lifted even when the helper was not seen held, so the run is not left paused
      // when the stop is requested.
      stop.set_paused(false);
      // When the hold was not seen, && skips the second wait, which saves up to another minute in
      // a failing run.
      held_and_let_go = held && helper_is(false);
      stop.request_stop();
    }));
    QVERIFY(held_and_let_go);
  }

  // Packets without times never end the span the helper lists, so the span's bound on their
  // number ends it: a raw stream is not listed whole.
  void untimed_packets_are_not_listed_whole() {
    TemporaryWorkingDirectory cwd;
    // 12 seconds at 25 frames a second make 300 pictures, well above the 100 packets expected at
    // the end, so a list without a bound would show. The .h264 ending makes ffmpeg write a bare
    // stream with no container to hold times.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=12", "-c:v", "libx264", "-preset",
                "ultrafast", "raw.h264"});
    QProcess helper;
    helper.start(VC_PROBE_HELPER, {"0.1"});
    QVERIFY(helper.waitForStarted());
    // The helper is spoken to directly here. A request is a file name ended by a zero byte, which
    // no file name can contain, so names with spaces or line breaks need no quoting.
    helper.write(QFile::encodeName(cwd.path() + "/raw.h264") + '\0');
    // An answer may arrive in several pieces, so reading goes on until its closing zero byte. The
    // loop also ends when nothing comes for 60 seconds.
    QByteArray answer;
    while (!answer.endsWith('\0') && helper.waitForReadyRead(60000)) answer += helper.readAll();
    // The end of its input tells the helper that no more files follow. It would otherwise go on
    // waiting for the next name, and the wait below would run out.
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished());
    // The closing zero byte belongs to the exchange, not to the JSON, and is cut off before
    // parsing.
    const QJsonObject document = QJsonDocument::fromJson(answer.chopped(1)).object();
    QCOMPARE(document.value("packets").toArray().size(), 100);
  }

  // One line for each input ffprobe cannot read, naming it once; the reason is ffprobe's.
  void probe_input_failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.mp4"
                             << "No such file or directory";
    QTest::newRow("not a video") << "notes.mp4"
                                 << "Invalid data found when processing input";
    // The message has to carry the name as the user gave it, "-notes.mp4", not a form with "./" in
    // front that suits the command line.
    QTest::newRow("leading hyphen") << "-notes.mp4"
                                    << "Invalid data found when processing input";
  }
  void probe_input_failures() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    TemporaryWorkingDirectory cwd;
    if (path != "missing.mp4") write_text(path, "just some text\n");
    CapturedOutput output;
    StopToken never;
    const QString expected = QStringLiteral("Could not read '%1': %2").arg(path, reason);
    const Expected<MediaInfo> failed = probe_input(path, &never);
    QVERIFY(!failed);
    QCOMPARE(failed.error().reason(), expected);
    // probe_input prints the failure itself, as one line with "Error: " before the reason. A
    // caller that printed the reason as well would say it twice.
    QCOMPARE(output.standard_error_lines(), QStringList{"Error: " + expected});
  }

  // Missing sound is an ordinary result: the audio list is empty, the probe succeeds and nothing
  // is written to standard error.
  void a_silent_clip_has_no_audio_track() {
    CapturedOutput output;
    StopToken never;
    const MediaInfo media = must(probe_input(clips_.filePath("silent.mp4"), &never));
    QCOMPARE(output.standard_error_lines(), QStringList());
    QVERIFY(media.audio.empty());
    QCOMPARE(media.picture()->height, 1082);
  }

  void relative_paths_that_look_like_options_or_protocols() {
    TemporaryWorkingDirectory cwd;
    // Passed on as they are, the first name would be taken for the option -i and the second for a
    // protocol called "take". The files are copied under these names so that a real probe has to
    // open them.
    for (const QString name : {"-i.mp4", "take:2.mp4"}) {
      QFile::copy(clips_.filePath("with_audio.mp4"), name);
      CapturedOutput output;
      StopToken never;
      const MediaInfo media = must(probe_input(name, &never));
      QCOMPARE(output.standard_error_lines(), QStringList());
      QVERIFY2(media.picture(), qPrintable(name));
    }
  }

  // ffprobe's answers that are no answer, each one line naming the file once.
  void probe_input_stand_in_failures_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("error_text");
    QTest::addColumn<int>("exit_status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("platform noise around the reason")
        << QByteArray() << NOISY_STDERR << 1 << "real problem";
    // The exit status is 0 here: success is not enough, the answer must also parse.
    QTest::newRow("not JSON") << QByteArray("{not json") << QByteArray() << 0
                              << "ffprobe output is not valid JSON";
    // With nothing on standard error there are no words to pass on, so the reason names the
    // command that failed.
    QTest::newRow("a failure without a word") << QByteArray() << QByteArray() << 2
                                              << "Command 'ffprobe -v error";
  }
  void probe_input_stand_in_failures() {
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, error_text);
    QFETCH(int, exit_status);
    QFETCH(QString, reason);
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(answer, error_text, exit_status);
    CapturedOutput output;
    StopToken never;
    const Expected<MediaInfo> failed = probe_input("clip.mp4", &never);
    QVERIFY(!failed);
    // Only the start is compared, because the row for a silent failure gives just the beginning of
    // the command line.
    QVERIFY2(failed.error().reason().startsWith("Could not read 'clip.mp4': " + reason),
             qPrintable(failed.error().reason()));
    QCOMPARE(output.standard_error_lines().size(), 1);
  }

  void missing_ffprobe() {
    // After isolate no stub is added, so there is no ffprobe to be found on PATH.
    StubPath stubs;
    stubs.isolate();
    CapturedOutput output;
    StopToken never;
    QVERIFY(!probe_input("clip.mp4", &never));
    QCOMPARE(output.standard_error_lines(), QStringList{"Error: Could not read 'clip.mp4': " + FFPROBE_NOT_FOUND});
  }

  // How frames are spaced, from their times alone.
  void frame_timing_from_the_packets_data() {
    QTest::addColumn<QList<double>>("times");  // seconds
    QTest::addColumn<double>("stated_rate");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("steady_rate");
    // Frames left out keep their slots empty, and the frames after them keep their times. At 30 a
    // second, leaving out 40 and 41 puts 39 and 42 three slots, 0.1 s, apart, which counts as two
    // missing frames.
    const auto grid = [](double rate, int count, const QList<int>& left_out = {}) {
      QList<double> times;
      for (int frame = 0; frame < count; ++frame) {
        if (!left_out.contains(frame)) times << frame / rate;
      }
      return times;
    };
    const int constant = int(FrameTiming::Kind::Constant);
    const int gaps = int(FrameTiming::Kind::Gaps);
    const int irregular = int(FrameTiming::Kind::Irregular);
    QTest::newRow("30p") << grid(30, 90) << 30.0 << constant << 0 << QString();
    QList<double> b_frames = grid(30, 90);
    // The times now run 0, 3/30, 2/30, 1/30, as packets do when B-frames are stored after the
    // frames they refer to. The spacing has to be judged in order of time; taken as listed, some
    // steps would be negative.
    std::swap(b_frames[1], b_frames[3]);
    QTest::newRow("30p in decoding order") << b_frames << 30.0 << constant << 0 << QString();
    QList<double> milliseconds;
    // A step of 33.37 ms becomes 33 or 34 ms once the times are rounded. That much unevenness must
    // still count as constant.
    for (double time : grid(30000.0 / 1001, 90)) milliseconds << std::round(time * 1000) / 1000;
    QTest::newRow("29.97 in a container's milliseconds") << milliseconds << 30000.0 / 1001 << constant << 0
                                                           << QString();
    QTest::newRow("120 fps, 3 dropped") << grid(120, 240, {100, 101, 102}) << 120.0 << gaps << 3 << QString();
    QTest::newRow("30p, 2 dropped") << grid(30, 90, {40, 41}) << 30.0 << gaps << 2 << QString();
    // Frames on a grid, but most slots empty: they come when the screen changes.
    QList<int> every_third_kept;
    // Despite its name, the list holds the frames to leave out. Frames 0, 3, 6 and so on remain,
    // 200 of 600, which is 20 a second; the row expects the steady rate "24", no missing frames
    // and an irregular kind.
    for (int frame = 0; frame < 600; ++frame) {
      if (frame % 3 != 0) every_third_kept << frame;
    }
    QTest::newRow("60 fps grid, two of three slots empty")
        << grid(60, 600, every_third_kept) << 60.0 << irregular << 0 << "24";
    QList<double> phone;
    double time = 0;
    // The comma puts ++frame first, so the longer step of 50 ms leads up to frames 7, 14, 21 and
    // so on. The average comes to about 28 frames a second, and the row expects "30000/1001", the
    // rate above it.
    for (int frame = 0; frame < 200; ++frame, time += (frame % 7 == 0 ? 0.050 : 0.0334)) phone << time;
    QTest::newRow("a phone slowing down in low light") << phone << 30000.0 / 1001 << irregular << 0 << "30000/1001";
    // Evenly spaced frames are still irregular when no rate is stated to hold them against; the
    // steady rate is then found from the times, here 25.
    QTest::newRow("no stated rate") << grid(25, 50) << 0.0 << irregular << 0 << "25";
    QTest::newRow("too few frames") << grid(25, 2) << 25.0 << int(FrameTiming::Kind::Unknown) << 0 << QString();
  }
  void frame_timing_from_the_packets() {
    QFETCH(QList<double>, times);
    QFETCH(double, stated_rate);
    QFETCH(int, kind);
    QFETCH(int, missing);
    QFETCH(QString, steady_rate);
    // A rate of 0 in a row stands for none stated and is passed on as an empty optional.
    const FrameTiming timing = frame_timing_of(std::vector<double>(times.begin(), times.end()),
                                               stated_rate > 0 ? std::optional(stated_rate) : std::nullopt);
    QCOMPARE(int(timing.kind), kind);
    QCOMPARE(timing.missing_frames, missing);
    QCOMPARE(timing.steady_rate, steady_rate);
  }

  // What ffmpeg's field detector says, read from its log.
  void field_analysis_is_read_data() {
    QTest::addColumn<QString>("first_frame");  // showinfo's marking
    QTest::addColumn<QString>("repeated");     // neither, top, bottom
    QTest::addColumn<QString>("multi_frame");  // tff, bff, progressive, undetermined
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("order");  // which field the pictures show first
    const int interlaced = int(FieldAnalysis::Content::Interlaced);
    const int top_first = int(FieldAnalysis::Order::TopFirst);
    const int unknown = int(FieldAnalysis::Order::Unknown);
    QTest::newRow("PsF") << "T" << "61 0 0" << "0 0 61 0" << int(FieldAnalysis::Flags::TopFieldFirst)
                         << int(FieldAnalysis::Content::Progressive) << unknown;
    // Every multi-frame verdict says top field first, yet 11 + 11 of the 61 frames repeat a field,
    // and that makes it telecined instead of interlaced.
    QTest::newRow("3:2 pulldown") << "T" << "39 11 11" << "61 0 0 0" << int(FieldAnalysis::Flags::TopFieldFirst)
                                  << int(FieldAnalysis::Content::Telecined) << top_first;
    QTest::newRow("DV") << "B" << "61 0 0" << "0 61 0 0" << int(FieldAnalysis::Flags::BottomFieldFirst)
                        << interlaced << int(FieldAnalysis::Order::BottomFirst);
    QTest::newRow("mostly fields") << "P" << "61 0 0" << "38 0 12 11" << int(FieldAnalysis::Flags::Progressive)
                                   << interlaced << top_first;
    QTest::newRow("marked bottom first, top first in the pictures")
        << "B" << "50 0 0" << "50 0 0 0" << int(FieldAnalysis::Flags::BottomFieldFirst) << interlaced << top_first;
    // 20 against 15 is too close to call, so the order stays unknown although top is ahead; with
    // 38 against 0 above it is settled.
    QTest::newRow("both orders seen: the marks decide") << "T" << "50 0 0" << "20 15 0 15"
                                                        << int(FieldAnalysis::Flags::TopFieldFirst) << interlaced
                                                        << unknown;
    QTest::newRow("too few frames to tell") << "B" << "4 0 0" << "4 0 0 0"
                                            << int(FieldAnalysis::Flags::BottomFieldFirst) << interlaced << unknown;
  }
  void field_analysis_is_read() {
    QFETCH(QString, first_frame);
    QFETCH(QString, repeated);
    QFETCH(QString, multi_frame);
    QFETCH(int, flags);
    QFETCH(int, content);
    QFETCH(int, order);
    const QStringList r = repeated.split(' ');
    const QStringList m = multi_frame.split(' ');
    // The second frame is marked T in all rows, so the rows marked B or P fail if a later frame's
    // mark is taken. The single-frame line carries other counts than the multi-frame line for the
    // same reason: reading the wrong one gives zeros.
    const QString log =
        QStringLiteral("[Parsed_showinfo_0 @ 0x5609a1c78840] n:   0 pts:      0 pts_time:0       pos:     5794 "
                       "fmt:yuv420p sar:64/45 s:720x576 i:%1 iskey:1 type:I \n"
                       "[Parsed_showinfo_0 @ 0x5609a1c78840] n:   1 pts:      1 pts_time:0.04    pos:   150000 "
                       "fmt:yuv420p sar:64/45 s:720x576 i:T iskey:1 type:I \n"
                       "[Parsed_idet_1 @ 0x5609a1c790c0] Repeated Fields: Neither: %2 Top: %3 Bottom: %4\n"
                       "[Parsed_idet_1 @ 0x5609a1c790c0] Single frame detection: TFF: 0 BFF: 0 Progressive: 0 "
                       "Undetermined: 61\n"
                       "[Parsed_idet_1 @ 0x5609a1c790c0] Multi frame detection: TFF: %5 BFF: %6 Progressive: %7 "
                       "Undetermined: %8\n")
            .arg(first_frame, r[0], r[1], r[2], m[0], m[1], m[2], m[3]);
    const std::optional<FieldAnalysis> analysis = parse_field_analysis(log);
    QVERIFY(analysis);
    QCOMPARE(int(analysis->first_frame), flags);
    QCOMPARE(int(analysis->content), content);
    QCOMPARE(int(analysis->order), order);
    // A log without the detector's lines gives no analysis at all, instead of one filled with
    // defaults.
    QVERIFY(!parse_field_analysis("Conversion failed!\n"));
  }

  // The field that comes first in time: as the pictures show it, else as the stream says, else as
  // the first frame is marked.
  void the_first_field_data() {
    QTest::addColumn<QString>("field_order");
    QTest::addColumn<int>("seen");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("first_field");
    const int top = int(FieldAnalysis::Order::TopFirst);
    const int unknown = int(FieldAnalysis::Order::Unknown);
    const int marked_bottom = int(FieldAnalysis::Flags::BottomFieldFirst);
    // The mark says bottom first in all rows but the last, so a result of "tff" cannot have come
    // from it. Seeing top first also wins over a stream that says "bb".
    QTest::newRow("said top first, seen top first") << "tt" << top << marked_bottom << "tff";
    QTest::newRow("said bottom first, seen top first") << "bb" << top << marked_bottom << "tff";
    QTest::newRow("said top first, nothing seen") << "tt" << unknown << marked_bottom << "tff";
    // Of the two letters, the second decides: it is the field shown first, while the first letter
    // is the field coded first.
    QTest::newRow("coded top, shown bottom first") << "tb" << unknown << marked_bottom << "bff";
    QTest::newRow("coded bottom, shown top first") << "bt" << unknown << marked_bottom << "tff";
    QTest::newRow("nothing said or seen: the first frame's mark") << "" << unknown << marked_bottom << "bff";
    QTest::newRow("nothing at all") << "" << unknown << int(FieldAnalysis::Flags::Progressive) << "";
  }
  void the_first_field() {
    QFETCH(QString, field_order);
    QFETCH(int, seen);
    QFETCH(int, marked);
    QFETCH(QString, first_field);
    VideoStream video;
    video.field_order = field_order;
    FieldAnalysis fields;
    fields.order = FieldAnalysis::Order(seen);
    fields.first_frame = FieldAnalysis::Flags(marked);
    video.fields = fields;
    QCOMPARE(video.first_field(), first_field);
  }

  // HDR10's mastering display and light levels, from the first frame's side data, in x265's words.
  void hdr10_metadata_is_read() {
    // The numerators are over 50000 for colours and over 10000 for luminance, and they appear
    // unchanged in the expected string. Its order differs from that of the input: green, blue,
    // red, white point, then the highest luminance before the lowest.
    const QByteArray answer = R"({"frames": [{"side_data_list": [
        {"side_data_type": "Mastering display metadata", "red_x": "34000/50000", "red_y": "16000/50000",
         "green_x": "13250/50000", "green_y": "34500/50000", "blue_x": "7500/50000", "blue_y": "3000/50000",
         "white_point_x": "15635/50000", "white_point_y": "16450/50000", "min_luminance": "50/10000",
         "max_luminance": "40000000/10000"},
        {"side_data_type": "Content light level metadata", "max_content": 1000, "max_average": 400},
        {"side_data_type": "H.26[45] User Data Unregistered SEI message"}]}]})";
    const std::optional<Hdr10Metadata> metadata = parse_hdr10_metadata(answer);
    QVERIFY(metadata);
    QCOMPARE(metadata->master_display, "G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(40000000,50)");
    QCOMPARE(metadata->max_cll, "1000,400");
    // Light levels alone say nothing of the display.
    QVERIFY(!parse_hdr10_metadata(
        R"({"frames": [{"side_data_list": [{"side_data_type": "Content light level metadata", "max_content": 1}]}]})"));
    QVERIFY(!parse_hdr10_metadata(R"({"frames": []})"));
  }

  // A header that claims a picture larger than FFmpeg makes room for is said as such, by
  // ffprobe and the probe helper alike, not by the error code that follows.
  void a_picture_too_large_is_said() {
    TemporaryWorkingDirectory cwd;
    // The header is valid in form, but the 1000 bytes after FRAME are far fewer than the picture
    // would need. The size has to be named as the cause even so.
    write_text("huge.y4m", "YUV4MPEG2 W100000 H100000 F25:1 Ip A1:1 C420jpeg\nFRAME\n" + QByteArray(1000, '\0'));
    StopToken never;
    CapturedOutput output;
    const Expected<MediaInfo> failed = probe_input("huge.y4m", &never);
    QVERIFY(!failed);
    QCOMPARE(failed.error().detail, QStringLiteral("the picture, 100000x100000, is too large to be read"));
  }

  // The field detector looks only at pictures that say, or may say, they hold fields; an editing
  // codec too, which the way back to the web encodes (DNxHR says nothing of its fields).
  void fields_are_looked_at_only_where_they_may_be() {
    TemporaryWorkingDirectory cwd;
    // The source runs at 50 frames a second because the filter joins two into one, which leaves
    // the 25 of PAL DV. scan=bff puts the bottom field first, the order the checks below expect.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=720x576:rate=50:duration=0.4", "-vf",
                "interlace=scan=bff", "-c:v", "dvvideo", "dv.avi"});
    StopToken never;
    CapturedOutput output;
    const MediaInfo dv = must(probe_input("dv.avi", &never));
    QVERIFY(dv.picture()->field_order_unknown());
    QVERIFY(dv.picture()->fields);
    QCOMPARE(int(dv.picture()->fields->first_frame), int(FieldAnalysis::Flags::BottomFieldFirst));
    // The stream says nothing of its fields, so this answer rests on the analysis. Without it the
    // clip would pass for progressive.
    QVERIFY(dv.picture()->is_interlaced());
    QCOMPARE(dv.picture()->first_field(), "bff");
    // This clip states that it is progressive, so no analysis is attached to it.
    QVERIFY(!must(probe_input(clips_.filePath("with_audio.mp4"), &never)).picture()->fields);
    run_ffmpeg({"-i", "dv.avi", "-c:v", "dnxhd", "-profile:v", "dnxhr_sq", "-pix_fmt", "yuv422p", "dnxhr.mov"});
    const MediaInfo dnxhr = must(probe_input("dnxhr.mov", &never));
    QVERIFY(dnxhr.picture()->field_order_unknown());
    QVERIFY(dnxhr.picture()->fields);
    // Having been looked at does not make a picture interlaced: the analysis is present and the
    // answer is still no.
    QVERIFY(!dnxhr.picture()->is_interlaced());
  }
};

// The main function made here needs no display. The .moc file is included below because a class
// with Q_OBJECT that is declared in a .cpp file needs its generated code in the same file.
QTEST_GUILESS_MAIN(TestProbes)
#include "tst_probes.moc"
