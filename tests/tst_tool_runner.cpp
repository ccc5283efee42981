// SPDX-License-Identifier: GPL-3.0-or-later
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <atomic>
#include <csignal>
#include <thread>

#include "child_guardian.h"
#include "test_support.h"
#include "tool_runner.h"

using namespace test_support;

// Runs real child processes, mostly small sh scripts, through run_tool and
// run_tools_with_follower, and checks the texts, the kind of failure and which processes are left.
// Scripts publish their pids as files in a temporary working directory, written under another name
// and then renamed, so that a reader never finds one half written. Tests that pause or stop a run
// share a StopToken between two threads, and join the second before reading what it wrote. The end
// of a process shows with a delay, so it is polled for with kill and signal 0, which sends nothing
// and only tells whether the pid exists.
class TestToolRunner : public QObject {
  Q_OBJECT

 private slots:
  // The guardian's table of files to remove has room for so many: the one beyond is said, and
  // a forgotten one makes room again.
  void a_full_guardian_says_what_it_cannot_hold() {
    QList<QByteArray> held;
    // The <= makes one path more than the table holds: a limit of 4 would give numbers 0 to 4,
    // five paths, the last of them left out.
    for (int i = 0; i <= child_guardian::MOST_FILES; ++i)
      held << "/nonexistent/guarded-" + QByteArray::number(i);
    const QByteArray left_out = held.last();
    {
      // The block ends this capture before the next one begins, so the second sees nothing of the
      // warning.
      CapturedOutput output;
      for (const QByteArray& path : held) child_guardian::remove_on_death(path);
      QCOMPARE(output.standard_error_lines(),
               QStringList{"Warning: The child guardian holds as many files as it can; should this program be "
                           "killed, '" + left_out + "' may be left behind."});
    }
    // The path left out never got a place, so it leaves the list before the first one is forgotten
    // to free a place.
    held.removeLast();
    child_guardian::forget(held.takeFirst());
    CapturedOutput output;
    child_guardian::remove_on_death(left_out);
    QCOMPARE(output.standard_error_lines(), QStringList());
    // These are the paths still in the table: the first was forgotten above and left_out took its
    // place.
    for (const QByteArray& path : held + QList<QByteArray>{left_out}) child_guardian::forget(path);
  }

  void captures_both_streams() {
    const ToolOutput output = must(run_tool({"sh", "-c", "printf 'out'; printf 'err' >&2"}));
    QCOMPARE(output.standard_output, QStringLiteral("out"));
    QCOMPARE(output.standard_error, QStringLiteral("err"));
  }

  void arguments_never_pass_through_a_shell() {
    // printf repeats its format for each argument, so four arguments give four fields, each closed
    // by a bar. A shell would have expanded $HOME and split at the semicolon.
    const ToolOutput output = must(run_tool({"printf", "%s|", "$HOME", "a b", "; rm -rf x", "'\""}));
    QCOMPARE(output.standard_output, QStringLiteral("$HOME|a b|; rm -rf x|'\"|"));
  }

  void exit_status_is_reported_with_texts() {
    const Expected<ToolOutput> output = run_tool({"sh", "-c", "printf partial; printf broken >&2; exit 3"});
    QVERIFY(!output);
    const Failure& error = output.error();
    QCOMPARE(error.kind, FailureKind::ProgramExited);
    QCOMPARE(error.exit_status, 3);
    QCOMPARE(error.standard_output, QStringLiteral("partial"));
    QCOMPARE(error.standard_error, QStringLiteral("broken"));
    QVERIFY(error.reason().contains("returned non-zero exit status 3"));
    QVERIFY(error.reason().contains("sh -c"));
  }

  void a_signal_death_is_an_exit_error() {
    // $$ is the shell's own pid, so the shell itself dies of the signal. The negative number keeps
    // this apart from an exit status, which is 0 to 255.
    const Expected<ToolOutput> output = run_tool({"sh", "-c", "kill -SEGV $$"});
    QVERIFY(!output);
    QCOMPARE(output.error().kind, FailureKind::ProgramExited);
    QCOMPARE(output.error().exit_status, -SIGSEGV);
  }

  // Qt Test runs the slot of the same name without _data once for each row.
  void missing_program_is_not_found_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("bare name") << "no-such-program-anywhere";
    QTest::newRow("path") << "/nonexistent/bin/ffmpeg";
    QTest::newRow("empty") << "";
  }
  void missing_program_is_not_found() {
    QFETCH(QString, program);
    const Expected<ToolOutput> output = run_tool({program, "-version"});
    QVERIFY(!output);
    QCOMPARE(output.error().kind, FailureKind::ProgramMissing);
  }

  void standard_input_is_the_null_device() {
    // cat on a terminal or an open pipe would wait for ever.
    QCOMPARE(must(run_tool({"cat"})).standard_output, QString());
  }

  void output_goes_into_the_open_file() {
    TemporaryWorkingDirectory cwd;
    QFile log("log.txt");
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This may still sit in QFile's buffer when the child starts; the order compared below holds
    // only if it reaches the file before the child's lines.
    log.write("before\n");
    QVERIFY(run_tool({"sh", "-c", "echo one; echo two >&2"}, log));
    log.close();
    QCOMPARE(read_text("log.txt"), QStringLiteral("before\none\ntwo\n"));
  }

  void stop_from_another_thread_ends_child_and_grandchildren() {
    TemporaryWorkingDirectory cwd;
    StopToken stop;
    // The stop comes once the grandchild runs, whatever the machine's pace.
    std::thread stopper([&stop] {
      // toInt gives 0 for text that is no number, so the loop goes on until a pid is there.
      while (read_text("grandchild").trimmed().toInt() <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      stop.request_stop();
    });
    // The grandchild writes its pid, then would outlive a plain kill of the shell.
    const Expected<ToolOutput> output = run_tool(
        {"sh", "-c", "sleep 300 & echo $! > grandchild.new && mv grandchild.new grandchild; wait"}, &stop);
    QVERIFY(!output && output.error().stopped());
    stopper.join();
    const pid_t grandchild = read_text("grandchild").trimmed().toInt();
    QVERIFY(grandchild > 0);
    // Polled because a dead process keeps its pid until its new parent has reaped it.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(grandchild, 0) != 0, 30000);
  }

  // A pause holds the child and what it started still until the pause ends; a stop ends them
  // even while held.
  void a_pause_holds_child_and_grandchildren_still() {
    TemporaryWorkingDirectory cwd;
    StopToken stop;
    // A plain bool will do: the runner writes it, and it is read only after join.
    bool stopped = false;
    std::thread runner([&stop, &stopped] {
      const Expected<ToolOutput> output =
          run_tool({"sh", "-c", "sleep 300 & echo $$ $! > pids.new && mv pids.new pids; wait"}, &stop);
      stopped = !output && output.error().stopped();
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("pids"), 30000);
    const QStringList pids = read_text("pids").split(' ');
    const pid_t shell = pids[0].toInt();
    const pid_t grandchild = pids[1].toInt();
    stop.set_paused(true);
    QTRY_VERIFY_WITH_TIMEOUT(process_held(shell) && process_held(grandchild), 30000);
    stop.set_paused(false);
    QTRY_VERIFY_WITH_TIMEOUT(!process_held(shell) && !process_held(grandchild), 30000);
    // Paused again so that the stop meets processes that are held.
    stop.set_paused(true);
    QTRY_VERIFY_WITH_TIMEOUT(process_held(grandchild), 30000);
    stop.request_stop();
    runner.join();
    QVERIFY(stopped);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(grandchild, 0) != 0, 30000);
  }

  // Side by side: a pause holds every one, the follower too, a stop ends every one, and the
  // caller hears of them meanwhile.
  void side_by_side_runs_are_held_and_stopped_together() {
    TemporaryWorkingDirectory cwd;
    StopToken stop;
    QList<QStringList> commands;
    for (int piece = 1; piece <= 2; ++piece) {
      // Piece 1 writes pid1.new and renames it to pid1. exec puts sleep in the shell's place under
      // the same pid, so the published pid is the sleeper's.
      commands << QStringList{
          "sh", "-c", QString("echo $$ > pid%1.new && mv pid%1.new pid%1; exec sleep 300").arg(piece)};
    }
    // Atomic because it is counted up during the run and read here before the runner is joined.
    std::atomic<int> ticks = 0;
    QFile log("log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    Expected<void> ran;
    std::thread runner([&] {
      ran = run_tools_with_follower({commands[0]}, commands[1], "", log, &stop, [&ticks] { ++ticks; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists("pid1") && QFile::exists("pid2"), 30000);
    const QList<pid_t> pids{read_text("pid1").trimmed().toInt(), read_text("pid2").trimmed().toInt()};
    stop.set_paused(true);
    QTRY_VERIFY_WITH_TIMEOUT(process_held(pids[0]) && process_held(pids[1]), 30000);
    stop.set_paused(false);
    QTRY_VERIFY_WITH_TIMEOUT(!process_held(pids[0]) && !process_held(pids[1]), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 30000);
    stop.request_stop();
    runner.join();
    QVERIFY(!ran && ran.error().stopped());
    for (const pid_t pid : pids) QTRY_VERIFY_WITH_TIMEOUT(::kill(pid, 0) != 0, 30000);
  }

  // The follower runs while those it follows do, and reads its input once they are done.
  void a_follower_reads_once_the_others_are_done() {
    TemporaryWorkingDirectory cwd;
    QFile log("log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    // 9 bytes 100000 times make 900000, far more than a Linux pipe holds by default, so the input
    // cannot be handed over in one go before cat reads.
    const QByteArray input = QByteArray("file 'a'\n").repeated(100000);
    // The followed scripts loop until the follower has started, so running them first would never
    // end. cat returns at the end of its input, and the tests after it fail the follower if either
    // done file is still missing.
    const Expected<void> ran = run_tools_with_follower(
        {{"sh", "-c", "while [ ! -e follower-started ]; do sleep 0.01; done; touch done1"},
         {"sh", "-c", "while [ ! -e follower-started ]; do sleep 0.01; done; touch done2"}},
        {"sh", "-c", "touch follower-started; cat > got; test -e done1 && test -e done2"}, input, log,
        nullptr, [] {});
    QVERIFY2(ran, qPrintable(ran ? QString() : ran.error().reason()));
    QCOMPARE(read_text("got").toUtf8(), input);
  }

  // The first that fails ends the others, follower or followed, and its failure is the answer.
  void a_failure_side_by_side_ends_the_others_data() {
    QTest::addColumn<QStringList>("followed");
    QTest::addColumn<QStringList>("follower");
    const QStringList sleeper{"sh", "-c", "echo $$ > pid.new && mv pid.new pid; exec sleep 300"};
    // Waits for the sleeper's pid, so the failure comes while the other one surely runs.
    const QStringList failing{"sh", "-c", "while [ ! -e pid ]; do sleep 0.01; done; exit 3"};
    QTest::newRow("the follower fails") << sleeper << failing;
    QTest::newRow("a followed one fails") << failing << sleeper;
  }
  void a_failure_side_by_side_ends_the_others() {
    QFETCH(QStringList, followed);
    QFETCH(QStringList, follower);
    TemporaryWorkingDirectory cwd;
    QFile log("log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    const Expected<void> ran = run_tools_with_follower({followed}, follower, "input", log, nullptr, [] {});
    QVERIFY(!ran);
    // 3 is the failing script's own status; a sleeper ended by a signal would give a negative one.
    QCOMPARE(ran.error().exit_status, 3);
    const pid_t sleeper = read_text("pid").trimmed().toInt();
    QTRY_VERIFY_WITH_TIMEOUT(::kill(sleeper, 0) != 0, 30000);
  }

  // A follower that ends before it could be given its input did not do its work.
  void a_follower_gone_before_its_input_has_failed() {
    TemporaryWorkingDirectory cwd;
    QFile log("log");
    QVERIFY(log.open(QIODevice::WriteOnly));
    // The followed script outlasts the follower: it loops while kill -0 still finds the follower's
    // pid. The follower exits with 0, yet the run must fail, since its input was never delivered.
    const Expected<void> ran = run_tools_with_follower(
        {{"sh", "-c",
          "while [ ! -e pid ]; do sleep 0.01; done; while kill -0 $(cat pid) 2>/dev/null; do sleep 0.01; "
          "done"}},
        {"sh", "-c", "echo $$ > pid.new && mv pid.new pid"}, "input", log, nullptr, [] {});
    QVERIFY(!ran);
    QVERIFY2(ran.error().reason().contains("ended before it was given its input"),
             qPrintable(ran.error().reason()));
  }

  void stop_after_exit_is_harmless() {
    StopToken stop;
    QCOMPARE(must(run_tool({"echo", "done"}, &stop)).standard_output, QStringLiteral("done\n"));
    stop.request_stop();
    QVERIFY(stop.stop_requested());
  }

  void wait_ends_early_when_stopped() {
    StopToken stop;
    // The stop may come before the wait or during it; both must give true.
    std::thread stopper([&stop] { stop.request_stop(); });
    // Woken by the stop: a timeout would give false.
    QVERIFY(stop.wait_for(std::chrono::hours(1)));
    stopper.join();
    // Nobody stops this fresh token, so the millisecond runs out and the answer is false.
    QVERIFY(!StopToken().wait_for(std::chrono::milliseconds(1)));
  }
};

// Makes a main with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestToolRunner)
#include "tst_tool_runner.moc"
