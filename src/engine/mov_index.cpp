// SPDX-License-Identifier: GPL-3.0-or-later
#include "mov_index.h"

#include <QtEndian>
#include <algorithm>
#include <limits>
#include <vector>

namespace {

// A box as the file holds it: a leaf's bytes after its header, or a container's boxes.
struct Box {
  QByteArray type;
  QByteArray payload;
  std::vector<Box> children;
  bool container = false;

  // The pointer leads into `children`, so it dangles once a box is added to or erased from that
  // vector.
  Box* child(const char* wanted) {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [wanted](const Box& box) { return box.type == wanted; });
    return found == children.end() ? nullptr : &*found;
  }
};

// The boxes on the way from the index to the sample tables; every other box is carried as it is.
bool holds_boxes(const QByteArray& type) {
  static const char* const CONTAINERS[] = {"moov", "trak", "edts", "mdia", "minf", "stbl"};
  return std::any_of(std::begin(CONTAINERS), std::end(CONTAINERS),
                     [&type](const char* container) { return type == container; });
}

// Neither reader checks bounds: the callers compare the size with `at` plus the width first.
quint32 u32(const QByteArray& bytes, qsizetype at) {
  return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}
quint64 u64(const QByteArray& bytes, qsizetype at) {
  return qFromBigEndian<quint64>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}
void put_u32(QByteArray& bytes, qsizetype at, quint32 value) {
  qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()) + at);
}
void put_u64(QByteArray& bytes, qsizetype at, quint64 value) {
  qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()) + at);
}
QByteArray be32(quint32 value) {
  QByteArray bytes(4, '\0');
  put_u32(bytes, 0, value);
  return bytes;
}
QByteArray be64(quint64 value) {
  QByteArray bytes(8, '\0');
  put_u64(bytes, 0, value);
  return bytes;
}

// All or nothing: one box whose header does not hold, at whatever depth, fails the whole parse.
// Empty bytes give an empty list.
std::optional<std::vector<Box>> parse_boxes(const QByteArray& bytes) {
  std::vector<Box> boxes;
  qsizetype at = 0;
  while (at < bytes.size()) {
    // Sixteen bytes cover both header forms. The room is what is left of the enclosing box, so a
    // child that claims to reach beyond its parent is refused.
    const std::optional<BoxHeader> found = box_header(bytes.mid(at, 16), bytes.size() - at);
    if (!found) return std::nullopt;
    const auto header = static_cast<qsizetype>(found->header_bytes);
    const auto size = static_cast<qsizetype>(found->box_bytes);
    Box box;
    box.type = found->type;
    const QByteArray body = bytes.mid(at + header, size - header);
    if (holds_boxes(box.type)) {
      std::optional<std::vector<Box>> children = parse_boxes(body);
      if (!children) return std::nullopt;
      box.children = std::move(*children);
      box.container = true;
    } else {
      box.payload = body;
    }
    boxes.push_back(std::move(box));
    // box_header accepts no size below its own header, so each pass moves on by at least 8 bytes
    // and the loop ends.
    at += size;
  }
  return boxes;
}

QByteArray written(const std::vector<Box>& boxes);

// Sizes are worked out anew from the contents, innermost boxes first, so code that changes a table
// need not mend the sizes of the boxes around it. A payload of 20 bytes gives a size of 28.
QByteArray written(const Box& box) {
  const QByteArray body = box.container ? written(box.children) : box.payload;
  const quint64 size = static_cast<quint64>(body.size()) + 8;
  if (size <= std::numeric_limits<quint32>::max()) return be32(static_cast<quint32>(size)) + box.type + body;
  // The size so far counts an 8-byte header; the 64-bit size field after the type adds 8 more.
  return be32(1) + box.type + be64(size + 8) + body;
}

QByteArray written(const std::vector<Box>& boxes) {
  QByteArray bytes;
  for (const Box& box : boxes) bytes += written(box);
  return bytes;
}

// A field of a full box, at its place in version 0 and in version 1 of the box; a duration is 32
// bits wide in version 0 and 64 in version 1, a time scale 32 in both.
struct FullBoxField {
  // Both offsets count from the start of the payload, so they include the four bytes of version
  // and flags.
  qsizetype version_0;
  qsizetype version_1;
  bool wide_in_version_1;
};
// In version 0 the version and flags, two times, the track's number and a reserved field come
// first, 4 bytes each: 20. Version 1 widens the two times to 8 bytes each: 28.
constexpr FullBoxField TRACK_DURATION{20, 28, true};  // of a track header
constexpr FullBoxField DURATION{16, 24, true};        // of a media or movie header
constexpr FullBoxField TIMESCALE{12, 20, false};      // of a media or movie header

// None when the payload is too short for the field. The first byte is the version, and anything
// but 1 is read as version 0.
std::optional<qint64> field(const Box& box, FullBoxField at) {
  if (box.payload.isEmpty()) return std::nullopt;
  const bool version_1 = box.payload[0] == 1;
  const qsizetype offset = version_1 ? at.version_1 : at.version_0;
  const qsizetype width = version_1 && at.wide_in_version_1 ? 8 : 4;
  if (box.payload.size() < offset + width) return std::nullopt;
  return width == 8 ? static_cast<qint64>(u64(box.payload, offset)) : qint64{u32(box.payload, offset)};
}

// False where the box has no such field or the value does not fit it.
bool set_duration(Box& box, FullBoxField at, qint64 value) {
  // field() is called for its bounds check, which covers the writes below.
  if (!field(box, at) || value < 0) return false;
  // Version 1 is written 64 bits wide without asking `wide_in_version_1`, so `at` must be one of
  // the duration fields, not TIMESCALE.
  if (box.payload[0] == 1) {
    put_u64(box.payload, at.version_1, static_cast<quint64>(value));
  } else {
    // A version 0 box is not turned into version 1; a length beyond 32 bits fails instead.
    if (value > std::numeric_limits<quint32>::max()) return false;
    put_u32(box.payload, at.version_0, static_cast<quint32>(value));
  }
  return true;
}

// The parts of one track that a longer picture changes.
struct Track {
  QByteArray handler;
  // These pointers own nothing and lead into the parsed tree, so copies of a Track change the same
  // boxes. The vectors that hold these boxes must not grow or shrink meanwhile; the children of
  // `samples` may be replaced, since the pointer is to the stbl itself.
  Box* header = nullptr;        // tkhd
  Box* edits = nullptr;         // elst, where there is one
  Box* media_header = nullptr;  // mdhd
  Box* samples = nullptr;       // stbl
  qint64 timescale = 0;
};

// None when a box that the later steps rely on is missing. An edit list is optional and leaves
// `edits` null.
std::optional<Track> track_of(Box& trak) {
  Track track;
  track.header = trak.child("tkhd");
  if (Box* edts = trak.child("edts")) track.edits = edts->child("elst");
  Box* mdia = trak.child("mdia");
  if (!track.header || !mdia) return std::nullopt;
  track.media_header = mdia->child("mdhd");
  const Box* hdlr = mdia->child("hdlr");
  Box* minf = mdia->child("minf");
  // The handler's four letters follow the version and flags and another four bytes, hence at least
  // 12 bytes and the read at 8.
  if (!track.media_header || !hdlr || !minf || hdlr->payload.size() < 12) return std::nullopt;
  track.handler = hdlr->payload.mid(8, 4);
  track.samples = minf->child("stbl");
  const std::optional<qint64> timescale = field(*track.media_header, TIMESCALE);
  // The time scale is divided by later, so zero is refused here.
  if (!track.samples || !timescale || *timescale <= 0) return std::nullopt;
  track.timescale = *timescale;
  return track;
}

// Rounded up, as a muxer gives a track's length in the movie's time scale.
qint64 in_movie_time(qint64 duration, qint64 timescale, qint64 movie_timescale) {
  // A frame of 1001 at 30000 in a movie scale of 1000 is 33.37, which gives 34.
  return (duration * movie_timescale + timescale - 1) / timescale;
}

// Rounded to the nearest, as a muxer gives a timecode the length of its picture.
qint64 rescaled(qint64 duration, qint64 from_timescale, qint64 to_timescale) {
  // The same 1001 at 30000 in a scale of 1000 gives 33 here.
  return (duration * to_timescale + from_timescale / 2) / from_timescale;
}

// The track made `longer` in its media header, its header and its last edit alike.
bool lengthen(Track& track, qint64 duration, qint64 longer, qint64 movie_timescale) {
  // The header must state exactly the old length, or the track is not what the caller took it for.
  // A later failure can leave the boxes half changed, so the caller must drop the whole tree then.
  if (field(*track.media_header, DURATION) != duration) return false;
  if (!set_duration(*track.media_header, DURATION, longer)) return false;
  // The difference of two rounded lengths, not a rounded difference. From one frame of 1001 at
  // 30000 to four, in a scale of 1000, it is 134 - 34 = 100, and a header of 34 ends at the right
  // 134; rounding the added 3003 alone would give 101.
  const qint64 added = in_movie_time(longer, track.timescale, movie_timescale) -
                       in_movie_time(duration, track.timescale, movie_timescale);
  // The track header counts in the movie's time scale. Adding to it, rather than overwriting it,
  // keeps a delay that its length includes.
  const std::optional<qint64> shown = field(*track.header, TRACK_DURATION);
  if (!shown || !set_duration(*track.header, TRACK_DURATION, *shown + added)) return false;
  if (!track.edits) return true;
  QByteArray& edits = track.edits->payload;
  if (edits.size() < 8) return false;
  const bool version_1 = edits[0] == 1;
  // An entry is a duration, a media time and a 4-byte rate; version 1 widens the first two to 8
  // bytes each.
  const qsizetype entry_bytes = version_1 ? 20 : 12;
  const qint64 count = u32(edits, 4);
  if (edits.size() < 8 + count * entry_bytes) return false;
  // Walks back to the last edit that shows media; the edits before it keep their lengths.
  for (qint64 entry = count - 1; entry >= 0; --entry) {
    const qsizetype at = 8 + entry * entry_bytes;
    // The media time is signed. Without the cast to qint32, a version 0 entry of -1 would read as
    // 4294967295 and the delay would be lengthened.
    const qint64 media_time =
        version_1 ? static_cast<qint64>(u64(edits, at + 8)) : qint32(u32(edits, at + 4));
    if (media_time == -1) continue;  // an empty edit: a delay, which stays as it was
    if (version_1) {
      put_u64(edits, at, u64(edits, at) + static_cast<quint64>(added));
    } else {
      // Added in 64 bits, so that a sum too large for the field is seen before it is written.
      const qint64 lasting = qint64{u32(edits, at)} + added;
      if (lasting > std::numeric_limits<quint32>::max()) return false;
      put_u32(edits, at, static_cast<quint32>(lasting));
    }
    return true;
  }
  // The list is empty or holds nothing but delays, so there is no edit to lengthen.
  return false;
}

Box full_box(const char* type, const QByteArray& body) {
  Box box;
  box.type = type;
  box.payload = be32(0) + body;
  return box;
}

// A chunk offset table of `offsets`, 64 bits wide where one of them needs it.
Box chunk_offsets(const std::vector<qint64>& offsets) {
  // A table has one width for all its entries, so a single offset of 4294967296 or more makes
  // every entry 64 bits wide.
  const bool wide = std::any_of(offsets.begin(), offsets.end(),
                                [](qint64 offset) { return offset > std::numeric_limits<quint32>::max(); });
  QByteArray body = be32(static_cast<quint32>(offsets.size()));
  for (const qint64 offset : offsets)
    body += wide ? be64(static_cast<quint64>(offset)) : be32(static_cast<quint32>(offset));
  return full_box(wide ? "co64" : "stco", body);
}

std::optional<std::vector<qint64>> chunk_offsets_of(Box& stbl) {
  const Box* table = stbl.child("stco");
  const bool wide = !table;
  if (wide) table = stbl.child("co64");
  if (!table || table->payload.size() < 8) return std::nullopt;
  const qint64 count = u32(table->payload, 4);
  const qsizetype width = wide ? 8 : 4;
  // The count comes from the file, so it is held against the bytes present before an entry is
  // read.
  if (table->payload.size() < 8 + count * width) return std::nullopt;
  std::vector<qint64> offsets;
  for (qint64 chunk = 0; chunk < count; ++chunk) {
    const qsizetype at = 8 + chunk * width;
    offsets.push_back(wide ? static_cast<qint64>(u64(table->payload, at)) : qint64{u32(table->payload, at)});
  }
  return offsets;
}

void replace_chunk_offsets(Box& stbl, const std::vector<qint64>& offsets) {
  // Both kinds go, since the new offsets may need the other width than the old ones had.
  std::erase_if(stbl.children, [](const Box& box) { return box.type == "stco" || box.type == "co64"; });
  stbl.children.push_back(chunk_offsets(offsets));
}

// `moved` turns an old offset into the new one. Sample sizes and the grouping into chunks stay as
// they are.
bool move_chunks(Box& stbl, const std::function<qint64(qint64)>& moved) {
  std::optional<std::vector<qint64>> offsets = chunk_offsets_of(stbl);
  if (!offsets) return false;
  for (qint64& offset : *offsets) offset = moved(offset);
  replace_chunk_offsets(stbl, *offsets);
  return true;
}

// The picture's one frame: how long it lasts, its size and its description's index.
struct OneFrame {
  qint64 duration = 0;
  qint64 bytes = 0;
  quint32 description = 0;
};

std::optional<OneFrame> one_frame_of(Box& stbl) {
  static const char* const KNOWN[] = {"stsd", "stts", "stsc", "stsz", "stco", "co64"};
  for (const Box& box : stbl.children) {
    if (std::none_of(std::begin(KNOWN), std::end(KNOWN),
                     [&box](const char* known) { return box.type == known; }))
      return std::nullopt;  // sync samples, decoding offsets: a picture that is no run of lone frames
  }
  const Box* times = stbl.child("stts");
  const Box* sizes = stbl.child("stsz");
  const Box* chunks = stbl.child("stsc");
  // The least sizes for one entry: 8 bytes of version, flags and count, then 8 for stts or 12 for
  // stsc. stsz needs its common size and its count, 12 in all.
  if (!times || !sizes || !chunks || times->payload.size() < 16 || sizes->payload.size() < 12 ||
      chunks->payload.size() < 20)
    return std::nullopt;
  // One run of one sample, one size and one run of chunks.
  if (u32(times->payload, 4) != 1 || u32(times->payload, 8) != 1 || u32(sizes->payload, 8) != 1 ||
      u32(chunks->payload, 4) != 1)
    return std::nullopt;
  OneFrame frame{u32(times->payload, 12), u32(sizes->payload, 4), u32(chunks->payload, 16)};
  // A common size of 0 means that sizes are listed per sample, the first at byte 12.
  if (frame.bytes == 0 && sizes->payload.size() >= 16) frame.bytes = u32(sizes->payload, 12);
  return frame;
}

// The picture's one frame made all of `picture`'s, each a chunk of its own where the pieces wrote
// it; the picture's new length, or none.
std::optional<qint64> spread_picture(Track& track, const OneFrame& frame, const PictureInPlace& picture,
                                     qint64 movie_timescale) {
  Box& stbl = *track.samples;
  // Only the sample description survives. `frame` must have been read before this, as the tables
  // it came from are erased here.
  std::erase_if(stbl.children, [](const Box& box) { return box.type != "stsd"; });
  const auto frames = static_cast<quint32>(picture.frames);
  stbl.children.push_back(
      full_box("stts", be32(1) + be32(frames) + be32(static_cast<quint32>(frame.duration))));
  // One run from chunk 1 on, with one sample in each chunk.
  stbl.children.push_back(full_box("stsc", be32(1) + be32(1) + be32(1) + be32(frame.description)));
  // A common size other than 0 needs no list, so the table stays this short for any number of
  // frames.
  stbl.children.push_back(full_box("stsz", be32(static_cast<quint32>(frame.bytes)) + be32(frames)));
  std::vector<qint64> offsets;
  // With a first offset of 4096 and frames of 1000 bytes the chunks are at 4096, 5096, 6096. These
  // offsets go in as given, not through `picture.moved`.
  for (qint64 index = 0; index < picture.frames; ++index)
    offsets.push_back(picture.frames_offset + index * picture.frame_bytes);
  stbl.children.push_back(chunk_offsets(offsets));
  const qint64 lasting = frame.duration * picture.frames;
  if (!lengthen(track, frame.duration, lasting, movie_timescale)) return std::nullopt;
  return lasting;
}

// The timecode, one sample lasting as long as the picture of one frame (`was`), made to last `is`;
// the timecode's new length, or none where it is not that.
std::optional<qint64> lengthened_timecode(Track& track, qint64 was, qint64 is, qint64 movie_timescale) {
  Box* times = track.samples->child("stts");
  // The size is tested before the entries are read, and everything is tested before the first
  // write.
  if (field(*track.media_header, DURATION) != was || !times || times->payload.size() != 16 ||
      u32(times->payload, 4) != 1 || u32(times->payload, 8) != 1 || u32(times->payload, 12) != was ||
      is > std::numeric_limits<quint32>::max())
    return std::nullopt;
  put_u32(times->payload, 12, static_cast<quint32>(is));
  if (!lengthen(track, was, is, movie_timescale)) return std::nullopt;
  return is;
}

// The bytes must be exactly one moov box, with nothing after it.
std::optional<Box> moov_of(const QByteArray& moov) {
  std::optional<std::vector<Box>> boxes = parse_boxes(moov);
  if (!boxes || boxes->size() != 1 || boxes->front().type != "moov") return std::nullopt;
  return std::move(boxes->front());
}

std::vector<Box*> tracks_in(Box& moov) {
  std::vector<Box*> tracks;
  for (Box& box : moov.children)
    if (box.type == "trak") tracks.push_back(&box);
  return tracks;
}

}  // namespace

// `bytes` is the start of the box, of which 16 bytes are needed only for a 64-bit size; `room` is
// how much the box may take at most, its header included.
std::optional<BoxHeader> box_header(const QByteArray& bytes, qint64 room) {
  if (bytes.size() < 8 || room < 8) return std::nullopt;
  BoxHeader found{bytes.mid(4, 4), 8, u32(bytes, 0)};
  if (found.box_bytes == 1) {
    if (bytes.size() < 16) return std::nullopt;
    // A size beyond the signed range turns negative and fails the test below.
    found.box_bytes = static_cast<qint64>(u64(bytes, 8));
    found.header_bytes = 16;
  } else if (found.box_bytes == 0) {
    found.box_bytes = room;  // to the end
  }
  if (found.box_bytes < found.header_bytes || found.box_bytes > room) return std::nullopt;
  return found;
}

// The header is as long as `header_bytes`, 8 or 16, whichever size form is used, so it fits a
// place kept for it before the payload's length was known.
std::optional<QByteArray> media_box_header(qint64 payload_bytes, qint64 header_bytes) {
  const bool counted_in_32_bits = payload_bytes + 8 <= std::numeric_limits<quint32>::max();
  if (header_bytes == 8) {
    if (!counted_in_32_bits) return std::nullopt;
    return be32(static_cast<quint32>(payload_bytes + 8)) + "mdat";
  }
  // An empty 8-byte "wide" box fills the first half of the 16 bytes. A payload of 1000 gives an
  // mdat size of 1008, and 4294967287 is the largest that still fits.
  if (counted_in_32_bits) return be32(8) + "wide" + be32(static_cast<quint32>(payload_bytes + 8)) + "mdat";
  return be32(1) + "mdat" + be64(static_cast<quint64>(payload_bytes + 16));
}

// None when there is no video track, when there are two, or when a track of whatever kind cannot
// be read.
std::optional<OneFramePicture> one_frame_picture(const QByteArray& moov_bytes) {
  std::optional<Box> moov = moov_of(moov_bytes);
  if (!moov) return std::nullopt;
  std::optional<OneFramePicture> found;
  for (Box* trak : tracks_in(*moov)) {
    std::optional<Track> track = track_of(*trak);
    if (!track) return std::nullopt;
    if (track->handler != "vide") continue;
    const std::optional<OneFrame> frame = one_frame_of(*track->samples);
    const std::optional<std::vector<qint64>> offsets = chunk_offsets_of(*track->samples);
    if (found || !frame || !offsets || offsets->size() != 1) return std::nullopt;
    found = OneFramePicture{offsets->front(), frame->bytes};
  }
  return found;
}

std::optional<QByteArray> index_with_picture_in_place(const QByteArray& moov_bytes,
                                                      const PictureInPlace& picture) {
  std::optional<Box> moov = moov_of(moov_bytes);
  Box* movie_header = moov ? moov->child("mvhd") : nullptr;
  if (!movie_header) return std::nullopt;
  const std::optional<qint64> movie_timescale = field(*movie_header, TIMESCALE);
  // Starts from the length the movie has, so the result can grow but not shrink.
  std::optional<qint64> movie_duration = field(*movie_header, DURATION);
  if (!movie_timescale || *movie_timescale <= 0 || !movie_duration) return std::nullopt;
  // Every track is read before one is changed, because the timecode's lengths come from the
  // picture's time scale and either track may come first.
  std::vector<Track> tracks;
  for (Box* trak : tracks_in(*moov)) {
    std::optional<Track> track = track_of(*trak);
    if (!track) return std::nullopt;
    tracks.push_back(*track);
  }
  if (std::count_if(tracks.begin(), tracks.end(),
                    [](const Track& track) { return track.handler == "vide"; }) != 1)
    return std::nullopt;
  const Track picture_track =
      *std::find_if(tracks.begin(), tracks.end(), [](const Track& track) { return track.handler == "vide"; });
  // Read before the loop, in which spread_picture replaces these tables.
  const std::optional<OneFrame> frame = one_frame_of(*picture_track.samples);
  // The frames are laid out `frame_bytes` apart, so the index must give its one frame that very
  // size.
  if (!frame || frame->bytes != picture.frame_bytes) return std::nullopt;
  const qint64 picture_duration = frame->duration * picture.frames;
  for (Track& track : tracks) {
    std::optional<qint64> lasting;
    if (track.handler == "vide") {
      lasting = spread_picture(track, *frame, picture, *movie_timescale);
    } else if (track.handler == "tmcd") {
      // Both lengths are rescaled from the picture. For 100 frames of 1001 at 30000 and a timecode
      // scale of 24000 they are 801 and 80080; multiplying the rounded 801 would give 80100.
      lasting = lengthened_timecode(
          track, rescaled(frame->duration, picture_track.timescale, track.timescale),
          rescaled(picture_duration, picture_track.timescale, track.timescale), *movie_timescale);
      if (lasting && !move_chunks(*track.samples, picture.moved)) return std::nullopt;
    } else if (track.handler == "soun") {
      // Sound keeps its length and only its chunks move, so it skips the length check below.
      if (!move_chunks(*track.samples, picture.moved)) return std::nullopt;
      continue;
    }
    // Also refuses a track of any other handler, for which nothing above sets a length.
    if (!lasting) return std::nullopt;
    movie_duration = std::max(*movie_duration, in_movie_time(*lasting, track.timescale, *movie_timescale));
  }
  if (!set_duration(*movie_header, DURATION, *movie_duration)) return std::nullopt;
  return written(*moov);
}
