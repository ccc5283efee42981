// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>
#include <thread>

#include "child_guardian.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

class TestToolRunner : public QObject {
  Q_OBJECT

 private slots:
  // The guardian's table of files to remove has room for so many: the one beyond is said, and
  // a forgotten one makes room again.
  void a_full_guardian_says_what_it_cannot_hold() {
    QList<QByteArray> held;
    for (int i = 0; i <= 64; ++i) held << "/nonexistent/guarded-" + QByteArray::number(i);
    const QByteArray left_out = held.last();
    {
      CapturedOutput output;
      for (const QByteArray& path : held) child_guardian::remove_on_death(path);
      QCOMPARE(output.standard_error_lines(),
               QStringList{"Warning: The child guardian holds as many files as it can; should this program be "
                           "killed, '" + left_out + "' may be left behind."});
    }
    held.removeLast();
    child_guardian::forget(held.takeFirst());
    CapturedOutput output;
    child_guardian::remove_on_death(left_out);
    QCOMPARE(output.standard_error_lines(), QStringList());
    for (const QByteArray& path : held + QList<QByteArray>{left_out}) child_guardian::forget(path);
  }

  void captures_both_streams() {
    const ToolOutput output = run_tool({"sh", "-c", "printf 'out'; printf 'err' >&2"});
    QCOMPARE(output.standard_output, QStringLiteral("out"));
    QCOMPARE(output.standard_error, QStringLiteral("err"));
  }

  void arguments_never_pass_through_a_shell() {
    const ToolOutput output = run_tool({"printf", "%s|", "$HOME", "a b", "; rm -rf x", "'\""});
    QCOMPARE(output.standard_output, QStringLiteral("$HOME|a b|; rm -rf x|'\"|"));
  }

  void exit_status_is_reported_with_texts() {
    try {
      run_tool({"sh", "-c", "printf partial; printf broken >&2; exit 3"});
      QFAIL("expected ToolExitError");
    } catch (const ToolExitError& error) {
      QCOMPARE(error.exit_status, 3);
      QCOMPARE(error.standard_output, QStringLiteral("partial"));
      QCOMPARE(error.standard_error, QStringLiteral("broken"));
      QVERIFY(error.description().contains("returned non-zero exit status 3"));
      QVERIFY(error.description().contains("sh -c"));
    }
  }

  void a_signal_death_is_an_exit_error() {
    try {
      run_tool({"sh", "-c", "kill -SEGV $$"});
      QFAIL("expected ToolExitError");
    } catch (const ToolExitError& error) {
      QCOMPARE(error.exit_status, -SIGSEGV);
    }
  }

  void missing_program_is_not_found_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("bare name") << "no-such-program-anywhere";
    QTest::newRow("path") << "/nonexistent/bin/ffmpeg";
    QTest::newRow("empty") << "";
  }
  void missing_program_is_not_found() {
    QFETCH(QString, program);
    QVERIFY_THROWS_EXCEPTION(ToolNotFound, run_tool({program, "-version"}));
  }

  void standard_input_is_the_null_device() {
    // cat on a terminal or an open pipe would wait for ever.
    QCOMPARE(run_tool({"cat"}).standard_output, QString());
  }

  void output_goes_into_the_open_file() {
    TemporaryWorkingDirectory cwd;
    QFile log("log.txt");
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    log.write("before\n");
    run_tool({"sh", "-c", "echo one; echo two >&2"}, log);
    log.close();
    QCOMPARE(read_text("log.txt"), QStringLiteral("before\none\ntwo\n"));
  }

  void stop_from_another_thread_ends_child_and_grandchildren() {
    TemporaryWorkingDirectory cwd;
    StopToken stop;
    // The stop comes once the grandchild runs, whatever the machine's pace.
    std::thread stopper([&stop] {
      while (read_text("grandchild").trimmed().toInt() <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      stop.request_stop();
    });
    // The grandchild writes its pid, then would outlive a plain kill of the shell.
    QVERIFY_THROWS_EXCEPTION(ToolStopped, run_tool({"sh", "-c",
                                                    "sleep 300 & echo $! > grandchild.new && "
                                                    "mv grandchild.new grandchild; wait"},
                                                   &stop));
    stopper.join();
    const pid_t grandchild = read_text("grandchild").trimmed().toInt();
    QVERIFY(grandchild > 0);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(grandchild, 0) != 0, 30000);
  }

  // A pause holds the child and what it started still until the pause ends; a stop ends them
  // even while held.
  void a_pause_holds_child_and_grandchildren_still() {
    TemporaryWorkingDirectory cwd;
    StopToken stop;
    bool stopped = false;
    std::thread runner([&stop, &stopped] {
      try {
        run_tool({"sh", "-c", "sleep 300 & echo $$ $! > pids.new && mv pids.new pids; wait"}, &stop);
      } catch (const ToolStopped&) {
        stopped = true;
      }
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("pids"), 30000);
    const QStringList pids = read_text("pids").split(' ');
    const pid_t shell = pids[0].toInt();
    const pid_t grandchild = pids[1].toInt();
    stop.set_paused(true);
    QTRY_VERIFY_WITH_TIMEOUT(process_held(shell) && process_held(grandchild), 30000);
    stop.set_paused(false);
    QTRY_VERIFY_WITH_TIMEOUT(!process_held(shell) && !process_held(grandchild), 30000);
    stop.set_paused(true);
    QTRY_VERIFY_WITH_TIMEOUT(process_held(grandchild), 30000);
    stop.request_stop();
    runner.join();
    QVERIFY(stopped);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(grandchild, 0) != 0, 30000);
  }

  void stop_after_exit_is_harmless() {
    StopToken stop;
    QCOMPARE(run_tool({"echo", "done"}, &stop).standard_output, QStringLiteral("done\n"));
    stop.request_stop();
    QVERIFY(stop.stop_requested());
  }

  void wait_ends_early_when_stopped() {
    StopToken stop;
    std::thread stopper([&stop] { stop.request_stop(); });
    // Woken by the stop: a timeout would give false.
    QVERIFY(stop.wait_for(std::chrono::hours(1)));
    stopper.join();
    QVERIFY(!StopToken().wait_for(std::chrono::milliseconds(1)));
  }
};

QTEST_GUILESS_MAIN(TestToolRunner)
#include "tst_tool_runner.moc"
