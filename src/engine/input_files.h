// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QMimeType;

// Whether files of `type` hold pictures or sound this program reads: video, sound (voice memos,
// WAVs) and MXF, but no playlist.
bool is_media_type(const QMimeType& type);

// What a chosen path stands for as inputs: a folder gives the media files directly inside it, by
// content type, in the order of their names; anything else stands for itself.
QStringList input_files(const QString& path);
// Each file once, wherever it is named again (a folder and a file in it, a link).
QStringList input_files(const QStringList& paths);

// The paths, each file once: a later path to a file named before (the same device and inode, or
// for a file that cannot be read, the same path) is left out.
QStringList distinct_files(const QStringList& paths);
