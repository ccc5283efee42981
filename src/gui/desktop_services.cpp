// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_services.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
// Sends D-Bus method calls to the notification service and to logind, each asynchronous so that
// the GUI thread goes straight on. The two free functions drop the reply. The inhibitor needs it,
// because the reply carries the file descriptor that is the lock, and it may come after the lock
// was released or asked for again.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Desktop)
};
}  // namespace

namespace desktop {

void notify(const QString& summary, const QString& body) {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  constexpr int SERVER_DEFAULT_TIMEOUT = -1;
  // Notify is matched by argument types as well as order: the 0U must stay unsigned, and as the id
  // of a notification to replace it replaces none.
  call << QStringLiteral("Video Converter") << 0U << QStringLiteral("video-converter") << summary << body
       << QStringList() << QVariantMap() << SERVER_DEFAULT_TIMEOUT;
  QDBusConnection::sessionBus().asyncCall(call);
}

void suspend() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Suspend"));
  constexpr bool MAY_ASK_FOR_PASSWORD = true;
  call << MAY_ASK_FOR_PASSWORD;
  QDBusConnection::systemBus().asyncCall(call);
}

void SleepInhibitor::hold() {
  if (wanted_) return;
  wanted_ = true;
  // Ties the reply to this call. With hold, release and hold again the counter goes 1, 2, 3, so a
  // late reply to request 1 finds 3 and is not stored.
  const int request = ++request_;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
  call << QStringLiteral("sleep:idle") << QStringLiteral("Video Converter") << Texts::tr("Converting videos")
       << QStringLiteral("block");
  auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, request](QDBusPendingCallWatcher* answer) {
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answer;
            if (wanted_ && request == request_ && !reply.isError()) lock_ = reply.value();
            answer->deleteLater();
          });
}

void SleepInhibitor::release() {
  wanted_ = false;
  ++request_;
  // The empty descriptor replaces the stored one, whose copy here is closed by that.
  lock_ = QDBusUnixFileDescriptor();
}

}  // namespace desktop
