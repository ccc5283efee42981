// SPDX-License-Identifier: GPL-3.0-or-later
#include "mailbox.h"

Mailbox::Mailbox(QObject* owner) : QObject(owner) {}

void Mailbox::post(std::function<void()> report) {
  bool asleep = false;
  {
    std::lock_guard held(lock_);
    // An empty list means no delivery is queued, so this post must queue one; later posts ride
    // along with it.
    asleep = pending_.empty();
    pending_.push_back(std::move(report));
  }
  // One wake-up for everything posted before it is delivered.
  if (asleep) QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
}

void Mailbox::deliver() {
  std::vector<std::function<void()>> reports;
  {
    std::lock_guard held(lock_);
    // Taken out whole, so the reports run unlocked and may post again.
    reports.swap(pending_);
  }
  for (const std::function<void()>& report : reports) report();
}
