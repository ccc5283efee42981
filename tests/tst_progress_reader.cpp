// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTest>

#include "progress_reader.h"
#include "test_support.h"

using namespace test_support;

namespace {
// Checks a reader that polls the progress log ffmpeg keeps appending to, and the estimate of the
// seconds left that is worked out from such figures. A test either writes a whole log and polls
// once, or keeps one reader over several writes to see what it carries from poll to poll. The log
// goes by a relative name, so the tests that touch it first make a TemporaryWorkingDirectory. The
// reader may be built before the log exists, and speed() is asked only after a poll.
const QString PROGRESS = "ffmpeg_progress.log";

// Both time keys carry the same number, and it counts microseconds in spite of the name
// out_time_ms: "30000000" is 30 s. The speed is fixed at 2.5x, which the speed test relies on.
QByteArray block(const QByteArray& out_time_ms, const QByteArray& state = "continue") {
  return "frame=10\nfps=25.0\nout_time_us=" + out_time_ms + "\nout_time_ms=" + out_time_ms +
         "\nout_time=00:00:00.000000\nspeed=2.5x\nprogress=" + state + "\n";
}

// Opening for append creates the log when it is missing, and the file is closed on return, so the
// next poll sees the text. A failed QVERIFY leaves only this helper; the calling test is marked as
// failed but runs on.
void append(const QByteArray& text) {
  QFile file(PROGRESS);
  QVERIFY(file.open(QIODevice::Append));
  file.write(text);
}
}  // namespace

class TestProgressReader : public QObject {
  Q_OBJECT

 private slots:
  void share_of_duration_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("duration");  // 0 for none
    QTest::addColumn<double>("expected");  // -1 for no value
    // The latest entry counts: 30 s of 60 s, not the 15 s before it.
    QTest::newRow("half") << block("15000000") + block("30000000", "end") << 60.0 << 0.5;
    QTest::newRow("beyond the duration") << block("90000000") << 60.0 << 1.0;
    QTest::newRow("negative") << block("-5000") << 60.0 << 0.0;
    QTest::newRow("blanks around the number")
        << QByteArray("out_time_ms=  6000000 \nprogress=continue\n") << 60.0 << 0.1;
    QTest::newRow("piece up to a second =") << QByteArray("out_time_ms=3000000=x\n") << 6.0 << 0.5;
    // The unreadable later entry wins over the 12 s before it: there is no falling back to an
    // older time.
    QTest::newRow("not a whole number") << block("12000000") + "out_time_ms=N/A\n" << 60.0 << -1.0;
    QTest::newRow("decimal is not whole") << QByteArray("out_time_ms=1.5\n") << 60.0 << -1.0;
    QTest::newRow("no = at all") << QByteArray("out_time_ms\n") << 60.0 << -1.0;
    QTest::newRow("empty file") << QByteArray() << 60.0 << -1.0;
    QTest::newRow("no duration") << block("30000000") << 0.0 << -1.0;
    // A line without its newline is not read yet, so the 6 s before it still give 6 / 60 = 0.1.
    QTest::newRow("unfinished last line waits") << block("6000000") + "out_time_ms=3" << 60.0 << 0.1;
  }
  void share_of_duration() {
    QFETCH(QByteArray, file);
    QFETCH(double, duration);
    QFETCH(double, expected);
    TemporaryWorkingDirectory cwd;
    write_text(PROGRESS, file);
    ProgressFileReader reader(PROGRESS);
    // A column of doubles cannot hold "no duration", so 0 stands for it and is turned into an
    // empty optional here.
    const std::optional<double> fraction =
        reader.poll_fraction(duration > 0 ? std::optional<double>(duration) : std::nullopt);
    if (expected < 0) {
      QVERIFY(!fraction);
    } else {
      QVERIFY(fraction);
      QCOMPARE(*fraction, expected);
    }
  }

  void missing_file_gives_nothing() {
    TemporaryWorkingDirectory cwd;
    ProgressFileReader reader(PROGRESS);
    QVERIFY(!reader.poll());
  }

  void follows_a_growing_file() {
    TemporaryWorkingDirectory cwd;
    ProgressFileReader reader(PROGRESS);
    QVERIFY(!reader.poll());
    append(block("1000000"));
    QCOMPARE(reader.poll(), std::optional<qint64>(1000000));
    QCOMPARE(reader.poll(), std::optional<qint64>(1000000));  // nothing new: the latest entry stands
    append("frame=20\nout_time_ms=20");                       // half-written by ffmpeg
    QCOMPARE(reader.poll(), std::optional<qint64>(1000000));
    // Completes the number begun above: "20" and "00000" must be joined to 2000000, so the half
    // line may be neither used nor dropped by the poll in between.
    append("00000\nprogress=continue\n");
    QCOMPARE(reader.poll(), std::optional<qint64>(2000000));
    append("speed=1x\nprogress=end\n");  // a block end without a new time
    QCOMPARE(reader.poll(), std::optional<qint64>(2000000));
  }

  void speed_follows_the_latest_report() {
    TemporaryWorkingDirectory cwd;
    ProgressFileReader reader(PROGRESS);
    write_text(PROGRESS, "out_time_ms=0\nspeed=N/A\nprogress=continue\n");
    reader.poll();
    QVERIFY(!reader.speed());
    append(block("2000000"));  // its speed is 2.5x
    reader.poll();
    QCOMPARE(reader.speed(), std::optional<double>(2.5));
    append("out_time_ms=3000000\nspeed= 0.8x\nprogress=continue\n");
    reader.poll();
    QCOMPARE(reader.speed(), std::optional<double>(0.8));
  }

  void time_left_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("speed");  // 0 for unknown
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<double>("paused");
    QTest::addColumn<double>("expected");  // -1 for no value
    // 45 s of 60 s of media left, at 2x.
    QTest::newRow("from speed") << 0.25 << 2.0 << 10.0 << 0.0 << 22.5;
    // ffmpeg says 1x over 20 s, 10 of them held still: it works at 2x.
    QTest::newRow("from speed, after a pause") << 0.25 << 1.0 << 20.0 << 10.0 << 22.5;
    QTest::newRow("from elapsed time") << 0.25 << 0.0 << 10.0 << 0.0 << 30.0;  // a quarter in 10 s
    // 25 s less 15 s of pause leaves 10 s of work for a quarter, so three quarters need 30 s.
    QTest::newRow("from elapsed time, after a pause") << 0.25 << 0.0 << 25.0 << 15.0 << 30.0;
    QTest::newRow("nothing known yet") << 0.0 << 0.0 << 3.0 << 0.0 << -1.0;
    // All the elapsed time was a pause, so no time was worked to reckon a pace from.
    QTest::newRow("paused from the start") << 0.0 << 0.0 << 3.0 << 3.0 << -1.0;
    QTest::newRow("done") << 1.0 << 3.0 << 20.0 << 0.0 << 0.0;
  }
  void time_left() {
    QFETCH(double, fraction);
    QFETCH(double, speed);
    QFETCH(double, elapsed);
    QFETCH(double, paused);
    QFETCH(double, expected);
    const auto left =
        seconds_left(fraction, 60.0, speed > 0 ? std::optional<double>(speed) : std::nullopt, elapsed, paused);
    // Checked first, so that a row expecting -1 needs an empty result and is never compared as a
    // number. "done" expects a real 0.
    QCOMPARE(left.has_value(), expected >= 0);
    if (left) QCOMPARE(*left, expected);
  }

  void starts_over_when_truncated_or_replaced() {
    TemporaryWorkingDirectory cwd;
    ProgressFileReader reader(PROGRESS);
    write_text(PROGRESS, block("50000000") + block("60000000"));
    QCOMPARE(reader.poll(), std::optional<qint64>(60000000));
    write_text(PROGRESS, block("1000000"));  // truncated in place, shorter than before
    QCOMPARE(reader.poll(), std::optional<qint64>(1000000));
    QFile::remove(PROGRESS);
    QVERIFY(!reader.poll());
    // The padding makes this log longer than the earlier ones, so its size alone would not show
    // that it is another file.
    write_text("other.log", block("123456789") + block("2000000") + "pad=" + QByteArray(500, 'x') + "\n");
    QFile::rename("other.log", PROGRESS);  // a new file, longer than the old one
    QCOMPARE(reader.poll(), std::optional<qint64>(2000000));
  }
};

QTEST_GUILESS_MAIN(TestProgressReader)
#include "tst_progress_reader.moc"
