// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one poll of the progress monitor against the size of the progress file, next to a
// poll that reads the whole file every time. Between two polls ffmpeg appends one block.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "progress_reader.h"

namespace {

QByteArray block(qint64 out_time_us) {
  const QByteArray time = QByteArray::number(out_time_us);
  return "frame=1234\nfps=50.00\nstream_0_0_q=-0.0\nbitrate=N/A\ntotal_size=123456789\nout_time_us=" + time +
         "\nout_time_ms=" + time +
         "\nout_time=00:01:00.000000\ndup_frames=0\ndrop_frames=0\nspeed=2.00x\n"
         "progress=continue\n";
}

// The straightforward poll: read everything, take the last "out_time_ms" line.
std::optional<qint64> whole_file_poll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->contains("out_time_ms")) return parse_out_time_line(*line);
  }
  return std::nullopt;
}

template <typename Poll>
double microseconds_per_poll(const QString& path, int polls, qint64& out_time, Poll poll) {
  QElapsedTimer timer;
  qint64 total_ns = 0;
  for (int i = 0; i < polls; ++i) {
    {
      QFile file(path);
      file.open(QIODevice::Append);
      file.write(block(++out_time));
    }
    timer.start();
    const std::optional<qint64> seen = poll();
    total_ns += timer.nsecsElapsed();
    if (seen != out_time) std::fprintf(stderr, "wrong value\n");
  }
  return total_ns / 1000.0 / polls;
}

}  // namespace

int main() {
  QTemporaryDir dir;
  const QString path = dir.filePath("ffmpeg_progress.log");
  std::printf("%-10s %22s %22s\n", "file size", "incremental poll (us)", "whole-file poll (us)");
  for (const qint64 size : {1LL << 10, 1LL << 20, 10LL << 20, 100LL << 20}) {
    qint64 out_time = 0;
    {
      QFile file(path);
      file.open(QIODevice::WriteOnly | QIODevice::Truncate);
      while (file.size() < size) file.write(block(++out_time));
    }
    ProgressFileReader reader(path);
    reader.poll();  // the monitor's first poll reads what is there
    const int polls = size >= (10LL << 20) ? 20 : 200;
    const double incremental = microseconds_per_poll(path, polls, out_time, [&] { return reader.poll(); });
    const double whole = microseconds_per_poll(path, polls, out_time, [&] { return whole_file_poll(path); });
    std::printf("%-10s %22.1f %22.1f\n",
                size >= (1 << 20) ? qPrintable(QString::number(size >> 20) + " MB")
                                  : qPrintable(QString::number(size >> 10) + " KB"),
                incremental, whole);
  }
  return 0;
}
