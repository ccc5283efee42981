// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "encoder_command.h"
#include "media_probe.h"

struct OutputName;

// The outputs named so far for one batch, so that inputs sharing a stem get their names in the
// order they were given, before any of them is written. Runs side by side may share one.
class NameBook {
 public:
  // `path` while it is neither on disk nor named before in this book, else its first such
  // "_N" name, which is then named. `on_taken` hears of each name passed over because it is on
  // disk, with the next.
  QString name_free(const QString& path, const std::function<void(const QString& taken, const QString& next)>& on_taken);
  // Names a plan no longer writes, free again: the plan that replaces it takes them once more
  // where it names the same.
  void give_back(const std::vector<OutputName>& names);

 private:
  std::mutex lock_;
  std::set<QString> named_;
};

// The name an output gets: the one its input gives it (`first_path`, its stem cut in the middle
// where the whole name would not fit the file system), or its next free "_N" (`path`).
struct OutputName {
  QString first_path;
  QString path;
  bool shortened = false;
};

// Where the editor looks for the proxies of the files in a folder.
inline const QString PROXY_FOLDER = QStringLiteral("Proxy");

// The proxy of the file named `output`: the same name in a "Proxy" folder beside it, where the
// editor looks for it.
OutputName proxy_name_of(const OutputName& output);

// The names of every output of `input_path` encoded with `settings` into `output_dir`: the
// first output and, for a WAV of several sound tracks, one for each further track, in order.
// A name passed over because it is taken is said on standard error.
std::vector<OutputName> name_outputs(const QString& input_path, const MediaInfo& media, const QString& output_dir,
                                     const EncodeSettings& settings, NameBook& book);
