// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_size.h"

#include <sys/statvfs.h>

#include <QFile>
#include <cmath>

namespace {

// Read off the encoder's output at 1920x1080 and 3840x2160, the same at both.
struct ProfileBlockSize {
  const char* profile;
  double bytes_per_block;
};
constexpr ProfileBlockSize BLOCK_SIZES[] = {
    {"dnxhr_lb", 23.09},   {"dnxhr_sq", 74.29},   {"dnxhr_hq", 112.44},
    {"dnxhr_hqx", 112.44}, {"dnxhr_444", 224.88},
};
constexpr qint64 FRAME_SIZE_STEP = 4096;
constexpr qint64 SMALLEST_FRAME = 8192;
constexpr int BYTES_PER_SAMPLE = 2;

std::optional<double> frames_per_second(const QString& rate) {
  const QStringList parts = rate.split(QLatin1Char('/'));
  bool numerator_ok = false;
  bool denominator_ok = parts.size() == 2;
  const double numerator = parts.value(0).toDouble(&numerator_ok);
  const double denominator = parts.size() == 2 ? parts[1].toDouble(&denominator_ok) : 1;
  if (!numerator_ok || !denominator_ok || numerator <= 0 || denominator <= 0) return std::nullopt;
  return numerator / denominator;
}

std::optional<qint64> frame_bytes(const QString& profile, int width, int height) {
  for (const ProfileBlockSize& row : BLOCK_SIZES) {
    if (profile != QLatin1String(row.profile)) continue;
    const qint64 blocks = qint64((width + 15) / 16) * ((height + 15) / 16);
    const auto raw = static_cast<qint64>(std::llround(blocks * row.bytes_per_block));
    return std::max((raw + FRAME_SIZE_STEP / 2) / FRAME_SIZE_STEP * FRAME_SIZE_STEP, SMALLEST_FRAME);
  }
  return std::nullopt;
}

}  // namespace

std::optional<qint64> estimate_output_bytes(const QString& profile, const QJsonObject& video_stream,
                                            const QJsonArray& audio_streams,
                                            std::optional<double> duration_seconds) {
  if (!duration_seconds || *duration_seconds <= 0) return std::nullopt;
  const int width = video_stream.value(QLatin1String("width")).toInt();
  const int height = video_stream.value(QLatin1String("height")).toInt();
  const std::optional<qint64> per_frame = frame_bytes(profile, width, height);
  const std::optional<double> rate =
      frames_per_second(video_stream.value(QLatin1String("avg_frame_rate")).toString());
  if (!per_frame || !rate || width <= 0 || height <= 0) return std::nullopt;
  double bytes = *per_frame * *rate * *duration_seconds;
  for (const QJsonValue& stream : audio_streams) {
    const double sample_rate = stream.toObject().value(QLatin1String("sample_rate")).toString().toDouble();
    const int channels = stream.toObject().value(QLatin1String("channels")).toInt();
    bytes += sample_rate * channels * BYTES_PER_SAMPLE * *duration_seconds;
  }
  return static_cast<qint64>(bytes);
}

std::optional<qint64> free_bytes(const QString& folder) {
  struct statvfs info {};
  if (::statvfs(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), &info) != 0) {
    return std::nullopt;
  }
  return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

QString format_size(qint64 bytes) {
  constexpr double MEGABYTE = 1e6;
  constexpr double GIGABYTE = 1e9;
  if (bytes >= GIGABYTE) return QStringLiteral("%1 GB").arg(bytes / GIGABYTE, 0, 'f', 1);
  return QStringLiteral("%1 MB").arg(std::llround(bytes / MEGABYTE));
}
