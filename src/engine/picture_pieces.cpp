// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_pieces.h"

#include <algorithm>
#include <cmath>

#include "config.h"
#include "encoder_command.h"
#include "probes.h"
#include "system_path.h"

using namespace Qt::StringLiterals;

namespace {

std::vector<qint64> in_showing_order(std::vector<qint64> pts) {
  std::sort(pts.begin(), pts.end());
  return pts;
}

}  // namespace

bool PictureScan::evenly_spaced() const {
  if (pts.size() < 2) return false;
  const std::vector<qint64> shown = in_showing_order(pts);
  const qint64 step = shown[1] - shown[0];
  if (step <= 0) return false;
  for (size_t frame = 2; frame < shown.size(); ++frame) {
    if (shown[frame] - shown[frame - 1] != step) return false;
  }
  return true;
}

bool PictureScan::has_leading_pictures() const {
  std::optional<qint64> keyframe_pts;
  for (size_t packet = 0; packet < pts.size(); ++packet) {
    if (keyframe[packet]) {
      keyframe_pts = pts[packet];
    } else if (keyframe_pts && pts[packet] < *keyframe_pts) {
      return true;
    }
  }
  return false;
}

QStringList picture_scan_command(const QString& input_path, int stream_position) {
  return {config::FFPROBE_PATH,
          u"-v"_s,
          u"error"_s,
          u"-select_streams"_s,
          QStringLiteral("v:%1").arg(stream_position),
          u"-show_entries"_s,
          u"stream=time_base:packet=pts,flags"_s,
          u"-of"_s,
          u"csv"_s,
          path_argument(input_path)};
}

std::optional<PictureScan> parse_picture_scan(const QByteArray& csv) {
  PictureScan scan;
  for (const QByteArray& line : csv.split('\n')) {
    const QList<QByteArray> fields = line.trimmed().split(',');
    if (fields.first() == "stream" && fields.size() == 2) {
      const QList<QByteArray> parts = fields[1].split('/');
      if (parts.size() != 2) return std::nullopt;
      scan.time_base_num = parts[0].toLongLong();
      scan.time_base_den = parts[1].toLongLong();
    } else if (fields.first() == "packet" && fields.size() == 3) {
      // Packets that an edit list leaves out are decoded but never shown: they are no frames.
      if (fields[2].contains('D')) continue;
      bool number = false;
      scan.pts.push_back(fields[1].toLongLong(&number));
      if (!number) return std::nullopt;
      scan.keyframe.push_back(fields[2].startsWith('K'));
    }
  }
  if (scan.time_base_num <= 0 || scan.time_base_den <= 0 || scan.pts.empty()) return std::nullopt;
  return scan;
}

namespace {

// Microseconds, as "-ss" reads a time; rounded down, so that the frame at `ticks` itself is kept.
QString seconds_argument(qint64 ticks, const PictureScan& scan, qint64 start_microseconds) {
  const long double exact =
      static_cast<long double>(ticks) * scan.time_base_num * 1'000'000 / scan.time_base_den;
  const qint64 microseconds =
      std::max<qint64>(0, static_cast<qint64>(std::floor(exact)) - start_microseconds);
  return QStringLiteral("%1.%2")
      .arg(microseconds / 1'000'000)
      .arg(microseconds % 1'000'000, 6, 10, QLatin1Char('0'));
}

struct Keyframe {
  qint64 frame;  // in showing order
  qint64 pts;
};

// Where a piece starts, and the keyframe it is decoded from.
struct Cut {
  qint64 frame;
  std::vector<Keyframe>::const_iterator keyframe;
};

// What a frame decoded and converted only to be dropped costs, against one encoded too (H.264 at
// 1080p into DNxHR: 4.6 ms of 10.6).
constexpr double DROPPED_FRAME_COST = 0.5;

std::vector<Keyframe> keyframes_of(const PictureScan& scan, const std::vector<qint64>& shown) {
  std::vector<Keyframe> keyframes;
  for (size_t packet = 0; packet < scan.pts.size(); ++packet) {
    if (!scan.keyframe[packet]) continue;
    const auto at = std::lower_bound(shown.begin(), shown.end(), scan.pts[packet]);
    keyframes.push_back({at - shown.begin(), scan.pts[packet]});
  }
  std::sort(keyframes.begin(), keyframes.end(),
            [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  return keyframes;
}

}  // namespace

std::vector<PicturePiece> cut_into_pieces(const PictureScan& scan, double start_seconds, int count,
                                          qint64 shortest_frames) {
  const std::vector<qint64> shown = in_showing_order(scan.pts);
  const auto frame_count = static_cast<qint64>(shown.size());
  const std::vector<Keyframe> keyframes = keyframes_of(scan, shown);
  const bool leading = scan.has_leading_pictures();
  // Each cut at the keyframe nearest to an even share, a piece never shorter than the shortest.
  std::vector<Cut> cuts;
  qint64 last_cut = 0;
  for (int share = 1; share < count; ++share) {
    const qint64 wanted = frame_count * share / count;
    const auto nearest =
        std::min_element(keyframes.begin(), keyframes.end(), [wanted](const Keyframe& a, const Keyframe& b) {
          return std::llabs(a.frame - wanted) < std::llabs(b.frame - wanted);
        });
    if (nearest == keyframes.end()) break;
    Cut cut{nearest->frame, nearest};
    // Where every picture leans only on those of its own group, a piece may start at the even
    // share itself, decoded from the keyframe before and the frames ahead of it dropped: worth it
    // where the nearest keyframe is far against the dropped frames' cost, and these are fewer than
    // half a share (twenty groups on eight cores would otherwise be pieces of two and of three).
    const auto after =
        std::upper_bound(keyframes.begin(), keyframes.end(), wanted,
                         [](qint64 frame, const Keyframe& keyframe) { return frame < keyframe.frame; });
    if (!leading && after != keyframes.begin()) {
      const auto before = std::prev(after);
      const qint64 dropped = wanted - before->frame;
      if (dropped * 2 <= frame_count / count &&
          dropped * DROPPED_FRAME_COST < static_cast<double>(std::llabs(nearest->frame - wanted))) {
        cut = {wanted, before};
      }
    }
    if (cut.frame - last_cut < shortest_frames || frame_count - cut.frame < shortest_frames) continue;
    cuts.push_back(cut);
    last_cut = cut.frame;
  }
  if (cuts.empty()) return {PicturePiece{0, frame_count, {}, {}}};
  const qint64 start_microseconds = std::llround(start_seconds * 1e6);
  std::vector<PicturePiece> pieces;
  pieces.push_back({0, cuts.front().frame, {}, {}});
  for (size_t cut = 0; cut < cuts.size(); ++cut) {
    const qint64 first = cuts[cut].frame;
    const qint64 end = cut + 1 < cuts.size() ? cuts[cut + 1].frame : frame_count;
    PicturePiece piece{first, end - first, {}, {}};
    // The leading pictures of the piece's keyframe belong to the piece before, but those after it
    // may still lean on the pictures before it: decoding starts a keyframe earlier.
    const auto decoded_from = leading && cuts[cut].keyframe > keyframes.begin()
                                  ? std::prev(cuts[cut].keyframe)
                                  : cuts[cut].keyframe;
    piece.seek = seconds_argument(decoded_from->pts, scan, start_microseconds);
    if (decoded_from->pts != shown[first])
      piece.lead_in = seconds_argument(shown[first] - decoded_from->pts, scan, 0);
    pieces.push_back(piece);
  }
  return pieces;
}

namespace {

// The filters that change nothing but the frame they are given: a piece starting anywhere gets
// the same frames out of them.
bool looks_at_each_frame_alone(const QStringList& filters) {
  return std::all_of(filters.begin(), filters.end(),
                     [](const QString& filter) { return filter.startsWith(QLatin1String("scale=")); });
}

}  // namespace

double shortest_seconds_in_pieces(int cores) {
  constexpr int MANY_CORES = 8;
  constexpr int FOUR_CORES = 4;
  if (cores >= MANY_CORES) return 5;
  return cores >= FOUR_CORES ? 8 : 20;
}

bool encodes_frames_alone(const Job& job) {
  return job.writes() && job.settings.target != Target::Web && job.settings.plan == Plan::Kind::Converted &&
         job.settings.output_ext == config::DEFAULT_CONTAINER && !job.proxy && job.names.size() == 1 &&
         job.command.further_outputs.isEmpty() && !job.command.picture_options.isEmpty();
}

bool may_encode_in_pieces(const Job& job, const MediaInfo& media, int cores) {
  return encodes_frames_alone(job) && looks_at_each_frame_alone(job.command.picture_filters) &&
         media.picture() && cores > 1 && media.duration.value_or(0) >= shortest_seconds_in_pieces(cores);
}

namespace {

// The options of an output of a piece's encoder: the piece's picture alone, encoded with
// `picture_options`.
QStringList picture_output(const QStringList& picture_options, const MediaInfo& media,
                           const PicturePiece& piece, const QString& format) {
  QStringList output{u"-map"_s, QStringLiteral("0:v:%1").arg(media.picture_position())};
  output << picture_options << u"-an"_s << u"-sn"_s << u"-dn"_s;
  if (!piece.lead_in.isEmpty()) output << u"-ss"_s << piece.lead_in;
  return output << u"-frames:v"_s << QString::number(piece.frames) << u"-f"_s << format;
}

// The picture's options with every frame after the first dropped ahead of its filters: an output
// done with its one frame would go on converting every frame of its encoder's input for nothing.
QStringList first_frame_only(QStringList picture_options) {
  const QString first_frame = u"trim=end_frame=1"_s;
  const qsizetype filters = picture_options.indexOf(u"-vf"_s);
  if (filters >= 0 && filters + 1 < picture_options.size()) {
    picture_options[filters + 1] = first_frame + QLatin1Char(',') + picture_options[filters + 1];
  } else {
    picture_options << u"-vf"_s << first_frame;
  }
  return picture_options;
}

}  // namespace

QStringList piece_command(const Job& job, const MediaInfo& media, const PicturePiece& piece, int threads,
                          const QString& format) {
  QStringList command = encoder_start(job.input_path);
  if (!piece.seek.isEmpty()) {
    const qsizetype input = command.indexOf(u"-i"_s);
    command.insert(input, u"-ss"_s);
    command.insert(input + 1, piece.seek);
  }
  return with_threads(command + picture_output(job.command.picture_options, media, piece, format), threads);
}

QStringList first_frame_output(const Job& job, const MediaInfo& media, int threads) {
  return picture_output(first_frame_only(job.command.picture_options), media, PicturePiece{0, 1, {}, {}},
                        u"mov"_s)
         << u"-threads"_s << QString::number(threads);
}

QStringList joining_command(const Job& job, const MediaInfo& media) {
  QStringList arguments = job.command.arguments;
  const QStringList& picture = job.command.picture_options;
  for (qsizetype at = 0; at + picture.size() <= arguments.size(); ++at) {
    if (arguments.mid(at, picture.size()) != picture) continue;
    arguments.remove(at, picture.size());
    arguments.insert(at, u"copy"_s);
    arguments.insert(at, u"-c:v"_s);
    break;
  }
  for (qsizetype at = arguments.indexOf(u"-map"_s); at >= 0; at = arguments.indexOf(u"-map"_s))
    arguments.remove(at, 2);
  // Read from a pipe, the list may name files only.
  QStringList joined{u"-protocol_whitelist"_s, u"pipe,file"_s, u"-f"_s, u"concat"_s, u"-safe"_s, u"0"_s};
  joined << u"-i"_s << u"pipe:0"_s << u"-map"_s << u"1:v:0"_s;
  if (!media.audio.empty()) joined << u"-map"_s << u"0:a"_s;
  const qsizetype after_input = arguments.indexOf(u"-i"_s) + 2;
  for (qsizetype index = 0; index < joined.size(); ++index)
    arguments.insert(after_input + index, joined[index]);
  return arguments;
}

std::optional<QByteArray> piece_list(const QStringList& piece_paths) {
  QByteArray list;
  for (const QString& path : piece_paths) {
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) return std::nullopt;
    // A path alone would be taken as relative to the list's own name, "pipe:0".
    list += "file 'file:" + encode_path(QString(path).replace(u"'"_s, u"'\\''"_s)) + "'\n";
  }
  return list;
}
