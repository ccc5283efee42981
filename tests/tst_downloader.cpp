// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <filesystem>
#include <thread>

#include "converter.h"
#include "downloader.h"
#include "run_failure.h"
#include "system_path.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

namespace {
// The selector is written out here so that `arguments_are_exact` compares against a literal. In
// yt-dlp's syntax it asks for the best video and the best audio, neither of them webm, and after
// the slash for the best single file that is not webm.
const QString FORMAT = "bestvideo[ext!=webm]+bestaudio[ext!=webm]/best[ext!=webm]";

// The download as a run does it; none when it failed or was stopped, each said on standard error.
std::optional<QString> download(const QString& url, const QString& output_dir = {},
                                const QString& cookies = QStringLiteral("none"), const StopToken* stop = nullptr) {
  // The error held by the result is dropped here, so a test that checks the reason itself has to
  // call `fetch_video` directly.
  Expected<QString> path = fetch_video(url, output_dir, cookies, stop);
  if (!path) return std::nullopt;
  return std::move(*path);
}
}  // namespace

// The tests work in two ways. Some let the real yt-dlp fetch clips from a local `HttpServer`,
// which shows what ends up on disk; the others put a stub named yt-dlp in its place through
// `StubPath`, to check the arguments and the messages for chosen outputs and exit statuses. Each
// test enters its own `TemporaryWorkingDirectory` first, so relative paths and folder listings see
// that test's files alone.
class TestDownloader : public QObject {
  Q_OBJECT

  QTemporaryDir served_;
  // Declared after `served_`, so it would also be destroyed before the folder it serves.
  std::unique_ptr<HttpServer> server_;

 private slots:
  // Qt Test calls this once before the first test, and a failure here keeps the tests from
  // running.
  void initTestCase() {
    make_clip(served_.filePath("clip.mp4"), 320, 240, true, 0.5);
    server_ = std::make_unique<HttpServer>(served_.path());
    QVERIFY2(server_->started(), qPrintable(server_->failure()));
  }

  // The server is gone before the application object that `QTEST_GUILESS_MAIN` creates is torn
  // down.
  void cleanupTestCase() { server_.reset(); }

  void real_download_arrives_and_converts_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "out";
    // `%(id)s` is a field yt-dlp would fill in, and the lone `%` is special in its output template
    // too, so this row passes only if the folder is escaped before it becomes part of the
    // template.
    QTest::newRow("template field, space, unicode") << "d%(id)s 100% Ünïcødé 日本";
  }
  void real_download_arrives_and_converts() {
    QFETCH(QString, folder);
    TemporaryWorkingDirectory cwd;
    QVERIFY(QDir().mkdir(folder));
    const QString output_dir = cwd.path() + "/" + folder;
    CapturedOutput output;
    const std::optional<QString> path = download(server_->url("clip.mp4"), output_dir, "none");
    QVERIFY2(path, qPrintable(output.standard_error_lines().join('\n')));
    QCOMPARE(*path, output_dir + "/clip.mp4");  // named after the video's title
    // A folder name that had been expanded as a template would show up here as a second directory.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{folder});
    QCOMPARE(QFile(*path).size(), QFile(served_.filePath("clip.mp4")).size());
    // This token is never asked to stop, so the probe and the encoder run to their end.
    const StopToken never;
    const OwnStateFolders state;
    const std::unique_ptr<RunWorkingFiles> working = must(RunWorkingFiles::make(*path));
    const MediaInfo media = must(probe_input(*path, &never));
    NameBook book;
    QVERIFY(encode_video(named_job(job_with_settings(*path, media, {}), media, output_dir, book), media,
                         working->files(), &never));
    // Hidden entries are listed as well, so a leftover working folder of the download or the
    // conversion would fail the comparison.
    QCOMPARE(QDir(output_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"clip.mp4", "recoded_clip_DR_compatible.mov"}));
    // ffprobe gives the codec name `dnxhd` for DNxHR as well.
    QCOMPARE(probe_first_stream(output_dir + "/recoded_clip_DR_compatible.mov", "v:0")
                 .value("codec_name")
                 .toString(),
             QStringLiteral("dnxhd"));
  }

  // A folder whose name is not UTF-8 gets the download, and keeps nothing of yt-dlp's working
  // folder.
  void a_latin1_folder_keeps_only_the_download() {
    TemporaryWorkingDirectory cwd;
    // In UTF-8 the byte E9 opens a three-byte sequence, so at the end of a name it is invalid. The
    // path is therefore built as bytes and goes through `decode_path` and `encode_path`.
    const QByteArray folder = QFile::encodeName(cwd.path()) + "/latin\xe9";
    // The system call takes the bytes as they are, with no conversion from a `QString`.
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    CapturedOutput output;
    const std::optional<QString> path = download(server_->url("clip.mp4"), decode_path(folder), "none");
    QVERIFY2(path, qPrintable(output.standard_error_lines().join('\n')));
    QCOMPARE(encode_path(*path), folder + "/clip.mp4");
    QStringList names;
    // Listing through `std::filesystem` reads the names as raw bytes, whatever Qt makes of the
    // folder's name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
      names << decode_path(QByteArray::fromStdString(entry.path().filename().string()));
    }
    QCOMPARE(names, QStringList{"clip.mp4"});
  }

  // A run killed outright leaves its download folder behind, unlocked; the next download removes
  // it, but never the folder of a download still under way, which holds its lock.
  void abandoned_download_folders_are_removed() {
    TemporaryWorkingDirectory cwd;
    QVERIFY(QDir().mkpath(".video-converter-download-abcdef"));
    // The file inside means that the abandoned folder can only go if its contents are removed with
    // it.
    write_text(".video-converter-download-abcdef/half.mp4.part", "partial");
    QVERIFY(QDir().mkpath(".video-converter-download-inUse1"));
    // A `flock` lock belongs to the open file description, not to the process. `fetch_video`
    // opening the same folder gets a description of its own, so this lock holds it off although
    // both are in one process.
    const int held = ::open(".video-converter-download-inUse1", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
    CapturedOutput output;
    StopToken never;
    const QString path = must(fetch_video(server_->url("clip.mp4"), cwd.path(), "none", &never));
    ::close(held);
    QCOMPARE(path, cwd.path() + "/clip.mp4");
    // The names start with a dot, so `QDir::Hidden` is needed to see them. The unlocked folder is
    // gone and the locked one is still there.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({".video-converter-download-inUse1", "clip.mp4"}));
  }

  // Each address is downloaded afresh into a file that did not exist before: neither a finished
  // download nor a stopped one's part file of an earlier address is taken for this one's.
  void every_address_gets_its_own_file() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir served;
    // The two clips differ in width, 320 against 640, so the probes below can tell which address a
    // file came from.
    make_clip(served.filePath("first.mp4"), 320, 240, false, 0.2);
    make_clip(served.filePath("second.mp4"), 640, 480, false, 0.2);
    QVERIFY(QFile::copy(served.filePath("first.mp4"), served.filePath("same.mp4")));
    HttpServer server(served.path());
    QVERIFY2(server.started(), qPrintable(server.failure()));
    // This takes the name the third download would get, which pushes that download to
    // `same_1.mp4`.
    write_text("same.mp4", "a file of the person's own");
    // The name is the one yt-dlp would use for a part file of `second.mp4` if it worked directly
    // in the output folder, where it would try to resume from it.
    write_text("second.mp4.part", "what a stopped download of another address left");
    CapturedOutput output;
    QCOMPARE(download(server.url("first.mp4"), cwd.path()),
             std::optional<QString>(cwd.path() + "/first.mp4"));
    QCOMPARE(download(server.url("second.mp4"), cwd.path()),
             std::optional<QString>(cwd.path() + "/second.mp4"));
    QCOMPARE(download(server.url("same.mp4"), cwd.path()),
             std::optional<QString>(cwd.path() + "/same_1.mp4"));
    QCOMPARE(probe_first_stream(cwd.path() + "/second.mp4", "v:0").value("width").toInt(), 640);
    QCOMPARE(probe_first_stream(cwd.path() + "/same_1.mp4", "v:0").value("width").toInt(), 320);
    QCOMPARE(read_text("same.mp4"), QStringLiteral("a file of the person's own"));
    QCOMPARE(read_text("second.mp4.part"), QStringLiteral("what a stopped download of another address left"));
    // The five are the two files written above and the three downloads, so no working folder is
    // left.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 5);
  }

  void address_with_leading_hyphen_stays_an_address() {
    TemporaryWorkingDirectory cwd;
    CapturedOutput output;
    // The address now begins with a hyphen, as an option does. yt-dlp must reject it as an
    // address, which shows that it was not parsed as an option.
    QVERIFY(!download("-" + server_->url("clip.mp4"), cwd.path()));
    const QString errors = output.standard_error_lines().join('\n');
    QVERIFY2(errors.contains("is not a valid URL"), qPrintable(errors));
    QVERIFY(!errors.contains("no such option"));
  }

  void arguments_are_exact_data() {
    QTest::addColumn<QString>("cookies");
    QTest::addColumn<QStringList>("cookie_arguments");
    QTest::newRow("none") << "none" << QStringList();
    // An empty choice counts as "none": yt-dlp gets no cookie arguments at all.
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("firefox") << "firefox" << QStringList{"--cookies-from-browser", "firefox"};
  }
  void arguments_are_exact() {
    QFETCH(QString, cookies);
    QFETCH(QStringList, cookie_arguments);
    TemporaryWorkingDirectory cwd;
    QDir().mkdir("50% off");
    StubPath stubs;
    stubs.add("yt-dlp", "yt-dlp-writes-file");
    // The stub reports a file of the same name, so the result has to become `stub_1.mp4` and leave
    // this one untouched.
    write_text("50% off/stub.mp4", "left by an earlier download");
    CapturedOutput output;
    // yt-dlp would obey `--version` as an option if it did not come after the `--` that ends the
    // options.
    QCOMPARE(download("--version", cwd.path() + "/50% off", cookies),
             std::optional<QString>(cwd.path() + "/50% off/stub_1.mp4"));
    QCOMPARE(read_text("50% off/stub.mp4"), QStringLiteral("left by an earlier download"));
    QStringList arguments = stubs.recorded_arguments();
    // yt-dlp works in a fresh folder of the run's own beside the output, "%" escaped.
    const QString output_template = arguments.value(4);
    // The folder's suffix differs from run to run, so the template is checked by its start and end
    // and then replaced by a fixed word for the exact comparison.
    QVERIFY2(output_template.startsWith(cwd.path() + "/50%% off/.video-converter-download-") &&
                 output_template.endsWith("/%(title).180B.%(ext)s"),
             qPrintable(output_template));
    arguments[4] = "{template}";
    QCOMPARE(arguments,
             QStringList({stubs.directory() + "/yt-dlp", "--format", FORMAT, "--output", "{template}",
                          "--no-playlist", "--quiet", "--no-warnings", "--print", "after_move:filepath"}) +
                 cookie_arguments + QStringList({"--", "--version"}));
    QCOMPARE(QDir("50% off").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"stub.mp4", "stub_1.mp4"}));
  }

  void output_dir_left_out_is_the_working_directory() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp", "yt-dlp-writes-file");
    // The short form leaves out the folder and the cookies, so this also covers the defaults of
    // `download`.
    QCOMPARE(download("https://example.test/v"), std::optional<QString>(cwd.path() + "/stub.mp4"));
  }

  // The reason a person reads is yt-dlp's error line, in plain words where yt-dlp's would mislead.
  void a_failed_download_says_why_data() {
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an address yt-dlp does not know")
        << QByteArray("ERROR: Unsupported URL: https://example.test/v") << "Unsupported URL: https://example.test/v";
    // Both the "(caused by ...)" part and the request to report the issue are cut, while the HTTP
    // status stays.
    QTest::newRow("advice to report a missing page left out")
        << QByteArray("ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found (caused by "
                      "<HTTPError 404>); please report this issue on https://github.com/yt-dlp/yt-dlp/issues")
        << "[generic] Unable to download webpage: HTTP Error 404: Not Found";
    // Two lines are given, and the retry line lacks the `ERROR:` prefix, so the reason has to come
    // from the second.
    QTest::newRow("a server that stopped sending")
        << QByteArray("[download] Got error: timed out. Retrying (1/10)...\n"
                      "ERROR: [download] Got error: timed out. Giving up after 10 retries")
        << "the server stopped sending";
    // yt-dlp complains here about a part file that was never created, which would send a reader
    // looking for a problem on their own disk.
    QTest::newRow("a server that never started sending")
        << QByteArray("ERROR: unable to download video data: [Errno 2] No such file or directory: 'clip.mp4.part'")
        << "the server stopped sending";
  }
  void a_failed_download_says_why() {
    QFETCH(QByteArray, said);
    QFETCH(QString, reason);
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    // The stub prints nothing on standard output, writes the text to standard error and exits with
    // status 1.
    StubBehaviour behaviour("", said, 1);
    CapturedOutput output;
    const Expected<QString> path = fetch_video("https://example.test/v", cwd.path(), "none", nullptr);
    QVERIFY(!path);
    QCOMPARE(path.error().reason(), "Download failed: " + reason);
  }

  void yt_dlp_failure_reports_its_error_text() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    StubBehaviour behaviour("", "ERROR: Unsupported URL: https://example.test/v", 1);
    CapturedOutput output;
    QVERIFY(!download("https://example.test/v", cwd.path()));
    const QStringList lines = output.standard_error_lines();
    QCOMPARE(lines.size(), 2);
    // The middle of the command holds the temporary paths, so only its start and end are compared.
    QVERIFY(lines[0].startsWith("Error running yt-dlp: Command 'yt-dlp --format"));
    QVERIFY(lines[0].endsWith("returned non-zero exit status 1."));
    QCOMPARE(lines[1], QStringLiteral("yt-dlp Stderr: ERROR: Unsupported URL: https://example.test/v"));
  }

  void success_without_the_file() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    stubs.add("yt-dlp");
    CapturedOutput output;
    QVERIFY(!download("https://example.test/v", cwd.path()));
    // An exit status of zero is not enough: without a printed path there is no result, and the
    // working folder is still removed.
    QCOMPARE(output.standard_error_lines(),
             QStringList{"Error: yt-dlp did not report the file it downloaded."});
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  }

  void stop_ends_a_slow_download() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir slow_folder;
    // The process id makes the name unique, so `process_running_with` cannot match the yt-dlp of
    // another test run.
    const QString name = QString("slow-%1.mp4").arg(QCoreApplication::applicationPid());
    make_clip(slow_folder.filePath(name), 320, 240, true, 2);
    HttpServer slow_server(slow_folder.path(), 5000);
    QVERIFY2(slow_server.started(), qPrintable(slow_server.failure()));
    StopToken stop;
    // The stop comes while yt-dlp is fetching; the slow server would take far longer to finish.
    bool fetching_seen = false;
    // The stop is requested even if polling gives up, so the download ends either way and
    // `fetching_seen` tells the two cases apart.
    std::thread stopper([&stop, &name, &fetching_seen] {
      fetching_seen = poll_until([&name] { return process_running_with(name); });
      stop.request_stop();
    });
    CapturedOutput output;
    QVERIFY(!download(slow_server.url(name), cwd.path(), "none", &stop));
    // Joining first makes the plain `bool` readable here without a data race.
    stopper.join();
    QVERIFY2(fetching_seen, "yt-dlp was never seen fetching");
    // A stop is reported as just that, with no line about a failed command.
    QCOMPARE(output.standard_error_lines(), QStringList{"Download stopped."});
    // The yt-dlp process must have ended by the time the call returns.
    QVERIFY(!process_running_with(name));
    // The part file went with the run's own folder, so no later address can resume it.
    QVERIFY(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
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
    QVERIFY(!download("https://example.test/v", cwd.path() + "/" + name));
    QCOMPARE(
        output.standard_error_lines(),
        QStringList{QStringLiteral(
                        "Error: Output directory '%1/%2' for download does not exist or is not a directory.")
                        .arg(cwd.path(), name)});
    // The folder is checked before yt-dlp is started, so the stub has recorded nothing.
    QVERIFY(stubs.recorded_arguments().isEmpty());
  }

  void missing_yt_dlp() {
    TemporaryWorkingDirectory cwd;
    StubPath stubs;
    // No stub is added, so the lookup of yt-dlp has nothing to find, even on a machine that has it
    // installed.
    stubs.isolate();
    CapturedOutput output;
    QVERIFY(!download("https://example.test/v", cwd.path()));
    QCOMPARE(output.standard_error_lines(),
             QStringList{"Error: yt-dlp not found. Please ensure yt-dlp is installed and in your PATH."});
  }
};

// This main creates a `QCoreApplication`, so no display is needed. The include below brings in the
// meta-object code for a `Q_OBJECT` class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDownloader)
#include "tst_downloader.moc"
