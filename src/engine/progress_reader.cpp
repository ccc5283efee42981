// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>

#include "descriptor.h"
#include "system_path.h"

namespace {
// Follows ffmpeg's progress file and turns it into a share done, a speed and a time left. poll()
// reads on from the stored offset, joins the new bytes to the line left unfinished before, and
// remembers the latest out-time and speed lines. poll_fraction() goes through poll(), so either of
// them brings speed() up to date. The clock and time-left functions use nothing of the reader's
// state.
const QByteArray OUT_TIME_KEY = QByteArrayLiteral("out_time_ms");
const QByteArray SPEED_KEY = QByteArrayLiteral("speed=");

std::optional<double> parse_speed_line(const QByteArray& line) {
  QByteArray value = line.mid(line.indexOf('=') + 1).trimmed();
  // "2.5x" gives 2.5, and "N/A" is no number and gives no value. Zero is refused too, because
  // seconds_left() divides by the speed.
  if (value.endsWith('x')) value.chop(1);
  bool is_number = false;
  const double speed = value.toDouble(&is_number);
  return is_number && speed > 0 ? std::optional<double>(speed) : std::nullopt;
}
}  // namespace

std::optional<qint64> parse_out_time_line(const QByteArray& line) {
  const QList<QByteArray> pieces = line.split('=');
  if (pieces.size() < 2) return std::nullopt;
  bool is_number = false;
  const qint64 value = pieces[1].trimmed().toLongLong(&is_number);
  return is_number ? std::optional<qint64>(value) : std::nullopt;
}

ProgressFileReader::ProgressFileReader(QString path) : path_(std::move(path)) {}

void ProgressFileReader::start_over() {
  // The inode is left alone here; poll() sets it once it has seen which file is there now.
  offset_ = 0;
  unfinished_line_.clear();
  last_out_time_line_.clear();
  speed_.reset();
}

QString format_clock(double seconds) {
  // Rounded before it is split, so that 59.6 shows as "1:00" and not as "0:60". A negative time
  // counts as zero.
  const long long whole = static_cast<long long>(std::max(0.0, seconds) + 0.5);
  const long long minutes = whole / 60 % 60;
  const long long rest = whole % 60;
  if (whole < 3600) return QStringLiteral("%1:%2").arg(whole / 60).arg(rest, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3")
      .arg(whole / 3600)
      .arg(minutes, 2, 10, QLatin1Char('0'))
      .arg(rest, 2, 10, QLatin1Char('0'));
}

std::optional<double> seconds_left(double fraction, double duration_seconds, std::optional<double> speed,
                                   double elapsed_seconds, double paused_seconds) {
  const double remaining_media = (1.0 - fraction) * duration_seconds;
  const double working_seconds = elapsed_seconds - paused_seconds;
  // For example, half of 200 s is left and ffmpeg says 2.0 after 100 s, 20 of them paused: the
  // encoder really worked at 2.0 * 100 / 80 = 2.5, so 100 / 2.5 = 40 s remain.
  if (speed) {
    // ffmpeg's speed is its media time over its wall time, the pause included.
    const double working_speed =
        paused_seconds > 0 && working_seconds > 0 ? *speed * elapsed_seconds / working_seconds : *speed;
    return remaining_media / working_speed;
  }
  return seconds_left_at_pace(fraction, elapsed_seconds, paused_seconds);
}

std::optional<double> seconds_left_at_pace(double fraction, double elapsed_seconds, double paused_seconds) {
  const double working_seconds = elapsed_seconds - paused_seconds;
  if (fraction <= 0 || working_seconds <= 0) return std::nullopt;
  // A quarter done in 40 s, 10 of them paused, gives 30 * 0.75 / 0.25 = 90 s.
  return working_seconds * (1.0 - fraction) / fraction;
}

qint64 monotonic_ms() {
  // Started by the first call, so a value means something only against another value from here.
  static const QElapsedTimer clock = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return clock.elapsed();
}

std::optional<qint64> ProgressFileReader::poll() {
  // The system's own calls, not QFile: the inode is wanted, and a descriptor opened and closed
  // inside Qt is out of sight of the thread checker, which then takes its number, reused by
  // another thread, for a race.
  const Descriptor file(::open(encode_path(path_).constData(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    start_over();
    return std::nullopt;
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return std::nullopt;
  // The stored offset belongs to one file: another inode, or a size below what was already read,
  // makes it useless. The first poll normally comes through here too, as no inode is known yet.
  if (status.st_ino != inode_ || status.st_size < offset_) {
    start_over();
    inode_ = status.st_ino;
  }
  QByteArray appended;
  for (;;) {
    char buffer[65536];
    // Reads until the end of the file or an error. The offset then moves on by just the bytes that
    // arrived, so the next poll takes up the rest.
    const ssize_t got = ::pread(file.get(), buffer, sizeof buffer, offset_ + appended.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    appended.append(buffer, got);
  }
  offset_ += appended.size();

  // Only whole lines count: ffmpeg may be half-way through writing the last one.
  QByteArray text = unfinished_line_ + appended;
  const qsizetype last_break = text.lastIndexOf('\n');
  // Without any line break last_break is -1: the whole text is then kept for the next poll and
  // none of it is parsed now.
  unfinished_line_ = text.mid(last_break + 1);
  text.truncate(last_break + 1);
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype end = text.indexOf('\n', start) + 1;
    const QByteArrayView line(text.constData() + start, end - start);
    if (line.contains(OUT_TIME_KEY)) last_out_time_line_ = line.trimmed().toByteArray();
    if (line.startsWith(SPEED_KEY)) speed_ = parse_speed_line(line.toByteArray());
    start = end;
  }
  // The line outlives the poll that read it, so a poll that finds nothing new still gives the last
  // known time.
  if (last_out_time_line_.isEmpty()) return std::nullopt;
  return parse_out_time_line(last_out_time_line_);
}

std::optional<double> ProgressFileReader::poll_fraction(std::optional<double> duration_seconds) {
  const std::optional<qint64> out_time = poll();
  if (!out_time || !duration_seconds || *duration_seconds <= 0) return std::nullopt;
  // 30000000 microseconds of 120 s give 0.25. The clamp keeps the share in range when the output
  // time is negative or runs past the duration.
  return std::clamp(static_cast<double>(*out_time) / 1e6 / *duration_seconds, 0.0, 1.0);
}
