// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "source_identity.h"

// What an output says it was made from: the same content is known under another name or time, and
// a change at either end of the file makes it another input.
class TestSourceIdentity : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // Stops the whole program on failure, since QVERIFY returns without a value and cannot be used
  // in a function that returns one. The file is closed on return, so its content is complete when
  // it is read back.
  QString file_of(const QString& name, const QByteArray& content) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }

  // Unwraps the result, so that the tests can work with a plain identity; an unreadable file ends
  // the program.
  SourceIdentity identity(const QString& path) {
    const Expected<SourceIdentity> found = identity_of(path);
    if (!found) qFatal("cannot read %s", qPrintable(path));
    return *found;
  }

 private slots:
  void same_content_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("same");
    // Large enough to leave a middle that lies outside the parts read at either end.
    const QByteArray large(3 * 1024 * 1024, 'x');
    QByteArray end_changed = large;
    end_changed[end_changed.size() - 1] = 'y';
    QByteArray middle_changed = large;
    middle_changed[large.size() / 2] = 'y';
    QTest::newRow("a copy") << large << large << true;
    QTest::newRow("the last byte changed") << large << end_changed << false;
    // Only the ends are read: a change in the middle alone goes unseen, as the size stays.
    QTest::newRow("the middle changed") << large << middle_changed << true;
    // The length is part of the identity, so a longer file differs although it begins the same.
    QTest::newRow("one byte longer") << QByteArray("abc") << QByteArray("abcd") << false;
    // An empty file is no error: it has an identity, and two of them match.
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
  }
  void same_content() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, same);
    // Two files under different names, written one after the other, so a match can come only from
    // the content.
    const SourceIdentity one = identity(file_of("one.mp4", first));
    const SourceIdentity other = identity(file_of("other name.mp4", second));
    QCOMPARE(one.name, "one.mp4");
    QCOMPARE(one.size, first.size());
    QCOMPARE(one.same_content(other), same);
  }

  void the_tag_reads_back() {
    // The name holds a letter outside ASCII, to show that the tag keeps it through writing and
    // reading.
    const Provenance written{identity(file_of("clip ä.mp4", "content")), Target::Studio, "high"};
    const std::optional<Provenance> read = provenance_from_tag(provenance_tag(written));
    QVERIFY(read);
    QCOMPARE(read->source.name, "clip ä.mp4");
    // Compared on its own, because same_content does not look at the time.
    QCOMPARE(read->source.modified_ms, written.source.modified_ms);
    QVERIFY(read->source.same_content(written.source));
    QCOMPARE(read->target, Target::Studio);
    QCOMPARE(read->quality, "high");
  }

  // The JSON rows each break one condition: the wrong maker, a missing digest, a target that is
  // not known. Such tags give no value, just like plain text or an empty tag.
  void other_tags_are_not_ours_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("a person's comment") << "shot on the beach";
    QTest::newRow("another program's JSON") << R"({"made_by":"other","sha256_ends":"ab","target":"free"})";
    QTest::newRow("no digest") << R"({"made_by":"video-converter","target":"free"})";
    QTest::newRow("an unknown target") << R"({"made_by":"video-converter","sha256_ends":"ab","target":"tv"})";
    QTest::newRow("empty") << "";
  }
  void other_tags_are_not_ours() {
    QFETCH(QString, tag);
    QVERIFY(!provenance_from_tag(tag));
  }

  // A WAV keeps only the keys it knows; a MOV or MP4 keeps a key of its own.
  void the_tag_goes_where_the_container_keeps_it_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("key");
    QTest::newRow("MOV") << "/out/a_DR_compatible.mov"
                         << "video_converter_source";
    QTest::newRow("MP4") << "/out/a_web.mp4"
                         << "video_converter_source";
    // The capital letters are on purpose: the file's ending must be recognised in either case.
    QTest::newRow("WAV") << "/out/a_DR_compatible.WAV"
                         << "comment";
  }
  void the_tag_goes_where_the_container_keeps_it() {
    QFETCH(QString, output);
    QFETCH(QString, key);
    // An empty provenance will do, as only the key is checked and not what it holds.
    const QStringList options = provenance_options(Provenance{}, output);
    QCOMPARE(options.value(0), "-metadata");
    // The "=" makes sure that the whole key matches and not just its beginning. On a list that is
    // too short, value() gives an empty string, so the check fails instead of reading past the
    // end.
    QVERIFY2(options.value(1).startsWith(key + '='), qPrintable(options.value(1)));
  }
};

QTEST_GUILESS_MAIN(TestSourceIdentity)
#include "tst_source_identity.moc"
