// SPDX-License-Identifier: GPL-3.0-or-later
#include "pieces_in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "descriptor.h"
#include "mov_index.h"
#include "system_path.h"

namespace {

// The length `ftyp` must have to be taken over: the header of the picture's `mdat` fills what is
// left between it and PICTURE_OFFSET.
constexpr qint64 FILE_TYPE_BYTES = 20;

// Reads errno, so nothing that may change it can run between the call that failed and this one.
Failure io_failure(const QString& path) {
  return Failure{.what = path, .detail = QString::fromLocal8Bit(std::strerror(errno))};
}

// `at` is where the box's header starts in the file, not its content.
struct TopBox {
  BoxHeader header;
  qint64 at = 0;
};

// All of `bytes` read or written at `at` by `transfer` (pread or pwrite), which may take several
// calls to do it.
template <typename Bytes, typename Transfer>
bool transfer_all(Transfer transfer, int fd, Bytes* data, qint64 bytes, qint64 at) {
  while (bytes > 0) {
    const ssize_t done = transfer(fd, data, static_cast<size_t>(bytes), at);
    if (done < 0 && errno == EINTR) continue;
    // Zero counts as failure too: at the end of the file pread would return it forever.
    if (done <= 0) return false;
    // Counts in bytes, so `Bytes` has to be a one-byte type: char for reading, const char for
    // writing.
    data += done;
    bytes -= done;
    at += done;
  }
  return true;
}

bool read_exactly(int fd, char* into, qint64 bytes, qint64 at) {
  return transfer_all(::pread, fd, into, bytes, at);
}

bool write_exactly(int fd, const char* from, qint64 bytes, qint64 at) {
  return transfer_all(::pwrite, fd, from, bytes, at);
}

// The boxes a file is made of, as their headers say; none where they do not tile the file.
std::optional<std::vector<TopBox>> top_boxes(int fd, qint64 file_size) {
  std::vector<TopBox> boxes;
  for (qint64 at = 0; at < file_size;) {
    // Sixteen bytes cover a header with a 64-bit size; a last box of 8 bytes has fewer left, so
    // the read is capped at the end of the file.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(16, file_size - at)), '\0');
    if (!read_exactly(fd, bytes.data(), bytes.size(), at)) return std::nullopt;
    const std::optional<BoxHeader> header = box_header(bytes, file_size - at);
    if (!header) return std::nullopt;
    boxes.push_back({*header, at});
    at += header->box_bytes;
  }
  return boxes;
}

// Copied within the kernel where it can, else through memory.
bool copy_range(int from, qint64 from_at, int to, qint64 to_at, qint64 bytes) {
  while (bytes > 0) {
    loff_t in = from_at;
    loff_t out = to_at;
    const ssize_t copied = ::copy_file_range(from, &in, to, &out, static_cast<size_t>(bytes), 0);
    if (copied < 0 && errno == EINTR) continue;
    if (copied <= 0) break;
    from_at += copied;
    to_at += copied;
    bytes -= copied;
  }
  std::vector<char> buffer(1 << 20);
  while (bytes > 0) {
    const qint64 step = std::min<qint64>(bytes, static_cast<qint64>(buffer.size()));
    if (!read_exactly(from, buffer.data(), step, from_at) || !write_exactly(to, buffer.data(), step, to_at))
      return false;
    from_at += step;
    to_at += step;
    bytes -= step;
  }
  return true;
}

}  // namespace

// Gives true once all is written, false when `rest` is not laid out as needed, and a failure when
// reading or writing fails. Every false comes before `output` is opened, so that file is then
// untouched. The result reads: `ftyp`, an `mdat` of the frames, a second `mdat` of the other
// media, `moov`.
Expected<bool> put_around_picture(const QString& output, const QString& rest, qint64 frames,
                                  qint64 frame_bytes) {
  const Descriptor from(::open(encode_path(rest).constData(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (from.get() < 0 || ::fstat(from.get(), &status) != 0) return io_failure(rest);
  const std::optional<std::vector<TopBox>> boxes = top_boxes(from.get(), status.st_size);
  if (!boxes) return false;
  const TopBox* file_type = nullptr;
  const TopBox* media = nullptr;
  const TopBox* index = nullptr;
  for (const TopBox& box : *boxes) {
    const QByteArray& type = box.header.type;
    const TopBox** slot = type == "ftyp"   ? &file_type
                          : type == "mdat" ? &media
                          : type == "moov" ? &index
                                           : nullptr;
    if (!slot && type != "wide" && type != "free") return false;
    // A second box of the same type is refused, as only one of each can be carried over.
    if (slot && *slot) return false;
    if (slot) *slot = &box;
  }
  if (!file_type || !media || !index || file_type->at != 0 || file_type->header.box_bytes != FILE_TYPE_BYTES)
    return false;
  QByteArray moov(static_cast<qsizetype>(index->header.box_bytes), '\0');
  if (!read_exactly(from.get(), moov.data(), moov.size(), index->at)) return io_failure(rest);
  const std::optional<OneFramePicture> first = one_frame_picture(moov);
  const qint64 payload_at = media->at + media->header.header_bytes;
  const qint64 payload_end = media->at + media->header.box_bytes;
  // The one frame must have the pieces' frame size and lie wholly inside the `mdat`; otherwise the
  // lengths copied before and after it could turn negative.
  if (!first || first->bytes != frame_bytes || first->offset < payload_at ||
      first->offset + frame_bytes > payload_end)
    return false;

  // The rest's media follow the frames, its first frame left out, which the pieces wrote too.
  const qint64 picture_bytes = frames * frame_bytes;
  const qint64 rest_at = PICTURE_OFFSET + picture_bytes;
  const qint64 rest_bytes = payload_end - payload_at - frame_bytes;
  // The header's length shifts all media behind it, so it is settled before any offset is worked
  // out.
  std::optional<QByteArray> rest_box_header = media_box_header(rest_bytes, 8);
  if (!rest_box_header) rest_box_header = media_box_header(rest_bytes, 16);
  const qint64 rest_header = rest_box_header->size();
  const qint64 rest_payload_at = rest_at + rest_header;
  // With the payload at 1000, a 500-byte frame at 1200 and the new payload at 9000, offset 1100
  // becomes 9100 and 1700 becomes 9200, closing the frame's gap.
  const auto moved = [&](qint64 offset) {
    const qint64 within = offset - payload_at;
    return rest_payload_at + (offset < first->offset ? within : within - frame_bytes);
  };
  // The index goes behind all media, so its new length changes none of the offsets it holds.
  const std::optional<QByteArray> whole_index =
      index_with_picture_in_place(moov, PictureInPlace{frames, frame_bytes, PICTURE_OFFSET, moved});
  const std::optional<QByteArray> picture_header =
      media_box_header(picture_bytes, PICTURE_OFFSET - FILE_TYPE_BYTES);
  if (!whole_index || !picture_header) return false;

  QByteArray file_type_box(static_cast<qsizetype>(FILE_TYPE_BYTES), '\0');
  if (!read_exactly(from.get(), file_type_box.data(), FILE_TYPE_BYTES, 0)) return io_failure(rest);
  // Opened without O_CREAT or O_TRUNC: the file must exist, and the frames in it stay.
  const Descriptor to(::open(encode_path(output).constData(), O_WRONLY | O_CLOEXEC));
  if (to.get() < 0) return io_failure(output);
  const QByteArray head = file_type_box + *picture_header;
  const qint64 first_end = first->offset + frame_bytes;
  // Two copies leave out the first frame, the second landing where the first ended. The chain
  // stops at the first failure, and what was written by then remains.
  if (!write_exactly(to.get(), head.constData(), head.size(), 0) ||
      !write_exactly(to.get(), rest_box_header->constData(), rest_header, rest_at) ||
      !copy_range(from.get(), payload_at, to.get(), rest_payload_at, first->offset - payload_at) ||
      !copy_range(from.get(), first_end, to.get(), rest_payload_at + first->offset - payload_at,
                  payload_end - first_end) ||
      !write_exactly(to.get(), whole_index->constData(), whole_index->size(), rest_payload_at + rest_bytes))
    return io_failure(output);
  return true;
}
