// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "sound_timing.h"

// Checks the ffmpeg filters that line the sound up with the first picture, and the notes about
// sound left out or silence added. The first test asks three functions about the same media and
// the same start times, because the sound filter, the picture filters and the note have to agree
// on where zero is. The second feeds log lines in the form of ffmpeg's resampler and checks how
// many gaps are counted and how long they are. The two are tied by the names "gaps" and "start":
// the filter chain sets them, and the log lines are told apart by them.
Q_DECLARE_METATYPE(MediaInfo)

namespace {

// A picture and a sound track that start where they start, counted from the file's start.
MediaInfo starting_at(double picture, double sound) {
  MediaInfo media;
  VideoStream video;
  video.width = 1920;
  video.height = 1080;
  video.start_time = picture;
  media.video.push_back(video);
  AudioStream track;
  track.codec_name = "aac";
  track.sample_rate = 48000;
  track.start_time = sound;
  media.audio.push_back(track);
  // The file starts with whichever track comes first, so at least one of the two starts is the
  // file's own.
  media.start_time = std::min(picture, sound);
  return media;
}

// Each track has a resampler of its own, at its own address.
QString resampler_line(const char* name, const char* address, int samples) {
  // The address in the first brackets is what tells tracks apart. Both strings go into one arg()
  // call, which fills the two uses of %2 together and leaves %3 for the number.
  return QString("[aresample@%1 @ %2] [SWR @ %2f0] [verbose] adding %3 audio samples of silence\n")
      .arg(name, address)
      .arg(samples);
}

// Two resamplers in a row: the first fills gaps within the sound, the second fills from zero up to
// the first sample, through first_pts=0. Separate names keep a late start from being counted as a
// gap.
const QString GAPS_AND_START =
    "aresample@gaps=async=1:min_hard_comp=0.01,aresample@start=async=1:min_hard_comp=0.01:first_pts=0";

}  // namespace

class TestSoundTiming : public QObject {
  Q_OBJECT

 private slots:
  // An encoded picture starts at zero, and its sound is counted from the first picture; a copied
  // picture keeps its own times, and so does its sound.
  void the_sound_is_counted_from_the_first_picture_data() {
    QTest::addColumn<MediaInfo>("media");
    QTest::addColumn<bool>("picture_encoded");
    QTest::addColumn<QString>("sound_filter");
    QTest::addColumn<QStringList>("picture_filters");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("both from zero") << starting_at(0, 0) << true << GAPS_AND_START << QStringList() << QStringList();
    // The sound is moved 0.08 s earlier, the same amount the picture moves when it is set to start
    // at zero. So little lost sound is not noted.
    QTest::newRow("B-frames without an edit list: the picture 0.08 s late")
        << starting_at(0.08, 0) << true << "asetpts=PTS-0.080000/TB," + GAPS_AND_START
        << QStringList{"setpts=PTS-STARTPTS"} << QStringList();
    QTest::newRow("a copied picture keeps its times") << starting_at(0.08, 0) << false << GAPS_AND_START
                                                      << QStringList{"setpts=PTS-STARTPTS"} << QStringList();
    QTest::newRow("a copied picture keeps the sound before it") << starting_at(1.25, 0) << false << GAPS_AND_START
                                                                << QStringList{"setpts=PTS-STARTPTS"} << QStringList();
    // The picture is already at zero, so nothing is shifted; the second resampler fills the first
    // 0.5 s.
    QTest::newRow("sound starting late: the start fills it") << starting_at(0, 0.5) << true << GAPS_AND_START
                                                             << QStringList() << QStringList();
    // Sound from before the first picture would fall below zero after the shift, and 1.25 s of it
    // is enough for a note.
    QTest::newRow("a second of sound before the picture, said")
        << starting_at(1.25, 0) << true << "asetpts=PTS-1.250000/TB," + GAPS_AND_START
        << QStringList{"setpts=PTS-STARTPTS"} << QStringList{"1.25 s of sound before the first picture left out"};
  }
  void the_sound_is_counted_from_the_first_picture() {
    QFETCH(MediaInfo, media);
    QFETCH(bool, picture_encoded);
    QFETCH(QString, sound_filter);
    QFETCH(QStringList, picture_filters);
    QFETCH(QStringList, notes);
    QCOMPARE(sound_timing_filter(media, picture_encoded), sound_filter);
    QCOMPARE(picture_start_filters(media), picture_filters);
    QCOMPARE(sound_left_out_notes(media, picture_encoded), notes);
  }

  // The silence the gap filler added, as its lines in the encoder's log tell it.
  void filled_gaps_are_told_data() {
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("note");
    QTest::newRow("none") << "[info] frame=  151 fps=0.0 q=1.0\n" << "";
    // 16368 samples at 48000 a second are 0.341 s.
    QTest::newRow("one gap") << resampler_line("gaps", "0x1", 16368)
                             << "1 gap in the sound (0.34 s) filled with silence";
    // A full step of 16384 is continued by the next line: 16384 + 16384 + 1232 = 34000 samples, or
    // 0.71 s in one gap.
    QTest::newRow("a long gap in steps of 16384 samples")
        << resampler_line("gaps", "0x1", 16384) + resampler_line("gaps", "0x1", 16384) +
               resampler_line("gaps", "0x1", 1232)
        << "1 gap in the sound (0.71 s) filled with silence";
    // 4800 is no full step, so the next line is a gap of its own: 14400 samples, 0.30 s in all.
    QTest::newRow("two gaps") << resampler_line("gaps", "0x1", 4800) + resampler_line("gaps", "0x1", 9600)
                              << "2 gaps in the sound (0.30 s) filled with silence";
    QTest::newRow("a late start is no gap") << resampler_line("start", "0x2", 16384) +
                                                   resampler_line("start", "0x2", 6560)
                                            << "";
    // 2816 samples are about 0.06 s.
    QTest::newRow("a few milliseconds are not worth a word") << resampler_line("gaps", "0x1", 2816) << "";
    // The tracks are not added up: 0.10 s and 0.20 s give the larger one, not 0.30 s.
    QTest::newRow("two tracks: the one filled most")
        << resampler_line("gaps", "0x1", 4800) + resampler_line("gaps", "0x3", 9600)
        << "1 gap in the sound (0.20 s) filled with silence";
  }
  void filled_gaps_are_told() {
    QFETCH(QString, log);
    QFETCH(QString, note);
    QCOMPARE(filled_gaps_note(log, 48000), note);
  }
};

QTEST_GUILESS_MAIN(TestSoundTiming)
#include "tst_sound_timing.moc"
