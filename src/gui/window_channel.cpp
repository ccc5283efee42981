// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_channel.h"

#include <sys/file.h>

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include "child_guardian.h"
#include "descriptor.h"
#include "output_naming.h"
#include "run_failure.h"
#include "system_path.h"
#include "working_files.h"

namespace {

// The window answers from its event loop; a start whose files no window took in this time opens
// a window of its own, which leaves the channel to the window that did not answer.
constexpr int HANDOVER_WAIT_MS = 10000;
// Between two tries of a start that the window refused (it had its hands full) or that found the
// window just coming or going.
constexpr int RETRY_PAUSE_MS = 50;
const QByteArray TAKEN("taken");
// What one hand-over may carry, and how long it may take: a start of the program sends a few
// names at once, so anything far beyond is a mistake or an attack, and must neither hold the
// window's memory nor its event loop.
constexpr qint64 MOST_MESSAGE_BYTES = 64 * 1024;
constexpr qsizetype MOST_NAMES = 1000;
constexpr int HANDOVER_DEADLINE_MS = 5000;
// Hand-overs under way at once; more are closed at once, so that held connections can never use
// up the window's file descriptors.
constexpr int MOST_OPEN_HANDOVERS = 32;

// Names that no file can have: empty ones, ones with a NUL byte, ones longer than a path may be.
bool is_possible_name(const QByteArray& name) {
  constexpr qsizetype LONGEST_PATH = 4096;
  return !name.isEmpty() && !name.contains('\0') && name.size() < LONGEST_PATH;
}

// The names of `files` that one hand-over can carry, in order.
QList<QByteArray> names_to_send(const QStringList& files) {
  QList<QByteArray> names;
  qint64 bytes = 0;
  for (const QString& file : files) {
    const QByteArray name = encode_path(file);
    if (!is_possible_name(name)) continue;
    bytes += name.size() + static_cast<qint64>(sizeof(quint32));
    if (names.size() == MOST_NAMES || bytes > MOST_MESSAGE_BYTES - 1024) break;
    names << name;
  }
  return names;
}

// Whether the window at `address` took the files before the deadline.
bool handed_over(const QString& address, const QStringList& files, const QDeadlineTimer& deadline) {
  QLocalSocket socket;
  socket.connectToServer(address);
  if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
  // The bytes the system gave, so that names that are not UTF-8 arrive as they are.
  QDataStream message(&socket);
  message << names_to_send(files);
  socket.flush();
  while (socket.bytesAvailable() < TAKEN.size()) {
    if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
  }
  return socket.readAll() == TAKEN;
}

// A lock on the folder that holds the socket, taken by the window for its whole life, so that
// exactly one start becomes the window; nothing of it is left when the window is gone, however it
// went. Invalid when the folder cannot be opened.
Descriptor open_lock(const QString& address) {
  return Descriptor(::open(encode_path(directory_of(address)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

QString WindowChannel::default_address() {
  const Expected<QString> folder = runtime_folder();
  return !folder || folder->isEmpty() ? QString() : join_path(*folder, QStringLiteral("window"));
}

WindowChannel::WindowChannel(QString address, QObject* parent) : QObject(parent), address_(std::move(address)) {}

// The socket is closed and removed before the lock is let go, so that it is never the socket of a
// window that starts right after.
WindowChannel::~WindowChannel() {
  if (server_ && server_->isListening()) child_guardian::forget(encode_path(last_component(address_)));
  delete server_;
}

WindowChannel::Start WindowChannel::start(const QStringList& files) {
  if (address_.isEmpty()) return Start::OwnWindow;
  Descriptor lock = open_lock(address_);
  if (lock.get() < 0) return Start::OwnWindow;
  const QDeadlineTimer deadline(HANDOVER_WAIT_MS);
  while (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (handed_over(address_, files, deadline)) return Start::HandedOver;
    if (deadline.hasExpired()) return Start::OwnWindow;  // the window that does not answer keeps the channel
    QThread::msleep(RETRY_PAUSE_MS);
  }
  lock_ = std::move(lock);
  listen();
  return Start::OwnWindow;
}

void WindowChannel::listen() {
  server_ = new QLocalServer(this);
  // Only this user's own starts may hand files over.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // No window holds the lock, so what is there is the socket of a window that was killed.
  QLocalServer::removeServer(address_);
  if (!server_->listen(address_)) return;  // one window per start, as without the channel
  // Known to the guardian by the locked folder: its descriptor there holds the lock until the
  // socket of a killed window is gone, so that the guardian never removes a later window's.
  child_guardian::remove_on_death(lock_.get(), encode_path(last_component(address_)));
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      if (open_handovers_ >= MOST_OPEN_HANDOVERS) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      ++open_handovers_;
      connect(socket, &QObject::destroyed, this, [this] { --open_handovers_; });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      socket->setReadBufferSize(MOST_MESSAGE_BYTES + 1);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_from(socket); });
      QTimer::singleShot(HANDOVER_DEADLINE_MS, socket, [socket] { socket->abort(); });
    }
  });
}

void WindowChannel::read_from(QLocalSocket* socket) {
  QDataStream message(socket);
  message.startTransaction();
  // The count is read first and bounded: a list read whole would make room for any count.
  quint32 count = 0;
  message >> count;
  if (message.status() == QDataStream::Ok && count > MOST_NAMES) {
    socket->abort();
    return;
  }
  QList<QByteArray> names;
  for (quint32 index = 0; index < count && message.status() == QDataStream::Ok; ++index) {
    QByteArray name;
    message >> name;
    names << name;
  }
  if (!message.commitTransaction()) {
    // The rest is still on its way, unless there is more than a hand-over may carry.
    if (socket->bytesAvailable() > MOST_MESSAGE_BYTES) socket->abort();
    return;
  }
  socket->write(TAKEN);
  socket->disconnectFromServer();
  QStringList files;
  for (const QByteArray& name : names) {
    if (is_possible_name(name)) files << decode_path(name);
  }
  emit files_handed_over(files);
}
