// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_naming.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>

#include "system_path.h"
#include "tool_runner.h"

using namespace Qt::StringLiterals;

// Builds output names from path strings and moves a finished file to one that is free.
// generate_output_path joins the input's stem to the settings' suffix and extension, and
// numbered_path puts a "_N" before the extension when a name is taken. free_path only looks, so a
// name it returns can be taken before it is used; move_to_free_name therefore lets the move itself
// refuse a taken name, then asks free_path for another. Sizes and limits are counted in encoded
// bytes, not in characters.
QString directory_of(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  // The slash is kept at first so that "/a.mp4" gives "/", while an empty result means the path
  // names no folder.
  QString directory = path.left(slash + 1);
  while (directory.size() > 1 && directory.endsWith(QLatin1Char('/'))) directory.chop(1);
  return directory;
}

QString last_component(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

PathParts split_extension(const QString& path) {
  const QString component = last_component(path);
  const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
  bool has_name_before_dot = false;
  for (qsizetype i = 0; i < dot; ++i) {
    if (component[i] != QLatin1Char('.')) has_name_before_dot = true;
  }
  // Leading dots start no extension: ".config" is all stem, while "a.tar.gz" splits into "a.tar"
  // and ".gz".
  if (dot <= 0 || !has_name_before_dot) return {path, {}};
  // `dot` counts within the last component, so it is shifted to the whole path: for "/x/a.mp4", 8
  // - 5 + 1 = 4 leaves the stem "/x/a".
  const qsizetype extension_start = path.size() - component.size() + dot;
  return {path.left(extension_start), path.mid(extension_start)};
}

// Works on the text alone, so symbolic links are not resolved. An empty path becomes the current
// directory.
QString absolute_normal_form(const QString& path) {
  const QString absolute = path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + u"/"_s + path;
  QStringList components;
  for (const QString& component : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (component == QLatin1String(".")) continue;
    if (component == QLatin1String("..")) {
      if (!components.isEmpty()) components.removeLast();
      continue;
    }
    components << component;
  }
  return u"/"_s + components.join(QLatin1Char('/'));
}

QString join_path(const QString& directory, const QString& name) {
  if (directory.isEmpty() || directory.endsWith(QLatin1Char('/'))) return directory + name;
  return directory + u"/"_s + name;
}

QString generate_output_path(const QString& input_file_path, const QString& output_dir, const QString& suffix,
                             const QString& prefix, const QString& new_extension) {
  const QString stem = split_extension(last_component(input_file_path)).stem;
  QString name = stem + suffix + new_extension;
  // Normal forms make an empty folder and "." compare equal, so the prefix is added however the
  // shared folder is spelled.
  if (absolute_normal_form(output_dir) == absolute_normal_form(directory_of(input_file_path))) {
    name = prefix + name;
  }
  return join_path(output_dir, name);
}

qsizetype name_limit(const QString& folder) {
  const long limit =
      ::pathconf(encode_path(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
  // pathconf gives -1 when it fails or the folder sets no limit.
  return limit > 0 ? limit : NAME_MAX;
}

QString shortened_in_the_middle(const QString& text, qsizetype bytes) {
  if (encode_path(text).size() <= bytes) return text;
  static const QString ELLIPSIS = QStringLiteral("…");
  // Whole characters, so that no cut splits a surrogate pair or a byte kept from a name that is
  // not UTF-8.
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    characters << text.mid(i, pair ? 2 : 1);
    if (pair) ++i;
  }
  qsizetype head = (characters.size() + 1) / 2;
  qsizetype tail = characters.size() / 2;
  const auto joined = [&] {
    return characters.mid(0, head).join(QString()) + ELLIPSIS + characters.mid(characters.size() - tail).join(QString());
  };
  // Starts from the whole text plus the ellipsis and drops one character at a time, the tail first
  // on a tie. With three bytes for the ellipsis, "abcdefgh" cut to 7 bytes becomes "ab…gh".
  while ((head > 0 || tail > 0) && encode_path(joined()).size() > bytes) {
    if (tail >= head) {
      --tail;
    } else {
      --head;
    }
  }
  return joined();
}

QString numbered_path(const QString& path, long long number) {
  const PathParts parts = split_extension(path);
  // In one pass: a "%2" in the stem is part of the name, not a place for the number.
  return QStringLiteral("%1_%2%3").arg(parts.stem, QString::number(number), parts.extension);
}

QString free_path(const QString& path, const std::function<void(const QString& taken, const QString& next)>& on_taken,
                  int folder_fd) {
  QString candidate = path;
  struct stat status {};
  // The link itself is examined, so a dangling symbolic link still counts as taken.
  for (long long counter = 1;
       ::fstatat(folder_fd, encode_path(candidate).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0; ++counter) {
    // Numbered from `path`, not `candidate`, which gives "a_1", "a_2" and not "a_1_2".
    const QString next = numbered_path(path, counter);
    if (on_taken) on_taken(candidate, next);
    candidate = next;
  }
  return candidate;
}

namespace {
// renameat2 with RENAME_NOREPLACE where the file system offers it, else a hard link, which
// never replaces either, and the removal of the old name.
bool move_if_free(int folder_fd, const QByteArray& from, const QByteArray& to) {
  if (::renameat2(folder_fd, from.constData(), folder_fd, to.constData(), RENAME_NOREPLACE) == 0) return true;
  // Only a missing renameat2 or an unsupported flag leads to the hard link; other errors stay in
  // errno for the caller.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::linkat(folder_fd, from.constData(), folder_fd, to.constData(), 0) != 0) return false;
  ::unlinkat(folder_fd, from.constData(), 0);
  return true;
}
}  // namespace

Expected<QString> move_to_free_name(const QString& from, const QString& target, const QString& base,
                                    int folder_fd) {
  QString name = target;
  while (!move_if_free(folder_fd, encode_path(from), encode_path(name))) {
    if (errno != EEXIST) return Failure{.what = name, .detail = error_text()};
    // `base` carries no number of its own, so a taken "a_2.mp4" can become "a_3.mp4" and not
    // "a_2_1.mp4". The loop tries again because this name too may be taken before the move.
    name = free_path(base, {}, folder_fd);
  }
  return name;
}
