// SPDX-License-Identifier: GPL-3.0-or-later
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <csignal>
#include <optional>

#include "test_support.h"
#include "usable_cores.h"

using namespace test_support;

namespace {
// The process number in the clip names keeps test programs running at the same time from finding
// one another's encoders in /proc.
const QString PID = QString::number(QCoreApplication::applicationPid());
const QString LONG_CLIP = "long-cli-" + PID + ".mp4";  // no other process has this on its command line
// Why the test's clips are converted for the free edition, as a summary line says it.
const QString BOTH_CONVERTED = " (H.264 video, AAC audio: the free edition reads neither; both converted)";
// Both texts begin with a space because they are appended directly to the output path in an
// expected summary line.
const QString VIDEO_CONVERTED = " (H.264 video: the free edition does not read it; converted)";
// This name contains the whole of LONG_CLIP, so processes_with(LONG_CLIP) finds processes working
// on either clip. A search for LONG_CLIP singles out one clip only in a test that leaves this one
// out.
const QString OTHER_LONG_CLIP = "other-long-cli-" + PID + ".mp4";

// Whether the run converting `clip` is writing its output into `folder`: a clip encoded in pieces
// has pieces beside it.
bool has_unfinished_output(const QString& folder, const QString& clip) {
  const QString start = "." + QFileInfo(clip).completeBaseName() + "_DR_compatible.unfinished-";
  const QStringList files = unfinished_files(folder);
  return std::any_of(files.begin(), files.end(),
                     [&start](const QString& file) { return file.startsWith(start); });
}

// The child of `parent` whose short name is `name`, or 0.
pid_t child_named(pid_t parent, const QByteArray& name) {
  // Entries of /proc that are not processes have no stat file of this form; they read as empty or
  // lack the parentheses and are passed over.
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    const QByteArray stat = read_text("/proc/" + entry + "/stat").toUtf8();
    const qsizetype open = stat.indexOf('(');
    // The short name may itself hold parentheses, so it spans from the first opening to the last
    // closing one. For "42 (vc-guardian) S 7 ..." the name is vc-guardian and the rest splits into
    // "S", "7", and so on, which puts the parent's number at index 1.
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < 0) continue;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (stat.mid(open + 1, close - open - 1) == name && fields.value(1).toInt() == parent)
      return entry.toInt();
  }
  return 0;
}

// The names in a folder as the bytes they are, sorted.
QList<QByteArray> names_in(const QString& folder) {
  // QDir would decode the names and lose bytes that are not UTF-8, so the folder is read with
  // readdir. A folder that cannot be opened gives an empty list, and sorting replaces readdir's
  // arbitrary order.
  QList<QByteArray> names;
  DIR* directory = ::opendir(QFile::encodeName(folder).constData());
  while (const dirent* entry = directory ? ::readdir(directory) : nullptr) {
    const QByteArray name = entry->d_name;
    if (name != "." && name != "..") names << name;
  }
  if (directory) ::closedir(directory);
  std::sort(names.begin(), names.end());
  return names;
}

QByteArray sha256_of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What a run of the command line program left for a test to judge. The exit code is -1 when a
// signal ended the program.
struct Finished {
  int exit_code;
  QString standard_output;
  QString standard_error;
};
}  // namespace

class TestCli : public QObject {
  Q_OBJECT

  OwnStateFolders state_;
  // Declared after state_, so the private state and runtime folders are in the environment before
  // a clip is made or a program is started.
  QTemporaryDir clips_;
  QString clip(const QString& name) const { return clips_.filePath(name); }

  // The encoder's files that runs left in the state and runtime folders.
  static QStringList working_files_left(const OwnStateFolders& state) {
    // An empty list means that neither a kept log nor a progress file remains, which the interrupt
    // and kill tests demand.
    return state.logs() + QDir(state.runtime() + "/video-converter").entryList(QDir::Files);
  }

  // QVERIFY leaves just this function when the program does not start. The test is then marked as
  // failed, but its caller carries on with the next statement.
  static void start(QProcess& process, const QStringList& arguments, const QString& working_directory) {
    process.setWorkingDirectory(working_directory);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(VIDEO_CONVERTER_CLI, arguments);
    QVERIFY(process.waitForStarted());
  }

  // The result of the wait is not used, since it is also false for a program that had already
  // ended, as in the tests that kill it first.
  static Finished finish(QProcess& process) {
    process.waitForFinished(180000);
    // Death by a signal becomes -1. A test that expects 130 after SIGINT therefore also proves
    // that the program caught the signal, cleaned up and exited by itself.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }

  Finished run(const QStringList& arguments, const QString& working_directory) {
    QProcess process;
    start(process, arguments, working_directory);
    return finish(process);
  }

  // For a failed check: how the program ended, and the end of what it said.
  static QString told(const Finished& finished) {
    // The end of the output holds the summary and the last errors, which say more about a failure
    // than the beginning.
    constexpr qsizetype SHOWN = 3000;
    return QStringLiteral("exit status %1; standard error ends:\n%2")
        .arg(finished.exit_code)
        .arg(finished.standard_error.right(SHOWN));
  }

  // A symbolic link at `link` to `target`, made by another user where the test may act as one.
  static void plant_link(const QString& target, const QString& link) {
    // Changing the user takes root, so without root or without setpriv the link belongs to the
    // test's own user. The folder that receives the link must be writable for others, or ln fails
    // under the other user.
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (::geteuid() == 0 && !setpriv.isEmpty()) {
      const int status = QProcess::execute(
          setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", "ln", "-s", target, link});
      QCOMPARE(status, 0);
    } else {
      QVERIFY(QFile::link(target, link));
    }
  }

  // An encoder has written into an unfinished file of the folder.
  static bool written_into(const QString& folder) {
    const QStringList files = unfinished_files(folder);
    return std::any_of(files.begin(), files.end(), [&folder](const QString& file) {
      return QFileInfo(QDir(folder).filePath(file)).size() > 0;
    });
  }

  // The search takes the last heading and the + 1 drops the line break before it, so the result
  // starts with "Summary:". Without a heading the index is -1, the sum is 0 and the whole text
  // comes back, which makes a failed comparison show everything the program said.
  static QString summary_of(const QString& standard_error) {
    return standard_error.mid(standard_error.lastIndexOf("\nSummary:\n") + 1);
  }

 private slots:
  void initTestCase() {
    make_clip(clip("with sound.mp4"), 256, 240, true);
    make_clip(clip("silent.mp4"), 256, 240, false);
    make_clip(clip("tall.mp4"), 256, 1082, true);
    make_clip(clip(LONG_CLIP), 1920, 1080, true, 20);
    QVERIFY(QFile::copy(clip(LONG_CLIP), clip(OTHER_LONG_CLIP)));
    make_clip(clip("ten seconds.mp4"), 256, 240, true, 10);
    // Too short to be cut into pieces on any machine, and long enough on every one.
    make_clip(clip("four seconds.mp4"), 256, 240, true, 4);
    make_clip(clip("twenty seconds.mp4"), 256, 240, true, 20);
    run_ffmpeg(
        {"-i", clip("ten seconds.mp4"), "-c:v", "copy", "-an", "-f", "h264", clip("ten seconds.h264")});
    make_clip(clip("refused.mp4"), 256, 120, false);
    for (const QString folder : {"a", "b"}) {
      QVERIFY(QDir(clips_.path()).mkdir(folder));
      QVERIFY(QFile::copy(clip("with sound.mp4"), clip(folder + "/clip.mp4")));
    }
    write_text(clip("notes.mp4"), "just text\n");
  }

  void converts_a_folder_of_clips() {
    QTemporaryDir out;
    // The three clips differ in what the plan must notice: sound, no sound, and a picture higher
    // than 1080 lines.
    const QStringList inputs{clip("with sound.mp4"), clip("silent.mp4"), clip("tall.mp4")};
    const Finished finished = run(QStringList{"-q", "high", "-o", out.path()} + inputs, clips_.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(finished.standard_error));
    const QStringList outputs{out.filePath("with sound_DR_compatible.mov"),
                              out.filePath("silent_DR_compatible.mov"),
                              out.filePath("tall_DR_compatible.mov")};
    // The summary follows the order of the arguments, although the conversions may end in another
    // order.
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  converted    %1 -> %2" + BOTH_CONVERTED + "\n  converted    %3 -> %4" +
                     VIDEO_CONVERTED + "\n  converted    %5 -> %6" + BOTH_CONVERTED + "\n")
                 .arg(inputs[0], outputs[0], inputs[1], outputs[1], inputs[2], outputs[2]));
    QCOMPARE(probe_first_stream(outputs[0], "v:0").value("profile").toString(), QStringLiteral("DNXHR HQ"));
    QCOMPARE(probe_first_stream(outputs[0], "a:0").value("codec_name").toString(),
             QStringLiteral("pcm_s16le"));
    // A clip without sound must not gain a silent track on the way.
    QVERIFY(probe_first_stream(outputs[1], "a:0").isEmpty());
    QCOMPARE(probe_first_stream(outputs[2], "v:0").value("profile").toString(), QStringLiteral("DNXHR HQX"));
    // Not a terminal: one line when an input starts converting and one when it ends, nothing
    // else before the summary.
    const QStringList lines = finished.standard_error.section("\nSummary:", 0, 0).split('\n', Qt::SkipEmptyParts);
    // Three inputs with a start line and an end line each make six. A progress display leaking
    // into a redirected stream would raise the count.
    QVERIFY2(lines.size() == 6, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.contains("[1/3] with sound.mp4: converting"));
    QCOMPARE(lines.filter(QRegularExpression("^\\[3/3\\] tall.mp4: converted in ")).size(), 1);
    // Standard output carries the outputs alone, in the order they were finished.
    QStringList results = finished.standard_output.split('\n', Qt::SkipEmptyParts);
    // Both lists are sorted because the order of finishing depends on timing.
    results.sort();
    QStringList sorted_outputs = outputs;
    sorted_outputs.sort();
    QCOMPARE(results, sorted_outputs);
  }

  // A file named more than once, as itself, in its folder, or through a link, is one input.
  void a_file_named_twice_is_converted_once() {
    // The folder with the clip, the folder with the link to it and the output folder are kept
    // apart, so naming the shoot folder adds neither the link nor an output.
    QTemporaryDir shoot;
    QTemporaryDir elsewhere;
    QTemporaryDir out;
    const QString file = shoot.filePath("IMG_0001.mp4");
    QVERIFY(QFile::copy(clip("silent.mp4"), file));
    QVERIFY(QFile::link(file, elsewhere.filePath("link.mp4")));
    // One file is reached four times: by its path, through its folder, through the link and by its
    // path again. The summary must list it once, under the name it was first given.
    const Finished finished =
        run({"-o", out.path(), file, shoot.path(), elsewhere.filePath("link.mp4"), file}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  converted    %1 -> %2" + VIDEO_CONVERTED + "\n")
                 .arg(file, out.filePath("IMG_0001_DR_compatible.mov")));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"IMG_0001_DR_compatible.mov"});
  }

  // Side by side, the input with the most work starts first, wherever it was named, so that it
  // does not run alone at the end; but one cut into pieces, which keeps every core busy alone,
  // starts last. The results keep the order of the inputs.
  void the_order_of_the_starts_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<bool>("started_last");
    QTest::newRow("the longest first") << QStringList{"with sound.mp4", "silent.mp4", "four seconds.mp4"}
                                       << "[3/3] four seconds.mp4" << false;
    QTest::newRow("pieces last") << QStringList{"twenty seconds.mp4", "with sound.mp4", "silent.mp4"}
                                 << "[1/3] twenty seconds.mp4" << true;
  }
  void the_order_of_the_starts() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, moved);
    QFETCH(bool, started_last);
    if (started_last && usable_cores() < 2) QSKIP("pieces are encoded side by side on two cores or more");
    QTemporaryDir out;
    QStringList paths;
    for (const QString& input : inputs) paths << clip(input);
    const Finished finished = run(QStringList{"-j", "2", "-o", out.path()} + paths, clips_.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    // The first two start side by side, in either order; the third only once one has ended.
    const QStringList starts = finished.standard_error.split('\n').filter(QRegularExpression(": converting$"));
    QCOMPARE(starts.size(), 3);
    QVERIFY2((starts.last() == moved + ": converting") == started_last, qPrintable(starts.join('\n')));
    QVERIFY2(summary_of(finished.standard_error).startsWith("Summary:\n  converted    " + paths[0]),
             qPrintable(finished.standard_error));
  }

  // A folder stands for the video files in it, told apart by their content type.
  void a_folder_gives_its_videos() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    // b.mp4 is created before a.mov, so the expected order, a before b, cannot come from the order
    // of creation.
    QVERIFY(QFile::copy(clip("with sound.mp4"), shoot.filePath("b.mp4")));
    QVERIFY(QFile::copy(clip("silent.mp4"), shoot.filePath("a.mov")));
    write_text(shoot.filePath("notes.txt"), "not a video\n");
    // A real video under a hidden name: its absence from the summary shows that hidden files in a
    // folder are passed over, and not that it failed to convert.
    QVERIFY(QFile::copy(clip("silent.mp4"), shoot.filePath(".hidden.mp4")));
    const Finished finished = run({"-j", "1", "-o", out.path(), shoot.path()}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  converted    %1 -> %2" + VIDEO_CONVERTED + "\n  converted    %3 -> %4" +
                     BOTH_CONVERTED + "\n")
                 .arg(shoot.filePath("a.mov"), out.filePath("a_DR_compatible.mov"), shoot.filePath("b.mp4"),
                      out.filePath("b_DR_compatible.mov")));
  }

  // Sound files have plans too, so a folder gives them beside its videos; a playlist is no media.
  void a_folder_gives_its_sound_files() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    QVERIFY(QFile::copy(clip("with sound.mp4"), shoot.filePath("clip.mp4")));
    // The same short tone serves both sound files, one compressed and one already PCM, so inputs
    // that convert and inputs that are ready are both listed.
    const QStringList sound{"-f", "lavfi", "-i", "sine=duration=0.2"};
    run_ffmpeg(sound + QStringList{"-c:a", "aac", shoot.filePath("memo.m4a")});
    run_ffmpeg(sound + QStringList{"-c:a", "pcm_s24le", shoot.filePath("room.wav")});
    write_text(shoot.filePath("list.m3u"), "memo.m4a\n");
    // The dry run is enough here because it names the inputs found without spending time on
    // encoding.
    const Finished plan = run({"--plan", "-o", out.path(), shoot.path()}, out.path());
    QVERIFY2(plan.exit_code == 0, qPrintable(told(plan)));
    QStringList listed;
    for (const QString& line : plan.standard_output.split('\n')) {
      // A plan line starts with the input's path, followed by a colon and a space. Output lines
      // are indented and do not match. The playlist would show up here if the folder offered it.
      if (line.startsWith(shoot.path())) listed << line.section(": ", 0, 0);
    }
    QCOMPARE(listed, QStringList({shoot.filePath("clip.mp4"), shoot.filePath("memo.m4a"),
                                  shoot.filePath("room.wav")}));
  }

  // A folder converted again: what an earlier run made stands, one path for each input on standard
  // output as before; a changed input is converted beside its old output; --again makes all anew.
  void a_second_run_converts_only_what_is_new() {
    // The three inputs cover a clip with sound, a clip without and a sound file, so the memory of
    // earlier work is tested for MOV and WAV outputs alike.
    QTemporaryDir shoot;
    QTemporaryDir out;
    QVERIFY(QFile::copy(clip("with sound.mp4"), shoot.filePath("a.mp4")));
    QVERIFY(QFile::copy(clip("silent.mp4"), shoot.filePath("b.mp4")));
    run_ffmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", "-c:a", "aac", shoot.filePath("memo.m4a")});
    const QStringList arguments{"-o", out.path(), shoot.path()};
    const Finished first = run(arguments, out.path());
    QVERIFY2(first.exit_code == 0, qPrintable(told(first)));
    // The names after the first run are the reference: a second run that converted again would add
    // numbered files to them.
    const QStringList outputs = QDir(out.path()).entryList(QDir::Files);
    QCOMPARE(outputs.size(), 3);

    const Finished second = run(arguments, out.path());
    QVERIFY2(second.exit_code == 0, qPrintable(told(second)));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), outputs);
    // Standard output still has to name an output for each input, so a script reading it sees the
    // same paths whether or not work was needed. Sorting takes the order of finishing out of the
    // comparison.
    QStringList printed = second.standard_output.split('\n', Qt::SkipEmptyParts);
    printed.sort();
    QStringList expected;
    for (const QString& name : outputs) expected << out.filePath(name);
    QCOMPARE(printed, expected);
    QCOMPARE(second.standard_error.count(": already converted: "), 3);
    // The dry run must know about the earlier outputs as well, and words it differently from a
    // real run.
    const Finished plan = run(QStringList{"--plan"} + arguments, out.path());
    QCOMPARE(plan.standard_output.count(": converted earlier: "), 3);

    // The clip is replaced by one with other content under the same name. A check by name alone
    // would take the old output for current.
    QFile::remove(shoot.filePath("b.mp4"));
    QVERIFY(QFile::copy(clip("tall.mp4"), shoot.filePath("b.mp4")));
    const Finished changed = run(arguments, out.path());
    QVERIFY2(changed.exit_code == 0, qPrintable(told(changed)));
    // The old output of b stays where it is and the new one takes the next free number, while a
    // and memo are left alone.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             QStringList({"a_DR_compatible.mov", "b_DR_compatible.mov", "b_DR_compatible_1.mov",
                          "memo_DR_compatible.wav"}));
    // The height of 1082 proves that the numbered file was made from the new content.
    QCOMPARE(probe_first_stream(out.filePath("b_DR_compatible_1.mov"), "v:0").value("height").toInt(), 1082);

    const Finished again = run(QStringList{"--again"} + arguments, out.path());
    QVERIFY2(again.exit_code == 0, qPrintable(told(again)));
    // Four files were there, and converting the three inputs anew adds three, which makes seven.
    // Nothing is overwritten.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 7);
  }

  // An input changed while the batch is busy with another is tagged as it is when its turn comes,
  // not as it was when the batch began: the next run knows its output.
  void an_input_changed_before_its_turn_is_known_as_it_became() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    const QString first = shoot.filePath("first.mp4");
    const QString second = shoot.filePath("second.mp4");
    QVERIFY(QFile::copy(clip("with sound.mp4"), first));
    QVERIFY(QFile::copy(clip("silent.mp4"), second));
    const QStringList arguments{"-j", "1", "-o", out.path(), first, second};
    {
      qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
      StubPath stubs;
      stubs.add("ffmpeg", "ffmpeg-waits-for-go");
      qputenv("GO_FILE", QFile::encodeName(out.filePath("go")));
      QProcess process;
      start(process, arguments, out.path());
      qunsetenv("REAL_FFMPEG");
      qunsetenv("GO_FILE");
      QTRY_VERIFY_WITH_TIMEOUT(has_unfinished_output(out.path(), first), 30000);
      QVERIFY(QFile::remove(second));
      QVERIFY(QFile::copy(clip("tall.mp4"), second));
      write_text(out.filePath("go"), "");
      const Finished finished = finish(process);
      QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    }
    const QStringList outputs = QDir(out.path()).entryList(QDir::Files);
    // Named as it was named ahead: no earlier output holds that name.
    QVERIFY2(outputs.contains("second_DR_compatible.mov"), qPrintable(outputs.join(", ")));
    const Finished again = run(arguments, out.path());
    QVERIFY2(again.exit_code == 0, qPrintable(told(again)));
    QCOMPARE(again.standard_error.count(": already converted: "), 2);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), outputs);
  }

  // The outputs a run wrote into the folder of its inputs are no inputs of the next run.
  void a_folder_converted_into_itself_twice() {
    // One folder serves as input and output. The names then carry the prefix recoded_ in front.
    QTemporaryDir shoot;
    QVERIFY(QFile::copy(clip("with sound.mp4"), shoot.filePath("a.mp4")));
    run_ffmpeg({"-f", "lavfi", "-i", "sine=duration=0.2", "-c:a", "aac", shoot.filePath("memo.m4a")});
    // The second round finds the first round's outputs lying among the inputs. Taking them for
    // inputs would produce names with a doubled prefix, and forgetting the earlier work would
    // produce numbered ones.
    for (int round = 0; round < 2; ++round) {
      const Finished finished = run({"-o", shoot.path(), shoot.path()}, shoot.path());
      QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    }
    QCOMPARE(
        QDir(shoot.path()).entryList(QDir::Files),
        QStringList({"a.mp4", "memo.m4a", "recoded_a_DR_compatible.mov", "recoded_memo_DR_compatible.wav"}));
  }

  void failures_do_not_stop_the_others() {
    // No output folder is given in this test, so the output is expected in the working folder.
    // That folder is temporary and keeps the source tree clean.
    TemporaryWorkingDirectory cwd;
    // The two inputs that fail come before the good one, so the last line of the summary proves
    // that the batch went on.
    const Finished finished = run({clip("notes.mp4"), "missing.mp4", clip("silent.mp4")}, cwd.path());
    // One failed input is enough for exit status 1, even though another was converted.
    QVERIFY2(finished.exit_code == 1, qPrintable(finished.standard_error));
    QCOMPARE(
        summary_of(finished.standard_error),
        QString("Summary:\n  failed       %1: Invalid data found when processing input\n"
                "  failed       missing.mp4: No such file or directory\n"
                "  converted    %2 -> %3" +
                VIDEO_CONVERTED + "\n")
            .arg(clip("notes.mp4"), clip("silent.mp4"), cwd.path() + "/silent_DR_compatible.mov"));
  }

  // One line for a file that cannot be read, which says so at once: never "converting" first.
  void a_failed_probe_is_told_once() {
    TemporaryWorkingDirectory cwd;
    // The part before the summary is looked at alone, since the summary repeats the failure in its
    // own words.
    const QString told = run({"missing.mp4"}, cwd.path()).standard_error.section("\nSummary", 0, 0);
    const QStringList lines = told.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    // The elapsed time varies and is matched loosely; the rest of the line is fixed from start to
    // end.
    QVERIFY2(QRegularExpression("^\\[1/1\\] missing.mp4: failed after [0-9.]+ s: Could not read 'missing.mp4': "
                                "No such file or directory$")
                 .match(lines[0])
                 .hasMatch(),
             qPrintable(told));
  }

  void converts_a_web_address() {
    HttpServer server(clips_.path());
    QVERIFY2(server.started(), qPrintable(server.failure()));
    QTemporaryDir out;
    // The address spells the space as %20, while the output's name must hold a real space.
    const Finished finished = run({"-o", out.path(), server.url("with%20sound.mp4")}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(finished.standard_error));
    // The output has the same recoded_ prefix as one written into the folder of its input.
    const QString output = out.filePath("recoded_with sound_DR_compatible.mov");
    QVERIFY(summary_of(finished.standard_error).endsWith(" -> " + output + BOTH_CONVERTED + "\n"));
    QCOMPARE(probe_first_stream(output, "v:0").value("codec_name").toString(), QStringLiteral("dnxhd"));
  }

  // A download that did not convert leaves nothing, unless it is a video: then it is named.
  void a_download_that_did_not_convert_data() {
    QTest::addColumn<QString>("served");
    // The text is a regular expression, so dots meant literally are escaped in the rows.
    QTest::addColumn<QString>("reason");  // a pattern; OUT stands for the output folder
    QTest::addColumn<QStringList>("left");
    QTest::newRow("a text file") << "notes.mp4"
                                 << "Could not read 'OUT/notes\\.mp4': Invalid data found when processing input"
                                 << QStringList();
    // The download succeeds and the encoder then refuses the file. The user would have to fetch
    // the video again if it were deleted, so it stays and the message says where.
    QTest::newRow("a video the encoder refused")
        << "with%20sound.mp4"
        << "ffmpeg stopped with exit status 1: Input dimensions too small, input must be at least 256x120\\. "
           "The downloaded video is kept as 'OUT/with sound\\.mp4'\\. \\(log: .*\\)"
        << QStringList{"with sound.mp4"};
  }
  // Both rows fail with exit status 1; they differ in what may remain in the output folder.
  void a_download_that_did_not_convert() {
    QFETCH(QString, served);
    QFETCH(QString, reason);
    QFETCH(QStringList, left);
    HttpServer server(clips_.path());
    QVERIFY2(server.started(), qPrintable(server.failure()));
    QTemporaryDir out;
    // The real program is looked up before StubPath puts its folder in front of PATH. Later the
    // same search would find the stub.
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    // The refused input is the path the download will have in the output folder, which does not
    // exist yet at this point.
    qputenv("REFUSED_INPUT", QFile::encodeName(out.filePath("with sound.mp4")));
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-refuses-one-input");
    // The program takes its environment when it starts, so the variables must be set before this
    // line and may be unset after it.
    const Finished finished = run({"-o", out.path(), server.url(served)}, out.path());
    qunsetenv("REAL_FFMPEG");
    qunsetenv("REFUSED_INPUT");
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    // The address and the folder are escaped because dots, slashes and the like in them must match
    // literally inside the pattern, while the reason is meant as a pattern and is not.
    const QString pattern = QString("^Summary:\n  failed       %1: %2\n$")
                                .arg(QRegularExpression::escape(server.url(served)),
                                     QString(reason).replace("OUT", QRegularExpression::escape(out.path())));
    QVERIFY2(QRegularExpression(pattern).match(summary_of(finished.standard_error)).hasMatch(),
             qPrintable(summary_of(finished.standard_error)));
    // Hidden files are listed too, so a leftover under a dot name would be noticed.
    QStringList files = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeIf([](const QString& name) { return name.startsWith("ffmpeg_"); });  // the encoder's log
    QCOMPARE(files, left);
  }

  // The rows cover options, values and paths that are wrong. The message in each is the middle of
  // the line that usage_errors puts together.
  void usage_errors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--fast", "a.mp4"} << "Unknown option 'fast'";
    QTest::newRow("unknown quality") << QStringList{"-q", "ultra", "a.mp4"} << "unknown quality 'ultra'";
    QTest::newRow("unknown browser") << QStringList{"--cookies-from-browser", "lynx", "a.mp4"}
                                     << "unknown browser 'lynx'";
    QTest::newRow("no input") << QStringList{"-q", "low"} << "no input given";
    QTest::newRow("missing output dir") << QStringList{"-o", "/nonexistent/out", "a.mp4"}
                                        << "output directory '/nonexistent/out' does not exist";
    QTest::newRow("a watch with inputs")
        << QStringList{"--watch", ".", "a.mp4"} << "--watch takes no other inputs";
    // /proc/version is a regular file on Linux, so a path that exists without being a folder is at
    // hand without making one.
    QTest::newRow("output dir that is a file") << QStringList{"-o", "/proc/version", "a.mp4"}
                                               << "output directory '/proc/version' is not a folder";
  }
  void usage_errors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TemporaryWorkingDirectory cwd;
    const Finished finished = run(arguments, cwd.path());
    // Status 2 marks a wrong command line and keeps it apart from status 1 for inputs that failed.
    QVERIFY2(finished.exit_code == 2, qPrintable(finished.standard_error));
    QCOMPARE(finished.standard_error,
             QString("video-converter-cli: %1. Try 'video-converter-cli --help'.\n").arg(message));
    // A wrong command line must be noticed before a file is created.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // Help and version go to standard output with status 0, unlike the usage errors. Of the version
  // just the program's name is compared, so a new release does not break the test.
  void help_and_version() {
    const Finished help = run({"--help"}, clips_.path());
    QVERIFY2(help.exit_code == 0, qPrintable(help.standard_error));
    QVERIFY(help.standard_output.contains("[options] INPUT..."));
    QVERIFY(help.standard_output.contains("--quality <level>"));
    QVERIFY(help.standard_output.contains("--cookies-from-browser <browser>"));
    const Finished version = run({"--version"}, clips_.path());
    QVERIFY2(version.exit_code == 0, qPrintable(version.standard_error));
    QVERIFY(version.standard_output.startsWith("video-converter-cli "));
  }

  // A watched folder: what is there and what arrives is converted once complete, a file still
  // being written waits for its writer, a partial download waits for its rename, Ctrl-C ends the
  // watch with nothing left half-made, and a second watch converts nothing again.
  void a_watched_folder_converts_what_arrives() {
    // Four clips reach the folder in four ways: present at the start, written slowly, moved in
    // whole, and renamed after a download.
    QTemporaryDir watched;
    QTemporaryDir elsewhere;
    QTemporaryDir out;
    QVERIFY(QFile::copy(clip("with sound.mp4"), watched.filePath("there.mp4")));
    QProcess watch;
    // The watch does not end by itself, so the process is started without waiting for its end and
    // is stopped by a signal further down.
    start(watch, {"--watch", watched.path(), "-o", out.path()}, out.path());
    const auto output_of = [&out](const QString& name) { return out.filePath(name + "_DR_compatible.mov"); };
    // The first clip is waited for before the others arrive, which shows that files present at the
    // start are handled and that the watch is running.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output_of("there")), 60000);

    // Written in two halves with a pause longer than a steady size needs, the file still open.
    QFile whole(clip("ten seconds.mp4"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray ten_seconds = whole.readAll();
    QFile growing(watched.filePath("growing.mp4"));
    QVERIFY(growing.open(QIODevice::WriteOnly));
    // The first half is already a sizeable file with a video's name; what it lacks is the rest of
    // the data.
    QVERIFY(growing.write(ten_seconds.left(ten_seconds.size() / 2)) > 0);
    // Without the flush a part could stay in QFile's buffer, and the program would see a smaller
    // file than the test means it to.
    QVERIFY(growing.flush());
    QTest::qWait(2500);  // the writer pauses; nothing here waits for the program
    // An output at this point would have been made from half a file.
    QVERIFY(!QFile::exists(output_of("growing")));
    QVERIFY(growing.write(ten_seconds.mid(ten_seconds.size() / 2)) > 0);
    // Closing the file ends the writing, and from here on the file may be taken.
    growing.close();

    // The copy is made outside the watched folder and then renamed into it, so this clip appears
    // complete in one step and is not seen being written.
    QVERIFY(QFile::copy(clip("silent.mp4"), elsewhere.filePath("moved.mp4")));
    QVERIFY(QFile::rename(elsewhere.filePath("moved.mp4"), watched.filePath("moved.mp4")));
    QVERIFY(QFile::copy(clip("tall.mp4"), watched.filePath("download.mp4.part")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output_of("growing")) && QFile::exists(output_of("moved")), 60000);
    // By now two files that arrived about the same time have been converted, so the partial
    // download was not merely still waiting for its turn.
    QVERIFY(!QFile::exists(output_of("download")));
    QVERIFY(QFile::rename(watched.filePath("download.mp4.part"), watched.filePath("download.mp4")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output_of("download")), 60000);
    // Whole: every frame of the input.
    QCOMPARE(probe_entry(output_of("growing"), "v:0", "stream=nb_frames"),
             probe_entry(clip("ten seconds.mp4"), "v:0", "stream=nb_frames"));

    ::kill(static_cast<pid_t>(watch.processId()), SIGINT);
    // Ending a watch must be quick: ten seconds are allowed, against minutes for a conversion.
    QVERIFY(watch.waitForFinished(10000));
    QCOMPARE(watch.exitCode(), 130);
    // The outputs are those of there, growing, moved and download. Hidden names are included, so
    // an unfinished file would make a fifth.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);

    QProcess again;
    start(again, {"--watch", watched.path(), "-o", out.path()}, out.path());
    QByteArray told;
    // Each read empties the channel, so the pieces are gathered in one buffer and the lines
    // counted over the whole. The text is also shown when the wait runs out.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   told += again.readAllStandardError();
                   return told.count(": already converted: ") == 4;
                 },
                 60000),
             told.constData());
    ::kill(static_cast<pid_t>(again.processId()), SIGTERM);
    QVERIFY(again.waitForFinished(10000));
    // Still four files: the second watch recognised the earlier outputs instead of adding numbered
    // ones.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
  }

  // A proxy stands beside each file the editor imports, named as it is, with its timecode, every
  // frame at the same rate and its sound as PCM, smaller; never below the width DNxHR takes.
  void proxies_stand_beside_what_the_editor_imports_data() {
    QTest::addColumn<QStringList>("making");  // ffmpeg's options for the input, its path last
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("imported");  // from the test's folder
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("timecode");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QStringList h264{
        "-f",        "lavfi",       "-i",         "testsrc=size=640x360:rate=25:duration=1",
        "-f",        "lavfi",       "-i",         "sine=duration=1",
        "-c:v",      "libx264",     "-preset",    "ultrafast",
        "-pix_fmt",  "yuv420p",     "-c:a",       "aac",
        "-timecode", "01:02:03:04", "in/take.mov"};
    QTest::newRow("sound only, for Studio")
        << h264 << QStringList{"--target", "studio", "--proxies"} << "out/take_DR_compatible.mov"
        << "out/Proxy/take_DR_compatible.mov"
        << "01:02:03:04"
        << "DNXHR LB" << 320 << 180;
    QTest::newRow("converted, a quarter, as wide as DNxHR takes")
        << h264 << QStringList{"--proxies", "--proxy-size", "quarter"} << "out/take_DR_compatible.mov"
        << "out/Proxy/take_DR_compatible.mov"
        << "01:02:03:04"
        << "DNXHR LB" << 256 << 144;
    QTest::newRow("imports as it is: the proxy beside the input")
        << QStringList{"-f",        "lavfi",       "-i",         "testsrc=size=640x360:rate=25:duration=1",
                       "-f",        "lavfi",       "-i",         "sine=duration=1",
                       "-c:v",      "prores_ks",   "-c:a",       "pcm_s16le",
                       "-timecode", "10:00:00:00", "in/A001.mov"}
        << QStringList{"--proxies"} << "in/A001.mov"
        << "in/Proxy/A001.mov"
        << "10:00:00:00"
        << "Proxy" << 320 << 180;
  }
  void proxies_stand_beside_what_the_editor_imports() {
    QFETCH(QStringList, making);
    QFETCH(QStringList, options);
    QFETCH(QString, imported);
    QFETCH(QString, proxy);
    QFETCH(QString, timecode);
    QFETCH(QString, profile);
    QFETCH(int, width);
    QFETCH(int, height);
    QTemporaryDir shoot;
    QVERIFY(QDir(shoot.path()).mkdir("in") && QDir(shoot.path()).mkdir("out"));
    making.last() = shoot.filePath(making.last());
    run_ffmpeg(making);
    const QString input = making.last();
    const QByteArray original = sha256_of(input);
    const QStringList arguments = options + QStringList{"-o", shoot.filePath("out"), input};
    const Finished finished = run(arguments, shoot.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    const QString made = shoot.filePath(proxy);
    const QJsonObject picture = probe_first_stream(made, "v:0");
    QCOMPARE(picture.value("profile").toString(), profile);
    QCOMPARE(picture.value("width").toInt(), width);
    QCOMPARE(picture.value("height").toInt(), height);
    QCOMPARE(picture.value("nb_frames").toString(),
             probe_first_stream(shoot.filePath(imported), "v:0").value("nb_frames").toString());
    QCOMPARE(probe_entry(made, "v:0", "stream_tags=timecode"), timecode);
    QCOMPARE(probe_first_stream(made, "a:0").value("codec_name").toString(), QStringLiteral("pcm_s16le"));
    QCOMPARE(sha256_of(input), original);
    // Run again: the proxy is there, made from the same recording, and nothing is written.
    const Finished again = run(arguments, shoot.path());
    QVERIFY2(again.exit_code == 0, qPrintable(told(again)));
    QCOMPARE(QDir(QFileInfo(made).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(made).fileName()});
  }

  // Proxies asked for after the conversion: the earlier output stays as it is and gets its proxy.
  void an_earlier_output_gets_its_proxy() {
    QTemporaryDir out;
    const QString output = out.filePath("with sound_DR_compatible.mov");
    QCOMPARE(run({"-o", out.path(), clip("with sound.mp4")}, clips_.path()).exit_code, 0);
    const QByteArray converted = sha256_of(output);
    const Finished finished = run({"--proxies", "-o", out.path(), clip("with sound.mp4")}, clips_.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QCOMPARE(finished.standard_output, output + "\n");
    QCOMPARE(sha256_of(output), converted);
    QCOMPARE(probe_first_stream(out.filePath("Proxy/with sound_DR_compatible.mov"), "v:0").value("nb_frames"),
             probe_first_stream(output, "v:0").value("nb_frames"));
  }

  // A stop takes the unfinished proxy with the unfinished output, and the folder made for it.
  void a_stop_leaves_no_proxy() {
    QTemporaryDir out;
    QProcess process;
    start(process, {"--proxies", "-o", out.path(), clip(LONG_CLIP)}, out.path());
    QTRY_VERIFY_WITH_TIMEOUT(unfinished_files(out.filePath("Proxy")).size() == 1, 120000);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 130, qPrintable(told(finished)));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }

  // The folder for a proxy cannot be made: the run says why and leaves nothing, not even a folder.
  void a_proxy_folder_in_the_way_says_why() {
    QTemporaryDir out;
    write_text(out.filePath("Proxy"), "a file of the person's own\n");
    const Finished finished = run({"--proxies", "-o", out.path(), clip("with sound.mp4")}, clips_.path());
    QCOMPARE(finished.exit_code, 1);
    QVERIFY2(finished.standard_error.contains("Could not make the folder for the proxy '" +
                                              out.filePath("Proxy") + "': a file of that name is in the way"),
             qPrintable(told(finished)));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Proxy"});
  }

  // Ctrl-C, a stop from another program, and a closed terminal end a batch alike.
  void interrupt_stops_the_encoder_and_skips_the_rest_data() {
    QTest::addColumn<int>("signal_number");
    QTest::addColumn<int>("exit_code");
    QTest::newRow("SIGINT") << SIGINT << 130;
    QTest::newRow("SIGTERM") << SIGTERM << 130;
    QTest::newRow("SIGHUP") << SIGHUP << 129;
  }
  void interrupt_stops_the_encoder_and_skips_the_rest() {
    QFETCH(int, signal_number);
    QFETCH(int, exit_code);
    QTemporaryDir out;
    const OwnStateFolders state;
    QProcess process;
    start(process, {"-j", "1", "-q", "archive", "-o", out.path(), clip(LONG_CLIP), clip("silent.mp4")},
          out.path());
    QTRY_VERIFY_WITH_TIMEOUT(encoder_running_with(LONG_CLIP) && written_into(out.path()), 120000);
    ::kill(static_cast<pid_t>(process.processId()), signal_number);
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == exit_code, qPrintable(told(finished)));
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP), 30000);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(working_files_left(state), QStringList());
    QVERIFY(!QFile::exists(out.filePath(QString(LONG_CLIP).replace(".mp4", "_DR_compatible.mov"))));
    QVERIFY(!QFile::exists(out.filePath("silent_DR_compatible.mov")));
    QVERIFY(unfinished_files(out.path()).isEmpty());
    QCOMPARE(
        summary_of(finished.standard_error),
        QString("Summary:\n  interrupted  %1\n  not started  %2\n").arg(clip(LONG_CLIP), clip("silent.mp4")));
  }

  // Two encoders at once: one Ctrl-C ends both, removes what they wrote and starts nothing new.
  // The clip left for last has the least work of three that are cut into pieces alike.
  void interrupt_stops_every_job() {
    QTemporaryDir out;
    QProcess process;
    start(process,
          {"-j", "2", "-o", out.path(), clip(LONG_CLIP), clip(OTHER_LONG_CLIP), clip("twenty seconds.mp4")},
          out.path());
    QTRY_VERIFY_WITH_TIMEOUT(
        has_unfinished_output(out.path(), LONG_CLIP) && has_unfinished_output(out.path(), OTHER_LONG_CLIP),
        120000);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 130, qPrintable(told(finished)));
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP) && !process_running_with(OTHER_LONG_CLIP),
                             30000);
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  interrupted  %1\n  interrupted  %2\n  not started  %3\n")
                 .arg(clip(LONG_CLIP), clip(OTHER_LONG_CLIP), clip("twenty seconds.mp4")));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // Whatever ends the program, even kill -9, no output name ever holds a partial file, and the
  // guardian removes what the run was writing: the unfinished output, in its folder wherever that
  // was moved meanwhile, and a download's working folder with its part file.
  void kill_9_leaves_nothing_of_ours_data() {
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("folder_renamed");
    // The rows differ in what is being written at the moment of the kill, and in whether the path
    // known at the start still leads to it.
    QTest::newRow("mid encode") << false << false;
    QTest::newRow("mid encode, the output folder renamed") << false << true;
    QTest::newRow("mid download") << true << false;
  }
  void kill_9_leaves_nothing_of_ours() {
    QFETCH(bool, download);
    QFETCH(bool, folder_renamed);
    // The output folder lies one level below the temporary one, so it can be renamed while the
    // temporary folder still cleans up whatever it is called.
    QTemporaryDir parent;
    const QString out = parent.filePath("out");
    const QString moved = parent.filePath("moved");
    QVERIFY(QDir().mkpath(out));
    const OwnStateFolders state;
    QTemporaryDir served;
    const QString slow_name = "slow-cli-" + PID + ".mp4";
    // The server exists only in the download row; an empty optional has nothing to start or stop
    // in the others.
    std::optional<HttpServer> slow_server;
    QString input = clip(LONG_CLIP);
    if (download) {
      make_clip(served.filePath(slow_name), 320, 240, true, 2);
      // At 5000 bytes a second the download lasts long enough to be killed in the middle.
      slow_server.emplace(served.path(), 5000);
      QVERIFY2(slow_server->started(), qPrintable(slow_server->failure()));
      input = slow_server->url(slow_name);
    }
    QProcess process;
    start(process, {"-o", out, input}, out);
    // Something written: the guardian knows it by then.
    const auto writing = [&out, download] {
      // A download is written in a working folder below the output folder, so the search has to
      // descend. An encoder's unfinished file lies directly in the output folder.
      QDirIterator found(out, QDir::Files | QDir::Hidden,
                         download ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
      while (found.hasNext()) {
        const QFileInfo file = found.nextFileInfo();
        // An empty file does not count: the test waits for content, so that the kill falls into
        // the writing and not just before it.
        if (file.size() > 0 && (download ? file.fileName().endsWith(".part") : file.fileName().contains(".unfinished-")))
          return true;
      }
      return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(writing(), 30000);
    const QString left_in = folder_renamed ? moved : out;
    // The folder is renamed while the encoder is writing. Cleaning up by the old path would then
    // find nothing and leave the file in the new place.
    if (folder_renamed) QVERIFY(QDir().rename(out, moved));
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    // SIGKILL cannot be caught, so there is no exit status worth checking; the call waits for the
    // program to be gone.
    finish(process);
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP) && !process_running_with(slow_name), 30000);
    // The program is already dead here, so the removal is another process's work and may come a
    // little later. The list also covers folders, which catches a download's working folder.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(left_in).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                              QStringList(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(working_files_left(state).isEmpty(), 30000);
  }

  // Ctrl-Z holds the encoder with the command line, which the terminal's stop alone would not
  // reach; fg lets both go on, and the output is whole.
  void suspend_holds_the_encoder_too() {
    QTemporaryDir out;
    QProcess process;
    start(process, {"-o", out.path(), clip(LONG_CLIP)}, out.path());
    const auto cli = static_cast<pid_t>(process.processId());
    // The encoders are the processes besides the command line that name the clip: one, or the
    // pieces of the clip side by side, writing by now.
    const auto encoders = [cli] {
      QList<pid_t> found = processes_with(LONG_CLIP);
      found.removeAll(cli);
      return found;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!encoders().isEmpty() && written_into(out.path()), 30000);
    const QList<pid_t> held = encoders();
    ::kill(cli, SIGTSTP);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(held.begin(), held.end(), process_held) && process_held(cli), 30000);
    ::kill(cli, SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(held.begin(), held.end(), process_held), 30000);
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    const QString output = out.filePath(QString(LONG_CLIP).replace(".mp4", "_DR_compatible.mov"));
    QCOMPARE(probe_entry(output, "v:0", "stream=nb_frames"), probe_entry(clip(LONG_CLIP), "v:0", "stream=nb_frames"));
  }

  // A supervisor, or timeout -s KILL, kills the program's whole process group: the guardian, in a
  // session of its own, outlives it and stops the encoders and removes what they left.
  void killing_the_whole_group_leaves_nothing() {
    QTemporaryDir out;
    const OwnStateFolders state;
    QProcess process;
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    start(process, {"-j", "2", "-o", out.path(), clip(LONG_CLIP), clip(OTHER_LONG_CLIP)}, out.path());
    // Both runs encoding: each output written into, by its encoder or by the pieces of a clip
    // encoded in pieces, whose files of their own the guardian knows of from the start.
    const auto both_writing = [&out] {
      const QStringList files = unfinished_files(out.path());
      return has_unfinished_output(out.path(), LONG_CLIP) &&
             has_unfinished_output(out.path(), OTHER_LONG_CLIP) &&
             std::count_if(files.begin(), files.end(), [&out](const QString& file) {
               return !file.contains(".piece.unfinished-") && QFileInfo(out.filePath(file)).size() > 0;
             }) >= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(both_writing(), 30000);
    QCOMPARE(::kill(-static_cast<pid_t>(process.processId()), SIGKILL), 0);
    finish(process);
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(LONG_CLIP) && !process_running_with(OTHER_LONG_CLIP), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(unfinished_files(out.path()).isEmpty() && working_files_left(state).isEmpty(), 30000);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // What a power cut, or a kill that took the guardian too, left in a folder is removed by the next
  // run into it, and said; an unfinished file that a run still holds is left to it.
  void the_next_run_removes_what_was_left() {
    QTemporaryDir out;
    // Creates a file that looks like a leftover and returns its path.
    const auto plant = [&out](const QString& name) {
      const QString path = out.filePath(name);
      write_text(path, "half an encode");
      // The two entries are the access and the modification time, both set a minute back, so the
      // file looks older than the run that follows.
      const struct timespec minute_ago[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
      ::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), minute_ago, 0);
      return path;
    };
    const QString left = plant(".take_DR_compatible.unfinished-AbC123.mov");
    const QString held = plant(".other_DR_compatible.unfinished-XyZ789.mov");
    // The lock belongs to this open descriptor and stands for a run that is still writing. CLOEXEC
    // keeps the program started next from inheriting it, and closing the descriptor after the run
    // gives it up.
    const int holder = ::open(held.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX) == 0);
    // The two planted files differ in name and lock alone, so the different treatment of them must
    // come from the lock.
    const Finished finished = run({"-o", out.path(), clip("with sound.mp4")}, out.path());
    ::close(holder);
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QVERIFY2(finished.standard_error.contains("Warning: Removed '" + left +
                                               "', left unfinished by a run that ended without cleaning up."),
             qPrintable(told(finished)));
    QVERIFY(!QFileInfo::exists(left));
    QVERIFY(QFileInfo::exists(held));
  }

  // The reader of the program's output went away: the lines are lost, the conversions are not.
  void a_closed_output_never_kills_the_program() {
    QTemporaryDir out;
    QProcess process;
    start(process, {"-j", "1", "-o", out.path(), clip("with sound.mp4"), clip("silent.mp4")}, out.path());
    // From here the test takes no more output. The program must neither wait for a reader nor end
    // early for want of one.
    process.closeReadChannel(QProcess::StandardOutput);
    process.closeReadChannel(QProcess::StandardError);
    // The two texts in the result are empty here, so the exit status and the files are what is
    // left to judge.
    const Finished finished = finish(process);
    QCOMPARE(finished.exit_code, 0);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"silent_DR_compatible.mov", "with sound_DR_compatible.mov"}));
  }

  // The guardian says what it is; killed, it takes nothing down with it.
  void the_guardian_is_named_and_may_go() {
    // The encoder is a stub in this test, and the go file is written only after the guardian is
    // dead, so the loss falls in the middle of the batch.
    QTemporaryDir out;
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-waits-for-go");
    qputenv("GO_FILE", QFile::encodeName(out.filePath("go")));
    QProcess process;
    start(process, {"-j", "1", "-o", out.path(), clip("with sound.mp4"), clip("silent.mp4")}, out.path());
    // The program has its own copy of the environment once started, so the test's variables can go
    // while it runs.
    qunsetenv("REAL_FFMPEG");
    qunsetenv("GO_FILE");
    const auto pid = static_cast<pid_t>(process.processId());
    pid_t guardian = 0;
    // The assignment sits inside the condition because the macro evaluates it again and again
    // until the child appears; the number found last is used afterwards.
    QTRY_VERIFY_WITH_TIMEOUT((guardian = child_named(pid, "vc-guardian")) > 0, 30000);
    // Arguments in cmdline end with NUL bytes, so the first section is the process title as ps
    // would show it.
    QCOMPARE(read_text(QString("/proc/%1/cmdline").arg(guardian)).section(QChar(0), 0, 0),
             QStringLiteral("video-converter: child guardian"));
    QVERIFY(::kill(guardian, SIGKILL) == 0);
    write_text(out.filePath("go"), "");
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    // Two inputs are converted after the loss, yet the warning must appear once and not for each
    // of them.
    QCOMPARE(finished.standard_error.count("Warning: The child guardian has gone"), 1);
    QVERIFY(QFile::exists(out.filePath("silent_DR_compatible.mov")));
  }

  // Names from old archives, other systems and mischief, in one batch: each converts to an
  // output named from the same bytes, and no name runs a command.
  void hostile_names_in_one_batch() {
    QTemporaryDir inputs;
    QTemporaryDir out;
    // Among the stems are bytes that are not UTF-8, a line break, quotes, a shell command, a
    // leading dash and a long name. With 230 bytes and the 18 of "_DR_compatible.mov" the last
    // output has 248, still below the usual limit of 255, so it is expected unshortened.
    const QList<QByteArray> stems{"bad\xff\xfeutf", "latin\xe9", "new\nline",         "it's \"quoted\"",
                                  "$(touch pwned)", "-dash",     QByteArray(230, 'x')};
    QList<QByteArray> expected;
    QFile source(clip("silent.mp4"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    for (const QByteArray& stem : stems) {
      // Copies, each a file of its own: links to one file would be one input.
      const QByteArray input = QFile::encodeName(inputs.path()) + "/" + stem + ".mp4";
      // The file is made with the system call because a QString cannot carry these bytes
      // unchanged. O_EXCL makes the test fail if two stems should ever meet in one name.
      const int fd = ::open(input.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      QVERIFY(fd >= 0);
      QCOMPARE(::write(fd, content.constData(), static_cast<size_t>(content.size())), static_cast<ssize_t>(content.size()));
      ::close(fd);
      expected << stem + "_DR_compatible.mov";
    }
    // The shell hands the names over as the bytes they are.
    QProcess process;
    process.setWorkingDirectory(inputs.path());
    process.setStandardInputFile(QProcess::nullDevice());
    // The shell expands the pattern into raw bytes, and the leading "./" keeps "-dash.mp4" from
    // being read as an option. exec puts the program in the shell's place, so the exit status is
    // the program's own.
    process.start("sh", {"-c", "exec \"$0\" -j 2 -o \"$1\" ./*.mp4", VIDEO_CONVERTER_CLI, out.path()});
    QVERIFY(process.waitForStarted());
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    std::sort(expected.begin(), expected.end());
    // Both sides are sorted lists of bytes, so a name that was decoded and encoded with a loss
    // would differ here.
    QCOMPARE(names_in(out.path()), expected);
    // The stem holding "$(touch pwned)" would leave this file in the working folder if it ever
    // reached a shell as code. The output folder is checked as well.
    QVERIFY(!QFile::exists(inputs.filePath("pwned")) && !QFile::exists(out.filePath("pwned")));
    // Qt cannot name what is not UTF-8, so the folders are emptied by the bytes.
    for (const QString& folder : {inputs.path(), out.path()}) {
      for (const QByteArray& name : names_in(folder))
        ::unlink((QFile::encodeName(folder) + "/" + name).constData());
    }
  }

  void a_mixed_batch_side_by_side() {
    TemporaryWorkingDirectory cwd;
    QTemporaryDir out;
    const QStringList inputs{clip("notes.mp4"), clip("refused.mp4"), clip("with sound.mp4"),
                             clip("silent.mp4")};
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("REFUSED_INPUT", QFile::encodeName(inputs[1]));
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-refuses-one-input");
    const Finished finished = run(QStringList{"-j", "2", "-o", out.path()} + inputs, cwd.path());
    qunsetenv("REAL_FFMPEG");
    qunsetenv("REFUSED_INPUT");
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    const QString summary = summary_of(finished.standard_error);
    const QString expected =
        QString(
            "Summary:\n  failed       %1: Invalid data found when processing input\n"
            "  failed       %2: ffmpeg stopped with exit status EXIT: Input dimensions too small, input must "
            "be "
            "at least 256x120. (log: LOG)\n"
            "  converted    %3 -> %4" +
            BOTH_CONVERTED + "\n  converted    %5 -> %6" + VIDEO_CONVERTED + "\n")
            .arg(inputs[0], inputs[1], inputs[2], out.filePath("with sound_DR_compatible.mov"), inputs[3],
                 out.filePath("silent_DR_compatible.mov"));
    const QString log = QRegularExpression("\\(log: ([^)]*)\\)").match(summary).captured(1);
    QCOMPARE(QString(summary)
                 .replace(QRegularExpression("exit status [0-9]+"), "exit status EXIT")
                 .replace(log, "LOG"),
             expected);
    // The failed encoder's log is kept where the summary says; nothing else is left behind.
    QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(state_.state()) +
                                "/video-converter/logs/refused-[0-9]{8}-[0-9]{6}-\\w{6}\\.log$")
                 .match(log)
                 .hasMatch(),
             qPrintable(log));
    QVERIFY(read_text(log).contains("Input dimensions too small"));
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"silent_DR_compatible.mov", "with sound_DR_compatible.mov"}));
  }

  // Two inputs of one name, converted at the same moment into one folder.
  void two_runs_racing_for_one_name() {
    QTemporaryDir out;
    // With two jobs both conversions are under way together, so picking a free name at the start
    // would not be enough to keep them apart.
    const Finished finished =
        run({"-j", "2", "-o", out.path(), clip("a/clip.mp4"), clip("b/clip.mp4")}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(finished.standard_error));
    // One output gets the plain name and the other the number 1. Which input got which is not
    // checked, since it depends on timing.
    QCOMPARE(QDir(out.path()).entryList({"*.mov"}, QDir::Files | QDir::Hidden),
             QStringList({"clip_DR_compatible.mov", "clip_DR_compatible_1.mov"}));
    // Both files are probed because the loser of the race must be a whole video too, and not a
    // fragment under a valid name.
    for (const QString name : {"clip_DR_compatible.mov", "clip_DR_compatible_1.mov"}) {
      QCOMPARE(probe_first_stream(out.filePath(name), "v:0").value("codec_name").toString(),
               QStringLiteral("dnxhd"));
    }
  }

  void a_full_disk_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");  // a pattern; DIR stands for the output folder
    // The clip's length is known, so the expected size of 5 MB can be held against the 2 MB free
    // before an encoder is started.
    QTest::newRow("refused before ffmpeg starts")
        << "ten seconds.mp4"
        << "Not enough space: needs about 5 MB, 2 MB free on DIR\\.";
    // Without a known length there is no such estimate, and the shortage appears while the encoder
    // writes. The log's time stamp is eight digits, a dash and six digits, which is 15 characters.
    QTest::newRow("unknown length, fails mid-way")
        << "ten seconds.h264"
        << "ffmpeg stopped with exit status [0-9]+: the disk is full\\. \\(log: /.*/video-converter/logs/"
           "ten seconds-[0-9-]{15}-\\w{6}\\.log\\)";
  }
  void a_full_disk() {
    QFETCH(QString, input);
    QFETCH(QString, reason);
    // The mount lasts until the end of the function, so the folder can still be listed after the
    // run.
    const SmallFileSystem disk("2m");
    if (disk.path().isEmpty()) QSKIP(qPrintable("cannot mount a small file system here: " + disk.refusal()));
    TemporaryWorkingDirectory cwd;
    const Finished finished = run({"-o", disk.path(), clip(input)}, cwd.path());
    QVERIFY2(finished.exit_code == 1, qPrintable(finished.standard_error));
    // The input and the folder are escaped before they enter the pattern, since their dots and
    // slashes are literal.
    const QString pattern = QString("^Summary:\n  failed       %1: %2\n$")
                                .arg(QRegularExpression::escape(clip(input)),
                                     QString(reason).replace("DIR", QRegularExpression::escape(disk.path())));
    QVERIFY2(QRegularExpression(pattern).match(summary_of(finished.standard_error)).hasMatch(),
             qPrintable(finished.standard_error));
    // An unfinished output would keep the little room occupied, so hidden entries and folders are
    // counted too.
    QCOMPARE(QDir(disk.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
  }

  // A named pipe would hold ffprobe in open() for ever, and its job slot with it.
  void a_named_pipe_fails_at_once() {
    QTemporaryDir out;
    const QString pipe = out.filePath("pipe.mp4");
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // The pipe comes first and there is a single job, so the second clip can be converted only if
    // the pipe gives the job back.
    const Finished finished = run({"-j", "1", "-o", out.path(), pipe, clip("silent.mp4")}, out.path());
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  failed       %1: not a regular file\n  converted    %2 -> %3" +
                     VIDEO_CONVERTED + "\n")
                 .arg(pipe, clip("silent.mp4"), out.filePath("silent_DR_compatible.mov")));
  }

  // Side by side, each job counts only the room the others have not reserved.
  void jobs_side_by_side_share_the_free_space() {
    // A conversion needs about 5 MB. One fits into 9 MB, while two would need 10, so exactly one
    // has to be refused.
    const SmallFileSystem disk("9m");
    if (disk.path().isEmpty()) QSKIP(qPrintable("cannot mount a small file system here: " + disk.refusal()));
    TemporaryWorkingDirectory cwd;
    // A copy under another name makes a second input of the same size; a link to the first would
    // be merged with it.
    QVERIFY(QFile::copy(clip("ten seconds.mp4"), cwd.path() + "/again.mp4"));
    const Finished finished =
        run({"-j", "2", "-o", disk.path(), clip("ten seconds.mp4"), "again.mp4"}, cwd.path());
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    const QString summary = summary_of(finished.standard_error);
    // Either clip may win the room, so the conversions are counted and no name is expected.
    QCOMPARE(summary.count("  converted    "), 1);
    // With 5 of the 9 MB reserved at most 4 are left, which is the range the pattern allows. A
    // larger figure would mean that the other job's share was not taken off.
    QVERIFY2(QRegularExpression("  failed       .*: Not enough space: needs about 5 MB, [0-4] MB free on " +
                                QRegularExpression::escape(disk.path()) + "\\.\n")
                 .match(summary)
                 .hasMatch(),
             qPrintable(summary));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  }

  // Nothing a run started outlives the program, not even what its children started.
  void kill_9_leaves_no_child_behind() {
    StubPath stubs;
    stubs.add("yt-dlp", "yt-dlp-starts-a-child");
    // The number is made from the test's process number and serves as a text to look for in
    // command lines.
    const QByteArray seconds = QByteArray::number(700000 + QCoreApplication::applicationPid());
    qputenv("STUB_SLEEP_SECONDS", seconds);
    QTemporaryDir out;
    QProcess process;
    // The web address goes to the stub that stands in for yt-dlp, so nothing is fetched from the
    // network.
    start(process, {"-o", out.path(), "https://example.test/v"}, out.path());
    qunsetenv("STUB_SLEEP_SECONDS");
    // The kill has to wait until the stub's own child is running, because that grandchild is what
    // the test is about.
    QTRY_VERIFY_WITH_TIMEOUT(process_running_with(seconds), 10000);
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    finish(process);
    QTRY_VERIFY_WITH_TIMEOUT(!process_running_with(seconds), 30000);
  }

  // Each plan on a real clip: what is read stays as it is, what is not becomes what the editor
  // reads, and the line says why.
  void plans_on_real_clips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("making");  // ffmpeg's arguments, the output last
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("outputs");  // their names; none when it imports as it is
    QTest::addColumn<QString>("codecs");        // of the outputs' streams
    // Picture and sound are inputs that the rows combine; the codec options after them decide what
    // kind of clip comes out.
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4"};
    const QStringList sound{"-f", "lavfi", "-i", "sine=frequency=440:duration=0.4"};
    // The list of outputs is empty, so the input itself is the result and its codecs are compared
    // unchanged.
    QTest::newRow("ProRes and PCM in a MOV") << "edit.mov"
                                             << picture + sound + QStringList{"-c:v", "prores_ks", "-c:a", "pcm_s16le"}
                                             << "free" << QStringList() << "prores pcm_s16le";
    // This clip and the next are made alike and differ in the target: Studio keeps the H.264 video
    // and gets new sound, the free edition gets both converted.
    QTest::newRow("phone clip for Studio") << "phone.mp4" << picture + sound + QStringList{"-c:v", "libx264", "-c:a", "aac"}
                                           << "studio" << QStringList{"phone_DR_compatible.mov"} << "h264 pcm_s16le";
    QTest::newRow("phone clip for the free edition")
        << "phone.mp4" << picture + sound + QStringList{"-c:v", "libx264", "-c:a", "aac"} << "free"
        << QStringList{"phone_DR_compatible.mov"} << "dnxhd pcm_s16le";
    QTest::newRow("10-bit 4:2:2 H.265 for Studio")
        << "camera.mp4"
        << picture + sound +
               QStringList{"-c:v", "libx265", "-pix_fmt", "yuv422p10le", "-x265-params", "log-level=error", "-c:a", "aac"}
        << "studio" << QStringList{"camera_DR_compatible.mov"} << "hevc pcm_s16le";
    // The filter weaves 50 frames a second into 25 interlaced ones. Progressive H.264 is kept for
    // Studio, but this clip is expected as dnxhd.
    QTest::newRow("interlaced H.264 for Studio")
        << "1080i.mp4"
        << QStringList{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=0.4", "-vf", "interlace",
                       "-c:v", "libx264", "-flags", "+ildct+ilme", "-x264-params", "tff=1"}
        << "studio" << QStringList{"1080i_DR_compatible.mov"} << "dnxhd";
    QTest::newRow("voice memo") << "memo.m4a" << sound + QStringList{"-c:a", "aac"} << "free" << QStringList{"memo_DR_compatible.wav"}
                                << "pcm_s16le";
    QTest::newRow("Opus") << "song.opus" << sound + QStringList{"-c:a", "libopus"} << "studio" << QStringList{"song_DR_compatible.wav"}
                          << "pcm_s16le";
    QTest::newRow("24-bit FLAC") << "take.flac" << sound + QStringList{"-c:a", "flac", "-sample_fmt", "s32"} << "free"
                                 << QStringList{"take_DR_compatible.wav"} << "pcm_s24le";
    // A WAV per track: the second gets "_track2" in its name. The AAC track becomes 16-bit PCM,
    // and the FLAC track keeps its depth with 24 bits.
    QTest::newRow("two sound tracks")
        << "interview.mka"
        << sound + QStringList{"-f", "lavfi", "-i", "sine=frequency=220:duration=0.4", "-map", "0", "-map", "1",
                               "-c:a:0", "aac", "-c:a:1", "flac", "-sample_fmt:a:1", "s32"}
        << "free" << QStringList{"interview_DR_compatible.wav", "interview_DR_compatible_track2.wav"}
        << "pcm_s16le pcm_s24le";
    QTest::newRow("MP3") << "music.mp3" << sound + QStringList{"-c:a", "libmp3lame"} << "free" << QStringList() << "mp3";
    QTest::newRow("WAV") << "room.wav" << sound + QStringList{"-c:a", "pcm_s24le"} << "free" << QStringList() << "pcm_s24le";
  }
  void plans_on_real_clips() {
    QFETCH(QString, name);
    QFETCH(QStringList, making);
    QFETCH(QString, target);
    QFETCH(QStringList, outputs);
    QFETCH(QString, codecs);
    QTemporaryDir shoot;
    QTemporaryDir out;
    const QString input = shoot.filePath(name);
    // A recording time is put into the clip, so that the check of the WAV files at the end has a
    // known date to find.
    run_ffmpeg(making + QStringList{"-metadata", "creation_time=2026-05-04T10:11:12Z", input});
    const Finished finished = run({"--target", target, "-o", out.path(), input}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QStringList written_files;
    for (const QString& output : outputs) written_files << out.filePath(output);
    // An input that needs no conversion is printed itself, so standard output names a usable file
    // for it in either case.
    const QStringList results = outputs.isEmpty() ? QStringList{input} : written_files;
    QCOMPARE(finished.standard_output, results.join('\n') + "\n");
    const QString summary = summary_of(finished.standard_error);
    // "ready" and "converted" are padded to one column, so the spaces are part of what is
    // compared.
    QVERIFY2(summary.startsWith(outputs.isEmpty() ? "Summary:\n  ready        " + input + " ("
                                                  : "Summary:\n  converted    " + input + " -> " + results.join(", ") + " ("),
             qPrintable(summary));
    QStringList written;
    for (const QString& result : results) {
      // Picture before sound, file after file, which gives the order of the codec names in the
      // rows. A stream that is missing adds nothing.
      for (const QString stream : {"v:0", "a:0"}) {
        const QString codec = probe_entry(result, stream, "stream=codec_name");
        if (!codec.isEmpty()) written << codec;
      }
    }
    QCOMPARE(written.join(' '), codecs);
    // Nothing may be copied into the output folder when the input can be imported as it is.
    if (outputs.isEmpty()) QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    const QString& result = results.first();
    // Copied video keeps every packet as it was.
    if (codecs.startsWith("h264") || codecs.startsWith("hevc")) {
      QCOMPARE(video_packet_hashes(result), video_packet_hashes(input));
    }
    // A Broadcast WAV says when it was recorded (ffprobe reads its bext chunk's date as "date"):
    // when the input says, else when it was written. Ogg keeps the time with the stream alone.
    for (const QString& wav : written_files.filter(QRegularExpression("\\.wav$"))) {
      const QString recorded = name.endsWith(".opus") ? QFileInfo(input).lastModified().toUTC().toString("yyyy-MM-dd")
                                                      : QStringLiteral("2026-05-04");
      QCOMPARE(probe_entry(wav, "", "format_tags=date"), recorded);
    }
  }

  // The way back: whatever the edit rendered becomes an MP4 that browsers and phones play, its
  // index in front; an MP4 that already plays is left alone, H.264 and AAC elsewhere rewrapped.
  void the_way_back_on_real_clips_data() {
    // A row gives how the input is made and what ffprobe should then say of the MP4.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("making");  // ffmpeg's arguments, the output last
    QTest::addColumn<bool>("turned");         // stored turned a quarter after it is made
    QTest::addColumn<QString>("output");      // empty when it plays as it is
    QTest::addColumn<QString>("video");       // what ffprobe says of the output's picture
    QTest::addColumn<QString>("sound");
    const QStringList picture{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4"};
    const QStringList sound{"-f", "lavfi", "-i", "sine=frequency=440:duration=0.4"};
    // The pixel format is spelled out because the rewrap and "already plays" rows need H.264 in a
    // form that browsers read.
    const QStringList h264_aac{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    // The fields stand in the order ffprobe prints them: codec, profile, tag, size, pixel format,
    // the three colour entries, field order and frame rate.
    const QString plays = "h264 High avc1 256 144 yuv420p bt709 bt709 bt709 progressive 25/1";
    const QString stereo = "aac LC 48000 2";
    QTest::newRow("DNxHR HQX master with 24-bit PCM")
        << "master.mov"
        << picture + sound +
               QStringList{"-c:v", "dnxhd", "-profile:v", "dnxhr_hqx", "-pix_fmt", "yuv422p10le", "-c:a", "pcm_s24le"}
        << false << "master_web.mp4" << plays << stereo;
    // This clip has no sound, so the expected sound text is empty and none may be added.
    QTest::newRow("ProRes 4444 with alpha")
        << "titles.mov"
        << picture + QStringList{"-vf", "format=yuva444p10le", "-c:v", "prores_ks", "-profile:v", "4444"} << false
        << "titles_web.mp4" << plays << "";
    QTest::newRow("HLG 10-bit")
        << "hlg.mov"
        << picture + sound +
               QStringList{"-c:v",          "libx265",      "-pix_fmt",   "yuv420p10le", "-color_primaries", "bt2020",
                           "-color_trc",    "arib-std-b67", "-colorspace", "bt2020nc",   "-x265-params",     "log-level=error",
                           "-c:a",          "aac"}
        << false << "hlg_web.mp4" << "hevc Main 10 hvc1 256 144 yuv420p10le bt2020nc arib-std-b67 bt2020 progressive 25/1"
        << stereo;
    // The colours stay "unknown" and the sound stays mono at 44100 Hz, as in the input. A new
    // encoding would have given bt709 and stereo at 48000 Hz, as in the rows that convert.
    QTest::newRow("H.264 and AAC in a MOV: rewrapped")
        << "phone.mov" << picture + sound + h264_aac << false << "phone_web.mp4"
        << "h264 High avc1 256 144 yuv420p unknown unknown unknown progressive 25/1" << "aac LC 44100 1";
    // The same streams as in the row before, but in an MP4 with its index in front, which leaves
    // nothing to do.
    QTest::newRow("an MP4 that already plays")
        << "fit.mp4" << picture + sound + h264_aac + QStringList{"-movflags", "+faststart"} << false << "" << "" << "";
    // Turning the picture upright swaps its sides, 256x144 becoming 144x256. That takes a new
    // encoding, so colours and sound have the values of a converted clip.
    QTest::newRow("stored turned: made upright")
        << "upright.mp4" << picture + sound + h264_aac << true << "upright_web.mp4"
        << "h264 High avc1 144 256 yuv420p bt709 bt709 bt709 progressive 25/1" << stereo;
    // The clip holds 25 interlaced frames a second. A frame for each field brings it back to 50,
    // and the motion stays as smooth as it was.
    QTest::newRow("interlaced: a frame per field")
        << "1080i.mp4"
        << QStringList{"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=50:duration=0.4", "-vf", "interlace", "-c:v",
                       "libx264", "-flags", "+ildct+ilme", "-x264-params", "tff=1"}
        << false << "1080i_web.mp4" << "h264 High avc1 256 144 yuv420p bt709 bt709 bt709 progressive 50/1" << "";
    // The picture is full HD at a high bit rate because classic DNxHD exists only for certain
    // sizes and rates. tinterlace joins two frames into one, again giving 25 interlaced frames
    // from 50.
    QTest::newRow("interlaced DNxHD master without a field atom: a frame per field")
        << "master 1080i.mov"
        << QStringList{"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=50:duration=0.4", "-vf",
                       "tinterlace=mode=interleave_top,setfield=tff,format=yuv422p", "-c:v", "dnxhd", "-b:v", "120M",
                       "-flags", "+ildct"}
        << false << "master 1080i_web.mp4" << "h264 High avc1 1920 1080 yuv420p bt709 bt709 bt709 progressive 50/1"
        << "";
    // H.265 with the hvc1 tag, AAC sound and the index in front counts as fit for the web, and its
    // HDR values are no reason to encode it again.
    QTest::newRow("HDR10 made for the web: plays as it is")
        << "hdr10.mp4"
        << picture + sound +
               QStringList{"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-tag:v", "hvc1", "-color_primaries", "bt2020",
                           "-color_trc", "smpte2084", "-colorspace", "bt2020nc", "-x265-params",
                           "log-level=error:hdr10=1:master-display=G(13250,34500)B(7500,3000)R(34000,16000)"
                           "WP(15635,16450)L(10000000,1):max-cll=1000,400",
                           "-c:a", "aac", "-movflags", "+faststart"}
        << false << "" << "" << "";
  }
  void the_way_back_on_real_clips() {
    QFETCH(QString, name);
    QFETCH(QStringList, making);
    QFETCH(bool, turned);
    QFETCH(QString, output);
    QFETCH(QString, video);
    QFETCH(QString, sound);
    QTemporaryDir shoot;
    QTemporaryDir out;
    const QString input = shoot.filePath(name);
    run_ffmpeg(making + QStringList{"-metadata", "creation_time=2026-05-04T10:11:12Z", input});
    // The rotation is a note in the container, so it is added by copying the streams into a new
    // file. The first version is renamed out of the way to free the input's name, and the
    // recording time is given again for the copy.
    if (turned) {
      const QString made = shoot.filePath("made.mp4");
      QVERIFY(QFile::rename(input, made));
      run_ffmpeg({"-i", made, "-c", "copy", "-metadata:s:v:0", "rotate=90", "-metadata",
                  "creation_time=2026-05-04T10:11:12Z", input});
    }
    const Finished finished = run({"--target", "web", "-o", out.path(), input}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    // The input plays already: its own path is printed and the output folder stays empty. The
    // checks below need an output, so the test ends here.
    if (output.isEmpty()) {
      QCOMPARE(finished.standard_output, input + "\n");
      QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
      return;
    }
    const QString result = out.filePath(output);
    QCOMPARE(finished.standard_output, result + "\n");
    // Joins the lines of ffprobe's answer into one, to be compared with a row's text.
    const auto described = [&result](const QString& stream, const QString& entries) {
      return probe_entry(result, stream, entries).split('\n', Qt::SkipEmptyParts).join(' ');
    };
    QCOMPARE(described("v:0", "stream=codec_name,profile,codec_tag_string,width,height,pix_fmt,color_space,color_transfer,"
                               "color_primaries,field_order,r_frame_rate"),
             video);
    QCOMPARE(described("a:0", "stream=codec_name,profile,sample_rate,channels"), sound);
    // The picture is stored upright, so a rotation left in the file would make players turn it a
    // second time.
    QCOMPARE(described("v:0", "stream_side_data=rotation"), QString());
    // With moov before mdat a browser can start playing before the whole file has arrived.
    QCOMPARE(top_level_boxes(result).filter(QRegularExpression("^(moov|mdat)$")), (QStringList{"moov", "mdat"}));
    QCOMPARE(described("", "format_tags=creation_time"), QStringLiteral("2026-05-04T10:11:12.000000Z"));
    // The file's own time follows the input as well, so sorting by date keeps outputs in the order
    // of the recordings.
    QCOMPARE(QFileInfo(result).lastModified(), QFileInfo(input).lastModified());
    // A rewrap keeps every packet as it was.
    if (name == "phone.mov") QCOMPARE(video_packet_hashes(result), video_packet_hashes(input));
  }

  // A phone's make, model, place and date stay in the MP4, its index still in front; HDR10 that
  // must be encoded keeps its mastering display and light levels.
  void the_way_back_keeps_what_the_render_holds() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    const QString phone = shoot.filePath("IMG_0001.MOV");
    // use_metadata_tags lets ffmpeg write keys of this kind into a MOV; without it they would be
    // missing from the input and the test would prove nothing.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=30:duration=0.4", "-f", "lavfi", "-i",
                "sine=duration=0.4", "-c:v", "libx265", "-x265-params", "log-level=error", "-tag:v", "hvc1", "-c:a",
                "aac", "-movflags", "use_metadata_tags", "-metadata", "com.apple.quicktime.make=Apple", "-metadata",
                "com.apple.quicktime.model=iPhone 15", "-metadata",
                "com.apple.quicktime.location.ISO6709=+48.8584+002.2945+035.000/", "-metadata",
                "creation_time=2026-05-01T10:00:00Z", phone});
    // A Matroska file in place of an MP4, with the mastering display and light levels carried in
    // the H.265 stream.
    const QString graded = shoot.filePath("graded.mkv");
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4", "-c:v", "libx265", "-pix_fmt",
                "yuv420p10le", "-color_primaries", "bt2020", "-color_trc", "smpte2084", "-colorspace", "bt2020nc",
                "-x265-params",
                "log-level=error:hdr10=1:master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
                "L(10000000,1):max-cll=1000,400",
                graded});
    const Finished finished = run({"--target", "web", "-o", out.path(), phone, graded}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    // The input's extension is in capitals, while the output gets the usual lower-case one.
    const QString phone_mp4 = out.filePath("IMG_0001_web.mp4");
    const auto tag = [&phone_mp4](const QString& name) { return probe_entry(phone_mp4, "", "format_tags=" + name); };
    QCOMPARE(tag("com.apple.quicktime.make"), "Apple");
    QCOMPARE(tag("com.apple.quicktime.model"), "iPhone 15");
    QCOMPARE(tag("com.apple.quicktime.location.ISO6709"), "+48.8584+002.2945+035.000/");
    QVERIFY(tag("creation_time").startsWith("2026-05-01T10:00:00"));
    QCOMPARE(top_level_boxes(phone_mp4).filter(QRegularExpression("^(moov|mdat)$")), (QStringList{"moov", "mdat"}));
    // The values are read from the frames, where the decoder reports them, and come one to a line.
    const QStringList hdr_side_data =
        probe_entry(out.filePath("graded_web.mp4"), "v:0", "frame_side_data=side_data_type,red_x,max_luminance,max_content")
            .split('\n');
    // The list is searched for whole lines, so "1000" is not satisfied by "10000000/10000". The
    // fractions are the red primary and the peak brightness given when the clip was made.
    for (const char* expected : {"Mastering display metadata", "34000/50000", "10000000/10000",
                                 "Content light level metadata", "1000"}) {
      QVERIFY2(hdr_side_data.contains(expected), qPrintable(hdr_side_data.join(' ')));
    }
  }

  // What no output carries is said: in the dry run and in the result. The web's MP4 carries
  // subtitles in text.
  void what_is_left_out_is_said() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    const QString subtitles = shoot.filePath("talk.srt");
    write_text(subtitles, "1\n00:00:00,000 --> 00:00:00,300\nHello\n");
    const QString input = shoot.filePath("talk.mkv");
    // The subtitle file is opened twice and mapped twice, which gives the clip two subtitle tracks
    // and makes the plural count in the messages testable.
    run_ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=256x144:rate=25:duration=0.4", "-f", "lavfi", "-i",
                "sine=duration=0.4", "-i", subtitles, "-i", subtitles, "-map", "0", "-map", "1", "-map", "2", "-map",
                "3", "-c:v", "libx264", "-c:a", "aac", "-c:s", "srt", input});
    const Finished plan = run({"--plan", "-o", out.path(), input}, out.path());
    // The dry run has to say it before a file is written, so the user can still choose another
    // target.
    QVERIFY2(plan.standard_output.contains("; 2 subtitle tracks not carried\n"), qPrintable(told(plan)));
    const Finished free = run({"-o", out.path(), input}, out.path());
    QVERIFY2(free.standard_error.contains("2 subtitle tracks not carried"), qPrintable(told(free)));
    const Finished web = run({"--target", "web", "-o", out.path(), input}, out.path());
    // Nothing is lost with this target, and the message must be absent then. The streams of the
    // MP4 are counted afterwards to prove that both tracks arrived.
    QVERIFY2(web.exit_code == 0 && !web.standard_error.contains("not carried"), qPrintable(told(web)));
    QCOMPARE(describe_streams(out.filePath("talk_web.mp4")).filter("subtitle").size(), 2);
  }

  // Names the boxes at the top level of an MP4 in file order. It stands among the test slots, but
  // Qt Test does not run it because it takes a parameter.
  static QStringList top_level_boxes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList boxes;
    while (!file.atEnd()) {
      // A box starts with its size in four bytes, big-endian and counting this header, followed by
      // four letters for the type.
      const QByteArray header = file.read(8);
      if (header.size() < 8) break;
      boxes << QString::fromLatin1(header.mid(4, 4));
      const quint32 size = qFromBigEndian<quint32>(header.constData());
      // After the header the position is 8 past the box's start. A box of 32 bytes at 0 leads to 8
      // - 8 + 32 = 32, the next box. Sizes below 8 have special meanings or are broken; the box is
      // still listed, and the walk ends so that it cannot run in a circle.
      if (size < 8 || !file.seek(file.pos() - 8 + size)) break;
    }
    return boxes;
  }

  // A name that holds a line break stays one result with -0: each ends with a NUL byte.
  void names_with_line_breaks_end_with_nul() {
    QTemporaryDir shoot;
    QTemporaryDir out;
    // With one result to a line, this name would look like two.
    const QString input = shoot.filePath("take\none.mp4");
    QVERIFY(QFile::copy(clip("with sound.mp4"), input));
    const QString copied = shoot.filePath("plain.mp4");
    QVERIFY(QFile::copy(clip("with sound.mp4"), copied));
    // A single job makes the outputs finish in the order given, so the whole text can be compared.
    // The second input shows that an ordinary name is ended in the same way.
    const Finished finished = run({"-0", "-j", "1", "-o", out.path(), input, copied}, out.path());
    QVERIFY2(finished.exit_code == 0, qPrintable(told(finished)));
    QCOMPARE(finished.standard_output, out.filePath("take\none_DR_compatible.mov") + QChar(0) +
                                           out.filePath("plain_DR_compatible.mov") + QChar(0));
  }

  // The plan names exactly the files the run then writes: a taken name numbered, a long stem
  // shortened, and inputs sharing a stem numbered in the order they were given, though the
  // longer one, given last, starts first.
  void the_plan_names_what_the_run_writes_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("taken");
    QTest::newRow("a taken name") << QStringList{"shoot/shot.mp4"} << QStringList{"shot_DR_compatible.mov"};
    // The input's name has 249 bytes with its extension. The output's would have 245 + 18 = 263,
    // more than the usual limit of 255, so the stem must be cut.
    QTest::newRow("a 245-byte stem") << QStringList{"shoot/" + QString(245, 'x') + ".mp4"} << QStringList{};
    QTest::newRow("two inputs sharing a stem")
        << QStringList{"shoot/shot.mp4", "second/shot.mp4"} << QStringList{};
  }
  void the_plan_names_what_the_run_writes() {
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, taken);
    QTemporaryDir folder;
    QTemporaryDir out;
    QStringList paths;
    for (const QString& input : inputs) {
      const QString path = folder.filePath(input);
      // The inputs lie in subfolders, which have to be made first.
      QVERIFY(QDir().mkpath(QFileInfo(path).path()));
      // The last input is the longest.
      make_clip(path, 256, 144, true, paths.size() + 1 == inputs.size() ? 1.0 : 0.2);
      paths << path;
    }
    // The files hold a short text of the test's own, so an overwritten one would show.
    for (const QString& name : taken) write_text(out.filePath(name), "mine\n");
    const QStringList options{"-j", "2", "-o", out.path()};
    // The plan is made before the run. Afterwards the outputs would exist and the plan would speak
    // of earlier conversions.
    const Finished plan = run(QStringList{"--plan"} + options + paths, out.path());
    QVERIFY2(plan.exit_code == 0, qPrintable(told(plan)));
    QStringList planned;
    // Output lines start with four spaces and an arrow. The greedy group reaches to the last " ("
    // of the line, so a name that holds parentheses itself is not cut short.
    static const QRegularExpression planned_output("^    -> (.*) \\(");
    for (const QString& line : plan.standard_output.split('\n')) {
      if (const QRegularExpressionMatch match = planned_output.match(line); match.hasMatch()) planned << match.captured(1);
    }
    const Finished converted = run(options + paths, out.path());
    QVERIFY2(converted.exit_code == 0, qPrintable(told(converted)));
    // Results are written as the runs end.
    QStringList written = converted.standard_output.split('\n', Qt::SkipEmptyParts);
    written.sort();
    planned.sort();
    QCOMPARE(written, planned);
    // The set drops duplicates. Equal lists alone would not reveal a plan and a run that gave one
    // name to two inputs.
    QCOMPARE(QSet<QString>(planned.begin(), planned.end()).size(), inputs.size());
    for (const QString& name : taken) QCOMPARE(read_text(out.filePath(name)), QStringLiteral("mine\n"));
  }

  // A dry run lists each input's plan, its reason, its output and size, then the total against
  // the free space, and converts nothing.
  void a_dry_run_lists_the_plans() {
    QTemporaryDir out;
    const Finished finished =
        run({"--plan", "--target", "studio", "-o", out.path(), clip("with sound.mp4"), clip("notes.mp4")}, out.path());
    // An input that cannot be read gives exit status 1 in a dry run too, so a script can check a
    // batch beforehand.
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    const QStringList lines = finished.standard_output.split('\n', Qt::SkipEmptyParts);
    // The good clip takes two lines, its plan and its output; the unreadable one takes a single
    // line, and the total is the fourth.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], clip("with sound.mp4") +
                           ": sound only: H.264 video is read by Studio; AAC audio is not: sound converted, video kept");
    // The size depends on the encoder that made the clip, so the pattern allows a figure in kB or
    // MB, or the wording for less than 1 MB.
    QVERIFY2(QRegularExpression("^    -> " + QRegularExpression::escape(out.filePath("with sound_DR_compatible.mov")) +
                                " \\(sound only · (about [0-9.]+ [kM]B|under 1 MB)\\)$")
                 .match(lines[1])
                 .hasMatch(),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(clip("notes.mp4") + ": cannot be read: "), qPrintable(lines[2]));
    // Free space differs from machine to machine, so only the form of the total and the folder are
    // compared.
    QVERIFY2(QRegularExpression("^In all: (about [0-9.]+ [kMG]?B|under 1 MB) to write, [0-9.]+ [kMGT]?B free in " +
                                QRegularExpression::escape(out.path()) + "$")
                 .match(lines[3])
                 .hasMatch(),
             qPrintable(lines[3]));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // Nothing is written to the current folder, which may be shared with others: links planted
  // there under the names of the encoder's files never lead the program to somebody's file. Where
  // the test runs as root, another user plants them.
  void links_in_the_current_folder_lead_nowhere_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("one input") << QStringList{"silent.mp4"};
    // The batch adds a failing input, since a failure is when the encoder's log is kept and a file
    // might be written in the wrong place.
    QTest::newRow("a batch with a failure") << QStringList{"silent.mp4", "notes.mp4", "tall.mp4"};
  }
  void links_in_the_current_folder_lead_nowhere() {
    QFETCH(QStringList, inputs);
    QTemporaryDir shared;
    // The rights for others let the second user place links here, as in a shared folder.
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther |
                                             QFileDevice::ExeOther);
    // The links point to this file. Writing through one of them would change its content.
    const QString victim = shared.filePath("private notes");
    write_text(victim, "mine\n");
    // Plain names and numbered ones are planted, for the first and third inputs of a batch.
    const QStringList planted{"ffmpeg_output.log", "ffmpeg_progress.log", "ffmpeg_output_1.log",
                              "ffmpeg_progress_1.log", "ffmpeg_output_3.log", "ffmpeg_progress_3.log"};
    for (const QString& name : planted) plant_link(victim, shared.filePath(name));
    QTemporaryDir out;
    QStringList arguments{"-o", out.path()};
    for (const QString& input : inputs) arguments << clip(input);
    const Finished finished = run(arguments, shared.path());
    // The single input converts, while the batch holds the text file and so ends with 1.
    QVERIFY2(finished.exit_code == (inputs.size() == 1 ? 0 : 1), qPrintable(told(finished)));
    QCOMPARE(read_text(victim), QStringLiteral("mine\n"));
    QStringList expected = planted + QStringList{"private notes"};
    expected.sort();
    // The list must be exactly what was planted: a new file would be a surplus entry, and a
    // removed link a missing one.
    QCOMPARE(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), expected);
    // The logs' folder is the user's alone.
    const QFileInfo logs(state_.state() + "/video-converter/logs");
    // QFileInfo also reports what the current user may do, in bits of its own. They are masked
    // out, and the rest must be read, write and enter for the owner, with nothing for the group or
    // others.
    QCOMPARE(logs.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // The logs folder keeps the newest logs only: a run takes the oldest away.
  void the_logs_folder_stays_bounded() {
    const OwnStateFolders state;
    const QString logs = state.state() + "/video-converter/logs";
    QVERIFY(QDir().mkpath(logs));
    // More logs than the folder may keep, numbered with leading zeros so that the order of names
    // is the order of age.
    for (int i = 0; i < 105; ++i) {
      const QString log = logs + QString("/old-%1.log").arg(i, 3, 10, QLatin1Char('0'));
      write_text(log, "an old failure\n");
      QFile file(log);
      QVERIFY(file.open(QIODevice::ReadWrite));
      // Each log is a second younger than the one before. Written in a quick loop, their real
      // times could coincide and leave the oldest undecided.
      QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000 + i, Qt::UTC), QFileDevice::FileModificationTime));
    }
    QTemporaryDir out;
    qputenv("REAL_FFMPEG", QStandardPaths::findExecutable("ffmpeg").toLocal8Bit());
    qputenv("REFUSED_INPUT", QFile::encodeName(clip("silent.mp4")));
    StubPath stubs;
    stubs.add("ffmpeg", "ffmpeg-refuses-one-input");
    // The failing encoder adds one log, which makes 106. Keeping 100 removes six, old-000 to
    // old-005.
    const Finished finished = run({"-o", out.path(), clip("silent.mp4")}, out.path());
    qunsetenv("REAL_FFMPEG");
    qunsetenv("REFUSED_INPUT");
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    const QStringList kept = QDir(logs).entryList(QDir::Files);
    QCOMPARE(kept.size(), 100);
    // The two names lie on either side of the border, so an error by one would show here.
    QVERIFY(!kept.contains("old-005.log"));
    QVERIFY(kept.contains("old-006.log"));
    QCOMPARE(kept.filter(QRegularExpression("^silent-")).size(), 1);
  }

  // A log that cannot be written could not tell why the encoder failed: the run fails at once
  // and says why.
  void a_full_log_folder_is_named() {
    // The small file system takes the place of the state folder alone; the outputs go elsewhere
    // and have room.
    const SmallFileSystem disk("64k");
    if (disk.path().isEmpty()) QSKIP(qPrintable("cannot mount a small file system here: " + disk.refusal()));
    const QString logs = disk.path() + "/video-converter/logs";
    // The folder is made before the space is used up, so the run gets as far as writing the log
    // and does not fail at making the folder.
    QVERIFY(QDir().mkpath(logs));
    QFile filler(disk.path() + "/filler");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // A buffered write can succeed on a full disk; flush is what brings the failure out and ends
    // the loop.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QTemporaryDir out;
    QProcess process;
    // The state folder is replaced in the environment of this one process, so nothing has to be
    // restored afterwards.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", disk.path());
    process.setProcessEnvironment(environment);
    start(process, {"-o", out.path(), clip("silent.mp4")}, out.path());
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    // The reason is the system's own text for a full disk, and the log named is the one that could
    // not be written.
    const QString pattern = "^Summary:\n  failed       " + QRegularExpression::escape(clip("silent.mp4")) +
                            ": Could not write the encoder's log '" + QRegularExpression::escape(logs) +
                            "/silent-[0-9-]{15}-\\w{6}\\.log': No space left on device\n$";
    QVERIFY2(QRegularExpression(pattern).match(summary_of(finished.standard_error)).hasMatch(),
             qPrintable(finished.standard_error));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The log that could not be filled must not remain as an empty file.
    QCOMPARE(QDir(logs).entryList(QDir::Files), QStringList());
  }

  // The folder of the encoder's logs cannot be made: the run fails at once and says why.
  void an_unusable_log_folder_is_named() {
    QTemporaryDir out;
    QTemporaryDir state;
    // A file occupies the name of the program's folder, which makes creating the folder impossible
    // even for root.
    write_text(state.filePath("video-converter"), "a file where the folder would be\n");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", state.path());
    process.setProcessEnvironment(environment);
    start(process, {"-o", out.path(), clip("silent.mp4")}, out.path());
    const Finished finished = finish(process);
    QVERIFY2(finished.exit_code == 1, qPrintable(told(finished)));
    // The message names the path that is in the way, so the user can see what to move.
    QCOMPARE(summary_of(finished.standard_error),
             QString("Summary:\n  failed       %1: '%2' is not a folder of your own, so the encoder's files "
                     "cannot be kept there.\n")
                 .arg(clip("silent.mp4"), state.filePath("video-converter")));
    // The run stops before the encoder has made an output, since a failure could not be explained
    // without a log.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }
};

// The test needs a QCoreApplication for its timed waits but no display, so it can run on a machine
// without a desktop. The moc output is included below because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
