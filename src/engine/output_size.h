// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// What a DNxHR MOV of `duration_seconds` takes on disk: the encoder gives every frame of a
// profile the same size, set by its count of 16x16 blocks, and 16-bit PCM takes two bytes per
// sample and channel. No value when the frame size, the frame rate or the duration is unknown.
std::optional<qint64> estimate_output_bytes(const QString& profile, const QJsonObject& video_stream,
                                            const QJsonArray& audio_streams,
                                            std::optional<double> duration_seconds);

// The space left for an ordinary user in the file system that holds `folder`.
std::optional<qint64> free_bytes(const QString& folder);

// "370 MB", "1.2 GB".
QString format_size(qint64 bytes);
