// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QMimeDatabase>
#include <algorithm>
#include <set>
#include <utility>

#include "output_naming.h"
#include "system_path.h"

namespace {

// Turns chosen paths into the list of files to work on. A folder is read one level deep, its names
// sorted and then filtered by content type, while a path that is no folder passes through
// unchecked, even if nothing exists there. The list overload joins the results and hands them to
// distinct_files(), which keeps the first mention of each file and so the order of choice.
bool is_media_file(const QString& path) {
  struct stat status {};
  // stat() follows links, so a link to a regular file counts, while a subfolder or a pipe does
  // not.
  if (::stat(encode_path(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  static const QMimeDatabase types;
  return is_media_type(types.mimeTypeForFile(path));
}

}  // namespace

bool is_media_type(const QMimeType& type) {
  // Playlists and cue sheets are text about media, not media.
  if (type.inherits(QStringLiteral("text/plain"))) return false;
  const QString name = type.name();
  // MXF is listed by its full name because its type is under "application/", outside both
  // prefixes.
  return name.startsWith(QLatin1String("video/")) || name.startsWith(QLatin1String("audio/")) ||
         name == QLatin1String("application/mxf");
}

QStringList input_files(const QString& path) {
  if (!is_folder(path)) return {path};
  QStringList names;
  if (DIR* directory = ::opendir(encode_path(path).constData())) {
    while (const dirent* entry = ::readdir(directory)) {
      const QString name = decode_path(entry->d_name);
      if (!name.startsWith(QLatin1Char('.'))) names << name;  // hidden ones, unfinished outputs among them
    }
    ::closedir(directory);
  }
  // readdir() gives names in no set order.
  std::sort(names.begin(), names.end());
  QStringList media;
  for (const QString& name : names) {
    const QString file = join_path(path, name);
    if (is_media_file(file)) media << file;
  }
  return media;
}

QStringList input_files(const QStringList& paths) {
  QStringList files;
  for (const QString& path : paths) files << input_files(path);
  return distinct_files(files);
}

QStringList distinct_files(const QStringList& paths) {
  QStringList distinct;
  std::set<std::pair<dev_t, ino_t>> seen;
  std::set<QString> seen_missing;
  for (const QString& path : paths) {
    struct stat status {};
    const bool known = ::stat(encode_path(path).constData(), &status) == 0;
    // insert().second is false when the entry was there already. With "a.mov" and a link to it,
    // both give the same device and inode, so only the first is kept; paths that stat() fails on
    // are compared as text.
    const bool again =
        known ? !seen.insert({status.st_dev, status.st_ino}).second : !seen_missing.insert(path).second;
    if (!again) distinct << path;
  }
  return distinct;
}
