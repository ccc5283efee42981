// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_close.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <cstring>

namespace {

// From the X11 protocol, as xcb lays out its events: the type in the first byte (its top bit
// says the event was sent by a client), and for DestroyNotify the destroyed window at byte 8.
constexpr std::uint8_t DESTROY_NOTIFY = 17;
constexpr std::uint8_t SENT_BY_CLIENT = 0x80;
constexpr int DESTROYED_WINDOW_OFFSET = 8;

class DestroyFilter : public QAbstractNativeEventFilter {
 public:
  DestroyFilter(QWidget* window, std::function<void()> on_destroyed)
      : window_(window), on_destroyed_(std::move(on_destroyed)) {}

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr*) override {
    if (event_type != "xcb_generic_event_t" || !window_->testAttribute(Qt::WA_WState_Created)) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(message);
    if ((bytes[0] & ~SENT_BY_CLIENT) != DESTROY_NOTIFY) return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + DESTROYED_WINDOW_OFFSET, sizeof destroyed);
    if (destroyed == window_->winId()) on_destroyed_();
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> on_destroyed_;
};

}  // namespace

void on_destroyed_from_outside(QWidget* window, std::function<void()> on_destroyed) {
  auto* filter = new DestroyFilter(window, std::move(on_destroyed));
  QCoreApplication::instance()->installNativeEventFilter(filter);
  QObject::connect(window, &QObject::destroyed, [filter] {
    QCoreApplication::instance()->removeNativeEventFilter(filter);
    delete filter;
  });
}
