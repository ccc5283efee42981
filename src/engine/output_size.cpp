// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_size.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <list>
#include <mutex>

#include "system_path.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(OutputSize)
};

// A DNxHR frame's size is set by its profile's bytes per 16x16 block, a count of 255ths; the same
// at every size. ProRes varies with the picture, so its figures are Apple's target rates at
// 1080p29.97: 330 Mb/s for 4444, 45 Mb/s for 422 Proxy.
struct ProfileBlockSize {
  // Matched exactly, case included, against the command's profile; a profile without a row here
  // has no known frame size.
  const char* profile;
  qint64 bytes_per_block_numerator;
  qint64 bytes_per_block_denominator;
  // False where the row gives only an average: good for an estimate, but bytes_of_every_frame then
  // gives none.
  bool every_frame_alike;
};
constexpr ProfileBlockSize BLOCK_SIZES[] = {
    {"dnxhr_lb", 5888, 255, true},   {"dnxhr_sq", 18944, 255, true},  {"dnxhr_hq", 28672, 255, true},
    {"dnxhr_hqx", 28672, 255, true}, {"dnxhr_444", 57344, 255, true}, {"prores_4444", 1686, 10, false},
    {"prores_proxy", 23, 1, false},
};
constexpr qint64 FRAME_SIZE_STEP = 4096;
constexpr qint64 SMALLEST_FRAME = 8192;
const ProfileBlockSize* block_size_of(const QString& profile) {
  for (const ProfileBlockSize& row : BLOCK_SIZES) {
    if (profile == QLatin1String(row.profile)) return &row;
  }
  return nullptr;
}
// For dnxhr_hq at 1280x720, 80 x 45 = 3600 blocks give 404781 raw bytes, which round to 99 steps
// of 4096, so 405504.
std::optional<qint64> frame_bytes(const QString& profile, int width, int height) {
  const ProfileBlockSize* row = block_size_of(profile);
  if (!row) return std::nullopt;
  // A partly covered block counts whole: 1080 lines take 68 rows of blocks, not 67.
  const qint64 blocks = qint64((width + 15) / 16) * ((height + 15) / 16);
  // Multiplying first keeps the fraction: 28672 / 255 alone would be cut to 112.
  const qint64 raw = blocks * row->bytes_per_block_numerator / row->bytes_per_block_denominator;
  return std::max((raw + FRAME_SIZE_STEP / 2) / FRAME_SIZE_STEP * FRAME_SIZE_STEP, SMALLEST_FRAME);
}

// Uncompressed pictures are counted from their bits per pixel, a command without a profile takes
// the source stream's own bit rate, and all others go by the profile's frame size. None where the
// figure needed is unknown.
std::optional<qint64> video_bytes_per_second(const EncoderCommand& command, const VideoStream& video) {
  if (command.bits_per_pixel > 0) {
    if (!command.frame_rate) return std::nullopt;
    return static_cast<qint64>(command.bits_per_pixel * command.width * command.height * *command.frame_rate / 8);
  }
  if (command.profile.isEmpty()) {
    if (video.bit_rate <= 0) return std::nullopt;
    return video.bit_rate / 8;
  }
  const std::optional<qint64> per_frame = frame_bytes(command.profile, command.width, command.height);
  if (!per_frame || !command.frame_rate) return std::nullopt;
  return static_cast<qint64>(static_cast<double>(*per_frame) * *command.frame_rate);
}

// "pcm_s16le" takes 2 bytes, "pcm_s24le" 3, "pcm_f32le" 4.
int pcm_bytes_per_sample(const AudioStream& track) {
  return pcm_codec_for(track, config::DEFAULT_AUDIO_CODEC).mid(5, 2).toInt() / 8;
}

}  // namespace

// None as soon as the duration or the picture's rate is unknown, so that a partial sum never
// passes for the whole. Media without a picture is counted by its sound alone.
std::optional<qint64> estimate_output_bytes(const EncoderCommand& command, const MediaInfo& media) {
  const VideoStream* video = media.picture();
  if (!media.duration) return std::nullopt;
  double bytes = 0;
  if (video) {
    const std::optional<qint64> video_rate = video_bytes_per_second(command, *video);
    if (!video_rate) return std::nullopt;
    bytes = static_cast<double>(*video_rate) * *media.duration;
  }
  // Listed bit rates stand for all the sound, so the PCM sum below must not be added to them.
  if (!command.audio_bit_rates.isEmpty()) {
    for (const qint64 bit_rate : command.audio_bit_rates) bytes += static_cast<double>(bit_rate) / 8 * *media.duration;
    return static_cast<qint64>(bytes);
  }
  for (const AudioStream& track : media.audio) {
    // One minute of 48000 Hz stereo at 3 bytes a sample adds 17,280,000 bytes.
    bytes += static_cast<double>(track.sample_rate) * track.channels * pcm_bytes_per_sample(track) *
             *media.duration;
  }
  return static_cast<qint64>(bytes);
}

std::optional<qint64> bytes_of_every_frame(const EncoderCommand& command) {
  const ProfileBlockSize* row = block_size_of(command.profile);
  if (!row || !row->every_frame_alike) return std::nullopt;
  return frame_bytes(command.profile, command.width, command.height);
}

std::optional<qint64> free_bytes(const QString& folder) {
  struct statvfs info {};
  if (::statvfs(encode_path(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), &info) != 0) {
    return std::nullopt;
  }
  // f_bavail leaves out blocks kept for privileged users, and is counted in units of f_frsize, not
  // f_bsize.
  return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
}

struct SpaceReservation::Entry {
  dev_t device;
  qint64 bytes;
  // Empty until fill_with names it; till then the whole reservation counts as still needed.
  QString file;

  qint64 still_needed() const {
    struct stat status {};
    if (file.isEmpty() || ::stat(encode_path(file).constData(), &status) != 0) return bytes;
    // Room set aside for the file is taken, though not yet written.
    constexpr qint64 BLOCK_BYTES = 512;
    // A sparse file's size exceeds its blocks, and a preallocated one's blocks exceed its size;
    // the larger of the two is what it has claimed.
    const qint64 taken = std::max<qint64>(status.st_size, qint64{status.st_blocks} * BLOCK_BYTES);
    // A file that outgrew its reservation needs 0 more, never a negative amount that would add to
    // the free space.
    return std::max<qint64>(0, bytes - taken);
  }
};

namespace {

// Guards the list and the entries in it.
std::mutex reservations_lock;
// A list, since each SpaceReservation keeps a pointer to its entry, which must survive others
// being added and removed.
std::list<SpaceReservation::Entry> reservations;

std::optional<dev_t> device_of(const QString& folder) {
  struct stat status {};
  if (::stat(encode_path(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), &status) != 0) {
    return std::nullopt;
  }
  return status.st_dev;
}

}  // namespace

std::unique_ptr<SpaceReservation> SpaceReservation::take(const QString& folder, qint64 bytes,
                                                         qint64* available) {
  // Held from measuring to adding the entry, else two callers could both be granted the same free
  // bytes.
  std::lock_guard lock(reservations_lock);
  const std::optional<qint64> free = free_bytes(folder);
  const std::optional<dev_t> device = device_of(folder);
  // Where the free space or the device cannot be read, the reservation is granted unchecked.
  if (free && device) {
    qint64 unreserved = *free;
    for (const Entry& other : reservations) {
      // What others have written is already gone from the free figure, so only their remainder
      // comes off: with 100 GB free and 20 of another's 60 GB written, 60 GB are left.
      if (other.device == *device) unreserved -= other.still_needed();
    }
    if (unreserved < bytes) {
      *available = std::max<qint64>(0, unreserved);
      return nullptr;
    }
  }
  reservations.push_back({device.value_or(0), bytes, {}});
  return std::unique_ptr<SpaceReservation>(new SpaceReservation(&reservations.back()));
}

SpaceReservation::~SpaceReservation() {
  std::lock_guard lock(reservations_lock);
  // Compared by address, as two reservations may hold equal values.
  reservations.remove_if([this](const Entry& entry) { return &entry == entry_; });
}

// `set_aside` runs under the lock, so it must not take or destroy a reservation: the mutex is not
// recursive and would deadlock.
bool SpaceReservation::fill_with(const QString& file, const std::function<bool()>& set_aside) {
  std::lock_guard lock(reservations_lock);
  entry_->file = file;
  // Half set aside, the room would be counted as free and as taken alike.
  return set_aside();
}

QString format_size(qint64 bytes) {
  constexpr double MEGABYTE = 1e6;
  constexpr double GIGABYTE = 1e9;
  if (bytes >= GIGABYTE) return Texts::tr("%L1 GB").arg(bytes / GIGABYTE, 0, 'f', 1);
  return Texts::tr("%L1 MB").arg(std::llround(bytes / MEGABYTE));
}

// 1,200,000 and 1,300,000 both read "1 MB" at first, so they become "1.200 MB" and "1.300 MB".
// Equal sizes keep the short form.
std::pair<QString, QString> sizes_told_apart(qint64 first, qint64 second) {
  std::pair<QString, QString> texts{format_size(first), format_size(second)};
  constexpr double MEGABYTE = 1e6;
  // Three decimals of a megabyte tell kilobytes apart; below that, the bytes themselves.
  if (texts.first == texts.second && first != second) {
    texts = {Texts::tr("%L1 MB").arg(first / MEGABYTE, 0, 'f', 3),
             Texts::tr("%L1 MB").arg(second / MEGABYTE, 0, 'f', 3)};
  }
  if (texts.first == texts.second && first != second) {
    texts = {Texts::tr("%L1 bytes").arg(first), Texts::tr("%L1 bytes").arg(second)};
  }
  return texts;
}

QString approximate_size(qint64 bytes) {
  // From here on the rounding gives at least 1, so "about 0 MB" is never shown.
  constexpr qint64 HALF_A_MEGABYTE = 500'000;
  return bytes < HALF_A_MEGABYTE ? Texts::tr("under 1 MB") : Texts::tr("about %1").arg(format_size(bytes));
}
