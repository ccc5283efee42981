// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_channel.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include "system_path.h"

namespace {

constexpr int LOCK_WAIT_MS = 5000;
constexpr int CONNECT_WAIT_MS = 2000;
// The window answers from its event loop; a window that does not answer in this time is taken
// for hung, and the new start opens a window of its own.
constexpr int ANSWER_WAIT_MS = 10000;
const QByteArray TAKEN("taken");

enum class Delivery { NoWindow, Taken, NoAnswer };

Delivery deliver(const QString& address, const QStringList& files) {
  QLocalSocket socket;
  socket.connectToServer(address);
  if (!socket.waitForConnected(CONNECT_WAIT_MS)) return Delivery::NoWindow;
  // The bytes the system gave, so that names that are not UTF-8 arrive as they are.
  QList<QByteArray> names;
  for (const QString& file : files) names << encode_path(file);
  QDataStream message(&socket);
  message << names;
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
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read_from(socket); });
    }
  });
}

void WindowChannel::read_from(QLocalSocket* socket) {
  QDataStream message(socket);
  message.startTransaction();
  QList<QByteArray> names;
  message >> names;
  if (!message.commitTransaction()) return;  // the rest is still on its way
  socket->write(TAKEN);
  socket->disconnectFromServer();
  QStringList files;
  for (const QByteArray& name : names) files << decode_path(name);
  emit files_handed_over(files);
}
