// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "output_names.h"
#include "output_naming.h"
#include "system_path.h"
#include "test_support.h"

using namespace test_support;

// Checks how paths are judged, named, numbered, shortened and carried between bytes and QString.
// Tests that touch the disk work in a temporary folder of their own, so they leave nothing behind
// and don't depend on each other.
class TestOutputNaming : public QObject {
  Q_OBJECT

 private slots:
  // What a kept row names when it is no file to convert, in a person's words.
  void why_a_path_is_no_file_data() {
    QTest::addColumn<QString>("made");  // what is made at the path
    QTest::addColumn<QString>("why");
    QTest::newRow("a file") << "file" << "";
    QTest::newRow("nothing") << "" << "the file is no longer there";
    QTest::newRow("a folder") << "folder" << "it is a folder";
    QTest::newRow("a named pipe") << "pipe" << "it is a named pipe";
    QTest::newRow("a device") << "device" << "it is a device";
    QTest::newRow("a relative path") << "relative" << "it is not a full path";
  }
  // Makes the kind of thing the row names at one path and compares the words given for it. The row
  // "nothing" makes none, so the path stays free.
  void why_a_path_is_no_file() {
    QFETCH(QString, made);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QString path = dir.filePath("take.mp4");
    if (made == "file") write_text(path, "");
    // The folder carries the .mp4 ending too, so the name alone can't give the answer.
    if (made == "folder") QVERIFY(QDir(dir.path()).mkdir("take.mp4"));
    // Opening a pipe to read normally waits for a writer, so a check that opened the path this way
    // would hang here.
    if (made == "pipe") QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    // A link to /dev/null stands in for a device node, which takes privileges to make; the answer
    // has to come from the link's target.
    if (made == "device") QVERIFY(QFile::link("/dev/null", path));
    // No such file is made in the working directory, yet the expected words are about the relative
    // path and not about a missing file.
    if (made == "relative") path = "take.mp4";
    QCOMPARE(why_not_a_file(path), why);
  }

  void output_path_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output_dir");
    QTest::addColumn<QString>("expected");  // "{cwd}" stands for the working directory
    QTest::newRow("other directory") << "/data/clips/trip.mp4"
                                     << "/data/out"
                                     << "/data/out/trip_DR_compatible.mov";
    // When the output directory is the input's own, "recoded_" goes in front. The trailing slash
    // must neither hide that match nor be doubled in the result.
    QTest::newRow("own directory, trailing slash") << "/data/clips/trip.mp4"
                                                   << "/data/clips/"
                                                   << "/data/clips/recoded_trip_DR_compatible.mov";
    // The directories are compared in normal form, where /data/x/../clips/. is /data/clips, but
    // the result keeps the spelling that was given.
    QTest::newRow("own directory via ..") << "/data/clips/trip.mp4"
                                          << "/data/x/../clips/."
                                          << "/data/x/../clips/./recoded_trip_DR_compatible.mov";
    QTest::newRow("relative input, cwd absolute") << "trip.mp4"
                                                  << "{cwd}"
                                                  << "{cwd}/recoded_trip_DR_compatible.mov";
    // A relative input and "." both refer to the working directory, so they match although neither
    // is a full path.
    QTest::newRow("relative input, cwd as .") << "trip.mp4"
                                              << "."
                                              << "./recoded_trip_DR_compatible.mov";
    QTest::newRow("relative input in subfolder") << "sub/trip.mp4"
                                                 << "{cwd}/sub"
                                                 << "{cwd}/sub/recoded_trip_DR_compatible.mov";
    QTest::newRow("several dots") << "/d/clip.final.mp4"
                                  << "/o"
                                  << "/o/clip.final_DR_compatible.mov";
    // A leading dot starts the name and not an extension, so ".hidden" is kept whole.
    QTest::newRow("hidden file") << "/data/clips/.hidden"
                                 << "/data/out"
                                 << "/data/out/.hidden_DR_compatible.mov";
    // Here the last dot is an empty extension: it is dropped and "movie" remains.
    QTest::newRow("ends in a dot") << "/d/movie."
                                   << "/o"
                                   << "/o/movie_DR_compatible.mov";
    // With no character but dots there is no extension to cut, so all three stay before the
    // suffix.
    QTest::newRow("only dots") << "/d/..."
                               << "/o"
                               << "/o/..._DR_compatible.mov";
    QTest::newRow("no extension") << "/d/clip"
                                  << "/o/"
                                  << "/o/clip_DR_compatible.mov";
    QTest::newRow("spaces") << "/d/my trip.mp4"
                            << "/o dir"
                            << "/o dir/my trip_DR_compatible.mov";
    QTest::newRow("quotes") << "/d/it's \"x\".mp4"
                            << "/o"
                            << "/o/it's \"x\"_DR_compatible.mov";
    QTest::newRow("unicode") << "/d/Überfahrt 日本.mkv"
                             << "/o"
                             << "/o/Überfahrt 日本_DR_compatible.mov";
    QTest::newRow("leading hyphen") << "-x.mp4"
                                    << "/o"
                                    << "/o/-x_DR_compatible.mov";
    QTest::newRow("input in root") << "/clip.mp4"
                                   << "/"
                                   << "/recoded_clip_DR_compatible.mov";
    // /Data and /data count as two directories, so no "recoded_" is added.
    QTest::newRow("case differs") << "/Data/clip.mp4"
                                  << "/data"
                                  << "/data/clip_DR_compatible.mov";
    // An empty directory means the working directory, which is the input's own. The result stays
    // relative: a slash put in front would place it in the root.
    QTest::newRow("empty output dir is cwd") << "clip.mp4"
                                             << ""
                                             << "recoded_clip_DR_compatible.mov";
  }
  void output_path() {
    QFETCH(QString, input);
    QFETCH(QString, output_dir);
    QFETCH(QString, expected);
    const QString cwd = QDir::currentPath();
    // "{cwd}" is filled in at run time on both sides, since the working directory differs from run
    // to run.
    QCOMPARE(generate_output_path(input, output_dir.replace("{cwd}", cwd)), expected.replace("{cwd}", cwd));
  }

  // The arguments after the directory are the suffix, the own-directory prefix and the extension:
  // a.mp4 becomes p_ + a + _x + .mkv.
  void output_path_with_other_affixes() {
    QCOMPARE(generate_output_path("/d/a.mp4", "/d", "_x", "p_", ".mkv"), QStringLiteral("/d/p_a_x.mkv"));
  }

  // Each ".." at the root is dropped instead of climbing, and empty parts, "." and the trailing
  // slash go too. The root itself keeps its one slash.
  void absolute_normal_form_never_goes_above_root() {
    QCOMPARE(absolute_normal_form("/../../a//b/./c/"), QStringLiteral("/a/b/c"));
    QCOMPARE(absolute_normal_form("/"), QStringLiteral("/"));
  }

  // The announced "_1" was taken meanwhile: the output moves to the next free number of the
  // base name, never to "_1_1".
  void a_taken_name_moves_to_the_next_number_of_the_base() {
    QTemporaryDir folder;
    // Takes both the base name and the announced one; the temporary QFile closes at once and
    // leaves an empty file.
    for (const char* taken : {"x.mov", "x_1.mov"})
      QVERIFY(QFile(folder.filePath(taken)).open(QIODevice::WriteOnly));
    const QString from = folder.filePath(".x.unfinished-abcdef.mov");
    QVERIFY(QFile(from).open(QIODevice::WriteOnly));
    // The arguments are the finished file, the announced name and the base name. Counting goes on
    // from x.mov: x_1.mov is taken, so x_2.mov is next.
    QCOMPARE(must(move_to_free_name(from, folder.filePath("x_1.mov"), folder.filePath("x.mov"))),
             folder.filePath("x_2.mov"));
    // The file is moved and not copied, so its unfinished name must be gone.
    QVERIFY(!QFile::exists(from));
  }

  // A "%" in a name is part of the name, never a place for the number.
  // The outputs of one batch, named in the order their inputs were given: a name on disk or
  // named for an earlier input is passed over, and a sound file gets one WAV for each track.
  void outputs_are_named_once_in_order_data() {
    QTest::addColumn<QStringList>("on_disk");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("sound_tracks");  // for a sound file; 0 for a conversion
    QTest::addColumn<QStringList>("names");
    QTest::newRow("free") << QStringList{} << QStringList{"a/shot.mp4"} << 0 << QStringList{"shot_DR_compatible.mov"};
    QTest::newRow("on disk") << QStringList{"shot_DR_compatible.mov"} << QStringList{"a/shot.mp4"} << 0
                             << QStringList{"shot_DR_compatible_1.mov"};
    // The first shot.mp4 gets the plain name. For the second that name is given out and _1 is on
    // disk, so it gets _2.
    QTest::newRow("named for an earlier input")
        << QStringList{"shot_DR_compatible_1.mov"} << QStringList{"a/shot.mp4", "b/shot.mp4"} << 0
        << QStringList{"shot_DR_compatible.mov", "shot_DR_compatible_2.mov"};
    // The first track has no track number and the second has "_track2". The number that avoids a
    // clash comes after that: "_track2_1".
    QTest::newRow("a WAV for each track") << QStringList{} << QStringList{"a/shot.mp4", "b/shot.mp4"} << 2
                                          << QStringList{"shot_DR_compatible.wav", "shot_DR_compatible_track2.wav",
                                                         "shot_DR_compatible_1.wav", "shot_DR_compatible_track2_1.wav"};
  }
  void outputs_are_named_once_in_order() {
    QFETCH(QStringList, on_disk);
    QFETCH(QStringList, inputs);
    QFETCH(int, sound_tracks);
    QFETCH(QStringList, names);
    QTemporaryDir out;
    for (const QString& name : on_disk) write_text(out.filePath(name), "mine\n");
    MediaInfo media;
    // The tracks keep their default values; their count is what the rows vary.
    media.audio.resize(static_cast<std::size_t>(sound_tracks));
    const Plan::Kind plan = sound_tracks > 0 ? Plan::Kind::SoundFile : Plan::Kind::Converted;
    // One book serves the whole batch, so the second shot.mp4 can be kept off the names given to
    // the first. The loop itself writes no output that would show them as taken.
    NameBook book;
    QStringList given;
    for (const QString& input : inputs) {
      for (const OutputName& name :
           name_outputs("/in/" + input, media, out.path(), encode_settings(plan, Target::Free, "SQ"), book)) {
        // The inputs lie in different folders but the outputs share one, so the bare names are
        // enough to compare.
        given << last_component(name.path);
      }
    }
    QCOMPARE(given, names);
  }

  // "%1" and "%2" are also the places QString::arg fills, so a number put in by calling arg on the
  // path itself would land inside these names.
  void a_numbered_name_keeps_its_percent_signs() {
    QCOMPARE(numbered_path("/d/a%2b_DR_compatible.mov", 1), QStringLiteral("/d/a%2b_DR_compatible_1.mov"));
    QCOMPARE(numbered_path("/d/100%1.mov", 3), QStringLiteral("/d/100%1_3.mov"));
  }

  // Qt's file dialog reads "latin\xe9.mp4" as "latin\ufffd.mp4", which names no file.
  void a_dialogs_reading_finds_the_file() {
    QTemporaryDir folder;
    const QByteArray bytes = QFile::encodeName(folder.path()) + "/latin\xe9.mp4";
    // The name goes to the system as raw bytes, because the lone byte e9 is not valid UTF-8.
    // O_EXCL makes the call fail if the file is already there.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    // fromUtf8 turns e9 into U+FFFD, as the dialog does. The path that comes back must encode to
    // the real file's bytes, so the file has to exist at this point.
    QCOMPARE(encode_path(path_from_qt(QString::fromUtf8(bytes))), bytes);
    // A path without a replacement character comes back unchanged, though no plain.mp4 was made.
    QCOMPARE(path_from_qt(folder.filePath("plain.mp4")), folder.filePath("plain.mp4"));
    ::unlink(bytes.constData());
  }

  // A long name is cut in its middle, in whole characters, to the bytes the file system takes.
  void names_shortened_in_the_middle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("shortened");
    QTest::newRow("fits") << "holiday" << 7 << "holiday";
    // The ellipsis takes 3 of the 7 bytes, which leaves 4: two letters in front and two behind.
    QTest::newRow("plain") << "abcdefghij" << 7 << "ab…ij";
    // 10 bytes less 3 for the ellipsis leave 7, room for three characters of 2 bytes. The odd one
    // goes in front, and one byte stays unused.
    QTest::newRow("two-byte characters") << "éééééééééé" << 10 << "éé…é";
    // Each emoji is 4 bytes in UTF-8 and two QChars, so 11 less 3 leaves one at each end. Cutting
    // by QChar could split a pair.
    QTest::newRow("emoji, a surrogate pair each") << "🎬🎬🎬🎬🎬" << 11 << "🎬…🎬";
    // Each stray e9 counts as one byte: 5 less 3 for the ellipsis (e2 80 a6) leaves one at each
    // end.
    QTest::newRow("bytes of a name that is not UTF-8")
        << decode_path("\xe9\xe9\xe9\xe9\xe9\xe9") << 5 << decode_path("\xe9\xe2\x80\xa6\xe9");
  }
  void names_shortened_in_the_middle() {
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(QString, shortened);
    QCOMPARE(shortened_in_the_middle(text, bytes), shortened);
    // The limit is in encoded bytes, so the length of the QString would not prove it.
    QVERIFY(encode_path(shortened_in_the_middle(text, bytes)).size() <= bytes);
  }

  // A name that is not UTF-8 comes back to the very same bytes.
  void paths_keep_their_bytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("/clips/Ünïcødé 日本 🎬.mp4");
    QTest::newRow("Latin-1") << QByteArray("/clips/latin\xe9.mp4");
    QTest::newRow("not UTF-8 at all") << QByteArray("bad\xff\xfeutf.mp4");
    // e6 97 are the first two bytes of a three-byte character, with the third missing at the very
    // end.
    QTest::newRow("cut-off sequence") << QByteArray("end\xe6\x97");
    // c0 af is a two-byte spelling of "/", which UTF-8 forbids. The literal is split because "b"
    // is a hex digit and would be read as part of the \xaf escape.
    QTest::newRow("overlong slash") << QByteArray(
        "a\xc0\xaf"
        "b");
    // ed b2 80 spells the lone surrogate U+DC80, which is not valid in UTF-8, so the three bytes
    // have to be carried as they are.
    QTest::newRow("encoded surrogate") << QByteArray("s\xed\xb2\x80.mp4");
  }
  // Decodes and encodes again, and expects the same bytes for broken names as for good ones.
  void paths_keep_their_bytes() {
    QFETCH(QByteArray, bytes);
    const QString path = decode_path(bytes);
    QCOMPARE(encode_path(path), bytes);
    // Text added to a decoded path must leave the bytes before it alone, even after the cut-off
    // sequence.
    QCOMPARE(encode_path(path + "_DR_compatible.mov"), bytes + "_DR_compatible.mov");
    // What is shown must be valid UTF-16 for each row, broken bytes included.
    QVERIFY(displayed_path(path).isValidUtf16());
    // Where the bytes are proper UTF-8, the path must be the very string Qt would make, so
    // ordinary names compare equal to strings from elsewhere. A replacement character marks bytes
    // that Qt could not read.
    if (QString::fromUtf8(bytes).isValidUtf16() &&
        !QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter)) {
      QCOMPARE(path, QString::fromUtf8(bytes));
    }
  }
};

QTEST_GUILESS_MAIN(TestOutputNaming)
#include "tst_output_naming.moc"
