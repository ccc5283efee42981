// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "run_summary.h"

// Checks the wording made from how the inputs of a run ended, without running any conversion.
// Small helpers build RunEnd values, and the tests hand them over beside a list of input names,
// paired by position: the first end belongs to the first name. One test covers run_summary, with
// its tone, texts, folder and kept logs; the other covers end_line and summary_listing for the
// command line. Texts are compared whole, so a changed space or full stop fails a row. The
// declaration here makes the tone known to Qt's metatypes, for use as a data column.
Q_DECLARE_METATYPE(RunSummary::Tone)

namespace {

// The base for ready() and rewrapped(), which add a plan. With no shortfall and no notes, a
// queue's line for this end has nothing in brackets.
RunEnd converted(const QString& output, const QString& shortfall = {}, const QStringList& notes = {}) {
  RunEnd end;
  end.outcome = RunEnd::Outcome::Converted;
  end.output_path = output;
  end.shortfall = shortfall;
  end.notes = notes;
  return end;
}

// The tail holds the last log lines to quote, and the log path names the whole log. Either may be
// empty, and its part of the text is then left out.
RunEnd failed(const QString& reason, const QString& log = {}, const QStringList& tail = {}) {
  RunEnd end;
  end.outcome = RunEnd::Outcome::Failed;
  end.failure = Failure{.what = reason, .log_path = log, .encoder_log_tail = tail};
  return end;
}

// Takes only the outcome from failed() and replaces the failure as a whole. In a queue such an end
// is told by its detail, "b.mp4: Invalid data", under the name from the input list.
RunEnd unreadable(const QString& file, const QString& detail) {
  RunEnd end = failed({});
  end.failure = Failure{.what = "Could not read", .file = file, .detail = detail};
  return end;
}

// An input that imports as it is: the run wrote nothing.
RunEnd ready(const QString& input, const QString& reason) {
  // The output path is the input itself, which is why the folder of such a summary is the input's
  // own.
  RunEnd end = converted(input);
  end.plan = Plan{Plan::Kind::AsItIs, reason};
  return end;
}

// Every stream copied into another container: nothing was encoded.
RunEnd rewrapped(const QString& output, const QString& reason) {
  // Differs from ready() in that the output is a new file, so its lines name a path and the time
  // taken.
  RunEnd end = converted(output);
  end.plan = Plan{Plan::Kind::Rewrapped, reason};
  return end;
}

// For the outcomes that carry nothing else: stopped and not started.
RunEnd ended(RunEnd::Outcome outcome) {
  RunEnd end;
  end.outcome = outcome;
  return end;
}

// Serves both as the shortfall put in and as part of the text expected back.
const QString DAMAGE = QStringLiteral("only 3.1 s of 6.0 s could be read; the input may be damaged");

}  // namespace

// What a person reads about an end, made from the ends alone.
class TestRunSummary : public QObject {
  Q_OBJECT

 private slots:
  // An empty text means there is nothing to show: the stopped rows have a status line but no
  // title, text or notification.
  void every_end_is_told_as_it_was_data() {
    QTest::addColumn<std::vector<RunEnd>>("ends");
    QTest::addColumn<RunSummary::Tone>("tone");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("logs");
    using Tone = RunSummary::Tone;
    // The note goes in as "deinterlaced to 50p" and comes out as a sentence, with a capital and a
    // full stop.
    QTest::newRow("one converted, deinterlaced")
        << std::vector<RunEnd>{converted("/out/a_DR_compatible.mov", {}, {"deinterlaced to 50p"})}
        << Tone::Success << "Conversion successful!"
        << "Success"
        << "Conversion completed successfully!\n\nSaved as /out/a_DR_compatible.mov\n\nDeinterlaced to 50p."
        << "Conversion finished"
        << "/out" << QStringList();
    // The text takes the path from the end, not from the input list, which calls the first input
    // a.mp4.
    QTest::newRow("one ready as it was")
        << std::vector<RunEnd>{ready("/shoot/a.mov", "ProRes and PCM: imports as it is")} << Tone::Success
        << "Ready as it is: nothing to convert"
        << "Nothing to convert"
        << "/shoot/a.mov is ready as it is; nothing was written.\n\nProRes and PCM: imports as it is."
        << "Ready as it was"
        << "/shoot" << QStringList();
    // One converted file is enough for the wording of a conversion. The folder is then that of the
    // converted file, /out, not /shoot where the other one stays.
    QTest::newRow("a queue, one ready as it was")
        << std::vector<RunEnd>{ready("/shoot/a.mov", "ProRes and PCM: imports as it is"), converted("/out/b.mov")}
        << Tone::Success << "Conversion successful!"
        << "Success"
        << "All 2 files are ready: 1 converted into /out, 1 as they were\n\n"
           "a.mp4: ready as it was (ProRes and PCM: imports as it is)\nb.mp4 → /out/b.mov"
        << "Conversion finished"
        << "/out" << QStringList();
    // In QString::arg a "%4" is a place marker. A folder put into a text that is filled in further
    // would have it replaced, so the name must come through untouched.
    QTest::newRow("a queue into a folder named with a percent sign")
        << std::vector<RunEnd>{ready("/shoot/a.mov", "ProRes and PCM: imports as it is"), converted("/100%4/b.mov")}
        << Tone::Success << "Conversion successful!"
        << "Success"
        << "All 2 files are ready: 1 converted into /100%4, 1 as they were\n\n"
           "a.mp4: ready as it was (ProRes and PCM: imports as it is)\nb.mp4 → /100%4/b.mov"
        << "Conversion finished"
        << "/100%4" << QStringList();
    // The log's path shows up twice: at the end of the text and, with its input, among the kept
    // logs. The folder is empty because nothing was converted.
    QTest::newRow("one failed, with its log")
        << std::vector<RunEnd>{failed("ffmpeg stopped with exit status 1.", "ffmpeg_output.log", {"x", "y"})}
        << Tone::Failure << "Error: ffmpeg stopped with exit status 1."
        << "Error"
        << "An error occurred: ffmpeg stopped with exit status 1.\n\nLast 2 lines of log:\nx\ny\n\n"
           "The whole log: ffmpeg_output.log"
        << "Conversion failed" << QString() << QStringList{"a.mp4: ffmpeg_output.log"};
    // One quoted line takes the singular, and without a path both the closing sentence and the
    // kept log are missing.
    QTest::newRow("one failed, one line of its log")
        << std::vector<RunEnd>{failed("ffmpeg stopped with exit status 1.", {}, {"x"})} << Tone::Failure
        << "Error: ffmpeg stopped with exit status 1."
        << "Error"
        << "An error occurred: ffmpeg stopped with exit status 1.\n\nLast 1 line of log:\nx"
        << "Conversion failed" << QString() << QStringList();
    // A damaged input still counts as converted, so the tone stays at success and only its own
    // line tells of the shortfall.
    QTest::newRow("all of a queue converted, one damaged")
        << std::vector<RunEnd>{converted("/out/a.mov"), converted("/out/b.mov", DAMAGE)} << Tone::Success
        << "Conversion successful!"
        << "Success"
        << "All 2 files were converted into /out\n\na.mp4 → /out/a.mov\nb.mp4 → /out/b.mov (converted, but " +
               DAMAGE + ")"
        << "Conversion finished"
        << "/out" << QStringList();
    // Some converted and some failed gives the problems tone. Failures are listed before the
    // converted files, and a note and a shortfall on one file are joined with "; but".
    QTest::newRow("a queue with a failure and a damaged input")
        << std::vector<RunEnd>{converted("/out/a.mov"), unreadable("/in/b.mp4", "Invalid data"),
                               converted("/out/c.mov", DAMAGE, {"deinterlaced to 50p"})}
        << Tone::Problems << "Finished with problems: 2 of 3 files converted; 1 failed"
        << "Conversion finished with problems"
        << "2 of 3 files converted; 1 failed\n\nFailed:\nb.mp4: Invalid data\n\n"
           "Converted:\na.mp4 → /out/a.mov\nc.mp4 → /out/c.mov (deinterlaced to 50p; but " +
               DAMAGE + ")"
        << "2 of 3 converted"
        << "/out" << QStringList();
    // With nothing converted the tone is failure, not problems. Only the second end has a log, so
    // only its line and the kept logs mention one.
    QTest::newRow("a queue of which nothing converted, one log kept")
        << std::vector<RunEnd>{failed("no video"),
                               failed("ffmpeg stopped with exit status 1.", "ffmpeg_output_2.log")}
        << Tone::Failure << "Error: 2 of 2 files could not be converted."
        << "Error"
        << "2 of 2 files could not be converted:\n\na.mp4: no video\nb.mp4: ffmpeg stopped with exit status "
           "1. "
           "(log: ffmpeg_output_2.log)"
        << "Conversion failed" << QString() << QStringList{"b.mp4: ffmpeg_output_2.log"};
    // The stopped file and the two never started add up to the 3 not converted. The folder is
    // still given, as two outputs were kept.
    QTest::newRow("a queue stopped") << std::vector<RunEnd>{converted("/out/a.mov"), converted("/out/b.mov"),
                                                            ended(RunEnd::Outcome::Stopped),
                                                            ended(RunEnd::Outcome::NotStarted),
                                                            ended(RunEnd::Outcome::NotStarted)}
                                     << Tone::Stopped << "Stopped: 2 converted and kept, 3 not converted"
                                     << QString() << QString() << QString() << "/out" << QStringList();
    // A single input is told without counts, and with nothing converted there is no folder.
    QTest::newRow("one stopped") << std::vector<RunEnd>{ended(RunEnd::Outcome::Stopped)} << Tone::Stopped
                                 << "Conversion cancelled." << QString() << QString() << QString()
                                 << QString() << QStringList();
  }
  void every_end_is_told_as_it_was() {
    QFETCH(std::vector<RunEnd>, ends);
    QFETCH(RunSummary::Tone, tone);
    QFETCH(QString, status);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, notification);
    QFETCH(QString, folder);
    QFETCH(QStringList, logs);
    // Always five names, though most rows have fewer ends: the totals in the texts, such as "All 2
    // files", follow the ends.
    const RunSummary summary = run_summary({"a.mp4", "b.mp4", "c.mp4", "d.mp4", "e.mp4"}, ends);
    QCOMPARE(summary.tone, tone);
    QCOMPARE(summary.status, status);
    QCOMPARE(summary.title, title);
    QCOMPARE(summary.text, text);
    QCOMPARE(summary.notification, notification);
    QCOMPARE(summary.folder, folder);
    QStringList kept;  // each log after the input it belongs to
    for (const KeptLog& log : summary.logs) kept << log.input + ": " + log.path;
    QCOMPARE(kept, logs);
  }

  // The command line's lines: one as each input ends, and the listing at the end.
  void the_command_line_lists_every_end() {
    // Six ends in the order of the six names given to summary_listing below; moving one means
    // moving its name too.
    const std::vector<RunEnd> ends{converted("/out/a.mov", DAMAGE, {"deinterlaced to 50p"}),
                                   ready("/in/b.mov", "ProRes and PCM: imports as it is"),
                                   failed("ffmpeg stopped with exit status 1.", "/logs/c.log"),
                                   ended(RunEnd::Outcome::Stopped), ended(RunEnd::Outcome::NotStarted),
                                   rewrapped("/out/f.mp4", "H.264 and AAC in a .mkv file: rewrapped as an MP4")};
    QCOMPARE(end_line(ends[0], "2.0 s"),
             QStringLiteral("converted in 2.0 s to /out/a.mov (deinterlaced to 50p; but ") + DAMAGE + ")");
    // The time handed in is not told, since nothing was converted; an interrupted input leaves it
    // out as well.
    QCOMPARE(end_line(ends[1], "0.1 s"), QStringLiteral("ready as it was (ProRes and PCM: imports as it is)"));
    // This line does not mention the kept log; the listing at the end does.
    QCOMPARE(end_line(ends[2], "1.0 s"), QStringLiteral("failed after 1.0 s: ffmpeg stopped with exit status 1."));
    QCOMPARE(end_line(ends[3], "1.0 s"), QStringLiteral("interrupted"));
    QCOMPARE(end_line(ends[5], "0.2 s"),
             QStringLiteral("rewrapped in 0.2 s to /out/f.mp4 (H.264 and AAC in a .mkv file: rewrapped as an MP4)"));
    // The words for the outcomes are padded to 13 characters, so that the names line up:
    // "converted" takes 4 spaces, "interrupted" 2. Names appear as they were given, folder
    // included, and the shortfall follows the note with "; " but without the "but" of end_line.
    QCOMPARE(summary_listing({"a.mp4", "/in/b.mov", "c.mp4", "d.mp4", "e.mp4", "f.mkv"}, ends),
             QStringLiteral("Summary:\n"
                            "  converted    a.mp4 -> /out/a.mov (deinterlaced to 50p; ") +
                 DAMAGE +
                 ")\n"
                 "  ready        /in/b.mov (ProRes and PCM: imports as it is)\n"
                 "  failed       c.mp4: ffmpeg stopped with exit status 1. (log: /logs/c.log)\n"
                 "  interrupted  d.mp4\n"
                 "  not started  e.mp4\n"
                 "  rewrapped    f.mkv -> /out/f.mp4 (H.264 and AAC in a .mkv file: rewrapped as an MP4)\n");
  }
};

QTEST_GUILESS_MAIN(TestRunSummary)
#include "tst_run_summary.moc"
