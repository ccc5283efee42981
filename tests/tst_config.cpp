// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTest>

#include "config.h"
#include "test_support.h"

using namespace test_support;

// Checks the quality tables and the tool paths of the configuration. A height is turned into a
// resolution class, class and quality into a DNxHR profile, and the profile alone into a pixel
// format, so the table rows follow the same chain. Tool paths are checked from outside: a helper
// process gets a prepared environment and prints the settings it ended up with, and a stub ffprobe
// records how it was called. A slot ending in _data fills the table whose rows Qt Test then feeds
// to the slot of the same name.
class TestConfig : public QObject {
  Q_OBJECT

 private slots:
  void profile_table_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("pix_fmt");
    QTest::newRow("low 720") << "low" << 720 << "dnxhr_lb"
                             << "yuv422p";
    QTest::newRow("low 1440") << "low" << 1440 << "dnxhr_sq"
                              << "yuv422p";
    QTest::newRow("medium 1080") << "medium" << 1080 << "dnxhr_sq"
                                 << "yuv422p";
    QTest::newRow("medium 2160") << "medium" << 2160 << "dnxhr_hq"
                                 << "yuv422p";
    QTest::newRow("high 1080") << "high" << 1080 << "dnxhr_hq"
                               << "yuv422p";
    QTest::newRow("high 1081") << "high" << 1081 << "dnxhr_hqx"
                               << "yuv422p10le";
    QTest::newRow("archive 1080") << "archive" << 1080 << "dnxhr_hqx"
                                  << "yuv422p10le";
    QTest::newRow("archive 1440") << "archive" << 1440 << "dnxhr_444"
                                  << "yuv444p10le";
  }
  void profile_table() {
    QFETCH(QString, quality);
    QFETCH(int, height);
    QFETCH(QString, profile);
    QFETCH(QString, pix_fmt);
    // The comparison is strict, so 1080 lines still fall in the lower class and 1081 in the
    // higher: at high quality that is the step from dnxhr_hq to dnxhr_hqx.
    const QString resolution_class =
        height > 1080 ? config::RESOLUTION_CLASS_1440P : config::RESOLUTION_CLASS_1080P;
    QCOMPARE(config::dnxhd_profile(quality, resolution_class), profile);
    QCOMPARE(config::dnxhd_pix_fmt(profile), pix_fmt);
  }

  void an_unknown_quality_reads_as_the_default() {
    QCOMPARE(config::dnxhd_profile("ultra", config::RESOLUTION_CLASS_1080P),
             config::dnxhd_profile(config::DEFAULT_QUALITY_LEVEL, config::RESOLUTION_CLASS_1080P));
    QCOMPARE(config::web_quality("ultra").h264_crf,
             config::web_quality(config::DEFAULT_QUALITY_LEVEL).h264_crf);
  }

  // The settings are read once at start-up, so each environment gets a process of its own.
  void tool_paths_from_environment_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=value, or -NAME to unset
    QTest::addColumn<QString>("ffmpeg_path");
    QTest::addColumn<QString>("ffprobe_path");
    QTest::addColumn<bool>("stub_probe_runs");
    const QString stub = fixture_path("stub-tool");
    QTest::newRow("neither set") << QStringList{"-FFMPEG_PATH", "-FFPROBE_PATH"} << "ffmpeg"
                                 << "ffprobe" << false;
    QTest::newRow("ffprobe full path")
        << QStringList{"-FFMPEG_PATH", "FFPROBE_PATH=" + stub} << "ffmpeg" << stub << true;
    QTest::newRow("both set") << QStringList{"FFMPEG_PATH=/opt/ff/ffmpeg", "FFPROBE_PATH=" + stub}
                              << "/opt/ff/ffmpeg" << stub << true;
    // An empty value counts as set: the expected path is an empty string, not the name ffmpeg or
    // ffprobe that an unset variable gives.
    QTest::newRow("set but empty") << QStringList{"FFMPEG_PATH=", "FFPROBE_PATH="} << ""
                                   << "" << false;
  }
  void tool_paths_from_environment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, ffmpeg_path);
    QFETCH(QString, ffprobe_path);
    QFETCH(bool, stub_probe_runs);
    TemporaryWorkingDirectory cwd;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The value is everything after the first equals sign, so one that contains another stays
    // whole; "-FFMPEG_PATH" loses its hyphen and removes FFMPEG_PATH, even if the test's own
    // environment has it.
    for (const QString& entry : environment) {
      if (entry.startsWith('-'))
        env.remove(entry.mid(1));
      else
        env.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
    env.insert("STUB_ARGS_FILE", cwd.path() + "/arguments");
    env.insert("STUB_STDOUT", R"({"streams":[],"format":{"duration":"12.5"}})");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(PRINT_TOOL_SETTINGS, {"clip.mp4"});
    QVERIFY(process.waitForFinished());
    // value() gives an empty string for a line that is not there, so short output fails the
    // comparison and does not crash the test.
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n');
    QCOMPARE(lines.value(0), "FFMPEG_PATH=" + ffmpeg_path);
    QCOMPARE(lines.value(1), "FFPROBE_PATH=" + ffprobe_path);
    const QStringList probe_call = read_text(cwd.path() + "/arguments").split('\n');
    if (stub_probe_runs) {
      QCOMPARE(probe_call.value(0), ffprobe_path);
      QCOMPARE(probe_call.value(1), QStringLiteral("-v"));
      QCOMPARE(process.readAllStandardError(), QByteArray());
    }
    // The row with neither variable set enters neither branch, because its result would depend on
    // the ffprobe installed on the machine.
    if (ffprobe_path.isEmpty()) {
      QVERIFY(process.readAllStandardError().startsWith("Error: Could not read 'clip.mp4': "));
    }
  }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
