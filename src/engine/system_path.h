// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file name is whatever bytes the system holds, and old archives and copies from other systems
// hold names that are not UTF-8 ("latin\xe9.mp4"). Such a name travels as a QString in which each
// byte that is not part of valid UTF-8 stands as one code unit of its own (U+DC80 to U+DCFF), so
// that it comes back to the very same bytes when the system is asked for the file again.
QString decode_path(const QByteArray& bytes);
QByteArray encode_path(const QString& path);

// A path as Qt's own dialogs hand it over, read with U+FFFD for each byte that is not UTF-8:
// the file of that reading in its folder, when there is exactly one; else the path unchanged.
QString path_from_qt(const QString& qt_path);

// The name as a person reads it: each byte that is not UTF-8 shown as U+FFFD.
QString displayed_path(const QString& path);

// The system's words for why the last call failed (errno), in the locale's language.
QString error_text();

// `seconds` since the epoch in UTC, as strftime's `format` writes it. For run threads: Qt's own
// formatting reaches shared calendar and locale tables, and local time the C library's time zone.
QString utc_text(qint64 seconds, const char* format);

// What tells that a file has changed, or is still being written: its size and modification time.
struct FileState {
  off_t size = -1;
  timespec modified{};
  bool operator==(const FileState& other) const {
    return size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

// The file's state now; that of no file when it cannot be read.
FileState state_of(const QString& path);
// The state of the file open as `fd`, whatever its name has become since.
FileState state_of_open(int fd);

// Whether `path` names a folder, or a link to one.
bool is_folder(const QString& path);

// Removes the file, or the folder and all it holds, by the names' own bytes and never through a
// link; false when something could not be removed.
bool remove_file(const QString& path);
bool remove_tree(const QString& path);

// The names in the folder that start with `prefix`, as the system holds them.
QStringList names_starting_with(const QString& folder, const QString& prefix);

// Why `path` names no file to convert, in a person's words ("it is a named pipe", "it is a
// folder", "the file is no longer there"), or empty when it names a regular file.
QString why_not_a_file(const QString& path);
