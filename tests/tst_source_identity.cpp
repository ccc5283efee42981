// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "source_identity.h"
#include "test_support.h"

using namespace test_support;

// What an output says it was made from: the same content is known under another name or time, and
// a change at either end of the file makes it another input.
class TestSourceIdentity : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // WriteOnly empties a file that is already there, so rows can use the same names again. The file
  // is closed when the function returns, which writes out what is still buffered before a caller
  // reads it. qFatal ends the run because QVERIFY cannot be used in a function that returns a
  // value.
  QString file_of(const QString& name, const QByteArray& content) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }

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
    // 3 MiB is large enough to leave a middle part that neither end reaches, which the row with
    // the changed middle depends on. The copies made from it get their own data on the first
    // write, so `large` itself stays all x.
    const QByteArray large(3 * 1024 * 1024, 'x');
    QByteArray end_changed = large;
    end_changed[end_changed.size() - 1] = 'y';
    QByteArray middle_changed = large;
    middle_changed[large.size() / 2] = 'y';
    QTest::newRow("a copy") << large << large << true;
    QTest::newRow("the last byte changed") << large << end_changed << false;
    // Only the ends are read: a change in the middle alone goes unseen, as the size stays.
    QTest::newRow("the middle changed") << large << middle_changed << true;
    QTest::newRow("one byte longer") << QByteArray("abc") << QByteArray("abcd") << false;
    QTest::newRow("empty") << QByteArray() << QByteArray() << true;
  }
  void same_content() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, same);
    // The two files differ in name in every row, so the rows that expect a match also show that
    // the name is not compared.
    const SourceIdentity one = identity(file_of("one.mp4", first));
    const SourceIdentity other = identity(file_of("other name.mp4", second));
    QCOMPARE(one.name, "one.mp4");
    QCOMPARE(one.size, first.size());
    QCOMPARE(one.same_content(other), same);
  }

  void the_tag_reads_back() {
    // The name holds a letter outside ASCII, which has to survive being written to the tag and
    // read back.
    const Provenance written{identity(file_of("clip ä.mp4", "content")), Target::Studio, "high"};
    const std::optional<Provenance> read = provenance_from_tag(provenance_tag(written));
    QVERIFY(read);
    QCOMPARE(read->source.name, "clip ä.mp4");
    QCOMPARE(read->source.modified_ms, written.source.modified_ms);
    QVERIFY(read->source.same_content(written.source));
    QCOMPARE(read->target, Target::Studio);
    QCOMPARE(read->quality, "high");
  }

  void other_tags_are_not_ours_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("a person's comment") << "shot on the beach";
    // The rows of JSON have one flaw each: another maker here, then a missing digest, then a
    // target that is not known. None may be read with a default in its place.
    QTest::newRow("another program's JSON") << R"({"made_by":"other","sha256_ends":"ab","target":"free"})";
    QTest::newRow("no digest") << R"({"made_by":"video-converter","target":"free"})";
    QTest::newRow("an unknown target") << R"({"made_by":"video-converter","sha256_ends":"ab","target":"tv"})";
    QTest::newRow("empty") << "";
  }
  void other_tags_are_not_ours() {
    QFETCH(QString, tag);
    QVERIFY(!provenance_from_tag(tag));
  }

  // A folder kept over many runs (a watch's) is read whole once: after that only what is new or
  // changed is looked at, and what is gone is forgotten.
  void a_kept_folder_is_read_again_where_it_changed() {
    // The outputs get a folder of their own, apart from folder_, so the source files are not
    // scanned along with them.
    QTemporaryDir out;
    const SourceIdentity first = identity(file_of("first.mp4", "first"));
    const SourceIdentity second = identity(file_of("second.mp4", "second"));
    const auto output_of = [&out](const QString& name, const SourceIdentity& source) {
      run_ffmpeg({"-f", "lavfi", "-i", "anullsrc=r=8000", "-t", "0.05", "-c:a", "pcm_s16le", "-metadata",
                  "comment=" + provenance_tag({source, Target::Free, "medium"}), out.filePath(name)});
    };
    output_of("first.wav", first);
    // The real ffprobe has to be looked up before StubPath changes PATH; afterwards the search
    // would find the counting stub.
    const EnvironmentVariable real("REAL_FFPROBE", QStandardPaths::findExecutable("ffprobe").toLocal8Bit());
    const QString probed = out.filePath("probed.log");
    const EnvironmentVariable record("PROBED_FILES", QFile::encodeName(probed));
    StubPath stubs;
    stubs.add("ffprobe", "ffprobe-counts");
    EarlierOutputs kept = EarlierOutputs::in(out.path());
    QCOMPARE(kept.made_from(first, Target::Free), out.filePath("first.wav"));
    // The source matches but the target does not: an output made for Free does not stand for one
    // made for Studio.
    QCOMPARE(kept.made_from(first, Target::Studio), std::nullopt);
    output_of("second.wav", second);
    kept.refresh(out.path());
    QCOMPARE(kept.made_from(second, Target::Free), out.filePath("second.wav"));
    QVERIFY(QFile::remove(out.filePath("first.wav")));
    kept.refresh(out.path());
    QCOMPARE(kept.made_from(first, Target::Free), std::nullopt);
    // One start for first.wav and one for second.wav. Reading the unchanged file again at either
    // refresh would raise the count, and so would probing the log, which lies in the same folder.
    QCOMPARE(read_text(probed).count("start "), 2);
  }

  // A WAV keeps only the keys it knows; a MOV or MP4 keeps a key of its own.
  void the_tag_goes_where_the_container_keeps_it_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("key");
    QTest::newRow("MOV") << "/out/a_DR_compatible.mov"
                         << "video_converter_source";
    QTest::newRow("MP4") << "/out/a_web.mp4"
                         << "video_converter_source";
    // The ending is in capitals, so the container must be recognised whatever the case.
    QTest::newRow("WAV") << "/out/a_DR_compatible.WAV"
                         << "comment";
  }
  void the_tag_goes_where_the_container_keeps_it() {
    QFETCH(QString, output);
    QFETCH(QString, key);
    // The path is only a name here, with no file behind it: the ending alone settles the key.
    const QStringList options = provenance_options(Provenance{}, output);
    QCOMPARE(options.value(0), "-metadata");
    QVERIFY2(options.value(1).startsWith(key + '='), qPrintable(options.value(1)));
  }
};

// This makes a main function of its own, so this file and the other tests are separate programs
// and cannot be linked into one.
QTEST_GUILESS_MAIN(TestSourceIdentity)
#include "tst_source_identity.moc"
