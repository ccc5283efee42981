// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_keeper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "descriptor.h"
#include "diagnostics.h"
#include "output_naming.h"
#include "queue_model.h"
#include "run_failure.h"
#include "system_path.h"
#include "working_files.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(QueueKeeper)
};

constexpr int WRITE_PAUSE_MS = 250;
// Far more than a queue of 100,000 rows takes; a file beyond it is not one this program wrote.
constexpr qint64 LARGEST_KEPT_QUEUE = 64 * 1024 * 1024;
const QString ROWS = QStringLiteral("rows");
const QString PATH = QStringLiteral("path");
const QString STATE = QStringLiteral("state");
const QString WATCHED = QStringLiteral("watched_folder");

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
  const Expected<QString> folder = state_folder();
  return folder ? join_path(*folder, QStringLiteral("queue.json")) : QString();
}

// What the kept queue file holds, read only when it is a regular file of this user's own and of a
// sane size: a link, a named pipe or a device planted there would make the window read (or wait
// on) another file. Empty without a file; the refusal says why one was not used.
struct KeptQueue {
  QByteArray text;
  QString refusal;
};

KeptQueue read_kept_queue(const QString& path) {
  if (path.isEmpty()) return {};
  const Descriptor file(::open(encode_path(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  const auto refused = [&path](const QString& why) {
    return KeptQueue{{}, Texts::tr("The kept queue '%1' was not used: %2.").arg(path, why)};
  };
  if (file.get() < 0 && errno == ELOOP) return refused(Texts::tr("it is a link"));
  if (file.get() < 0) return errno == ENOENT ? KeptQueue{} : refused(error_text());
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return refused(error_text());
  if (!S_ISREG(status.st_mode)) return refused(Texts::tr("it is not a regular file"));
  if (status.st_uid != ::geteuid()) return refused(Texts::tr("it belongs to another user"));
  if (status.st_size > LARGEST_KEPT_QUEUE) return refused(Texts::tr("it is too large to be a queue"));
  QFile opened;
  if (!opened.open(file.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return refused(opened.errorString());
  return {opened.read(LARGEST_KEPT_QUEUE), {}};
}

// Percent-encoded bytes: a path need not be UTF-8, and JSON holds only text.
QString kept_path(const QString& path) {
  return QString::fromLatin1(encode_path(path).toPercentEncoding("/ "));
}

QString path_kept(const QJsonValue& kept) {
  const QByteArray bytes = QByteArray::fromPercentEncoding(kept.toString().toLatin1());
  return bytes.isEmpty() ? QString() : decode_path(bytes);
}

// The rows of a kept queue; nothing when the text is not a queue this program wrote.
std::optional<QJsonArray> rows_of(const QJsonObject& kept) {
  const QJsonValue rows = kept.value(ROWS);
  if (!rows.isArray()) return std::nullopt;
  return rows.toArray();
}

// The inputs not converted in the queue of the last session, which a row of each state names.
QStringList left_to_convert(const QJsonArray& rows) {
  QStringList left;
  for (const QJsonValue& row : rows) {
    const QString state = row[STATE].toString();
    const QString path = path_kept(row[PATH]);
    // A row that was converting when the program ended was not converted.
    if (!path.isEmpty() && state != state_name(QueueModel::State::Converted) &&
        state != state_name(QueueModel::State::Ready)) {
      left << path;
    }
  }
  return left;
}

// Whole or not at all, and never through what is at `path`: a fresh file of this user's own
// beside it, renamed over it. The rename replaces a link planted there, never its target. Returns
// why it could not be written, or nothing.
QString write_kept_queue(const QString& path, const QByteArray& text) {
  QByteArray fresh = encode_path(path) + ".XXXXXX";
  const Descriptor file(::mkostemp(fresh.data(), O_CLOEXEC));
  if (file.get() < 0) return error_text();
  QFile opened;
  const bool written = opened.open(file.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
                       opened.write(text) == text.size() && opened.flush();
  if (!written || ::fsync(file.get()) != 0 || ::rename(fresh.constData(), encode_path(path).constData()) != 0) {
    const QString why = written ? error_text() : opened.errorString();
    ::unlink(fresh.constData());
    return why;
  }
  return {};
}

// One window keeps the queue: a second one (opened while the first did not answer) would offer the
// first one's rows as its own and write over them. The lock is on the state folder, for the
// keeper's life; invalid when another window holds it.
Descriptor keeping_lock(const QString& path) {
  Descriptor folder(::open(encode_path(directory_of(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0 || ::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) return {};
  return folder;
}

// A kept queue that cannot be read is kept for whoever wants to look at it, never overwritten.
QString set_aside(const QString& path) {
  const QString aside = path + QStringLiteral(".bad");
  if (::rename(encode_path(path).constData(), encode_path(aside).constData()) != 0) {
    return Texts::tr("The kept queue '%1' could not be read, nor moved aside: %2.").arg(path, error_text());
  }
  return Texts::tr("The kept queue '%1' could not be read; it was moved to '%2'.").arg(path, aside);
}

}  // namespace

QueueKeeper::QueueKeeper(QueueModel* queue, QObject* parent) : QObject(parent), queue_(queue), path_(queue_file()) {
  if (!path_.isEmpty()) keeping_lock_ = keeping_lock(path_);
  if (!path_.isEmpty() && keeping_lock_.get() < 0) {
    path_.clear();
    refusal_ = Texts::tr("This window's queue is not kept: another Video Converter window keeps its queue.");
  }
  const KeptQueue kept = read_kept_queue(path_);
  if (refusal_.isEmpty()) refusal_ = kept.refusal;
  const QJsonObject kept_queue = QJsonDocument::fromJson(kept.text).object();
  if (const std::optional<QJsonArray> rows = rows_of(kept_queue)) {
    left_by_last_session_ = left_to_convert(*rows);
    watched_folder_ = path_kept(kept_queue.value(WATCHED));
  } else if (!kept.text.isEmpty()) {
    refusal_ = set_aside(path_);
  }
  if (!refusal_.isEmpty()) print_warning(u"Warning: "_s + refusal_);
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

// The window is going, so a failure is said on standard error alone.
QueueKeeper::~QueueKeeper() {
  disconnect(this, &QueueKeeper::save_failed, nullptr, nullptr);
  save();
}

void QueueKeeper::save() {
  pause_.stop();
  QJsonArray rows;
  for (int row = 0; row < queue_->rowCount(); ++row) {
    rows.append(QJsonObject{{PATH, kept_path(queue_->path(row))}, {STATE, state_name(queue_->state(row))}});
  }
  QJsonObject kept{{ROWS, rows}};
  if (!watched_folder_.isEmpty()) kept.insert(WATCHED, kept_path(watched_folder_));
  const QByteArray text = QJsonDocument(kept).toJson();
  if (text == written_ || path_.isEmpty()) return;
  // A crash while writing leaves the queue written before.
  const QString why = write_kept_queue(path_, text);
  if (why.isEmpty()) {
    written_ = text;
  } else if (!save_failure_said_) {
    save_failure_said_ = true;
    const QString failure = Texts::tr("The queue could not be kept in '%1': %2.").arg(path_, why);
    print_warning(u"Warning: "_s + failure);
    emit save_failed(failure);
  }
}

void QueueKeeper::set_watched_folder(const QString& folder) {
  watched_folder_ = folder;
  save();
}

void QueueKeeper::forget_last_session() {
  written_.clear();
  save();
}
