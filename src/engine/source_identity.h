// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>
#include <optional>

#include "expected.h"
#include "plan.h"
#include "stop_token.h"
#include "system_path.h"

// What an input is, told without decoding it: a later run knows an input it converted before,
// and a copy of that input, by this.
struct SourceIdentity {
  QString name;  // the file's name, without its folder
  qint64 size = 0;
  qint64 modified_ms = 0;  // since the epoch
  QString digest;          // SHA-256 of the first and the last MiB, in hex

  // The same content: a copy keeps it under another name or time.
  bool same_content(const SourceIdentity& other) const {
    return size == other.size && digest == other.digest;
  }
};

// An input's identity, and the state its file was in when it was read: it holds for as long as
// the file stays in that state.
struct IdentityAsRead {
  SourceIdentity identity;
  FileState state;
};

// Reads at most two MiB of the file.
Expected<IdentityAsRead> read_identity(const QString& path);
Expected<SourceIdentity> identity_of(const QString& path);

// What an output was made from and for, kept inside the output as a tag that a copy keeps.
struct Provenance {
  SourceIdentity source;
  Target target = Target::Free;
  QString quality;
};

QString provenance_tag(const Provenance& provenance);
// None for a tag another program wrote.
std::optional<Provenance> provenance_from_tag(const QString& tag);
// The encoder's options that write the tag into `output_path`: a MOV or an MP4 keeps a key of
// its own, a WAV only the keys it knows, so there it is the comment.
QStringList provenance_options(const Provenance& provenance, const QString& output_path);
// What the file at `path` was made from, read from its tag without decoding; none for a file
// this program did not make.
std::optional<Provenance> provenance_of(const QString& path, const StopToken* stop = nullptr);

// The outputs in a folder that earlier runs made, by what they were made from.
class EarlierOutputs {
 public:
  // Reads the tags of the folder's MOV, MP4 and WAV files; nothing is decoded.
  static EarlierOutputs in(const QString& folder, const StopToken* stop = nullptr);
  // Reads the tags again of the files that are new or changed since the last look, and forgets
  // those gone: a folder kept over many runs is read whole once.
  void refresh(const QString& folder, const StopToken* stop = nullptr);
  // The output made from the same content for `target`, if there is one.
  std::optional<QString> made_from(const SourceIdentity& source, Target target) const;

 private:
  struct Seen {
    FileState state;
    std::optional<Provenance> provenance;  // none: not an output of this program
  };
  QString folder_;
  std::map<QString, Seen> files_;  // by path
};
