// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>

#include <QString>
#include <functional>

#include "config.h"
#include "expected.h"

QString generate_output_path(const QString& input_file_path, const QString& output_dir,
                             const QString& suffix = config::OUTPUT_SUFFIX,
                             const QString& prefix = config::OUTPUT_PREFIX,
                             const QString& new_extension = config::DEFAULT_CONTAINER);

// "<stem>_<number><extension>": the name that free_path tries after the path itself.
QString numbered_path(const QString& path, long long number);

// The path itself while nothing exists there, else the first free "<stem>_<n><extension>".
// `on_taken` hears of each name found taken, with the one tried next. A relative path is taken
// from the folder open as `folder_fd`, by default the current one.
QString free_path(const QString& path,
                  const std::function<void(const QString& taken, const QString& next)>& on_taken = {},
                  int folder_fd = AT_FDCWD);

// Gives `from` the name `target`, or when that is taken, even by a file that appeared a moment
// ago, the first free "_N" name of `base`; nothing is ever replaced. Returns the name it got, or
// why the move failed. Relative paths are taken from the folder open as `folder_fd`.
Expected<QString> move_to_free_name(const QString& from, const QString& target, const QString& base,
                                    int folder_fd = AT_FDCWD);

// The longest name, in bytes, that the file system of `folder` takes.
qsizetype name_limit(const QString& folder);
// `text` cut in its middle, where "…" stands for what was taken out, to fit `bytes` as the file
// system counts them; never half a character. `text` itself when it fits.
QString shortened_in_the_middle(const QString& text, qsizetype bytes);

// Path rules of output naming.
struct PathParts {
  QString stem;
  QString extension;  // with its dot, or empty
};
PathParts split_extension(const QString& path);
QString absolute_normal_form(const QString& path);
QString join_path(const QString& directory, const QString& name);
QString directory_of(const QString& path);
QString last_component(const QString& path);
