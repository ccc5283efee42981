#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <thread>

#include "converter.h"
#include "downloader.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

namespace {
const QString FORMAT = "bestvideo[ext!=webm]+bestaudio[ext!=webm]/best[ext!=webm]";
}

class TestDownloader : public QObject {
  Q_OBJECT

  QTemporaryDir served_;
  std::unique_ptr<HttpServer> server_;

 private slots:
  void initTestCase() {
    make_clip(served_.filePath("clip.mp4"), 320, 240, true, 0.5);
    server_ = std::make_unique<HttpServer>(served_.path());
  }

  void cleanupTestCase() { server_.reset(); }

  void real_download_arrives_and_converts_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "out";
    QTest::newRow("template field, space, unicode") << "d%(id)s 100% Ünïcødé 日本";
  }
  void real_download_arrives_and_converts() {
    QFETCH(QString, folder);
    TemporaryWorkingDirectory cwd;
    QVERIFY(QDir().mkdir(folder));
    const QString output_dir = cwd.path() + "/" + folder;
    CapturedOutput output;
    const std::optional<QString> path = download_video(server_->url("clip.mp4"), output_dir, "none");
    QVERIFY2(path, qPrintable(output.standard_error_lines().join('\n')));
    QCOMPARE(*path, output_dir + "/yt_dlp_downloaded_video.mp4");
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{folder});
    QCOMPARE(QFile(*path).size(), QFile(served_.filePath("clip.mp4")).size());
    QVERIFY(convert_video(*path, output_dir));
    QCOMPARE(probe_first_stream(output_dir + "/recoded_yt_dlp_downloaded_video_DR_compatible.mov", "v:0")
                 .value("codec_name")
                 .toString(),
             QStringLiteral("dnxhd"));
  }

  void address_with_leading_hyphen_stays_an_address() {
    TemporaryWorkingDirectory cwd;
    CapturedOutput output;
    QVERIFY(!download_video("-" + server_->url("clip.mp4"), cwd.path()));
    const QString errors = output.standard_error_lines().join('\n');
    QVERIFY2(errors.contains("is not a valid URL"), qPrintable(errors));
    QVERIFY(!errors.contains("no such option"));
  }

  void arguments_are_exact_data() {
    QTest::addColumn<QString>("cookies");
    QTest::addColumn<QStringList>("cookie_arguments");
    QTest::newRow("none") << "none" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("firefox") << "firefox" << QStringList{"--cookies-from-browser", "firefox"};
  }
  void arguments_are_exact() {
    QFETCH(QString, cookies);
    QFETCH(QStringList, cookie_arguments);
    TemporaryWorkingDirectory cwd;
    QDir().mkdir("50% off");
    StubPath stubs;
    stubs.add("yt-dlp");
    write_text("50% off/yt_dlp_downloaded_video.mp4", "left by an earlier download");
    const QString target = cwd.path() + "/50% off/yt_dlp_downloaded_video.mp4";
    CapturedOutput output;
    QCOMPARE(download_video("--version", cwd.path() + "/50% off", cookies), std::optional<QString>(target));
    QCOMPARE(stubs.recorded_arguments(),
             QStringList({stubs.directory() + "/yt-dlp", "--format", FORMAT, "--output",
                          cwd.path() + "/50%% off/yt_dlp_downloaded_video.mp4", "--no-playlist", "--quiet",
                          "--no-warnings"}) +
                 cookie_arguments + QStringList({"--", "--version"}));
  }

  void output_dir_left_out_is_the_working_directory() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    write_text("yt_dlp_downloaded_video.mp4", "x");
    QCOMPARE(download_video("https://example.test/v"),
             std::optional<QString>(cwd.path() + "/yt_dlp_downloaded_video.mp4"));
  }

  void yt_dlp_failure_reports_its_error_text() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    StubBehaviour behaviour("", "ERROR: Unsupported URL: https://example.test/v", 1);
    CapturedOutput output;
    QVERIFY(!download_video("https://example.test/v", cwd.path()));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith("Error running yt-dlp: Command 'yt-dlp --format"));
    QVERIFY(lines[0].endsWith("returned non-zero exit status 1."));
    QCOMPARE(lines[1], QStringLiteral("yt-dlp Stderr: ERROR: Unsupported URL: https://example.test/v"));
  }

  void success_without_the_file() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    CapturedOutput output;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!download_video("https://example.test/v", cwd.path()));
    QVERIFY(timer.elapsed() >= 4500);
    QCOMPARE(output.standard_error_lines(),
             QStringList{"Error: Downloaded file not found at expected path after 5 retries: " + cwd.path() +
                         "/yt_dlp_downloaded_video.mp4"});
  }

  void stop_cuts_the_wait_for_the_file_short() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    StopToken stop;
    std::thread stopper([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1200));
      stop.request_stop();
    });
    CapturedOutput output;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!download_video("https://example.test/v", cwd.path(), "none", &stop));
    stopper.join();
    QVERIFY(timer.elapsed() < 3500);
    QCOMPARE(output.standard_error_lines(), QStringList{"Download stopped."});
  }

  void stop_ends_a_slow_download() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir slow_folder;
    const QString name = QString("slow-%1.mp4").arg(QCoreApplication::applicationPid());
    make_clip(slow_folder.filePath(name), 320, 240, true, 2);
    HttpServer slow_server(slow_folder.path(), 5000);
    StopToken stop;
    std::thread stopper([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      stop.request_stop();
    });
    CapturedOutput output;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!download_video(slow_server.url(name), cwd.path(), "none", &stop));
    stopper.join();
    QVERIFY(timer.elapsed() < 3500);
    QCOMPARE(output.standard_error_lines(), QStringList{"Download stopped."});
    QVERIFY(!process_running_with(name));
  }

  void output_dir_must_be_a_directory_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file.txt";
  }
  void output_dir_must_be_a_directory() {
    QFETCH(QString, name);
    TemporaryWorkingDirectory cwd;
    write_text("file.txt", "not a folder");
    StubPath stubs;
    stubs.add("yt-dlp");
    CapturedOutput output;
    QVERIFY(!download_video("https://example.test/v", cwd.path() + "/" + name));
    QCOMPARE(
        output.standard_error_lines(),
        QStringList{QStringLiteral(
                        "Error: Output directory '%1/%2' for download does not exist or is not a directory.")
                        .arg(cwd.path(), name)});
    QVERIFY(stubs.recorded_arguments().isEmpty());
  }

  void missing_yt_dlp() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.isolate();
    CapturedOutput output;
    QVERIFY(!download_video("https://example.test/v", cwd.path()));
    QCOMPARE(output.standard_error_lines(),
             QStringList{"Error: yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."});
  }
};

QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
