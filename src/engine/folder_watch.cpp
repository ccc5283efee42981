// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QMimeDatabase>
#include <algorithm>
#include <chrono>

#include "input_files.h"
#include "system_path.h"

using namespace Qt::StringLiterals;

namespace {

// Turns changes in one folder into lists of finished media files. The constructor chooses inotify
// or, where that cannot be had, timed scans, and then takes in what already lies there. After that
// complete_arrivals() drives everything: it waits, lets read_events() or look_at_folder() put
// names into arriving_, and moves a name to told_ once its file is closed and its size has held
// still. There is no thread or timer here, so an event loop has to call it again when
// notifications() is readable or next_look_ms() has run out.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(FolderWatch)
};

// How long a file keeps its size before it counts as complete.
constexpr qint64 STEADY_MS = 1000;
// How often a folder without notifications is looked at.
constexpr qint64 SCAN_MS = 5000;
// How often a file that is arriving is looked at.
constexpr int ARRIVING_LOOK_MS = 250;

// Steady rather than wall-clock time, so setting the system clock neither completes a file early
// nor holds it back.
qint64 now_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A download or a copy under way, or a file a person keeps out of sight.
bool waits_for_a_rename(const QString& name) {
  return name.startsWith(u'.') || name.endsWith(u".part"_s) || name.endsWith(u".crdownload"_s) ||
         name.endsWith(u'~');
}

// File systems whose changes on another machine the kernel does not hear of.
bool notifications_reach(const QString& folder) {
  struct statfs system {};
  // When the file system cannot be told, inotify is still tried; if that fails too, the
  // constructor falls back to scanning.
  if (::statfs(encode_path(folder).constData(), &system) != 0) return true;
  constexpr long NFS = 0x6969;
  constexpr long SMB = 0x517B;
  constexpr long CIFS = 0xFF534D42;
  constexpr long SMB2 = 0xFE534D42;
  constexpr long FUSE = 0x65735546;
  constexpr long CEPH = 0x00C36400;
  const long type = static_cast<long>(system.f_type);
  return type != NFS && type != SMB && type != CIFS && type != SMB2 && type != FUSE && type != CEPH;
}

}  // namespace

FolderWatch::FolderWatch(const QString& folder) : folder_(folder) {
  if (!is_folder(folder)) {
    failure_ = Texts::tr("'%1' is not a folder").arg(folder);
    return;
  }
  // Listing the names takes read permission, reaching the files behind them takes search
  // permission.
  if (::access(encode_path(folder).constData(), R_OK | X_OK) != 0) {
    failure_ = Texts::tr("'%1' cannot be read: %2").arg(folder, error_text());
    return;
  }
  if (notifications_reach(folder)) {
    notifications_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    constexpr uint32_t EVENTS = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (notifications_ >= 0 &&
        ::inotify_add_watch(notifications_, encode_path(folder).constData(), EVENTS) < 0) {
      ::close(notifications_);
      notifications_ = -1;
    }
  }
  if (notifications_ < 0) {
    scanning_ = true;
    note_ = Texts::tr("The system does not tell of changes in '%1'; it is looked at every %n seconds.",
                      nullptr, static_cast<int>(SCAN_MS / 1000))
                .arg(folder);
  }
  // Comes after the watch is set: a file landing between a first look and a later watch would be
  // noticed by neither.
  look_at_folder();
}

FolderWatch::~FolderWatch() {
  if (notifications_ >= 0) ::close(notifications_);
}

void FolderWatch::arrived(const QString& name, bool writing) {
  if (waits_for_a_rename(name)) return;
  told_.erase(name);  // changed since: told again once complete
  Arrival& arrival = arriving_[name];
  // Sticky: a create or move event does not clear an earlier write, only a close does.
  arrival.writing = arrival.writing || writing;
  arrival.steady_since_ms = now_ms();
}

void FolderWatch::look_at_folder() {
  scanned_ms_ = now_ms();
  const QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  if (!is_folder(folder_)) gone_ = true;
  for (const QString& name : names) {
    // Names already arriving are passed over, because arrived() would restart their steady time at
    // each scan.
    if (!told_.contains(name) && !arriving_.contains(name)) arrived(name, false);
  }
}

void FolderWatch::read_events() {
  // Aligned because the bytes are read in place as inotify_event structures.
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(notifications_, buffer, sizeof buffer);
    // The descriptor does not block, so a drained queue ends the loop here with an error instead
    // of waiting.
    if (got <= 0) return;
    for (ssize_t offset = 0; offset < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      // The name's length varies and counts its zero padding, so the next event starts after both
      // header and name.
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) gone_ = true;
      if (event->len == 0) continue;
      const QString name = decode_path(QByteArray(event->name));
      if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
        arriving_.erase(name);
        // Forgotten, so that a new file under the same name is told as well.
        told_.erase(name);
      } else if (event->mask & IN_MODIFY) {
        arrived(name, true);
      } else if (event->mask & IN_CREATE) {
        // Not yet written to: a file written through a name is modified next, while one written
        // unnamed and then linked in (O_TMPFILE, as Qt's own copies are) is complete already and
        // is never closed under its name.
        arrived(name, false);
      } else if (event->mask & IN_CLOSE_WRITE) {
        arrived(name, false);
        arriving_[name].writing = false;
      } else if (event->mask & IN_MOVED_TO) {
        arrived(name, false);
      }
    }
  }
}

int FolderWatch::next_look_ms() const {
  if (!failure_.isEmpty() || gone_) return -1;
  if (!arriving_.empty()) return ARRIVING_LOOK_MS;
  if (!scanning_) return -1;
  // A scan 2000 ms ago leaves 3000 ms to wait; an overdue one gives 0, not a negative number,
  // which would mean no look is needed.
  return static_cast<int>(std::max<qint64>(0, SCAN_MS - (now_ms() - scanned_ms_)));
}

QStringList FolderWatch::complete_arrivals(int wait_ms) {
  if (!failure_.isEmpty() || gone_) return {};
  const int wait = arriving_.empty() ? wait_ms : std::min(wait_ms, ARRIVING_LOOK_MS);
  if (scanning_) {
    // With no descriptors poll() is merely a sleep that a signal can cut short.
    pollfd none{-1, 0, 0};
    ::poll(&none, 0, wait);
    if (now_ms() - scanned_ms_ >= SCAN_MS) look_at_folder();
  } else {
    pollfd watched{notifications_, POLLIN, 0};
    if (::poll(&watched, 1, wait) > 0) read_events();
  }
  QStringList complete;
  const qint64 now = now_ms();
  for (auto arrival = arriving_.begin(); arrival != arriving_.end();) {
    const QString path = QDir(folder_).filePath(arrival->first);
    const FileState state = state_of(path);
    if (state.size < 0) {
      arrival = arriving_.erase(arrival);  // gone again
      continue;
    }
    // A new arrival's size is -1, so its first look always lands here and starts the clock: first
    // seen at 250 ms, it is complete at 1250 ms at the earliest.
    if (state.size != arrival->second.size) {
      arrival->second.size = state.size;
      arrival->second.steady_since_ms = now;
    }
    if (arrival->second.writing || now - arrival->second.steady_since_ms < STEADY_MS) {
      ++arrival;
      continue;
    }
    // Files that are not media are remembered too, or every scan would take them up again.
    told_.insert(arrival->first);
    if (is_media_type(QMimeDatabase().mimeTypeForFile(path))) complete << path;
    arrival = arriving_.erase(arrival);
  }
  return complete;
}
