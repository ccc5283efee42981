// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// The desktop's services that the window uses where they are: a notification on the session
// bus, and logind's sleep inhibitor on the system bus. Every call is made without waiting for the
// answer, and a service that is missing or refuses changes nothing.
namespace desktop {

// One notification through the freedesktop notification service.
void notify(const QString& summary, const QString& body);

// Asks logind to suspend the computer. Where policy wants a password, the desktop's
// authentication agent asks for it.
void suspend();

// Keeps the machine from sleeping, or idling into sleep, while held.
class SleepInhibitor : public QObject {
  Q_OBJECT

 public:
  explicit SleepInhibitor(QObject* parent = nullptr) : QObject(parent) {}
  void hold();
  void release();

 private:
  bool wanted_ = false;
  int request_ = 0;  // answers to an older request are dropped
  // logind keeps the machine awake until every copy of this descriptor is closed.
  QDBusUnixFileDescriptor lock_;
};

}  // namespace desktop
