// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_names.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "diagnostics.h"
#include "encoder_command.h"
#include "output_naming.h"
#include "system_path.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Converter)
};

// Room left in a name that fits for a "_N", so that an encode is never refused its name after
// it has run.
constexpr qsizetype ROOM_FOR_A_NUMBER = 6;

OutputName fitting_name(const QString& input_path, const QString& output_dir, const EncodeSettings& settings) {
  const QString whole = generate_output_path(input_path, output_dir, settings.output_suffix, settings.output_prefix,
                                             settings.output_ext);
  const qsizetype overflow =
      encode_path(last_component(whole)).size() + ROOM_FOR_A_NUMBER - name_limit(output_dir);
  if (overflow <= 0) return {whole, whole};
  const PathParts input = split_extension(last_component(input_path));
  const QString stem = shortened_in_the_middle(input.stem, encode_path(input.stem).size() - overflow);
  // The name only; whether it gets the prefix is still decided by the input's own folder.
  const QString shortened_input = join_path(directory_of(input_path), stem + input.extension);
  const QString shortened = generate_output_path(shortened_input, output_dir, settings.output_suffix,
                                                 settings.output_prefix, settings.output_ext);
  return {shortened, shortened, true};
}

// The WAV of a further sound track is named like the first, with its track's number after it.
EncodeSettings settings_of_track(EncodeSettings settings, qsizetype track) {
  settings.output_suffix += QStringLiteral("_track%1").arg(track);
  return settings;
}

bool on_disk(const QString& path) {
  struct stat status {};
  return ::fstatat(AT_FDCWD, encode_path(path).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

QString NameBook::name_free(const QString& path,
                            const std::function<void(const QString& taken, const QString& next)>& on_taken) {
  std::lock_guard held(lock_);
  QString candidate = path;
  for (long long number = 1;; ++number) {
    if (named_.contains(candidate)) {
      candidate = numbered_path(path, number);
    } else if (on_disk(candidate)) {
      const QString next = numbered_path(path, number);
      if (on_taken) on_taken(candidate, next);
      candidate = next;
    } else {
      break;
    }
  }
  named_.insert(candidate);
  return candidate;
}

void NameBook::give_back(const std::vector<OutputName>& names) {
  std::lock_guard held(lock_);
  for (const OutputName& name : names) named_.erase(name.path);
}

OutputName proxy_name_of(const OutputName& output) {
  const auto beside = [](const QString& path) {
    return join_path(join_path(directory_of(path), PROXY_FOLDER), QFileInfo(path).fileName());
  };
  return {beside(output.first_path), beside(output.path), output.shortened};
}

std::vector<OutputName> name_outputs(const QString& input_path, const MediaInfo& media, const QString& output_dir,
                                     const EncodeSettings& settings, NameBook& book) {
  const auto say_taken = [](const QString& taken, const QString& next) {
    print_warning(Texts::tr("Warning: Output file '%1' already exists. Trying '%2'.").arg(taken, next));
  };
  // One WAV for each sound track, or the one output.
  const qsizetype outputs =
      writes_sound_files(media, settings) ? static_cast<qsizetype>(media.audio.size()) : 1;
  std::vector<OutputName> names;
  for (qsizetype output = 0; output < outputs; ++output) {
    OutputName name =
        fitting_name(input_path, output_dir, output == 0 ? settings : settings_of_track(settings, output + 1));
    name.path = book.name_free(name.first_path, say_taken);
    names.push_back(name);
  }
  return names;
}
