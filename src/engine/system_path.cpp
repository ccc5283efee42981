// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_path.h"

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

// Carries file names between the system's bytes and QString without loss, and asks the system
// about files by those bytes. decode_path turns each byte outside valid UTF-8 into a lone low
// surrogate and encode_path turns it back, so the file calls here encode a path just before use.
// displayed_path is for reading only, since its replacement characters no longer tell which byte
// stood there. error_text reads errno, so it has to run before another call can change it.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(SystemPath)
};

constexpr char16_t ESCAPE_BASE = 0xDC00;

// A low surrogate in the escape range that is not the second half of a pair.
bool is_escaped_byte(const QString& path, qsizetype at) {
  const char16_t c = path[at].unicode();
  // The check of the unit before keeps real characters whole: U+1F480 is the pair D83D DC80, whose
  // second half lies in the escape range too.
  return c >= ESCAPE_BASE + 0x80 && c <= ESCAPE_BASE + 0xFF && (at == 0 || !path[at - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at`, or 0.
int valid_sequence_length(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&bytes](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t minimum = 0;
  // C0 and C1 could only begin overlong forms, and 80 to BF only continue a sequence, so none of
  // them is a lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  // The mask keeps the lead's own share of the code: for E2 82 AC it is 0x0F and leaves 2, from
  // which the loop builds 0x82 and then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Overlong forms, surrogates and what lies beyond Unicode are not valid UTF-8 either.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString decode_path(const QByteArray& bytes) {
  QString path;
  path.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) < 0x80) {
      path += QLatin1Char(bytes[at++]);
      continue;
    }
    const int length = valid_sequence_length(bytes, at);
    if (length == 0) {
      // Only one byte is used up, so decoding starts afresh at the next: E9 followed by a dot
      // gives U+DCE9 and then the dot.
      path += QChar(static_cast<char16_t>(ESCAPE_BASE + static_cast<unsigned char>(bytes[at++])));
      continue;
    }
    path += QString::fromUtf8(bytes.constData() + at, length);
    at += length;
  }
  return path;
}

QByteArray encode_path(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype run_start = 0;
  // Goes one past the end, so that the text after the last escaped byte is written as well.
  for (qsizetype at = 0; at <= path.size(); ++at) {
    if (at < path.size() && !is_escaped_byte(path, at)) continue;
    // Escaped bytes are left out of the run, because toUtf8 would replace a lone surrogate instead
    // of giving its byte back.
    bytes += QStringView(path).mid(run_start, at - run_start).toUtf8();
    if (at < path.size()) bytes += static_cast<char>(path[at].unicode() - ESCAPE_BASE);
    run_start = at + 1;
  }
  return bytes;
}

QString displayed_path(const QString& path) {
  QString shown = path;
  for (qsizetype at = 0; at < path.size(); ++at) {
    if (is_escaped_byte(path, at)) shown[at] = QChar::ReplacementCharacter;
  }
  return shown;
}

QString path_from_qt(const QString& qt_path) {
  // Without a replacement character the reading lost nothing, and the folder need not be searched.
  if (!qt_path.contains(QChar::ReplacementCharacter)) return qt_path;
  const qsizetype slash = qt_path.lastIndexOf(QLatin1Char('/'));
  // For a file right under the root the slash is at 0; keeping at least one character makes the
  // folder "/" rather than empty.
  const QString folder = slash < 0 ? QStringLiteral(".") : qt_path.left(std::max<qsizetype>(slash, 1));
  const QString name = qt_path.mid(slash + 1);
  DIR* directory = ::opendir(encode_path(folder).constData());
  if (!directory) return qt_path;
  QString found;
  int matches = 0;
  while (const dirent* entry = ::readdir(directory)) {
    const QByteArray bytes(entry->d_name);
    // Each entry is read the lossy way the given name was, so that the two can be compared.
    if (QString::fromUtf8(bytes) == name) {
      found = decode_path(bytes);
      ++matches;
    }
  }
  ::closedir(directory);
  // Names ending in the bytes E8 and E9 can read the same; with two matches there is no telling
  // which was meant.
  return matches == 1 ? qt_path.left(slash + 1) + found : qt_path;
}

FileState state_of(const QString& path) {
  struct stat status {};
  // The default state has size -1, so it differs from that of any file that could be read.
  if (::stat(encode_path(path).constData(), &status) != 0) return {};
  return {status.st_size, status.st_mtim};
}

FileState state_of_open(int fd) {
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0) return {};
  return {status.st_size, status.st_mtim};
}

QString error_text() { return QString::fromLocal8Bit(std::strerror(errno)); }

QString utc_text(qint64 seconds, const char* format) {
  const auto time = static_cast<time_t>(seconds);
  tm utc{};
  char text[64];
  // Empty when the year does not fit, or when the text needs more than the 64 bytes, its closing
  // zero included.
  if (!::gmtime_r(&time, &utc) || std::strftime(text, sizeof text, format, &utc) == 0) return {};
  return QString::fromLatin1(text);
}

bool is_folder(const QString& path) {
  struct stat status {};
  return ::stat(encode_path(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool remove_file(const QString& path) { return ::unlink(encode_path(path).constData()) == 0; }

bool remove_tree(const QString& path) {
  constexpr int MOST_OPEN_FOLDERS = 16;
  // A result other than 0 ends the walk, so the first entry that cannot be removed leaves the rest
  // in place.
  const auto remove_entry = [](const char* entry, const struct stat*, int, FTW*) { return ::remove(entry); };
  // FTW_DEPTH hands over a folder after its contents, as only an empty folder can be removed;
  // FTW_PHYS hands over a link itself, not what it points to.
  return ::nftw(encode_path(path).constData(), remove_entry, MOST_OPEN_FOLDERS, FTW_DEPTH | FTW_PHYS) == 0;
}

QStringList names_starting_with(const QString& folder, const QString& prefix) {
  QStringList names;
  DIR* listing = ::opendir(encode_path(folder).constData());
  if (!listing) return names;
  const QByteArray start = encode_path(prefix);
  while (const dirent* entry = ::readdir(listing)) {
    // Compared as bytes, so a prefix with escaped bytes matches too.
    if (QByteArray(entry->d_name).startsWith(start)) names << decode_path(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

QString why_not_a_file(const QString& path) {
  if (!path.startsWith(QLatin1Char('/'))) return Texts::tr("it is not a full path");
  struct stat status {};
  if (::stat(encode_path(path).constData(), &status) != 0) {
    // A link whose target is gone gives ENOENT as well.
    return errno == ENOENT ? Texts::tr("the file is no longer there") : error_text();
  }
  // stat follows links, so a link to a regular file passes.
  if (S_ISREG(status.st_mode)) return {};
  if (S_ISDIR(status.st_mode)) return Texts::tr("it is a folder");
  if (S_ISFIFO(status.st_mode)) return Texts::tr("it is a named pipe");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return Texts::tr("it is a device");
  return Texts::tr("it is not a regular file");
}
