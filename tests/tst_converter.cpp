#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <thread>

#include "converter.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

class TestConverter : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;
  QString clip(int height, bool audio) const {
    return clips_.filePath(QStringLiteral("clip_%1_%2.mp4").arg(height).arg(audio ? "audio" : "silent"));
  }

 private slots:
  void initTestCase() {
    for (int height : {1080, 1082}) {
      for (bool audio : {true, false}) make_clip(clip(height, audio), 256, height, audio);
    }
  }

  void every_quality_and_class_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<QString>("profile");  // as ffprobe names it
    QTest::addColumn<QString>("pix_fmt");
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
    const bool converted = convert_video(input, out.path(), quality);
    const QStringList notes = output.standard_output_lines();
    const QStringList errors = output.standard_error_lines();
    QVERIFY2(converted, qPrintable(errors.join('\n')));

    const QString expected = QStringLiteral("%1/clip_%2_%3_DR_compatible.mov")
                                 .arg(out.path())
                                 .arg(height)
                                 .arg(audio ? "audio" : "silent");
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
    QCOMPARE(sound.value("codec_name").toString(), audio ? QStringLiteral("pcm_s16le") : QString());
    QVERIFY(read_text(config::FFMPEG_LOG_FILE_PATH).contains("Output #0, mov"));
    QVERIFY(read_text(config::FFMPEG_PROGRESS_FILE_PATH).contains("progress=end"));
  }

  void argument_vector_is_exact() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    CapturedOutput output;
    QVERIFY(convert_video(clip(1082, true), "/tmp/out-dir"));
    QCOMPARE(stubs.recorded_arguments(),
             QStringList({stubs.directory() + "/ffmpeg", "-hide_banner", "-loglevel", "info", "-progress",
                          "ffmpeg_progress.log", "-i", clip(1082, true), "-c:v", "dnxhd", "-profile:v",
                          "dnxhr_hq", "-pix_fmt", "yuv422p", "-c:a", "pcm_s16le",
                          "/tmp/out-dir/clip_1082_audio_DR_compatible.mov"}));
  }

  void taken_names_count_upwards() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QString first = out.filePath("clip_1080_audio_DR_compatible.mov");
    write_text(first, "keep me");
    QDir(out.path()).mkdir("clip_1080_audio_DR_compatible_1.mov");  // a directory takes the name too
    CapturedOutput output;
    QVERIFY(convert_video(clip(1080, true), out.path(), "low"));
    const QString second = out.filePath("clip_1080_audio_DR_compatible_2.mov");
    QCOMPARE(
        output.standard_error_lines(),
        QStringList(
            {QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.")
                 .arg(first, out.filePath("clip_1080_audio_DR_compatible_1.mov")),
             QStringLiteral("Warning: Output file '%1' already exists. Trying '%2'.").arg(first, second)}));
    QCOMPARE(read_text(first), QStringLiteral("keep me"));
    QCOMPARE(probe_first_stream(second, "v:0").value("codec_name").toString(), QStringLiteral("dnxhd"));
  }

  void relative_names_that_look_like_options_or_protocols_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output_dir");
    QTest::addColumn<QString>("expected");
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
    TemporaryWorkingDirectory cwd;
    QFile::copy(clip(1080, true), input);
    QDir().mkdir(output_dir);
    CapturedOutput output;
    const bool converted = convert_video(input, output_dir);
    QVERIFY2(converted, qPrintable(output.standard_error_lines().join('\n')));
    QCOMPARE(output.standard_output_lines().value(1),
             QStringLiteral("Converting '%1' to '%2'").arg(input, expected));
    QCOMPARE(probe_first_stream(cwd.path() + "/" + expected, "v:0").value("codec_name").toString(),
             QStringLiteral("dnxhd"));
  }

  void failing_ffmpeg_shows_last_ten_log_lines() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    QByteArray log;
    for (int i = 1; i <= 15; ++i) log += "  log line " + QByteArray::number(i) + " \t\n";
    StubBehaviour behaviour("", log, 1);
    CapturedOutput output;
    QVERIFY(!convert_video(clip(1080, true), cwd.path()));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 13);
    QVERIFY(
        lines[0].startsWith("Error during FFmpeg conversion: Command 'ffmpeg -hide_banner -loglevel info"));
    QVERIFY(lines[0].endsWith("returned non-zero exit status 1."));
    QCOMPARE(lines[1], QStringLiteral("Check ffmpeg_output.log for details."));
    QCOMPARE(lines[2], QStringLiteral("Last 10 lines of FFmpeg log:"));
    for (int i = 0; i < 10; ++i) QCOMPARE(lines[3 + i], QStringLiteral("log line %1").arg(6 + i));
  }

  // ffmpeg ends its status updates with "\r": each counts as a line of its own, blank ones none.
  void log_tail_splits_status_updates() {
    TemporaryWorkingDirectory cwd;
    QByteArray log = "Input #0\n";
    for (int i = 1; i <= 12; ++i) log += "frame=" + QByteArray::number(i) + "\r";
    log += "\n\n   \nav_interleaved_write_frame(): No space left on device\r\n";
    write_text("log", log);
    QStringList expected;
    for (int i = 4; i <= 12; ++i) expected << QString("frame=%1").arg(i);
    expected << "av_interleaved_write_frame(): No space left on device";
    QCOMPARE(encoder_log_tail("log"), expected);
  }

  void missing_ffmpeg() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add_real("ffprobe");
    stubs.isolate();
    CapturedOutput output;
    QVERIFY(!convert_video(clip(1080, false), cwd.path()));
    QCOMPARE(output.standard_error_lines().last(),
             QStringLiteral("Error: FFmpeg not found. Please ensure FFmpeg is installed and in your PATH."));
  }

  void unreadable_input_never_starts_ffmpeg() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    write_text("notes.mp4", "just some text, not a video\n");
    write_text(config::FFMPEG_LOG_FILE_PATH, "log of an earlier run\n");
    CapturedOutput output;
    QVERIFY(!convert_video("notes.mp4", cwd.path()));
    const QStringList lines = output.standard_error_lines();
    QVERIFY(lines.first().startsWith("Error running ffprobe: "));
    QCOMPARE(lines.last(),
             QStringLiteral("Error: Could not retrieve video stream information. Aborting conversion."));
    QVERIFY(stubs.recorded_arguments().isEmpty());
    QCOMPARE(read_text(config::FFMPEG_LOG_FILE_PATH), QStringLiteral("log of an earlier run\n"));
  }

  void missing_size_entries_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("named");
    QTest::newRow("no width") << QByteArray(R"({"streams":[{"height":720}]})") << "width";
    QTest::newRow("no height") << QByteArray(R"({"streams":[{"width":1280}]})") << "height";
    QTest::newRow("neither") << QByteArray(R"({"streams":[{}]})") << "width";
  }
  void missing_size_entries() {
    QFETCH(QByteArray, document);
    QFETCH(QString, named);
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour(document, "", 0);
    CapturedOutput output;
    QVERIFY(!convert_video("clip.mp4", cwd.path()));
    QCOMPARE(output.standard_error_lines(),
             QStringList{QStringLiteral("Error parsing video stream info: missing entry '%1'").arg(named)});
  }

  void invalid_probe_json_passes_to_the_caller() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffprobe");
    StubBehaviour behaviour("<html>", "", 0);
    CapturedOutput output;
    QVERIFY_THROWS_EXCEPTION(ToolError, convert_video("clip.mp4", cwd.path()));
  }

  void a_file_that_appears_at_the_output_is_never_overwritten() {
    TemporaryWorkingDirectory cwd;
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-output-appears");
    CapturedOutput output;
    QVERIFY(!convert_video(clip(1080, true), cwd.path()));
    output.standard_error_lines();
    QCOMPARE(read_text(cwd.path() + "/clip_1080_audio_DR_compatible.mov"), QStringLiteral("precious"));
    QVERIFY(read_text(config::FFMPEG_LOG_FILE_PATH).contains("already exists"));
    qunsetenv("REAL_FFMPEG");
  }

  void stale_progress_is_removed_before_ffmpeg_starts() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    write_text(config::FFMPEG_PROGRESS_FILE_PATH, "out_time_ms=99000000\nprogress=end\n");
    CapturedOutput output;
    QVERIFY(convert_video(clip(1080, true), cwd.path()));
    QVERIFY(!QFile::exists(config::FFMPEG_PROGRESS_FILE_PATH));
  }

  void stop_ends_ffmpeg_and_removes_its_unfinished_output() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-hangs-after-output");
    const QString output_path = cwd.path() + "/clip_1080_audio_DR_compatible.mov";
    StopToken stop;
    std::thread stopper([&] {
      while (!QFile::exists(output_path)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      stop.request_stop();
    });
    CapturedOutput output;
    const bool converted = convert_video(clip(1080, true), cwd.path(), "medium", config::DEFAULT_VIDEO_CODEC,
                                         config::DEFAULT_AUDIO_CODEC, config::OUTPUT_SUFFIX,
                                         config::OUTPUT_PREFIX, config::DEFAULT_CONTAINER, &stop);
    stopper.join();
    QVERIFY(!converted);
    QVERIFY(!QFile::exists(output_path));
    QCOMPARE(output.standard_error_lines().last(),
             "Conversion stopped; removed the unfinished '" + output_path + "'.");
  }

  // A stop that came before ffmpeg started removes nothing, not even a file that another
  // program has just put at the chosen name, and says nothing was removed.
  void stop_before_ffmpeg_starts_removes_nothing() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("ffmpeg");
    const QString input = clip(1080, true);
    StopToken never;
    const InputStreams streams = analyze_input(input, &never);
    StopToken stop;
    stop.request_stop();
    CapturedOutput output;
    QVERIFY_THROWS_EXCEPTION(ToolStopped, encode_video(input, streams, cwd.path(), {}, {}, &stop));
    QCOMPARE(output.standard_error_lines().last(), QStringLiteral("Conversion stopped."));
    QVERIFY(stubs.recorded_arguments().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestConverter)
#include "tst_converter.moc"
