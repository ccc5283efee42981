// SPDX-License-Identifier: GPL-3.0-or-later
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProgressBar>
#include <QDBusUnixFileDescriptor>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "dialogs.h"
#include "main_window.h"
#include "test_support.h"

using namespace test_support;

namespace {

const QString LONG_CLIP = QString("long-desktop-%1.mp4").arg(QCoreApplication::applicationPid());

// A dbus-daemon of the test's own, standing in for both the session and the system bus; the
// machine's buses are never touched. Started before any Qt object, so with the C library alone.
class PrivateBus {
 public:
  PrivateBus() {
    std::FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!daemon) return;
    char line[512] = {};
    if (std::fgets(line, sizeof line, daemon)) address_ = QString::fromUtf8(line).trimmed();
    if (std::fgets(line, sizeof line, daemon)) pid_ = std::atoi(line);
    ::pclose(daemon);
  }
  ~PrivateBus() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  QString address() const { return address_; }

 private:
  QString address_;
  pid_t pid_ = 0;
};

struct Notification {
  QString summary;
  QString body;
};

// Stands in for the desktop's notification service.
class NotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QList<Notification> received;

 public slots:
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
              const QStringList&, const QVariantMap&, int) {
    received.append({summary, body});
    return static_cast<uint>(received.size());
  }
  void Ping() {}
};

// Stands in for logind: each inhibitor is a pipe whose writing end goes to the caller, so that
// the reading end here sees the end of the pipe once the caller lets go.
class LoginManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

 public:
  QStringList requests;  // "what|mode" of each
  QList<int> held;       // reading ends
  int suspends = 0;

  ~LoginManager() override {
    for (int fd : held) ::close(fd);
  }
  bool released(int index) const {
    pollfd ends{held[index], POLLIN, 0};
    return ::poll(&ends, 1, 0) == 1 && (ends.revents & POLLHUP);
  }

 public slots:
  QDBusUnixFileDescriptor Inhibit(const QString& what, const QString&, const QString&, const QString& mode) {
    requests << what + "|" + mode;
    int ends[2];
    if (::pipe(ends) != 0) return {};
    held << ends[0];
    QDBusUnixFileDescriptor handed(ends[1]);  // a copy of its own
    ::close(ends[1]);
    return handed;
  }
  void Suspend(bool) { ++suspends; }
};

}  // namespace

class TestGuiDesktop : public QObject {
  Q_OBJECT

  QTemporaryDir clips_;
  std::unique_ptr<QDBusConnection> services_bus_;
  NotificationService notifications_;
  LoginManager login_;
  std::unique_ptr<FirstLaunchSettings> settings_;
  // A test's own, so that no queue kept by one window is offered to the next.
  std::unique_ptr<OwnStateFolders> state_;
  std::unique_ptr<TemporaryWorkingDirectory> cwd_;
  std::unique_ptr<QTemporaryDir> out_;
  std::unique_ptr<VideoConverterGUI> gui_;

  QString clip(const QString& name) const { return clips_.filePath(name); }

  void offer_services(bool offered) {
    if (offered) {
      QVERIFY(services_bus_->registerObject("/org/freedesktop/Notifications", &notifications_,
                                            QDBusConnection::ExportAllSlots));
      QVERIFY(services_bus_->registerService("org.freedesktop.Notifications"));
      QVERIFY(
          services_bus_->registerObject("/org/freedesktop/login1", &login_, QDBusConnection::ExportAllSlots));
      QVERIFY(services_bus_->registerService("org.freedesktop.login1"));
    } else {
      services_bus_->unregisterService("org.freedesktop.Notifications");
      services_bus_->unregisterService("org.freedesktop.login1");
      services_bus_->unregisterObject("/org/freedesktop/Notifications");
      services_bus_->unregisterObject("/org/freedesktop/login1");
    }
  }

  void convert(const QStringList& files) {
    gui_->open_files(files);
    dialogs::set_next_directory(out_->path());
    QTest::mouseClick(gui_->output_dir_button, Qt::LeftButton);
    QTest::mouseClick(gui_->convert_button, Qt::LeftButton);
  }

  void wait_for_run_end() {
    QTRY_VERIFY_WITH_TIMEOUT(gui_->convert_button->isEnabled() && !gui_->cancel_button->isEnabled(), 120000);
    handled_all_the_window_sent();
  }

  // The window's end of run sent its notification, if any, before the buttons came back. The bus
  // keeps one connection's messages in order, so once the stand-in answers a ping sent on the
  // window's connection, it has handled everything the window sent before. With no stand-in, the
  // bus's refusal comes as late.
  void handled_all_the_window_sent() {
    const QDBusPendingCall ping = QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Ping"));
    QVERIFY(QTest::qWaitFor([&ping] { return ping.isFinished(); }, 30000));
  }

  void activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

 private slots:
  void initTestCase() {
    dialogs::enable_test_mode();
    make_clip(clip("short.mp4"), 256, 240, true, 0.4);
    QVERIFY(QFile::copy(clip("short.mp4"), clip("second.mp4")));
    make_clip(clip(LONG_CLIP), 1920, 1080, true, 20);
    write_text(clip("notes.mp4"), "not a video\n");
    services_bus_ = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "stand-ins"));
    QVERIFY(services_bus_->isConnected());
  }

  void init() {
    settings_.reset();  // the last test's gives back the variables it set before this one sets them
    settings_ = std::make_unique<FirstLaunchSettings>();
    state_ = std::make_unique<OwnStateFolders>();
    cwd_ = std::make_unique<TemporaryWorkingDirectory>();
    out_ = std::make_unique<QTemporaryDir>();
    gui_ = std::make_unique<VideoConverterGUI>();
    gui_->show();
    notifications_.received.clear();
    offer_services(true);
  }

  void cleanup() {
    gui_.reset();
    state_.reset();
    out_.reset();
    cwd_.reset();
    dialogs::take_shown_boxes();
    offer_services(false);
  }

  void one_notification_for_a_queue_that_ends_unseen_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");
    QTest::newRow("converted") << QStringList{"short.mp4", "second.mp4"} << "Conversion finished"
                               << "All 2 files were converted into OUT";
    QTest::newRow("one failed") << QStringList{"short.mp4", "notes.mp4"} << "1 of 2 converted"
                                << "1 failed: notes.mp4: Invalid data found when processing input";
    QTest::newRow("none converted") << QStringList{"notes.mp4"} << "Conversion failed"
                                    << "Could not read 'NOTES': Invalid data found when processing input";
  }
  void one_notification_for_a_queue_that_ends_unseen() {
    QFETCH(QStringList, files);
    QFETCH(QString, summary);
    QFETCH(QString, body);
    QWidget elsewhere;  // the person is looking at another window
    elsewhere.show();
    activate(&elsewhere);
    QStringList paths;
    for (const QString& file : files) paths << clip(file);
    convert(paths);
    wait_for_run_end();
    QCOMPARE(notifications_.received.size(), 1);
    QCOMPARE(notifications_.received.first().summary, summary);
    QCOMPARE(notifications_.received.first().body,
             QString(body).replace("OUT", out_->path()).replace("NOTES", clip("notes.mp4")));
  }

  void no_notification_while_the_window_is_watched() {
    activate(gui_.get());
    convert({clip("short.mp4")});
    wait_for_run_end();
    QCOMPARE(notifications_.received.size(), 0);
  }

  void sleep_is_held_while_converting_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("until it ends") << false;
    QTest::newRow("until it is cancelled") << true;
  }
  void sleep_is_held_while_converting() {
    QFETCH(bool, cancel);
    const qsizetype index = login_.held.size();
    convert({clip(LONG_CLIP)});
    QTRY_COMPARE_WITH_TIMEOUT(login_.held.size(), index + 1, 10000);
    QCOMPARE(login_.requests.last(), QStringLiteral("sleep:idle|block"));
    // Still held once the encoder has made progress.
    const int start = gui_->progress->value();
    QTRY_VERIFY_WITH_TIMEOUT(gui_->progress->value() > start, 60000);
    QVERIFY(!login_.released(static_cast<int>(index)));
    if (cancel) QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    wait_for_run_end();
    QTRY_VERIFY_WITH_TIMEOUT(login_.released(static_cast<int>(index)), 30000);
  }

  void closing_the_window_lets_go() {
    const qsizetype index = login_.held.size();
    convert({clip(LONG_CLIP)});
    QTRY_COMPARE_WITH_TIMEOUT(login_.held.size(), index + 1, 10000);
    gui_->close_stopping_run();
    gui_.reset();
    QTRY_VERIFY_WITH_TIMEOUT(login_.released(static_cast<int>(index)), 30000);
  }

  // What the person chose to happen when the run is done happens once it has ended by itself,
  // and only for that run; a stop overrides it.
  void when_done_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("window_stays");
    QTest::addColumn<int>("suspends");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("notifications");
    QTest::newRow("nothing") << "Do nothing" << false << true << 0 << 1 << 0;
    QTest::newRow("quit") << "Quit" << false << false << 0 << 0 << 1;
    QTest::newRow("suspend") << "Suspend" << false << true << 1 << 1 << 0;
    QTest::newRow("quit, but stopped") << "Quit" << true << true << 0 << 0 << 0;
  }
  void when_done() {
    QFETCH(QString, choice);
    QFETCH(bool, cancel);
    QFETCH(bool, window_stays);
    QFETCH(int, suspends);
    QFETCH(int, boxes);
    QFETCH(int, notifications);
    activate(gui_.get());
    const int suspends_before = login_.suspends;
    gui_->when_done_menu->setCurrentText(choice);
    convert({clip(cancel ? LONG_CLIP : "short.mp4")});
    if (cancel) {
      QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP), 30000);
      QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    }
    wait_for_run_end();
    QCOMPARE(gui_->isVisible(), window_stays);
    QTRY_COMPARE(login_.suspends - suspends_before, suspends);
    QCOMPARE(dialogs::take_shown_boxes().size(), boxes);
    QTRY_COMPARE(notifications_.received.size(), notifications);
    QCOMPARE(gui_->when_done_menu->currentText(), QStringLiteral("Do nothing"));
  }

  void without_the_services_a_run_goes_on() {
    offer_services(false);
    QWidget elsewhere;
    elsewhere.show();
    activate(&elsewhere);
    convert({clip("short.mp4")});
    wait_for_run_end();
    QCOMPARE(gui_->status_var(), QStringLiteral("Conversion successful!"));
    QCOMPARE(dialogs::take_shown_boxes().size(), 1);  // the Success box, nothing else
    offer_services(true);
  }
};

// The buses are chosen before the application exists, as nothing may reach the machine's own.
int main(int argc, char** argv) {
  PrivateBus bus;
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
  qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
  QApplication app(argc, argv);
  TestGuiDesktop test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_desktop.moc"
