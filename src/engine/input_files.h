// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a chosen path stands for as inputs: a folder gives the video files directly inside it, by
// content type, in the order of their names; anything else stands for itself.
QStringList input_files(const QString& path);
QStringList input_files(const QStringList& paths);
