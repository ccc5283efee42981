// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_channel.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include "child_guardian.h"
#include "system_path.h"

namespace {

constexpr int LOCK_WAIT_MS = 5000;
constexpr int CONNECT_WAIT_MS = 2000;
// The window answers from its event loop; a window that does not answer in this time is taken
// for hung, and the new start opens a window of its own.
constexpr int ANSWER_WAIT_MS = 10000;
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

enum class Delivery { NoWindow, Taken, NoAnswer };

Delivery deliver(const QString& address, const QStringList& files) {
  QLocalSocket socket;
  socket.connectToServer(address);
  if (!socket.waitForConnected(CONNECT_WAIT_MS)) return Delivery::NoWindow;
  // The bytes the system gave, so that names that are not UTF-8 arrive as they are.
  QDataStream message(&socket);
  message << names_to_send(files);
  socket.flush();
  while (socket.bytesAvailable() < TAKEN.size()) {
    if (!socket.waitForReadyRead(ANSWER_WAIT_MS)) return Delivery::NoAnswer;
  }
  return socket.readAll() == TAKEN ? Delivery::Taken : Delivery::NoAnswer;
}

}  // namespace

QString WindowChannel::default_address() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/video-converter-window");
}

WindowChannel::WindowChannel(QString address, QObject* parent) : QObject(parent), address_(std::move(address)) {}

// The server, a child, closes and removes the socket right after.
WindowChannel::~WindowChannel() {
  if (server_ && server_->isListening()) child_guardian::forget(encode_path(server_->fullServerName()));
}

WindowChannel::Start WindowChannel::start(const QStringList& files) {
  if (address_.isEmpty()) return Start::OwnWindow;
  QLockFile lock(address_ + QStringLiteral(".lock"));
  if (!lock.tryLock(LOCK_WAIT_MS)) return Start::OwnWindow;
  switch (deliver(address_, files)) {
    case Delivery::Taken:
      return Start::HandedOver;
    case Delivery::NoAnswer:
      return Start::OwnWindow;  // the hung window keeps the channel
    case Delivery::NoWindow:
      listen();
      return Start::OwnWindow;
  }
  return Start::OwnWindow;
}

void WindowChannel::listen() {
  server_ = new QLocalServer(this);
  // Only this user's own starts may hand files over.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Nothing answered there, so what is left is the socket of a window that was killed.
  QLocalServer::removeServer(address_);
  if (!server_->listen(address_)) return;  // one window per start, as without the channel
  child_guardian::remove_on_death(encode_path(server_->fullServerName()));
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
