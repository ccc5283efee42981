// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "input_selection.h"

// Steps a person takes, one a word: "choose:a,b", "add:c", "remove:a", "address:text".
class TestInputSelection : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // Both the paths handed to the selection and the expected ones come from here, so the two
  // compare as equal strings.
  QString file(const QString& name) const { return folder_.filePath(name); }

  // Plays one step by cutting it at its first colon into a verb and an argument. The verb picks
  // the call; the argument is a comma-separated list of bare names, or for "address" the text
  // itself.
  void apply(InputSelection& selection, const QString& step) const {
    const QString verb = step.section(':', 0, 0);
    const QString argument = step.section(':', 1);
    QStringList files;
    // A step with nothing after the colon gives an empty list rather than a list with one empty
    // name.
    for (const QString& name : argument.split(',', Qt::SkipEmptyParts)) files << file(name);
    if (verb == "choose") selection.choose_files(files);
    if (verb == "add") selection.add_files(files);
    if (verb == "remove") selection.remove_files(files);
    if (verb == "address") selection.set_address(argument);
  }

 private slots:
  void initTestCase() {
    for (const char* name : {"a.mp4", "b.mp4", "c.mp4"}) {
      QFile made(file(name));
      QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // The link gives a.mp4 a second path, so the rows that use it can show that files are told
    // apart by what they lead to and not by spelling.
    QVERIFY(QFile::link(file("a.mp4"), file("link to a.mp4")));
  }

  // Each row holds the steps in playing order, then the expected source, files (bare names joined
  // by commas) and address.
  void steps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("address");
    QTest::newRow("nothing") << QStringList{} << "nothing" << "" << "";
    QTest::newRow("a choice") << QStringList{"choose:a.mp4,b.mp4"} << "files" << "a.mp4,b.mp4" << "";
    QTest::newRow("a file named twice is one")
        << QStringList{"choose:a.mp4,link to a.mp4,a.mp4"} << "files" << "a.mp4" << "";
    QTest::newRow("a new choice replaces the one before")
        << QStringList{"choose:a.mp4", "choose:b.mp4"} << "files" << "b.mp4" << "";
    // a.mp4 is held already, so the link adds nothing: the first choice stays in front and b.mp4
    // follows it.
    QTest::newRow("hand-overs join, each file once")
        << QStringList{"choose:a.mp4", "add:b.mp4,link to a.mp4"} << "files" << "a.mp4,b.mp4" << "";
    // files() still lists a.mp4 and b.mp4 while the source is the address; the next row relies on
    // them being kept.
    QTest::newRow("an address sets the files aside")
        << QStringList{"choose:a.mp4,b.mp4", "address:https://example.test/v"} << "address" << "a.mp4,b.mp4"
        << "https://example.test/v";
    QTest::newRow("emptied, the files come back")
        << QStringList{"choose:a.mp4,b.mp4", "address:h", "address:"} << "files" << "a.mp4,b.mp4" << "";
    QTest::newRow("files chosen after an address replace it")
        << QStringList{"address:https://example.test/v", "choose:c.mp4"} << "files" << "c.mp4" << "";
    // Adding clears the address but builds on the files set aside before it, hence a.mp4 and then
    // c.mp4. Choosing, in the row above, starts afresh.
    QTest::newRow("files handed over replace an address")
        << QStringList{"choose:a.mp4", "address:https://example.test/v", "add:c.mp4"} << "files" << "a.mp4,c.mp4"
        << "";
    QTest::newRow("removed") << QStringList{"choose:a.mp4,b.mp4,c.mp4", "remove:b.mp4"} << "files" << "a.mp4,c.mp4"
                             << "";
    QTest::newRow("all removed") << QStringList{"choose:a.mp4", "remove:a.mp4"} << "nothing" << "" << "";
  }
  void steps() {
    QFETCH(QStringList, steps);
    QFETCH(QString, source);
    QFETCH(QString, files);
    QFETCH(QString, address);
    InputSelection selection;
    for (const QString& step : steps) apply(selection, step);
    // A word other than "files" and "address" counts as Nothing.
    const InputSelection::Source expected = source == "files"     ? InputSelection::Source::Files
                                            : source == "address" ? InputSelection::Source::Address
                                                                  : InputSelection::Source::Nothing;
    QCOMPARE(selection.source(), expected);
    QStringList expected_files;
    for (const QString& name : files.split(',', Qt::SkipEmptyParts)) expected_files << file(name);
    // The lists are compared in order, so a right set of files in the wrong order fails.
    QCOMPARE(selection.files(), expected_files);
    QCOMPARE(selection.address(), address);
  }
};

// Runs without a GUI application, so no display is needed. The include after it brings in the moc
// output, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(TestInputSelection)
#include "tst_input_selection.moc"
