// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Follows the progress file that ffmpeg appends to. Each poll reads only what was appended since
// the previous one (starting over when the file shrank or was replaced), so a poll costs the
// same whether the encode has run for a second or for hours.
class ProgressFileReader {
 public:
  explicit ProgressFileReader(QString path);

  // The output time, in microseconds, of the most recent "out_time_ms" line of the file; no
  // value while there is none, or when that line does not hold a whole number.
  std::optional<qint64> poll();

  // The same share of `duration_seconds` in 0..1, or no value without a positive duration.
  std::optional<double> poll_fraction(std::optional<double> duration_seconds);

  // The encoding speed of the most recent "speed=" line as of the last poll, in seconds of
  // output per second ("2.5x" is 2.5); no value while ffmpeg reports none ("N/A").
  std::optional<double> speed() const { return speed_; }

 private:
  void start_over();

  QString path_;
  qint64 offset_ = 0;
  quint64 inode_ = 0;
  QByteArray unfinished_line_;
  QByteArray last_out_time_line_;
  std::optional<double> speed_;
};

// "m:ss", or "h:mm:ss" from an hour on.
QString format_clock(double seconds);

// Milliseconds on a clock that a change of the system time does not move: for times elapsed.
qint64 monotonic_ms();

// Seconds until `fraction` of the work becomes all of it, at the pace kept so far: over
// `elapsed_seconds`, less `paused_seconds` when nothing moved. No value before anything is done.
std::optional<double> seconds_left_at_pace(double fraction, double elapsed_seconds,
                                           double paused_seconds = 0);

// Seconds until the encode reaches `duration_seconds`, at `speed` when ffmpeg reports one, else
// at the pace kept over `elapsed_seconds`. No value until either is known. For `paused_seconds`
// of the elapsed time the encoder was held still: ffmpeg's speed counts them, the time left does
// not.
std::optional<double> seconds_left(double fraction, double duration_seconds, std::optional<double> speed,
                                   double elapsed_seconds, double paused_seconds = 0);

// The value of an "out_time_ms" line: the piece between the first and a second "=", read as a
// whole number with surrounding white space allowed.
std::optional<qint64> parse_out_time_line(const QByteArray& line);
