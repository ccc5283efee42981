// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "config.h"
#include "descriptor.h"
#include "probes.h"
#include "system_path.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

namespace {

// Links converted outputs to the inputs they were made from, so that a later run can recognise
// work already done. read_identity boils an input down to its name, size, time and a digest of its
// two ends. provenance_options puts that, with target and quality, into the encoder's options as
// compact JSON, and provenance_of gets it back through ffprobe. EarlierOutputs caches these
// readings by path; made_from searches that cache without touching the disk, so its answer is as
// old as the last refresh.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SourceIdentity)
};

constexpr qint64 MEBIBYTE = 1024 * 1024;
// Written by this program and no other: a tag in a WAV's comment is told from a person's by it.
const QString MADE_BY = u"video-converter"_s;

// `count` bytes from `offset`, fewer at the end of the file.
Expected<QByteArray> read_at(int fd, qint64 offset, qint64 count, const QString& path) {
  QByteArray bytes(count, Qt::Uninitialized);
  qint64 done = 0;
  // pread may return fewer bytes than asked for before the end of the file, so reading goes on
  // until `count` is reached or a read yields nothing.
  while (done < count) {
    const ssize_t got = ::pread(fd, bytes.data() + done, static_cast<size_t>(count - done), offset + done);
    if (got < 0) return Failure{.what = Texts::tr("Could not read"), .file = path, .detail = error_text()};
    if (got == 0) break;
    done += got;
  }
  // The buffer starts uninitialized: without the cut, a short read would carry stray bytes into
  // the digest.
  bytes.truncate(done);
  return bytes;
}

}  // namespace

Expected<IdentityAsRead> read_identity(const QString& path) {
  // O_NONBLOCK keeps the open from hanging on a named pipe that nobody writes to.
  const Descriptor file(::open(encode_path(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0)
    return Failure{.what = Texts::tr("Could not read"), .file = path, .detail = error_text()};
  // Taken from the descriptor, so size, time and digest belong to one file even if its name is
  // given to another meanwhile.
  const FileState state = state_of_open(file.get());
  SourceIdentity identity;
  identity.name = QFileInfo(path).fileName();
  identity.size = state.size;
  identity.modified_ms = qint64{state.modified.tv_sec} * 1000 + state.modified.tv_nsec / 1'000'000;
  // The ends tell one recording from another at once: the start holds the header, the end the
  // last frames and, in most phones' files, the index.
  QCryptographicHash hash(QCryptographicHash::Sha256);
  const Expected<QByteArray> head = read_at(file.get(), 0, std::min(MEBIBYTE, identity.size), path);
  if (!head) return head.error();
  hash.addData(*head);
  if (identity.size > MEBIBYTE) {
    // The tail never overlaps the head. A 1.5 MiB file has its tail start at 1 MiB and is hashed
    // whole; a 10 MiB file has it start at 9, leaving 8 MiB unhashed. Other bounds would give
    // other digests, and tags already written would no longer match.
    const qint64 tail_start = std::max(MEBIBYTE, identity.size - MEBIBYTE);
    const Expected<QByteArray> tail = read_at(file.get(), tail_start, identity.size - tail_start, path);
    if (!tail) return tail.error();
    hash.addData(*tail);
  }
  identity.digest = QString::fromLatin1(hash.result().toHex());
  return IdentityAsRead{identity, state};
}

Expected<SourceIdentity> identity_of(const QString& path) {
  Expected<IdentityAsRead> read = read_identity(path);
  if (!read) return read.error();
  return read->identity;
}

QString provenance_tag(const Provenance& provenance) {
  // provenance_from_tag looks up these same keys; with one renamed, outputs tagged earlier would
  // lose that value or go unrecognised.
  const QJsonObject tag{
      {u"made_by"_s, MADE_BY},
      {u"name"_s, provenance.source.name},
      {u"size"_s, provenance.source.size},
      {u"modified_ms"_s, provenance.source.modified_ms},
      {u"sha256_ends"_s, provenance.source.digest},
      {u"target"_s, target_option(provenance.target)},
      {u"quality"_s, provenance.quality},
  };
  return QString::fromUtf8(QJsonDocument(tag).toJson(QJsonDocument::Compact));
}

std::optional<Provenance> provenance_from_tag(const QString& text) {
  // Text that is empty or not JSON becomes an empty object, which the `made_by` test then turns
  // away.
  const QJsonObject tag = QJsonDocument::fromJson(text.toUtf8()).object();
  if (tag.value(u"made_by"_s).toString() != MADE_BY) return std::nullopt;
  const std::optional<Target> target = target_from_option(tag.value(u"target"_s).toString());
  const QString digest = tag.value(u"sha256_ends"_s).toString();
  // made_from matches on target and digest, so a tag lacking either is useless; a missing name or
  // quality just stays empty.
  if (!target || digest.isEmpty()) return std::nullopt;
  return Provenance{.source = {.name = tag.value(u"name"_s).toString(),
                               .size = tag.value(u"size"_s).toInteger(),
                               .modified_ms = tag.value(u"modified_ms"_s).toInteger(),
                               .digest = digest},
                    .target = *target,
                    .quality = tag.value(u"quality"_s).toString()};
}

QStringList provenance_options(const Provenance& provenance, const QString& output_path) {
  const bool wav = output_path.endsWith(u".wav"_s, Qt::CaseInsensitive);
  return {u"-metadata"_s, (wav ? config::WAV_PROVENANCE_TAG_KEY : config::PROVENANCE_TAG_KEY) + u'=' +
                              provenance_tag(provenance)};
}

std::optional<Provenance> provenance_of(const QString& path, const StopToken* stop) {
  // A file that is not there was made by nobody; no ffprobe need say so.
  if (state_of(path).size < 0) return std::nullopt;
  const Expected<ToolOutput> probed = run_tool(
      QStringList{config::FFPROBE_PATH} + config::FFPROBE_GLOBAL_OPTIONS +
          QStringList{u"-show_entries"_s,
                      u"format_tags="_s + config::PROVENANCE_TAG_KEY + u',' + config::WAV_PROVENANCE_TAG_KEY,
                      u"-of"_s, u"json=compact=1"_s, path_argument(path)},
      stop);
  // A stop ends here too, so a caller passing `stop` must check it before taking none as a verdict
  // on the file, as refresh does.
  if (!probed) return std::nullopt;  // not a file ffprobe reads: not an output of ours
  const QJsonObject tags = QJsonDocument::fromJson(probed->standard_output.toUtf8())
                               .object()
                               .value(u"format"_s)
                               .toObject()
                               .value(u"tags"_s)
                               .toObject();
  for (const QString& key : {config::PROVENANCE_TAG_KEY, config::WAV_PROVENANCE_TAG_KEY}) {
    if (std::optional<Provenance> provenance = provenance_from_tag(tags.value(key).toString()))
      return provenance;
  }
  return std::nullopt;
}

EarlierOutputs EarlierOutputs::in(const QString& folder, const StopToken* stop) {
  EarlierOutputs earlier;
  earlier.refresh(folder, stop);
  return earlier;
}

void EarlierOutputs::refresh(const QString& folder, const StopToken* stop) {
  if (folder != folder_) files_.clear();
  folder_ = folder;
  std::map<QString, Seen> now;
  // Name filters ignore case here, so "CLIP.MOV" is listed too.
  const QStringList names =
      QDir(folder).entryList({u"*.mov"_s, u"*.mp4"_s, u"*.wav"_s}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QString& name : names) {
    if (stop && stop->stop_requested()) break;
    const QString path = QDir(folder).filePath(name);
    // Read before the tag: if the file changes during the probe, the stored state is outdated and
    // the next refresh probes again.
    const FileState state = state_of(path);
    const auto seen = files_.find(path);
    // Files without provenance are cached as well, so a foreign video costs one ffprobe run, not
    // one per refresh.
    if (seen != files_.end() && seen->second.state == state) {
      now.insert(*seen);
      continue;
    }
    std::optional<Provenance> provenance = provenance_of(path, stop);
    // A look cut short says nothing of the file: it is looked at again next time.
    if (stop && stop->stop_requested()) break;
    now.emplace(path, Seen{state, std::move(provenance)});
  }
  // Files gone from the folder were never carried over and so drop out. After a stop, those not
  // yet reached drop out too, until the next refresh.
  files_ = std::move(now);
}

std::optional<QString> EarlierOutputs::made_from(const SourceIdentity& source, Target target) const {
  // Copies of one file each have their output: the one made from a file of the same name first.
  std::optional<QString> found;
  for (const auto& [path, seen] : files_) {
    const std::optional<Provenance>& provenance = seen.provenance;
    // Quality is not compared: an output of the same content and target matches whatever its
    // quality.
    if (!provenance || provenance->target != target || !provenance->source.same_content(source)) continue;
    if (provenance->source.name == source.name) return path;
    // Holds the first match in path order as a fallback. For "b.mp4", a copy of "a.mp4", the
    // output "a.mov" is noted here, but "b.mov", made from "b.mp4", is still returned if present.
    if (!found) found = path;
  }
  return found;
}
