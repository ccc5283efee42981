// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_keeper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "output_naming.h"
#include "queue_model.h"
#include "run_failure.h"
#include "system_path.h"
#include "working_files.h"

namespace {

constexpr int WRITE_PAUSE_MS = 250;
const QString ROWS = QStringLiteral("rows");
const QString PATH = QStringLiteral("path");
const QString STATE = QStringLiteral("state");

QString state_name(QueueModel::State state) {
  switch (state) {
    case QueueModel::State::Reading:
      return QStringLiteral("reading");
    case QueueModel::State::Unreadable:
      return QStringLiteral("unreadable");
    case QueueModel::State::Waiting:
      return QStringLiteral("waiting");
    case QueueModel::State::Ready:
      return QStringLiteral("ready");
    case QueueModel::State::Converting:
      return QStringLiteral("converting");
    case QueueModel::State::Converted:
      return QStringLiteral("converted");
    case QueueModel::State::Failed:
      return QStringLiteral("failed");
    case QueueModel::State::Stopped:
      return QStringLiteral("stopped");
  }
  return {};
}

// Empty when there is no state folder to keep it in.
QString queue_file() {
  try {
    return join_path(state_folder(), QStringLiteral("queue.json"));
  } catch (const RunFailure&) {
    return {};
  }
}

// The inputs not converted in the queue of the last session, which a row of each state names.
QStringList left_to_convert(const QString& path) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  QStringList left;
  for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll()).object().value(ROWS).toArray()) {
    const QString state = row[STATE].toString();
    const QByteArray bytes = QByteArray::fromPercentEncoding(row[PATH].toString().toLatin1());
    // A row that was converting when the program ended was not converted.
    if (!bytes.isEmpty() && state != state_name(QueueModel::State::Converted) &&
        state != state_name(QueueModel::State::Ready)) {
      left << decode_path(bytes);
    }
  }
  return left;
}

}  // namespace

QueueKeeper::QueueKeeper(QueueModel* queue, QObject* parent)
    : QObject(parent), queue_(queue), path_(queue_file()), left_by_last_session_(left_to_convert(path_)) {
  pause_.setSingleShot(true);
  pause_.setInterval(WRITE_PAUSE_MS);
  connect(&pause_, &QTimer::timeout, this, &QueueKeeper::save);
  // A row's progress changes many times a second: the timer is not started again while it runs,
  // so that a busy queue is written a few times a second at most, and only when a state changed.
  const auto changed = [this] {
    if (!pause_.isActive()) pause_.start();
  };
  connect(queue, &QAbstractItemModel::dataChanged, this, changed);
  connect(queue, &QAbstractItemModel::rowsInserted, this, changed);
  connect(queue, &QAbstractItemModel::rowsRemoved, this, changed);
  connect(queue, &QAbstractItemModel::layoutChanged, this, changed);
  connect(queue, &QAbstractItemModel::modelReset, this, changed);
}

QueueKeeper::~QueueKeeper() { save(); }

void QueueKeeper::save() {
  pause_.stop();
  QJsonArray rows;
  for (int row = 0; row < queue_->rowCount(); ++row) {
    // Percent-encoded bytes: a path need not be UTF-8, and JSON holds only text.
    rows.append(QJsonObject{{PATH, QString::fromLatin1(encode_path(queue_->path(row)).toPercentEncoding("/ "))},
                            {STATE, state_name(queue_->state(row))}});
  }
  const QByteArray text = QJsonDocument(QJsonObject{{ROWS, rows}}).toJson();
  if (text == written_ || path_.isEmpty()) return;
  // Whole or not at all: a crash while writing leaves the queue written before.
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) return;
  written_ = text;
}

void QueueKeeper::forget_last_session() {
  written_.clear();
  save();
}
