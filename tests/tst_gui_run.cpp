// SPDX-License-Identifier: GPL-3.0-or-later
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <memory>
#include <optional>

#include "batch.h"
#include "command_line.h"
#include "dialogs.h"
#include "log_viewer.h"
#include "main_window.h"
#include "queue_model.h"
#include "queue_panel.h"
#include "system_path.h"
#include "test_support.h"
#include "toggle_switch.h"
#include "window_channel.h"

using namespace test_support;

namespace {
constexpr int FULL = 1000;
constexpr int RUN_TIMEOUT_MS = 120000;
// Names that no other process has on its command line, not even another run of these tests.
const QString LONG_CLIP = QString("long-clip-%1.mp4").arg(QCoreApplication::applicationPid());
// Why the test's clips are converted for the free edition.
const QString BOTH_CONVERTED = "H.264 video, AAC audio: the free edition reads neither; both converted";
const QString VIDEO_CONVERTED = "H.264 video: the free edition does not read it; converted";
const QString LONG_OUTPUT = QString("long-clip-%1_DR_compatible.mov").arg(QCoreApplication::applicationPid());
const QString SLOW_DOWNLOAD = QString("slow-download-%1.mp4").arg(QCoreApplication::applicationPid());

// The runs here are timed for two encoders side by side, as on the laptops the program is made
// for: on a machine of more cores the window would start three at once, and a queue of three would
// run with no order to show. The threads and programs started from here on inherit the choice.
void keep_to_two_cores() {
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &two);
      ++taken;
    }
  }
  ::sched_setaffinity(0, sizeof two, &two);
}

// What a window killed with SIGKILL leaves: a socket file that nobody listens on.
bool leave_socket_of_a_killed_window(const QString& address) {
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::strncpy(where.sun_path, QFile::encodeName(address).constData(), sizeof where.sun_path - 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
  ::close(fd);
  return bound;
}

QStringList box_texts(const QList<dialogs::ShownBox>& boxes) {
  QStringList texts;
  for (const auto& box : boxes) {
    texts << QString("%1|%2|%3")
                 .arg(box.kind == dialogs::BoxKind::Error      ? "error"
                      : box.kind == dialogs::BoxKind::Warning  ? "warning"
                      : box.kind == dialogs::BoxKind::Question ? "question"
                                                               : "info",
                      box.title, box.text);
  }
  return texts;
}
}  // namespace

class TestGuiRun : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;
  std::unique_ptr<HttpServer> server_;
  std::unique_ptr<FirstLaunchSettings> settings_;
  // A test's own, so that no queue kept by one window is offered to the next.
  std::unique_ptr<OwnStateFolders> state_;
  std::unique_ptr<TemporaryWorkingDirectory> cwd_;
  std::unique_ptr<QTemporaryDir> out_;
  std::unique_ptr<VideoConverterGUI> gui_;
  QStringList statuses_;
  QList<int> values_;
  QList<bool> busy_changes_;

  QString clip(const QString& name) const { return clips_.filePath(name); }

  void choose(const QString& file, const QString& url, const QString& directory) {
    if (!file.isEmpty()) {
      dialogs::set_next_file_name(file);
      QTest::mouseClick(gui_->browse_button, Qt::LeftButton);
    }
    // Typed, as a person does.
    gui_->url_entry->clear();
    if (!url.isEmpty()) QTest::keyClicks(gui_->url_entry, url);
    if (!directory.isEmpty()) {
      dialogs::set_next_directory(directory);
      QTest::mouseClick(gui_->output_dir_button, Qt::LeftButton);
    }
  }

  void open_window() {
    gui_ = std::make_unique<VideoConverterGUI>();
    gui_->show();
  }

  void close_window() {
    gui_.reset();
  }

  // The boxes shown since the last look, once there are any; none when none came in time.
  QList<dialogs::ShownBox> next_boxes() {
    QList<dialogs::ShownBox> shown;
    static_cast<void>(QTest::qWaitFor([&shown] {
      shown += dialogs::take_shown_boxes();
      return !shown.isEmpty();
    }));
    return shown;
  }

  void wait_for_status(const QString& status) {
    QTRY_VERIFY_WITH_TIMEOUT(statuses_.contains(status), RUN_TIMEOUT_MS);
  }

  // The run is over once its end-of-run steps have set the buttons back.
  void wait_for_run_end() {
    QTRY_VERIFY_WITH_TIMEOUT(gui_->convert_button->isEnabled() && !gui_->cancel_button->isEnabled(),
                             RUN_TIMEOUT_MS);
    // A monitor update the run sent before its end is queued ahead of it: delivered now.
    QCoreApplication::sendPostedEvents();
  }

  QStringList clips(const QStringList& names) const {
    QStringList paths;
    for (const QString& name : names) paths << clip(name);
    return paths;
  }

  // The inputs Convert would convert now.
  QStringList chosen() const {
    if (gui_->queue_view->isVisible()) return gui_->queue_model()->paths();
    return {gui_->filepath_label->full_text()};
  }

  void expect_idle_with_bar(int value) {
    QVERIFY(gui_->convert_button->isEnabled());
    QVERIFY(!gui_->cancel_button->isEnabled());
    QCOMPARE(gui_->progress->maximum(), FULL);
    QCOMPARE(gui_->progress->value(), value);
  }

 private slots:
  void initTestCase() {
    keep_to_two_cores();
    dialogs::enable_test_mode();
    make_clip(clip("short.mp4"), 256, 1080, true, 0.4);
    make_clip(clip("other.mp4"), 256, 1080, true, 0.6);  // another recording than short.mp4
    make_clip(clip(LONG_CLIP), 1920, 1080, true, 20);
    write_text(clip("notes.mp4"), "not a video\n");
    make_cut_off_clip(clip("cut off.mp4"), 4);
    for (const QString name : {"second.mp4", "third.mp4"})
      QVERIFY(QFile::copy(clip("short.mp4"), clip(name)));
    QProcess raw;
    raw.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=256x240:rate=25:duration=1",
                         "-c:v", "libx264", "-preset", "ultrafast", "-f", "h264", clip("raw.h264")});
    QVERIFY(raw.waitForFinished() && raw.exitCode() == 0);
    server_ = std::make_unique<HttpServer>(clips_.path());
    QVERIFY2(server_->started(), qPrintable(server_->failure()));
  }

  void cleanupTestCase() { server_.reset(); }

  void init() {
    settings_.reset();  // the last test's gives back the variables it set before this one sets them
    settings_ = std::make_unique<FirstLaunchSettings>();
    state_ = std::make_unique<OwnStateFolders>();
    cwd_ = std::make_unique<TemporaryWorkingDirectory>();
    out_ = std::make_unique<QTemporaryDir>();
    open_window();
    statuses_.clear();
    values_.clear();
    busy_changes_.clear();
    connect(gui_.get(), &VideoConverterGUI::status_changed, this,
            [this](const QString& s) { statuses_ << s; });
    connect(gui_.get(), &VideoConverterGUI::progress_busy_changed, this,
            [this](bool b) { busy_changes_ << b; });
    connect(gui_->progress, &QProgressBar::valueChanged, this, [this](int v) { values_ << v; });
    dialogs::take_shown_boxes();
  }

  void cleanup() {
    close_window();
    state_.reset();
    out_.reset();
    cwd_.reset();
  }

  void successful_run_from_a_file() {
    choose(clip(LONG_CLIP), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QVERIFY(!gui_->convert_button->isEnabled());
    QVERIFY(gui_->cancel_button->isEnabled());
    wait_for_run_end();
    QCOMPARE(statuses_, QStringList({"Starting...", "Converting video...", "Conversion successful!"}));
    const QList<dialogs::ShownBox> boxes = dialogs::take_shown_boxes();
    QCOMPARE(box_texts(boxes), QStringList{"info|Success|Conversion completed successfully!\n\nSaved as " +
                                           out_->filePath(LONG_OUTPUT) + "\n\n" + BOTH_CONVERTED + "."});
    QCOMPARE(boxes.first().folder, out_->path());
    QVERIFY2(std::any_of(values_.begin(), values_.end(), [](int v) { return v > 0 && v < FULL; }),
             "the bar never showed a share between empty and full");
    QVERIFY(std::is_sorted(values_.begin(), values_.end()));
    QCOMPARE(busy_changes_, QList<bool>({false, false}));
    expect_idle_with_bar(FULL);
    QCOMPARE(gui_->status_var(), QStringLiteral("Conversion successful!"));
    const QJsonObject video = probe_first_stream(out_->filePath(LONG_OUTPUT), "v:0");
    QCOMPARE(video.value("codec_name").toString(), QStringLiteral("dnxhd"));
    QCOMPARE(video.value("nb_frames").toString(), QStringLiteral("500"));
  }

  void a_cut_off_input_is_named_in_the_success_box() {
    choose(clip("cut off.mp4"), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    const QStringList boxes = box_texts(dialogs::take_shown_boxes());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(
        QRegularExpression(
            "^info\\|Success\\|Conversion completed successfully!\n\nSaved as [^\n]+\n\n" + VIDEO_CONVERTED +
            "\\.\n\nConverted, but only "
            "[0-9.]+ s of 4\\.0 s could be read; the input may be damaged\\.$")
            .match(boxes.first())
            .hasMatch(),
        qPrintable(boxes.first()));
  }

  // What the program did on purpose to fit a timeline is said in the success box.
  void a_deinterlaced_input_is_named_in_the_success_box() {
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=0.4", "-vf", "interlace", "-c:v",
                "libx264", "-preset", "ultrafast", "-flags", "+ildct+ilme", "-x264-params", "tff=1",
                clip("1080i.mp4")});
    choose(clip("1080i.mp4"), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"info|Success|Conversion completed successfully!\n\nSaved as " +
                         out_->filePath("1080i_DR_compatible.mov") +
                         "\n\n" + VIDEO_CONVERTED + ".\n\nDeinterlaced to 50p."});
  }

  // As a file manager's "Open With" starts the window: three files, one press of Convert.
  void three_files_convert_from_one_press() {
    const QStringList files{clip("short.mp4"), clip("second.mp4"), clip("third.mp4")};
    gui_->open_files(files_to_open(QStringList{"video-converter"} + files));
    QCOMPARE(chosen(), files);
    choose("", "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    // Two run side by side: the status counts what is under way and what is done, naming no
    // single file that might already be finished.
    QCOMPARE(statuses_.first(), QStringLiteral("Starting..."));
    QCOMPARE(statuses_.last(), QStringLiteral("Conversion successful!"));
    for (const QString& status : statuses_.mid(1, statuses_.size() - 2)) {
      QVERIFY2(QRegularExpression("^Converting (1 file|2 files) · [0-2] of 3 done$").match(status).hasMatch(),
               qPrintable(status));
    }
    const QList<dialogs::ShownBox> boxes = dialogs::take_shown_boxes();
    QCOMPARE(box_texts(boxes),
             QStringList{QString("info|Success|All 3 files were converted into %1\n\nshort.mp4 → %2 (" + BOTH_CONVERTED +
                                 ")\nsecond.mp4 → %3 (" + BOTH_CONVERTED + ")\nthird.mp4 → %4 (" + BOTH_CONVERTED +
                                 ")")
                             .arg(out_->path(), out_->filePath("short_DR_compatible.mov"),
                                  out_->filePath("second_DR_compatible.mov"),
                                  out_->filePath("third_DR_compatible.mov"))});
    QCOMPARE(boxes.first().folder, out_->path());
    for (const QString name : {"short", "second", "third"}) {
      QVERIFY(QFile::exists(out_->filePath(name + QStringLiteral("_DR_compatible.mov"))));
    }
    QVERIFY(std::is_sorted(values_.begin(), values_.end()));
    expect_idle_with_bar(FULL);
  }

  void a_queue_names_each_failure() {
    gui_->open_files({clip("short.mp4"), clip("notes.mp4")});
    choose("", "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    // Half of it converted: a warning, not a failure, and the folder to open.
    QCOMPARE(statuses_.last(), QStringLiteral("Finished with problems: 1 of 2 files converted; 1 failed"));
    const QList<dialogs::ShownBox> boxes = dialogs::take_shown_boxes();
    QCOMPARE(
        box_texts(boxes),
        QStringList{QString("warning|Conversion finished with problems|1 of 2 files converted; 1 failed\n\n"
                            "Failed:\nnotes.mp4: Invalid data found when processing input\n\n"
                            "Converted:\nshort.mp4 → %1 (" +
                            BOTH_CONVERTED + ")")
                        .arg(out_->filePath("short_DR_compatible.mov"))});
    QCOMPARE(boxes.first().folder, out_->path());
    expect_idle_with_bar(0);
  }

  void cancel_stops_the_whole_queue() {
    gui_->open_files({clip(LONG_CLIP), clip("short.mp4"), clip("second.mp4"), clip("third.mp4")});
    choose("", "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    // Four probes and an encoder share the cores first; a sanitizer build on a busy machine is slow.
    // The long clip's own output tells that its encoder runs: the short one's may come and go
    // while the long one is still probed.
    QTRY_VERIFY_WITH_TIMEOUT(!unfinished_files(out_->path()).filter(QFileInfo(LONG_CLIP).completeBaseName()).isEmpty(),
                             120000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    // One line says what was kept; no box comes after it.
    QVERIFY2(QRegularExpression("^Stopped: [0-3] converted and kept, [1-4] not converted$")
                 .match(statuses_.last())
                 .hasMatch(),
             qPrintable(statuses_.last()));
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP), 30000);
    QVERIFY(!QFile::exists(out_->filePath(LONG_OUTPUT)));
    QVERIFY(unfinished_files(out_->path()).isEmpty());
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
    expect_idle_with_bar(0);
  }

  void run_from_a_web_address() {
    choose(clip("short.mp4"), server_->url("short.mp4"), out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("Using URL"));
    wait_for_run_end();
    QCOMPARE(statuses_, QStringList({"Starting...", "Downloading video...", "Converting video...",
                                     "Conversion successful!"}));
    QCOMPARE(busy_changes_.value(0), true);  // animated while downloading
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"info|Success|Conversion completed successfully!\n\nSaved as " +
                         out_->filePath("recoded_short_DR_compatible.mov") + "\n\n" + BOTH_CONVERTED + "."});
    expect_idle_with_bar(FULL);
    QVERIFY(QFile::exists(out_->filePath("short.mp4")));
    // Converted, the address has done its work: the file it set aside is back.
    QCOMPARE(gui_->url_entry->text(), QString());
    QCOMPARE(chosen(), QStringList{clip("short.mp4")});
    QCOMPARE(probe_first_stream(out_->filePath("recoded_short_DR_compatible.mov"), "v:0")
                 .value("codec_name")
                 .toString(),
             QStringLiteral("dnxhd"));
    // The same address again converts the original it downloaded, not a second copy.
    statuses_.clear();
    QTest::keyClicks(gui_->url_entry, server_->url("short.mp4"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    // Typing a new source clears what the last run said.
    QCOMPARE(statuses_, QStringList({"Ready", "Starting...", "Converting video...", "Conversion successful!"}));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files),
             QStringList({"recoded_short_DR_compatible.mov", "recoded_short_DR_compatible_1.mov", "short.mp4"}));
  }

  void convert_refuses_nothing_chosen() {
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"error|Error|Please select a file or enter a URL."});
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("No file selected"));
    QCOMPARE(gui_->status_var(), QStringLiteral("Ready"));
    QVERIFY(gui_->convert_button->isEnabled());
    QVERIFY(!gui_->cancel_button->isEnabled());
  }

  // A first start, no folder ever chosen: the desktop's Videos folder is made and takes the output.
  void a_first_start_converts_into_the_videos_folder() {
    choose(clip("short.mp4"), "", "");
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(box_texts(dialogs::take_shown_boxes()).value(0).section('|', 0, 1),
             QStringLiteral("info|Success"));
    QVERIFY(QFile::exists(settings_->videos() + "/short_DR_compatible.mov"));
  }

  // The box names this run's own reason; an encoder log appears only when this run's encoder
  // wrote it, split at ffmpeg's "\r" status updates too.
  void failure_shows_its_own_reason_data() {
    QTest::addColumn<QString>("input");  // "404", "text file" or "encoder fails"
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("tail");
    QTest::newRow("download, 404")
        << "404"
        << "Download failed: [generic] None: Unable to download webpage: HTTP Error 404"
        << "";
    QTest::newRow("not a video") << "text file"
                                 << "Could not read '{notes}': Invalid data found when processing input"
                                 << "";
    QString tail = "Last 10 lines of log:\n";
    for (int i = 3; i <= 11; ++i) tail += QString("frame=%1\n").arg(i);
    tail += "Error writing trailer: No space left on device";
    QTest::newRow("encoder fails") << "encoder fails"
                                   << "ffmpeg stopped with exit status 1: the disk is full." << tail;
  }
  void failure_shows_its_own_reason() {
    QFETCH(QString, input);
    QFETCH(QString, reason);
    QFETCH(QString, tail);
    StubPath stubs;
    std::unique_ptr<StubBehaviour> behaviour;
    if (input == "encoder fails") {
      stubs.add("ffmpeg");
      QByteArray status_updates;
      for (int i = 1; i <= 11; ++i) status_updates += "frame=" + QByteArray::number(i) + "\r";
      behaviour = std::make_unique<StubBehaviour>(
          "", status_updates + "\nError writing trailer: No space left on device\n", 1);
    }
    const QString notes = clip("notes.mp4");
    choose(input == "404"         ? ""
           : input == "text file" ? notes
                                  : clip("short.mp4"),
           input == "404" ? server_->url("missing.mp4") : "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    reason.replace("{notes}", notes);
    QVERIFY2(gui_->status_var().startsWith("Error: " + reason), qPrintable(gui_->status_var()));
    // yt-dlp's advice to report the error and update it does not fit a page that is not there.
    QVERIFY2(!gui_->status_var().contains("yt-dlp -U"), qPrintable(gui_->status_var()));
    const QStringList boxes = box_texts(dialogs::take_shown_boxes());
    QCOMPARE(boxes.size(), 1);
    const QString expected = "error|Error|An error occurred: " + gui_->status_var().mid(7);
    if (tail.isEmpty()) {
      QCOMPARE(boxes[0], expected);
    } else {
      // With the encoder's tail comes where its whole log is, kept in the user's own logs folder.
      const QString log_start = state_->state() + "/video-converter/logs/short-";
      const QString lead = expected + "\n\n" + tail + "\n\nThe whole log: ";
      QVERIFY2(boxes[0].startsWith(lead + log_start), qPrintable(boxes[0]));
      QVERIFY(read_text(boxes[0].mid(lead.size())).contains("No space left on device"));
    }
    // Nothing of a run is ever written to the current folder.
    QCOMPARE(QDir(cwd_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    expect_idle_with_bar(0);
  }

  void unknown_duration_converts_with_a_busy_bar() {
    choose(clip("raw.h264"), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(statuses_.last(), QStringLiteral("Conversion successful!"));
    QCOMPARE(busy_changes_, QList<bool>({true, false}));  // busy while converting, still at the end
    expect_idle_with_bar(FULL);
    QVERIFY(QFile::exists(out_->filePath("raw_DR_compatible.mov")));
  }

  // While a run goes on, nothing that would change it can be touched, and nothing changes it.
  void controls_rest_while_running() {
    choose(clip(LONG_CLIP), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP), 30000);
    for (QWidget* control : std::initializer_list<QWidget*>{
             gui_->browse_button, gui_->watch_button, gui_->url_entry, gui_->quality_menu, gui_->proxies_box,
             gui_->cookies_menu, gui_->output_dir_button, gui_->convert_button}) {
      QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(gui_->cancel_button->isEnabled());
    QVERIFY(gui_->mode_switch->isEnabled());
    QVERIFY(!gui_->queue_view->dragEnabled());  // the run knows its rows by their places
    // Ctrl+O and a drop change nothing either.
    dialogs::set_next_file_name(clip("short.mp4"));
    gui_->browse_file();
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(clip("second.mp4"))});
    QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &drop);
    QCOMPARE(chosen(), QStringList{clip(LONG_CLIP)});
    // Escape stops the run as Cancel does, once the person agrees.
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    dialogs::take_shown_boxes();
    QTest::keyClick(gui_.get(), Qt::Key_Escape);
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"question|Video Converter|A conversion is running. Stop it?"});
    QVERIFY(gui_->cancel_button->isEnabled());
    QVERIFY(encoder_running_with(LONG_CLIP));
    dialogs::set_next_answer(true);
    QTest::keyClick(gui_.get(), Qt::Key_Escape);
    wait_for_status("Conversion cancelled.");
    wait_for_run_end();
    QVERIFY(gui_->browse_button->isEnabled() && gui_->url_entry->isEnabled());
    // The answer queued for Browse was never asked for while the run went on; now it joins.
    gui_->browse_file();
    QCOMPARE(gui_->queue_model()->paths(), QStringList({clip(LONG_CLIP), clip("short.mp4")}));
  }

  // A switch of the target that makes a row ready makes it ready everywhere: its state, the check
  // line, Convert's count and the run's end agree.
  void a_row_made_ready_by_the_target_is_counted_as_ready() {
    QTemporaryDir shoot;
    const QString pcm = shoot.filePath("h264 pcm.mov");
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc=size=256x144:rate=25:duration=0.4", "-f", "lavfi", "-i",
                "sine=duration=0.4", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "pcm_s16le",
                "-shortest", pcm});
    choose("", "", out_->path());
    gui_->open_files({clip("short.mp4"), pcm});
    QueueModel* queue = gui_->queue_model();
    // Both probed: the probes answer in either order.
    QTRY_VERIFY_WITH_TIMEOUT(
        queue->state(0) == QueueModel::State::Waiting && queue->state(1) == QueueModel::State::Waiting,
        30000);
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 2"));
    gui_->target_menu->setCurrentIndex(static_cast<int>(Target::Studio));
    QCOMPARE(queue->state(1), QueueModel::State::Ready);
    QVERIFY2(gui_->check_label->full_text().startsWith("2 files: 1 sound only, 1 ready"),
             qPrintable(gui_->check_label->full_text()));
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 1"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    const QList<dialogs::ShownBox> boxes = dialogs::take_shown_boxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(!boxes.first().text.contains("h264 pcm"), qPrintable(boxes.first().text));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), QStringList{"short_DR_compatible.mov"});
    gui_->target_menu->setCurrentIndex(static_cast<int>(Target::Free));
    QCOMPARE(queue->state(1), QueueModel::State::Waiting);
  }

  // Rows the person dragged run in the list's order: the long clip dragged last starts only once
  // a short one has ended, where by itself it would start first.
  void dragged_rows_set_the_run_order() {
    choose("", "", out_->path());
    gui_->open_files(clips({LONG_CLIP, "short.mp4", "second.mp4"}));
    QueueModel* queue = gui_->queue_model();
    QTRY_VERIFY_WITH_TIMEOUT(queue->pending_rows().size() == 3 && queue->total_bytes().has_value(), 30000);
    const std::unique_ptr<QMimeData> dragged(queue->mimeData({queue->index(0, 0)}));
    QVERIFY(queue->dropMimeData(dragged.get(), Qt::MoveAction, -1, 0, {}));
    QCOMPARE(queue->paths(), clips({"short.mp4", "second.mp4", LONG_CLIP}));
    int converted_when_the_long_clip_started = -1;
    connect(queue, &QAbstractItemModel::dataChanged, this, [&] {
      if (converted_when_the_long_clip_started < 0 && queue->state(2) == QueueModel::State::Converting) {
        converted_when_the_long_clip_started = static_cast<int>(queue->finished_rows().size());
      }
    });
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(converted_when_the_long_clip_started >= 0, RUN_TIMEOUT_MS);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    disconnect(queue, &QAbstractItemModel::dataChanged, this, nullptr);
    QVERIFY(converted_when_the_long_clip_started >= 1);
    dialogs::take_shown_boxes();
  }

  // A queue shows each input's row: what was found, what it becomes, and how it ended; the
  // failed one is retried alone.
  void a_queue_shows_each_input_and_retries_the_failed_one() {
    QTemporaryDir shoot;
    const QString broken = shoot.filePath("broken.mp4");
    write_text(broken, "not a video yet\n");
    CapturedOutput probing;
    gui_->open_files({clip("short.mp4"), broken, clip("cut off.mp4")});
    QueueModel* queue = gui_->queue_model();
    QVERIFY(gui_->queue_view->isVisible());
    QVERIFY(!gui_->filepath_label->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(queue->state(0) != QueueModel::State::Reading &&
                                 queue->state(1) != QueueModel::State::Reading &&
                                 queue->state(2) != QueueModel::State::Reading,
                             30000);
    // The rows show what was found; the names, which may have come from anybody's start, are
    // never printed.
    QCOMPARE(probing.standard_output_lines() + probing.standard_error_lines(), QStringList());
    const auto cell = [queue](int row, int column) { return queue->index(row, column).data().toString(); };
    QCOMPARE(cell(0, QueueModel::FOUND), QStringLiteral("256x1080 · 25 fps · 0:00"));
    QCOMPARE(cell(0, QueueModel::OUTPUT), QStringLiteral("DNxHR SQ · about 1 MB"));
    // Each column fits what was found, though the window widened meanwhile.
    for (const int column : {QueueModel::FOUND, QueueModel::OUTPUT}) {
      QVERIFY(gui_->queue_view->columnWidth(column) >
              gui_->queue_view->fontMetrics().horizontalAdvance(cell(0, column)));
    }
    QCOMPARE(cell(0, QueueModel::STATE), QStringLiteral("waiting"));
    // Unreadable before Convert is pressed, with ffprobe's reason.
    QCOMPARE(cell(1, QueueModel::STATE),
             QStringLiteral("cannot be read: Invalid data found when processing input"));
    // The outputs to come, together, against the room in the folder.
    // The counts agree: the unreadable file is neither converted nor counted by Convert.
    QVERIFY2(
        gui_->check_label->full_text().startsWith("3 files: 2 to convert, 1 unreadable · about 2 MB in all"),
        qPrintable(gui_->check_label->full_text()));
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 2"));
    choose("", "", out_->path());
    QVERIFY2(gui_->check_label->full_text().startsWith("3 files: 2 to convert, 1 unreadable · "),
             qPrintable(gui_->check_label->full_text()));
    QVERIFY2(gui_->check_label->full_text().endsWith(" free"), qPrintable(gui_->check_label->full_text()));
    QVERIFY2(gui_->check_label->toolTip().endsWith(" free in " + out_->path()),
             qPrintable(gui_->check_label->toolTip()));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(cell(0, QueueModel::STATE), "converted: short_DR_compatible.mov (" + BOTH_CONVERTED + ")");
    QCOMPARE(cell(1, QueueModel::STATE),
             QStringLiteral("cannot be read: Invalid data found when processing input"));
    QVERIFY2(QRegularExpression(
                 "^converted: cut off_DR_compatible\\.mov \\(" + VIDEO_CONVERTED + "; but only [0-9.]+ s of 4\\.0 s could be "
                 "read; the input may be damaged\\)$")
                 .match(cell(2, QueueModel::STATE))
                 .hasMatch(),
             qPrintable(cell(2, QueueModel::STATE)));
    const QList<dialogs::ShownBox> boxes = dialogs::take_shown_boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Success"));
    QVERIFY(boxes.first().text.contains("could be read; the input may be damaged"));
    QVERIFY(gui_->retry_button->isVisible());
    // Mended, the unreadable input is read again and converted alone.
    QVERIFY(QFile::remove(broken));
    QVERIFY(QFile::copy(clip("other.mp4"), broken));
    QTest::mouseClick(gui_->retry_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(cell(1, QueueModel::STATE), "converted: broken_DR_compatible.mov (" + BOTH_CONVERTED + ")");
    QCOMPARE(statuses_.last(), QStringLiteral("Conversion successful!"));
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"info|Success|Conversion completed successfully!\n\nSaved as " +
                         out_->filePath("broken_DR_compatible.mov") + "\n\n" + BOTH_CONVERTED + "."});
    QVERIFY(!gui_->retry_button->isVisible());
    // Rows can be taken out before a start.
    gui_->queue_view->selectRow(2);
    QTest::mouseClick(gui_->remove_button, Qt::LeftButton);
    QCOMPARE(queue->rowCount(), 2);
  }

  // Convert runs the rows still to do, and only those; a converted row is converted again only
  // when the person asks for it on that row.
  void convert_runs_only_what_is_still_to_do() {
    choose("", "", out_->path());
    gui_->open_files(clips({"short.mp4", "second.mp4"}));
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 2"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert"));  // no count of nothing
    QVERIFY2(gui_->check_label->full_text().startsWith("2 files: 2 converted · "), qPrintable(gui_->check_label->full_text()));
    const QStringList written{"second_DR_compatible.mov", "short_DR_compatible.mov"};
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), written);
    statuses_.clear();
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"info|Nothing to convert|Every file in the list is converted or imports as it is. To "
                         "convert a file again, choose Convert Again in its row's menu."});
    QCOMPARE(statuses_, QStringList());
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), written);
    // The row's menu offers its output and, once converted, a second conversion.
    const std::unique_ptr<QMenu> menu(gui_->queue_panel->row_menu(1));
    QStringList offered;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) offered << action->text() + (action->isEnabled() ? "" : " (unavailable)");
    }
    QCOMPARE(offered, QStringList({"Open Output", "Show in Folder", "Show Log (unavailable)", "Convert Again",
                                   "Remove"}));
    menu->actions()[4]->trigger();
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 1"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files),
             QStringList({"second_DR_compatible.mov", "second_DR_compatible_1.mov", "short_DR_compatible.mov"}));
  }

  // A single file converted before is converted again only when the person says so.
  void a_converted_file_is_converted_again_when_asked() {
    choose(clip("short.mp4"), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);  // the question is answered no
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"question|Video Converter|'short.mp4' was converted already. Convert it again?"});
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), QStringList{"short_DR_compatible.mov"});
    dialogs::set_next_answer(true);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files),
             QStringList({"short_DR_compatible.mov", "short_DR_compatible_1.mov"}));
  }

  // A stop leaves the rows it ended and the rows it never reached still to do; Retry takes them all.
  void a_stop_leaves_every_unfinished_row_to_do() {
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-hangs-after-output");
    QTemporaryDir shoot;
    const int workers = default_job_count();
    QStringList takes;
    for (int take = 0; take <= workers; ++take) {
      takes << shoot.filePath(QString("take%1.mp4").arg(take));
      QVERIFY(QFile::copy(clip("short.mp4"), takes.last()));
    }
    choose("", "", out_->path());
    gui_->open_files(takes);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(unfinished_files(out_->path()).size(), workers, 30000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    QStringList states;
    for (int row = 0; row < gui_->queue_model()->rowCount(); ++row)
      states << gui_->queue_model()->index(row, QueueModel::STATE).data().toString();
    QCOMPARE(states.count("stopped"), workers);
    QCOMPARE(states.count("not started"), 1);
    QCOMPARE(gui_->convert_button->text(), QString("Convert %1").arg(workers + 1));
    QVERIFY(!gui_->retry_button->isVisible());  // every row is to do: Convert says it all
  }

  // Once the end box is gone, a failed row still leads to its encoder's log, shown in the
  // program's own viewer, which needs nothing from the desktop.
  void a_failed_row_keeps_its_way_to_its_log() {
    StubPath stubs;
    stubs.add("ffmpeg");
    const StubBehaviour behaviour("", "frame=1\rError writing trailer: No space left on device\n", 1);
    choose("", "", out_->path());
    gui_->open_files(clips({"short.mp4", "second.mp4"}));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    // The box's log buttons are named after the clips; the rows say the disk's own reason.
    const QList<KeptLog> logs = dialogs::take_shown_boxes().first().logs;
    QCOMPARE(logs.size(), 2);
    QCOMPARE(logs[0].input, QStringLiteral("short.mp4"));
    QCOMPARE(logs[1].input, QStringLiteral("second.mp4"));
    QCOMPARE(gui_->queue_model()->index(0, QueueModel::STATE).data().toString(),
             QStringLiteral("failed: ffmpeg stopped with exit status 1: the disk is full."));
    const std::unique_ptr<QMenu> menu(gui_->queue_panel->row_menu(0));
    QAction* show_log = menu->actions()[2];
    QCOMPARE(show_log->text(), QStringLiteral("Show Log"));
    QVERIFY(show_log->isEnabled());
    show_log->trigger();
    const auto viewers = [this] { return gui_->findChildren<LogViewer*>(); };
    QCOMPARE(viewers().size(), 1);
    LogViewer* viewer = viewers().first();
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->text_view->isReadOnly());
    QVERIFY(viewer->text_view->toPlainText().contains("No space left on device"));
    QTest::mouseClick(viewer->copy_button, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), viewer->text_view->toPlainText());
    QVERIFY(viewer->isVisible());  // Copy leaves it open
    // A double-click on a row without an output shows its log as well.
    // The view takes a double-click only after the press that precedes it, as from a real mouse.
    const QPoint second_row = gui_->queue_view->visualRect(gui_->queue_model()->index(1, 0)).center();
    QTest::mouseClick(gui_->queue_view->viewport(), Qt::LeftButton, {}, second_row);
    QTest::mouseDClick(gui_->queue_view->viewport(), Qt::LeftButton, {}, second_row);
    QCOMPARE(viewers().size(), 2);
    viewer->close();
    QTRY_COMPARE(viewers().size(), 1);
  }

  // On a desktop with no program to open an output, a double-click says so rather than nothing:
  // without xdg-open, or with one that finds no program (its status 3).
  void an_output_nothing_opens_is_named_data() {
    QTest::addColumn<bool>("with_opener");
    QTest::newRow("no xdg-open") << false;
    QTest::newRow("xdg-open finds nothing") << true;
  }
  void an_output_nothing_opens_is_named() {
    QFETCH(bool, with_opener);
    choose("", "", out_->path());
    gui_->open_files(clips({"short.mp4", "second.mp4"}));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    StubPath bare_desktop;
    bare_desktop.isolate();
    if (with_opener) bare_desktop.add("xdg-open");
    qputenv("STUB_EXIT", "3");
    gui_->queue_panel->open_row(0);
    QStringList shown;
    const auto box_shown = [&shown] {
      shown << box_texts(dialogs::take_shown_boxes());
      return !shown.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(box_shown(), 30000);
    qunsetenv("STUB_EXIT");
    QCOMPARE(shown, QStringList{"info|Nothing to open it with|This desktop has no program that opens '" +
                                out_->filePath("short_DR_compatible.mov") + "'."});
  }

  // The queue outlives its window, closed or killed: the next start offers the files still to
  // convert, and not those converted; a file gone since says so.
  void the_queue_outlives_its_window_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("closed") << false;
    QTest::newRow("killed") << true;
  }

  void the_queue_outlives_its_window() {
    QFETCH(bool, killed);
    QTemporaryDir shoot;
    const auto take = [&shoot](const QString& name) { return shoot.filePath(name); };
    // Three recordings: a copy of the one converted would be converted earlier too.
    QVERIFY(QFile::copy(clip("short.mp4"), take("done.mp4")));
    QVERIFY(QFile::copy(clip("other.mp4"), take("to do.mp4")));
    make_clip(take("gone.mp4"), 256, 240, true, 0.3);
    choose("", "", out_->path());
    gui_->open_files({take("done.mp4")});
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    if (killed) {
      // The program, killed while the rows wait, has no chance to write anything at its end.
      close_window();
      QProcess program;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("QT_QPA_PLATFORM", "offscreen");
      program.setProcessEnvironment(environment);
      program.start(VIDEO_CONVERTER, {take("to do.mp4"), take("gone.mp4")});
      const QString kept = state_->state() + "/video-converter/queue.json";
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kept) && read_text(kept).contains("gone.mp4"), 30000);
      program.kill();
      QVERIFY(program.waitForFinished());
    } else {
      gui_->add_files({take("to do.mp4"), take("gone.mp4")});
      close_window();
    }
    QVERIFY(QFile::remove(take("gone.mp4")));
    dialogs::set_next_answer(true);
    open_window();
    QCOMPARE(next_boxes().size(), 1);
    QueueModel* queue = gui_->queue_model();
    QCOMPARE(chosen(), QStringList({take("to do.mp4"), take("gone.mp4")}));
    QCOMPARE(queue->index(1, QueueModel::STATE).data().toString(),
             QStringLiteral("cannot be read: the file is no longer there"));
    QTRY_COMPARE_WITH_TIMEOUT(queue->state(0), QueueModel::State::Waiting, 30000);
    // Said no to, the last session's rows are not offered again.
    close_window();
    open_window();
    QCOMPARE(box_texts(next_boxes()),
             QStringList{"question|Video Converter|2 files were still to convert when Video Converter last "
                         "closed. Put them back in the list?"});
    close_window();
    open_window();
    QCoreApplication::processEvents();  // the offer would be made now
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
  }

  // The state of the queue's row for `path`, or nothing while it has none.
  std::optional<QueueModel::State> state_of_row(const QString& path) const {
    QueueModel* queue = gui_->queue_model();
    for (int row = 0; row < queue->rowCount(); ++row) {
      if (queue->path(row) == path) return queue->state(row);
    }
    return std::nullopt;
  }

  QString state_text_of_row(const QString& path) const {
    QueueModel* queue = gui_->queue_model();
    return queue->index(static_cast<int>(queue->paths().indexOf(path)), QueueModel::STATE).data().toString();
  }

  // The rows and their states, for a failure's message.
  QString queue_listing() const {
    QStringList rows;
    QueueModel* queue = gui_->queue_model();
    for (int row = 0; row < queue->rowCount(); ++row)
      rows << queue->path(row) + ": " + queue->index(row, QueueModel::STATE).data().toString();
    return rows.join('\n');
  }

  void wait_until_converted(const QString& path) {
    QVERIFY2(
        QTest::qWaitFor([&] { return state_of_row(path) == QueueModel::State::Converted; }, RUN_TIMEOUT_MS),
        qPrintable(path + " not converted; the queue:\n" + queue_listing()));
  }

  // A row whose input an output in the output folder was made from, for the chosen editor, says
  // so before anything runs, and Convert leaves it be.
  void a_row_converted_earlier_says_so_at_once() {
    QTemporaryDir shoot;
    QVERIFY(QFile::copy(clip("short.mp4"), shoot.filePath("copy of short.mp4")));
    choose("", "", out_->path());
    gui_->open_files({clip("short.mp4")});
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    gui_->open_files({shoot.filePath("copy of short.mp4"), clip("other.mp4")});
    const QString copy = shoot.filePath("copy of short.mp4");
    QTRY_COMPARE_WITH_TIMEOUT(state_of_row(copy), QueueModel::State::Converted, RUN_TIMEOUT_MS);
    QCOMPARE(state_text_of_row(copy), QStringLiteral("converted earlier: short_DR_compatible.mov"));
    QTRY_COMPARE_WITH_TIMEOUT(state_of_row(clip("other.mp4")), QueueModel::State::Waiting, RUN_TIMEOUT_MS);
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 1"));
    // Made for another editor, that output stands for nothing.
    gui_->target_menu->setCurrentIndex(static_cast<int>(Target::Web));
    QCOMPARE(state_of_row(copy), QueueModel::State::Waiting);
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 2"));
    gui_->target_menu->setCurrentIndex(static_cast<int>(Target::Free));
    QCOMPARE(state_of_row(copy), QueueModel::State::Converted);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"other_DR_compatible.mov", "short_DR_compatible.mov"}));
  }

  // "Make proxies", remembered, gives every file the editor imports its proxy: the output's in the
  // output folder's Proxy folder, and one that imports as it is gets its own beside it.
  void the_window_makes_proxies() {
    QTemporaryDir shoot;
    const QString prores = shoot.filePath("A001.mov");
    run_ffmpeg(
        {"-f", "lavfi", "-i", "testsrc=size=640x360:rate=25:duration=0.4", "-c:v", "prores_ks", prores});
    choose("", "", out_->path());
    gui_->proxies_box->setChecked(true);
    gui_->open_files({clip("short.mp4"), prores});
    QTRY_COMPARE_WITH_TIMEOUT(state_of_row(prores), QueueModel::State::Waiting, RUN_TIMEOUT_MS);
    QVERIFY2(gui_->queue_model()->index(1, QueueModel::OUTPUT).data().toString().startsWith("proxy only · "),
             qPrintable(gui_->queue_model()->index(1, QueueModel::OUTPUT).data().toString()));
    QVERIFY(gui_->queue_model()
                ->index(1, QueueModel::OUTPUT)
                .data(Qt::ToolTipRole)
                .toString()
                .endsWith("\nproxy 320x180, under 1 MB"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    dialogs::take_shown_boxes();
    QCOMPARE(state_of_row(prores), QueueModel::State::Ready);
    QCOMPARE(
        probe_first_stream(out_->filePath("Proxy/short_DR_compatible.mov"), "v:0").value("width").toInt(),
        256);
    QCOMPARE(probe_first_stream(shoot.filePath("Proxy/A001.mov"), "v:0").value("width").toInt(), 320);
    close_window();
    open_window();
    QVERIFY(gui_->proxies_box->isChecked());
  }

  // What arrives in a watched folder joins the queue and is converted once it is complete; the
  // watch outlives the window; Stop Watching ends it for this session and the next.
  void a_watched_folder_converts_what_arrives() {
    QTemporaryDir watched;
    QTemporaryDir elsewhere;
    const auto arrived = [&watched](const QString& name) { return watched.filePath(name); };
    QVERIFY(QFile::copy(clip("short.mp4"), arrived("there.mp4")));
    choose("", "", out_->path());
    dialogs::set_next_directory(watched.path());
    QTest::mouseClick(gui_->watch_button, Qt::LeftButton);
    QCOMPARE(gui_->watch_button->text(), QStringLiteral("Stop Watching"));
    wait_until_converted(arrived("there.mp4"));

    // Half written and still open: not yet complete, however long the writer takes.
    const QString four_seconds = elsewhere.filePath("four seconds.mp4");
    make_clip(four_seconds, 256, 240, true, 4);
    QFile whole(four_seconds);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray clip_bytes = whole.readAll();
    QFile growing(arrived("growing.mp4"));
    QVERIFY(growing.open(QIODevice::WriteOnly));
    QVERIFY(growing.write(clip_bytes.left(clip_bytes.size() / 2)) > 0);
    QVERIFY(growing.flush());
    QVERIFY(QFile::copy(clip("other.mp4"), arrived(".hidden.mp4")));
    make_clip(elsewhere.filePath("download.mp4"), 256, 240, true, 0.5);
    QVERIFY(QFile::copy(elsewhere.filePath("download.mp4"), arrived("download.mp4.part")));
    QVERIFY(QFile::copy(clip("other.mp4"), elsewhere.filePath("moved.mp4")));
    QVERIFY(QFile::rename(elsewhere.filePath("moved.mp4"), arrived("moved.mp4")));
    // By the time the moved file is converted, the others have been looked at more than once.
    wait_until_converted(arrived("moved.mp4"));
    QVERIFY(!state_of_row(arrived("growing.mp4")));
    QVERIFY(!state_of_row(arrived(".hidden.mp4")));
    QVERIFY(!state_of_row(arrived("download.mp4.part")));
    QVERIFY(growing.write(clip_bytes.mid(clip_bytes.size() / 2)) > 0);
    growing.close();
    QVERIFY(QFile::rename(arrived("download.mp4.part"), arrived("download.mp4")));
    wait_until_converted(arrived("growing.mp4"));
    wait_until_converted(arrived("download.mp4"));
    QCOMPARE(probe_entry(out_->filePath("growing_DR_compatible.mov"), "v:0", "stream=nb_frames"),
             probe_entry(four_seconds, "v:0", "stream=nb_frames"));
    // Nobody waited at the window for these: no box.
    QCOMPARE(box_texts(dialogs::take_shown_boxes()), QStringList());

    // A restart watches on; what it finds there from the start was converted already.
    close_window();
    open_window();
    QTRY_COMPARE(gui_->watch_button->text(), QStringLiteral("Stop Watching"));
    make_clip(arrived("after restart.mp4"), 256, 240, true, 0.3);
    wait_until_converted(arrived("after restart.mp4"));
    wait_until_converted(arrived("there.mp4"));
    QCOMPARE(state_text_of_row(arrived("there.mp4")),
             QStringLiteral("converted earlier: there_DR_compatible.mov"));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    // Made again under its name (a render exported once more): converted beside its first output.
    make_clip(elsewhere.filePath("remade.mp4"), 256, 240, true, 0.6);
    QCOMPARE(::rename(QFile::encodeName(elsewhere.filePath("remade.mp4")).constData(),
                      QFile::encodeName(arrived("moved.mp4")).constData()),
             0);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out_->filePath("moved_DR_compatible_1.mov")), RUN_TIMEOUT_MS);
    wait_until_converted(arrived("moved.mp4"));
    QCOMPARE(state_text_of_row(arrived("moved.mp4")).left(40),
             QStringLiteral("converted: moved_DR_compatible_1.mov (H."));

    QTest::mouseClick(gui_->watch_button, Qt::LeftButton);
    QCOMPARE(gui_->watch_button->text(), QStringLiteral("Watch a Folder…"));
    close_window();
    open_window();
    QCoreApplication::processEvents();  // a kept watch would start now
    QCOMPARE(gui_->watch_button->text(), QStringLiteral("Watch a Folder…"));
  }

  // Watching the folder it writes into, the window takes none of its outputs as inputs, whether
  // this session wrote them or an earlier one.
  void a_watch_into_its_own_folder_takes_no_output() {
    QTemporaryDir watched;
    QVERIFY(QFile::copy(clip("short.mp4"), watched.filePath("first.mp4")));
    choose("", "", watched.path());
    dialogs::set_next_directory(watched.path());
    QTest::mouseClick(gui_->watch_button, Qt::LeftButton);
    wait_until_converted(watched.filePath("first.mp4"));
    QVERIFY(QFile::copy(clip("other.mp4"), watched.filePath("second.mp4")));
    wait_until_converted(watched.filePath("second.mp4"));
    close_window();
    open_window();
    make_clip(watched.filePath("third.mp4"), 256, 240, true, 0.3);
    wait_until_converted(watched.filePath("third.mp4"));
    // The outputs there from the start are rows only until their probes have answered.
    QTRY_COMPARE_WITH_TIMEOUT(gui_->queue_model()->paths(),
                              QStringList({watched.filePath("first.mp4"), watched.filePath("second.mp4"),
                                           watched.filePath("third.mp4")}),
                              RUN_TIMEOUT_MS);
    QCOMPARE(QDir(watched.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"first.mp4", "recoded_first_DR_compatible.mov", "recoded_second_DR_compatible.mov",
                          "recoded_third_DR_compatible.mov", "second.mp4", "third.mp4"}));
  }

  void a_folder_that_cannot_be_watched_says_why() {
    QTemporaryDir parent;
    const QString gone = parent.filePath("gone");
    QVERIFY(QDir().mkdir(gone));
    choose("", "", out_->path());
    dialogs::set_next_directory(gone);
    QTest::mouseClick(gui_->watch_button, Qt::LeftButton);
    // Nothing has arrived yet: the line in the queue's place says what will happen.
    QCOMPARE(gui_->filepath_label->full_text(),
             "Watching '" + gone + "': what arrives there joins the list and is converted.");
    QVERIFY(QDir(gone).removeRecursively());
    QCOMPARE(box_texts(next_boxes()),
             QStringList{"warning|Video Converter|The watched folder '" + gone + "' is gone."});
    QCOMPARE(gui_->watch_button->text(), QStringLiteral("Watch a Folder…"));
    QCOMPARE(gui_->filepath_label->full_text(), QStringLiteral("No file selected"));
    dialogs::set_next_directory(gone);
    QTest::mouseClick(gui_->watch_button, Qt::LeftButton);
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"error|Error|Cannot watch: '" + gone + "' is not a folder"});
  }

  // A name that is not UTF-8 keeps its bytes through the kept queue: offered back as there,
  // and converted to an output named from the same bytes.
  void a_latin1_name_comes_back_and_converts() {
    QTemporaryDir shoot;
    const QByteArray name = QFile::encodeName(shoot.path()) + "/caf\xe9.mp4";
    QVERIFY(QFile::copy(clip("short.mp4"), shoot.filePath("plain.mp4")));
    QCOMPARE(::rename(QFile::encodeName(shoot.filePath("plain.mp4")).constData(), name.constData()), 0);
    choose("", "", out_->path());
    gui_->add_files({decode_path(name)});
    close_window();
    dialogs::set_next_answer(true);
    open_window();
    QCOMPARE(next_boxes().size(), 1);
    QCOMPARE(gui_->queue_model()->paths(), QStringList{decode_path(name)});
    QTRY_COMPARE_WITH_TIMEOUT(gui_->queue_model()->state(0), QueueModel::State::Waiting, 30000);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(gui_->queue_model()->state(0), QueueModel::State::Converted);
    struct stat status {};
    const QByteArray output = QFile::encodeName(out_->path()) + "/caf\xe9_DR_compatible.mov";
    QCOMPARE(::stat(output.constData(), &status), 0);
  }

  // A kept queue this program cannot read is moved aside, never overwritten, and said once.
  void an_unreadable_kept_queue_is_moved_aside() {
    close_window();
    const QString kept = state_->state() + "/video-converter/queue.json";
    write_text(kept, "{\"rows\": [ half a queue");
    open_window();
    QCoreApplication::processEvents();  // the kept rows would be offered now
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{QString("warning|Video Converter|The kept queue '%1' could not be read; it was moved to '%1.bad'.")
                             .arg(kept)});
    QCOMPARE(read_text(kept + ".bad"), QString("{\"rows\": [ half a queue"));
  }

  // A queue that cannot be written is said once, not at every change.
  void a_queue_that_cannot_be_kept_is_said_once() {
    const QString folder = state_->state() + "/video-converter";
    QVERIFY(QDir().rename(folder, folder + "-moved"));
    write_text(folder, "a file where the folder was");
    gui_->add_files({clip("short.mp4")});
    QCOMPARE(box_texts(next_boxes()),
             QStringList{QString("warning|Video Converter|The queue could not be kept in '%1/queue.json': Not a directory.")
                             .arg(folder)});
    gui_->add_files({clip("second.mp4")});
    {
      CapturedOutput output;
      close_window();  // which tries once more, at once
      QCOMPARE(output.standard_error_lines(), QStringList());
    }
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + "-moved", folder));
    open_window();
  }

  // A long queue is put back whole, its gone files said (bench/kept_queue times it).
  void a_long_kept_queue_comes_back_whole() {
    close_window();
    constexpr int ROWS = 20'000;
    QJsonArray rows;
    for (int row = 0; row < ROWS; ++row) {
      rows.append(QJsonObject{{"path", QString("/gone/clip-%1.mp4").arg(row)}, {"state", "waiting"}});
    }
    write_text(state_->state() + "/video-converter/queue.json",
               QJsonDocument(QJsonObject{{"rows", rows}}).toJson());
    dialogs::set_next_answer(true);
    open_window();
    QCOMPARE(next_boxes().size(), 1);
    QCOMPARE(gui_->queue_model()->rowCount(), ROWS);
    QCOMPARE(gui_->queue_model()->index(ROWS - 1, QueueModel::STATE).data().toString(),
             QStringLiteral("cannot be read: the file is no longer there"));
  }

  // The kept queue is read and written only as a regular file of the user's own: whatever is
  // planted in its place is neither followed nor waited on, and is said once.
  void a_planted_kept_queue_is_not_followed_data() {
    QTest::addColumn<QString>("planted");
    QTest::addColumn<QString>("why");
    QTest::newRow("a link to another file") << "link to a file" << "it is a link";
    QTest::newRow("a dangling link") << "dangling link" << "it is a link";
    QTest::newRow("a link to /dev/zero") << "link to /dev/zero" << "it is a link";
    QTest::newRow("a named pipe") << "named pipe" << "it is not a regular file";
  }
  void a_planted_kept_queue_is_not_followed() {
    QFETCH(QString, planted);
    QFETCH(QString, why);
    close_window();
    QTemporaryDir elsewhere;
    const QString kept = state_->state() + "/video-converter/queue.json";
    const QString other = elsewhere.filePath("notes.txt");
    QFile::remove(kept);
    if (planted == "link to a file") {
      write_text(other, "mine");
      QVERIFY(QFile::link(other, kept));
    } else if (planted == "dangling link") {
      QVERIFY(QFile::link(other, kept));
    } else if (planted == "link to /dev/zero") {
      QVERIFY(QFile::link("/dev/zero", kept));
    } else {
      QCOMPARE(::mkfifo(kept.toLocal8Bit().constData(), 0600), 0);
    }
    open_window();
    QCoreApplication::processEvents();  // the kept rows would be offered now
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{QString("warning|Video Converter|The kept queue '%1' was not used: %2.").arg(kept, why)});
    gui_->add_files({clip("short.mp4")});
    close_window();
    if (planted == "link to a file") QCOMPARE(read_text(other), QString("mine"));
    if (planted == "dangling link") QVERIFY(!QFileInfo::exists(other));
    QVERIFY(!QFileInfo(kept).isSymLink());
    QVERIFY(read_text(kept).contains("short.mp4"));
    QVERIFY(QFile::remove(kept));
    open_window();
  }

  // Typing an address sets the files aside; emptying the field gives them back as they were.
  void an_address_sets_the_files_aside() {
    choose("", "", out_->path());
    gui_->open_files(clips({"short.mp4", "second.mp4"}));
    QTest::keyClicks(gui_->url_entry, "h");
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("Using URL"));
    QVERIFY(!gui_->queue_view->isVisible());
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert"));
    QTest::keyClick(gui_->url_entry, Qt::Key_Backspace);
    QVERIFY(gui_->queue_view->isVisible());
    QCOMPARE(chosen(), clips({"short.mp4", "second.mp4"}));
    QCOMPARE(gui_->convert_button->text(), QStringLiteral("Convert 2"));
  }

  // Each row shows its plan for the chosen editor, its reason in the tooltip, and the check line
  // counts the plans; an input that imports as it is stays as it is.
  void the_queue_shows_each_plan() {
    QTemporaryDir shoot;
    const QString edit = shoot.filePath("edit.mov");
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4", "-f", "lavfi", "-i",
                "sine=duration=0.4", "-c:v", "prores_ks", "-c:a", "pcm_s16le", edit});
    gui_->open_files({clip("short.mp4"), edit});
    choose("", "", out_->path());
    QueueModel* queue = gui_->queue_model();
    const auto cell = [queue](int row, int column, int role = Qt::DisplayRole) {
      return queue->index(row, column).data(role).toString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(queue->state(0) != QueueModel::State::Reading &&
                                 queue->state(1) != QueueModel::State::Reading,
                             30000);
    QVERIFY2(cell(0, QueueModel::OUTPUT).startsWith("DNxHR SQ · about "), qPrintable(cell(0, QueueModel::OUTPUT)));
    QCOMPARE(cell(1, QueueModel::STATE), QStringLiteral("ready: imports as it is"));
    QCOMPARE(cell(1, QueueModel::OUTPUT, Qt::ToolTipRole), QStringLiteral("ProRes and PCM: imports as it is"));
    QVERIFY2(gui_->check_label->full_text().startsWith("2 files: 1 to convert, 1 ready · "),
             qPrintable(gui_->check_label->full_text()));
    gui_->target_menu->setCurrentText("DaVinci Resolve Studio");
    QCOMPARE(cell(0, QueueModel::OUTPUT), QStringLiteral("sound only · under 1 MB"));
    QCOMPARE(cell(0, QueueModel::OUTPUT, Qt::ToolTipRole),
             QStringLiteral("H.264 video is read by Studio; AAC audio is not: sound converted, video kept"));
    QVERIFY2(gui_->check_label->full_text().startsWith("2 files: 1 sound only, 1 ready · "),
             qPrintable(gui_->check_label->full_text()));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(cell(1, QueueModel::STATE), QStringLiteral("ready: imports as it is"));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), QStringList{"short_DR_compatible.mov"});
    QCOMPARE(probe_entry(out_->filePath("short_DR_compatible.mov"), "v:0", "stream=codec_name"),
             QStringLiteral("h264"));
    gui_->target_menu->setCurrentText("DaVinci Resolve");
  }

  // The way back from the window: the render of an edit becomes an MP4 for the web.
  void the_way_back_from_the_window() {
    QTemporaryDir shoot;
    const QString render = shoot.filePath("render.mov");
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4", "-f", "lavfi", "-i",
                "sine=duration=0.4", "-c:v", "prores_ks", "-c:a", "pcm_s24le", render});
    gui_->open_files({render});
    choose("", "", out_->path());
    gui_->target_menu->setCurrentText("Web and phones (MP4)");
    QueueModel* queue = gui_->queue_model();
    QTRY_VERIFY_WITH_TIMEOUT(queue->state(0) != QueueModel::State::Reading, 30000);
    const QString output = queue->index(0, QueueModel::OUTPUT).data().toString();
    QCOMPARE(output, QStringLiteral("H.264 · under 1 MB"));
    QCOMPARE(queue->index(0, QueueModel::OUTPUT).data(Qt::ToolTipRole).toString(),
             QStringLiteral("ProRes video, PCM audio: converted to H.264 and AAC"));
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(statuses_.last(), QStringLiteral("Conversion successful!"));
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files), QStringList{"render_web.mp4"});
    QCOMPARE(probe_entry(out_->filePath("render_web.mp4"), "", "stream=codec_name").split('\n'),
             (QStringList{"h264", "aac"}));
    dialogs::take_shown_boxes();
    gui_->target_menu->setCurrentText("DaVinci Resolve");
  }

  // What the queue found of an input serves its run too: each file is looked at once, from
  // being added to the end of its conversion, unless it changed meanwhile.
  void each_input_is_probed_once() {
    QTemporaryDir shoot;
    const QString changed = shoot.filePath("changed.mp4");
    QFile::copy(clip("second.mp4"), changed);
    const EnvironmentVariable real("REAL_FFPROBE", QStandardPaths::findExecutable("ffprobe").toLocal8Bit());
    const EnvironmentVariable record("PROBED_FILES", QFile::encodeName(shoot.filePath("probed")));
    StubPath stubs;
    stubs.add("ffprobe", "ffprobe-counts");
    gui_->open_files({clip("short.mp4"), clip("third.mp4"), changed});
    choose("", "", out_->path());
    QueueModel* queue = gui_->queue_model();
    QTRY_VERIFY_WITH_TIMEOUT(queue->state(0) != QueueModel::State::Reading &&
                                 queue->state(1) != QueueModel::State::Reading &&
                                 queue->state(2) != QueueModel::State::Reading,
                             30000);
    QFile::remove(changed);
    QFile::copy(clip("short.mp4"), changed);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_run_end();
    QStringList probed = probes_started(shoot.filePath("probed"));
    // The outputs' tags are read too, after the run, for what the folder holds now.
    probed.removeIf([this](const QString& path) { return path.startsWith(out_->path() + '/'); });
    probed.sort();
    QStringList expected{clip("short.mp4"), clip("third.mp4"), changed, changed};
    expected.sort();
    QCOMPARE(probed, expected);
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files).size(), 3);
  }

  // However the files arrive, all at once or handed over one by one as "Open With" does, each is
  // probed once, never more at a time than the machine has cores, and the window answers
  // meanwhile.
  void many_files_are_probed_a_few_at_a_time_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("one_by_one");
    QTest::newRow("200 dropped at once") << 200 << false;
    QTest::newRow("40 handed over one by one") << 40 << true;
  }
  void many_files_are_probed_a_few_at_a_time() {
    QFETCH(int, count);
    QFETCH(bool, one_by_one);
    QTemporaryDir shoot;
    QStringList files;
    for (int i = 0; i < count; ++i) {
      files << shoot.filePath(QStringLiteral("C%1.mp4").arg(i, 4, 10, QLatin1Char('0')));
      QVERIFY(QFile::copy(clip("short.mp4"), files.last()));
    }
    const EnvironmentVariable real("REAL_FFPROBE", QStandardPaths::findExecutable("ffprobe").toLocal8Bit());
    const QString log = shoot.filePath("probed");
    const EnvironmentVariable record("PROBED_FILES", QFile::encodeName(log));
    StubPath stubs;
    stubs.add("ffprobe", "ffprobe-counts");
    if (one_by_one) {
      gui_->open_files(files.mid(0, 1));
      for (const QString& file : files.mid(1)) gui_->add_files({file});
    } else {
      gui_->open_files(files);
    }
    // A click is answered while the probes run.
    QTest::mouseClick(gui_->quality_menu, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QueueModel* queue = gui_->queue_model();
    QCOMPARE(queue->rowCount(), count);
    const auto all_read = [queue] {
      for (int row = 0; row < queue->rowCount(); ++row) {
        if (queue->state(row) == QueueModel::State::Reading) return false;
      }
      return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(all_read(), 300000);
    QStringList probed = probes_started(log);
    probed.sort();
    QCOMPARE(probed, files);
    int running = 0;
    int most = 0;
    for (const QString& line : read_text(log).split('\n', Qt::SkipEmptyParts)) {
      running += line.startsWith("start ") ? 1 : -1;
      most = std::max(most, running);
    }
    QVERIFY2(most <= QThread::idealThreadCount(), qPrintable(QString::number(most)));
  }

  static QStringList probes_started(const QString& log) {
    QStringList files;
    for (const QString& line : read_text(log).split('\n', Qt::SkipEmptyParts)) {
      if (line.startsWith("start ")) files << line.mid(6);
    }
    return files;
  }

  // Outputs that together do not fit the folder are told before the start.
  void a_queue_that_does_not_fit_says_so() {
    const SmallFileSystem disk("1m");
    if (disk.path().isEmpty()) QSKIP(qPrintable("cannot mount a small file system here: " + disk.refusal()));
    gui_->open_files({clip("short.mp4"), clip("second.mp4"), clip("third.mp4")});
    choose("", "", disk.path());
    QTRY_VERIFY2_WITH_TIMEOUT(QRegularExpression("^3 files: 3 to convert · about [0-9]+ MB in all · 1 MB free · does not fit$")
                                  .match(gui_->check_label->full_text())
                                  .hasMatch(),
                              qPrintable(gui_->check_label->full_text()), 30000);
    // Convert asks first; answered no, nothing starts.
    statuses_.clear();
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    const QStringList asked = box_texts(dialogs::take_shown_boxes());
    QCOMPARE(asked.size(), 1);
    QVERIFY2(QRegularExpression("^question\\|Not enough room\\|The outputs need about [0-9]+ MB, but only 1 MB is free in '" +
                                QRegularExpression::escape(disk.path()) + "'\\. Start anyway\\?$")
                 .match(asked.first())
                 .hasMatch(),
             qPrintable(asked.first()));
    QCOMPARE(statuses_, QStringList());
  }

  // Files chosen with Browse (Ctrl+O) or dropped join the queue: a file already in it stays one
  // row, and nothing queued before is dropped.
  void chosen_files_join_the_queue() {
    choose(clip("short.mp4"), "", out_->path());
    dialogs::set_next_file_name(clip("second.mp4"));
    QTest::mouseClick(gui_->browse_button, Qt::LeftButton);
    gui_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    dialogs::set_next_file_name(clip(LONG_CLIP));
    QTest::keyClick(gui_.get(), Qt::Key_O, Qt::ControlModifier);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(clip("short.mp4"))});
    QDropEvent drop(QPointF(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &drop);
    QCOMPARE(gui_->queue_model()->paths(),
             QStringList({clip("short.mp4"), clip("second.mp4"), clip(LONG_CLIP)}));
  }

  // A dropped folder adds the video and sound files inside it.
  void a_dropped_folder_gives_its_media() {
    QTemporaryDir shoot;
    QVERIFY(QFile::copy(clip("short.mp4"), shoot.filePath("a.mp4")));
    QVERIFY(QFile::copy(clip("second.mp4"), shoot.filePath("b.mp4")));
    run_ffmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", "-c:a", "pcm_s16le", shoot.filePath("c.wav")});
    write_text(shoot.filePath("notes.txt"), "not a video\n");
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(shoot.path())});
    QDragEnterEvent enter(QPoint(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(300, 400), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &drop);
    QCOMPARE(gui_->queue_model()->paths(),
             QStringList({shoot.filePath("a.mp4"), shoot.filePath("b.mp4"), shoot.filePath("c.wav")}));
  }

  // One input source at a time: files chosen after an address replace it, and the other way round.
  void one_input_source_at_a_time() {
    choose("", "https://example.test/v", out_->path());
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("Using URL"));
    dialogs::set_next_file_name(clip("short.mp4"));
    gui_->browse_file();
    QCOMPARE(gui_->url_entry->text(), QString());
    QCOMPARE(chosen(), QStringList{clip("short.mp4")});
    // Return on the focused Convert button converts the file, not the address.
    gui_->convert_button->setFocus();
    QTest::keyClick(gui_->convert_button, Qt::Key_Return);
    wait_for_run_end();
    QCOMPARE(statuses_.last(), QStringLiteral("Conversion successful!"));
    QVERIFY(QFile::exists(out_->filePath("short_DR_compatible.mov")));
    dialogs::take_shown_boxes();
  }

  // Files from a later start of the program join the inputs chosen, converted or not, at once,
  // during a run too (which they do not join).
  void files_of_a_later_start_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("handed_over");
    QTest::addColumn<QStringList>("chosen_after");
    QTest::newRow("nothing chosen") << "" << QStringList{"second.mp4"} << QStringList{"second.mp4"};
    QTest::newRow("a file chosen") << "short.mp4" << QStringList{"second.mp4", "third.mp4"}
                                   << QStringList{"short.mp4", "second.mp4", "third.mp4"};
    QTest::newRow("the same file") << "short.mp4" << QStringList{"short.mp4"} << QStringList{"short.mp4"};
    QTest::newRow("only asked for the window") << "short.mp4" << QStringList() << QStringList{"short.mp4"};
    QTest::newRow("an address typed") << "address" << QStringList{"second.mp4"} << QStringList{"second.mp4"};
    // A queue keeps its converted rows, which Convert then leaves alone.
    QTest::newRow("a file converted") << "converted" << QStringList{"second.mp4"}
                                      << QStringList{"short.mp4", "second.mp4"};
    QTest::newRow("while converting") << "converting" << QStringList{"second.mp4"}
                                      << QStringList{LONG_CLIP, "second.mp4"};
  }

  void files_of_a_later_start() {
    QFETCH(QString, before);
    QFETCH(QStringList, handed_over);
    QFETCH(QStringList, chosen_after);
    choose("", "", out_->path());
    if (before == "short.mp4") gui_->open_files({clip("short.mp4")});
    if (before == "address") QTest::keyClicks(gui_->url_entry, "https://example.test/v");
    if (before == "converted" || before == "converting") {
      gui_->open_files({clip(before == "converted" ? "short.mp4" : LONG_CLIP)});
      QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    }
    if (before == "converted") wait_for_run_end();
    if (before == "converting") QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP), 30000);
    gui_->add_files(clips(handed_over));
    if (before == "converting") {
      QCOMPARE(chosen(), clips(chosen_after));
      gui_->cancel_conversion();
      wait_for_run_end();
      QTRY_COMPARE_WITH_TIMEOUT(gui_->queue_model()->state(1), QueueModel::State::Waiting, 30000);
    }
    QCOMPARE(chosen(), clips(chosen_after));
    QCOMPARE(gui_->url_entry->text(), QString());
    dialogs::take_shown_boxes();
  }

  // A later start gives its files to the open window and ends, even where a killed window left
  // its socket behind, and even while others hold the window's hands full: it tries again.
  void a_later_start_hands_its_files_to_the_open_window_data() {
    QTest::addColumn<int>("held_connections");
    QTest::newRow("the window free") << 0;
    QTest::newRow("40 connections held") << 40;
  }
  void a_later_start_hands_its_files_to_the_open_window() {
    QFETCH(int, held_connections);
    QTemporaryDir runtime;
    QVERIFY(QDir().mkdir(runtime.filePath("video-converter")));
    const QString address = runtime.filePath("video-converter/window");
    QVERIFY(leave_socket_of_a_killed_window(address));
    WindowChannel channel(address);
    QCOMPARE(channel.start({}), WindowChannel::Start::OwnWindow);
    connect(&channel, &WindowChannel::files_handed_over, gui_.get(), &VideoConverterGUI::add_files);
    gui_->open_files({clip("short.mp4")});
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < held_connections; ++i) {
      held.push_back(std::make_unique<QLocalSocket>());
      held.back()->connectToServer(address);
      QVERIFY(held.back()->waitForConnected(5000));
    }
    QProcess later;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    later.setProcessEnvironment(environment);
    later.setWorkingDirectory(clips_.path());
    later.start(VIDEO_CONVERTER, {"second.mp4"});
    QTRY_VERIFY_WITH_TIMEOUT(later.state() == QProcess::NotRunning, 60000);
    QCOMPARE(later.exitStatus(), QProcess::NormalExit);
    QCOMPARE(later.exitCode(), 0);
    QCOMPARE(chosen(), clips({"short.mp4", "second.mp4"}));
  }

  // A second window, opened while the first one did not answer, neither offers the first one's
  // kept rows as its own nor writes over them.
  void only_one_window_keeps_the_queue() {
    gui_->add_files({clip("short.mp4")});
    const QString kept = state_->state() + "/video-converter/queue.json";
    QTRY_VERIFY_WITH_TIMEOUT(read_text(kept).contains("short.mp4"), 30000);
    {
      VideoConverterGUI second;
      second.show();
      QCoreApplication::processEvents();  // the kept rows would be offered now
      QCOMPARE(box_texts(dialogs::take_shown_boxes()),
               QStringList{"warning|Video Converter|This window's queue is not kept: another Video Converter "
                           "window keeps its queue."});
      second.add_files({clip("second.mp4")});
    }
    QVERIFY(read_text(kept).contains("short.mp4"));
    QVERIFY(!read_text(kept).contains("second.mp4"));
  }

  // What the window answers a start that sends `message`, once it has closed the connection.
  static QByteArray answer_to(const QString& address, const QByteArray& message) {
    QLocalSocket sender;
    sender.connectToServer(address);
    if (!sender.waitForConnected(5000)) return {};
    sender.write(message);
    QByteArray answer;
    const bool closed = QTest::qWaitFor(
        [&] {
          answer += sender.readAll();
          return sender.state() == QLocalSocket::UnconnectedState;
        },
        30000);
    return closed ? answer : QByteArray("no end");
  }

  // What a hand-over may carry is bounded, and empty and impossible names are dropped.
  void a_hand_over_is_bounded_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("files");
    const auto message_of = [](const QList<QByteArray>& names) {
      QByteArray bytes;
      QDataStream stream(&bytes, QIODevice::WriteOnly);
      stream << names;
      return bytes;
    };
    QTest::newRow("empty and impossible names dropped")
        << message_of({"", QByteArray("a\0b", 3), QByteArray(5000, 'x'), "/clips/ok.mp4"}) << true
        << QStringList{"/clips/ok.mp4"};
    QTest::newRow("more names than a hand-over carries")
        << message_of(QList<QByteArray>(1001, "/clips/ok.mp4")) << false << QStringList();
    QByteArray huge_count;
    QDataStream(&huge_count, QIODevice::WriteOnly) << quint32(0xfffffff0) << QByteArray("/clips/ok.mp4");
    QTest::newRow("a count no list can have") << huge_count << false << QStringList();
    QByteArray endless;
    QDataStream(&endless, QIODevice::WriteOnly) << quint32(1) << quint32(100'000'000);
    QTest::newRow("a name of 100 MB") << endless + QByteArray(200'000, 'x') << false << QStringList();
  }
  void a_hand_over_is_bounded() {
    QFETCH(QByteArray, message);
    QFETCH(bool, taken);
    QFETCH(QStringList, files);
    QTemporaryDir runtime;
    const QString address = runtime.filePath("video-converter-window");
    WindowChannel channel(address);
    QCOMPARE(channel.start({}), WindowChannel::Start::OwnWindow);
    QSignalSpy handed_over(&channel, &WindowChannel::files_handed_over);
    QCOMPARE(answer_to(address, message) == "taken", taken);
    QCOMPARE(handed_over.size(), taken ? 1 : 0);
    if (taken) QCOMPARE(handed_over.first().first().toStringList(), files);
    QVERIFY(QFile::exists(address));  // still listening for the next start
  }

  // Connections that say nothing, more than the channel keeps open at once, are closed, and once
  // they are gone the next start is heard again.
  void held_connections_never_shut_the_channel() {
    QTemporaryDir runtime;
    const QString address = runtime.filePath("video-converter-window");
    WindowChannel channel(address);
    QCOMPARE(channel.start({}), WindowChannel::Start::OwnWindow);
    QSignalSpy handed_over(&channel, &WindowChannel::files_handed_over);
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < 40; ++i) {
      held.push_back(std::make_unique<QLocalSocket>());
      held.back()->connectToServer(address);
      QVERIFY(held.back()->waitForConnected(5000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::count_if(held.begin(), held.end(), [](const auto& socket) {
                               return socket->state() == QLocalSocket::UnconnectedState;
                             }) >= 8,
                             30000);
    held.clear();
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << QList<QByteArray>{"/clips/ok.mp4"};
    QTRY_VERIFY_WITH_TIMEOUT(answer_to(address, message) == "taken", 30000);
    QCOMPARE(handed_over.last().first().toStringList(), QStringList{"/clips/ok.mp4"});
  }

  void cancel_stops_the_encoder() {
    choose(clip(LONG_CLIP), "", out_->path());
    gui_->quality_menu->setCurrentText("archive");
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    const QString output = out_->filePath(LONG_OUTPUT);
    QTRY_VERIFY_WITH_TIMEOUT(!unfinished_files(out_->path()).isEmpty() && encoder_running_with(LONG_CLIP),
                             30000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    QCOMPARE(gui_->status_var(), QStringLiteral("Cancellation requested..."));
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP), 30000);
    wait_for_status("Conversion cancelled.");
    wait_for_run_end();
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
    QCOMPARE(gui_->status_var(), QStringLiteral("Conversion cancelled."));
    QVERIFY(!QFile::exists(output));
    QVERIFY(unfinished_files(out_->path()).isEmpty());
    expect_idle_with_bar(0);
  }

  // Pause holds the encoder still until Resume; Cancel ends it even while held.
  void pause_holds_the_encoder_still() {
    choose(clip(LONG_CLIP), "", out_->path());
    QVERIFY(!gui_->pause_button->isEnabled());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    // The encoders are the processes that name the output folder: one, or the pieces of the
    // clip side by side.
    QTRY_VERIFY_WITH_TIMEOUT(!processes_with(out_->path()).isEmpty(), 30000);
    const QList<pid_t> encoders = processes_with(out_->path());
    const auto all_held = [&encoders] { return std::all_of(encoders.begin(), encoders.end(), process_held); };
    const auto none_held = [&encoders] {
      return std::none_of(encoders.begin(), encoders.end(), process_held);
    };
    const QString converting = gui_->status_var();
    QTest::mouseClick(gui_->pause_button, Qt::LeftButton);
    QCOMPARE(gui_->status_var(), QStringLiteral("Paused"));
    QCOMPARE(gui_->pause_button->text(), QStringLiteral("Resume"));
    QTRY_VERIFY_WITH_TIMEOUT(all_held(), 30000);
    QTest::mouseClick(gui_->pause_button, Qt::LeftButton);
    QCOMPARE(gui_->status_var(), converting);
    QTRY_VERIFY_WITH_TIMEOUT(none_held(), 30000);
    QTest::mouseClick(gui_->pause_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(all_held(), 30000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    QCOMPARE(gui_->status_var(), QStringLiteral("Conversion cancelled."));
    QVERIFY(!process_running_with(out_->path()));
    QVERIFY(unfinished_files(out_->path()).isEmpty());
    QCOMPARE(gui_->pause_button->text(), QStringLiteral("Pause"));
    QVERIFY(!gui_->pause_button->isEnabled());
  }

  void cancel_stops_a_slow_download() {
    QTemporaryDir slow_folder;
    make_clip(slow_folder.filePath(SLOW_DOWNLOAD), 320, 240, true, 2);
    HttpServer slow_server(slow_folder.path(), 5000);
    QVERIFY2(slow_server.started(), qPrintable(slow_server.failure()));
    choose("", slow_server.url(SLOW_DOWNLOAD), out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    wait_for_status("Downloading video...");
    QTRY_VERIFY_WITH_TIMEOUT(process_running_with(SLOW_DOWNLOAD), 10000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_status("Conversion cancelled.");
    wait_for_run_end();
    QVERIFY(!process_running_with(SLOW_DOWNLOAD));
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
    QVERIFY(!statuses_.contains("Converting video..."));
    expect_idle_with_bar(0);
    // The address stays for another try.
    QCOMPARE(gui_->url_entry->text(), slow_server.url(SLOW_DOWNLOAD));
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("Using URL"));
  }

  // Convert comes back once the stopped run has ended, and a new run starts afresh.
  void convert_after_cancel_starts_afresh() {
    choose(clip(LONG_CLIP), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP), 30000);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    QVERIFY(!gui_->convert_button->isEnabled());
    wait_for_run_end();
    // The stopped clip is taken out, and another one alone converted.
    choose(clip("short.mp4"), "", "");
    gui_->queue_view->selectRow(0);
    QTest::mouseClick(gui_->remove_button, Qt::LeftButton);
    QCOMPARE(gui_->queue_model()->paths(), QStringList{clip("short.mp4")});
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    const qsizetype second_run_start = statuses_.lastIndexOf("Starting...");
    wait_for_run_end();
    QCOMPARE(statuses_.mid(second_run_start),
             QStringList({"Starting...", "Converting video...", "Conversion successful!"}));
    expect_idle_with_bar(FULL);
    QVERIFY(!QFile::exists(out_->filePath(LONG_OUTPUT)));
    QVERIFY(QFile::exists(out_->filePath("short_DR_compatible.mov")));
  }

  // The encoder is a stand-in that never ends; the test writes its progress file.
  void bar_shows_percentage_and_time_left() {
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-hangs-after-output");
    choose(clip("short.mp4"), "", out_->path());  // 0.4 s long
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!unfinished_files(out_->path()).isEmpty(), 30000);
    const QDir progress_folder(state_->runtime() + "/video-converter");
    QCOMPARE(progress_folder.entryList(QDir::Files).size(), 1);
    const QString progress = progress_folder.filePath(progress_folder.entryList(QDir::Files).first());
    QTRY_VERIFY(gui_->progress->isTextVisible());
    QCOMPARE(gui_->progress->text(), QStringLiteral("0%"));
    write_text(progress, "out_time_ms=100000\nspeed=N/A\nprogress=continue\n");
    QTRY_COMPARE(gui_->progress->text(), QStringLiteral("25%"));  // no speed yet, no time left
    write_text(progress,
               "out_time_ms=100000\nspeed=N/A\nprogress=continue\n"
               "out_time_ms=200000\nspeed=0.002x\nprogress=continue\n");
    QTRY_COMPARE(gui_->progress->text(), QStringLiteral("50%  ·  1:40 left"));  // 0.2 s of media at 0.002x
    QVERIFY(!values_.contains(FULL));
    QCOMPARE(gui_->status_var(), QStringLiteral("Converting video..."));
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_status("Conversion cancelled.");
    wait_for_run_end();
    QVERIFY(!gui_->progress->isTextVisible());
    expect_idle_with_bar(0);
  }

  void closing_the_window_stops_the_encoder() {
    choose(clip(LONG_CLIP), "", out_->path());
    gui_->quality_menu->setCurrentText("archive");
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTimer close_when_encoding;
    connect(&close_when_encoding, &QTimer::timeout, this, [this] {
      if (encoder_running_with(LONG_CLIP)) gui_->close();
    });
    close_when_encoding.start(50);
    dialogs::set_next_answer(true);
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();  // returns once the window is closed
    close_when_encoding.stop();
    gui_.reset();  // what main does after the event loop returns
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP), 30000);
    QVERIFY(!QFile::exists(out_->filePath(LONG_OUTPUT)));
    QCOMPARE(box_texts(dialogs::take_shown_boxes()),
             QStringList{"question|Video Converter|A conversion is running. Stop it and close?"});
  }

  void close_during_a_run_can_be_refused() {
    choose(clip(LONG_CLIP), "", out_->path());
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP), 30000);
    dialogs::set_next_answer(false);
    QVERIFY(!gui_->close());
    QVERIFY(gui_->isVisible());
    QVERIFY(encoder_running_with(LONG_CLIP));
    QCOMPARE(dialogs::take_shown_boxes().size(), 1);
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    QVERIFY(gui_->close());  // no run, no question
    QCOMPARE(dialogs::take_shown_boxes().size(), 0);
  }
};

QTEST_MAIN(TestGuiRun)
#include "tst_gui_run.moc"
