// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QJsonArray>
#include <QTest>

#include "media_probe.h"
#include "probes.h"
#include "run_failure.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

namespace {
const QString NOT_FOUND = "Error: ffprobe not found. Please ensure FFmpeg is installed and in your PATH.";
const QByteArray NOISY_STDERR = "mpp_soc: unknown board\nreal problem\nmpp_platform: probing\n";
}  // namespace

class TestProbes : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;

 private slots:
  void initTestCase() {
    make_clip(clips_.filePath("with_audio.mp4"), 320, 240, true);
    make_clip(clips_.filePath("silent.mp4"), 256, 1082, false);
  }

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
    QCOMPARE(::path_argument(path), argument);
  }

  void probes_read_a_real_clip() {
    CapturedOutput output;
    const auto video = get_video_info(clips_.filePath("with_audio.mp4"));
    const auto audio = get_audio_info(clips_.filePath("with_audio.mp4"));
    const auto duration = get_video_duration(clips_.filePath("with_audio.mp4"));
    QCOMPARE(output.standard_error_lines(), QStringList());
    QVERIFY(video && audio && duration);
    const QJsonObject stream = video->value("streams").toArray().first().toObject();
    QCOMPARE(stream.value("width").toInt(), 320);
    QCOMPARE(stream.value("height").toInt(), 240);
    QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("h264"));
    QCOMPARE(audio->value("streams").toArray().first().toObject().value("codec_name").toString(),
             QStringLiteral("aac"));
    QVERIFY(*duration > 0.15 && *duration < 0.3);
  }

  // What a run reads of an input: one ffprobe, every stream typed.
  void probe_input_reads_a_real_clip() {
    CapturedOutput output;
    StopToken never;
    const QString path = clips_.filePath("with_audio.mp4");
    const MediaInfo media = probe_input(path, &never);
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
    QVERIFY(media.duration && *media.duration > 0.15 && *media.duration < 0.3);
  }

  // What ffprobe says of rotation, colour, depth, languages and cover pictures, as typed values.
  void probe_input_reads_what_cameras_write() {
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
    const MediaInfo media = probe_input("clip.mov", &never);
    QCOMPARE(media.picture_position(), 1);
    const VideoStream& video = *media.picture();
    QCOMPARE(video.bits_per_sample, 10);  // from the pixel format
    QVERIFY(video.is_high_bit_depth());
    QCOMPARE(video.field_order, QString());
    QVERIFY(!video.is_interlaced());
    QCOMPARE(video.color_transfer, QStringLiteral("arib-std-b67"));
    QCOMPARE(video.rotation, -90);
    QCOMPARE(video.shown_height(), 1920);
    QCOMPARE(video.bit_rate, 4000000);
    QCOMPARE(video.language, QStringLiteral("deu"));
    QCOMPARE(media.audio.size(), size_t(2));
    QCOMPARE(media.audio[0].bits_per_sample, 24);
    QCOMPARE(media.audio[0].language, QStringLiteral("fre"));
    QCOMPARE(media.audio[1].bits_per_sample, 24);
    QCOMPARE(media.audio[1].sample_rate, 96000);
    QVERIFY(!media.duration);
  }

  // One line for each input ffprobe cannot read, naming it once; the reason is ffprobe's.
  void probe_input_failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.mp4"
                             << "No such file or directory";
    QTest::newRow("not a video") << "notes.mp4"
                                 << "Invalid data found when processing input";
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
    try {
      probe_input(path, &never);
      QFAIL("read");
    } catch (const RunFailure& failure) {
      QCOMPARE(failure.reason(), expected);
    }
    QCOMPARE(output.standard_error_lines(), QStringList{"Error: " + expected});
  }

  void audio_probe_of_silent_clip_has_no_streams() {
    CapturedOutput output;
    const auto audio = get_audio_info(clips_.filePath("silent.mp4"));
    QCOMPARE(output.standard_error_lines(), QStringList());
    QVERIFY(audio);
    QVERIFY(audio->value("streams").toArray().isEmpty());
  }

  void relative_paths_that_look_like_options_or_protocols() {
    TemporaryWorkingDirectory cwd;
    for (const QString name : {"-i.mp4", "take:2.mp4"}) {
      QFile::copy(clips_.filePath("with_audio.mp4"), name);
      CapturedOutput output;
      const auto video = get_video_info(name);
      QCOMPARE(output.standard_error_lines(), QStringList());
      QVERIFY2(video && !video->value("streams").toArray().isEmpty(), qPrintable(name));
    }
  }

  void missing_file_fails_every_probe() {
    const QString missing = clips_.filePath("missing.mp4");
    CapturedOutput output;
    QVERIFY(!get_video_info(missing));
    QVERIFY(!get_audio_info(missing));
    QVERIFY(!get_video_duration(missing));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[0].startsWith("Error running ffprobe: Command 'ffprobe -v error -select_streams v:0"));
    QVERIFY(lines[0].endsWith("returned non-zero exit status 1."));
    QVERIFY(lines[1].startsWith("ffprobe Stderr: ") && lines[1].contains("No such file or directory"));
    QVERIFY(lines[2].startsWith("Error running ffprobe: ") && lines[2].contains("a:0"));
    QVERIFY(lines[3].startsWith("Stderr: ") && lines[3].contains("No such file or directory"));
    QCOMPARE(lines[4], QString());  // ffprobe's own text ends with a line break
    QVERIFY(lines[5].startsWith("Error getting video duration: Command 'ffprobe"));
  }

  void platform_noise_is_filtered_from_the_video_probe_only() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("", NOISY_STDERR, 1);
    CapturedOutput output;
    QVERIFY(!get_video_info("clip.mp4"));
    QVERIFY(!get_audio_info("clip.mp4"));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].startsWith("Error running ffprobe: "));
    QCOMPARE(lines[1], QStringLiteral("ffprobe Stderr: real problem"));
    QVERIFY(lines[2].startsWith("Error running ffprobe: "));
    QCOMPARE(lines.mid(3),
             QStringList({"Stderr: mpp_soc: unknown board", "real problem", "mpp_platform: probing", ""}));
  }

  void only_noise_writes_nothing_on_success() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(R"({"streams": []})", "mpp_soc: a\nmpp_platform: b", 0);
    CapturedOutput output;
    QVERIFY(get_video_info("clip.mp4"));
    QVERIFY(get_audio_info("clip.mp4"));
    QCOMPARE(output.standard_error_lines(), QStringList());
  }

  void failing_audio_probe_writes_empty_stderr_too() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("", "", 2);
    CapturedOutput output;
    QVERIFY(!get_audio_info("clip.mp4"));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1], QStringLiteral("Stderr: "));
  }

  void invalid_json_passes_to_the_caller() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("{not json", "", 0);
    QVERIFY_THROWS_EXCEPTION(ToolError, get_video_info("clip.mp4"));
    QVERIFY_THROWS_EXCEPTION(ToolError, get_audio_info("clip.mp4"));
  }

  void duration_that_is_not_a_number() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("N/A\n", "", 0);
    CapturedOutput output;
    QVERIFY(!get_video_duration("clip.mp4"));
    QCOMPARE(output.standard_error_lines().value(0).left(30),
             QStringLiteral("Error getting video duration: "));
  }

  void duration_zero_is_a_value() {
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(" 0.000000 \n", "", 0);
    QCOMPARE(get_video_duration("clip.mp4"), std::optional<double>(0.0));
  }

  void missing_ffprobe() {
    StubPath stubs;
    stubs.isolate();
    CapturedOutput output;
    QVERIFY(!get_video_info("clip.mp4"));
    QVERIFY(!get_audio_info("clip.mp4"));
    QVERIFY(!get_video_duration("clip.mp4"));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.mid(0, 2), QStringList({NOT_FOUND, NOT_FOUND}));
    QVERIFY(lines.value(2).startsWith("Error getting video duration: "));
  }
};

QTEST_GUILESS_MAIN(TestProbes)
#include "tst_probes.moc"
