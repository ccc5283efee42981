// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_guardian.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>

#include "diagnostics.h"
#include "system_path.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ChildGuardian)
};

constexpr int MAX_GROUPS = 1024;
constexpr int PATH_BYTES = 4096;  // the longest path Linux takes, its NUL included
int write_end = -1;

// A message to the guardian: its kind, then a process group or a path; a folder's descriptor
// travels beside it.
enum Kind : char {
  WATCH = 'w',
  UNWATCH = 'u',
  REMOVE_ON_DEATH = 'f',
  REMOVE_FOLDER_ON_DEATH = 'd',
  FORGET = 'k',
};
struct Message {
  char kind;
  char body[PATH_BYTES];
};

// What the guardian removes: a path, relative to the folder it holds open when it holds one.
struct Removal {
  char path[PATH_BYTES];
  int folder_fd;
  bool is_folder;
};

// The guardian's own copy of these tables is the one that counts; here they are never touched.
pid_t groups[MAX_GROUPS];
Removal removals[child_guardian::MOST_FILES];

// What `ps` shows for the guardian: its short name, and in place of its command line, words that
// say what it is, so that nobody takes it for a second copy of the program and kills it.
constexpr char SHORT_NAME[] = "vc-guardian";
constexpr char SHOWN_NAME[] = "video-converter: child guardian";

// Where this process's command line lies in its memory, for the guardian's copy to overwrite.
struct CommandLineArea {
  char* start = nullptr;
  char* end = nullptr;
};

CommandLineArea command_line_area() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = stat.readAll();
  // The fields after the name in brackets, from the third on; the area is the 48th and 49th.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  constexpr int ARG_START = 48 - 3;
  constexpr int ARG_END = 49 - 3;
  if (fields.size() <= ARG_END) return {};
  return {reinterpret_cast<char*>(fields[ARG_START].toULongLong()),
          reinterpret_cast<char*>(fields[ARG_END].toULongLong())};
}

// Removes the files in the folder `name` (one level: what yt-dlp leaves has no folders), with raw
// system calls only, for the guardian.
__attribute__((no_sanitize("address", "thread", "undefined"))) void empty_folder(int in, const char* name) {
  const long folder = syscall(SYS_openat, in, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  // The kernel's own layout of a folder entry.
  struct Entry {
    std::uint64_t inode;
    std::int64_t next;
    unsigned short size;
    unsigned char type;
    char name[1];
  };
  alignas(Entry) static char entries[8192];
  for (;;) {
    const long got = syscall(SYS_getdents64, folder, entries, sizeof entries);
    if (got <= 0) break;
    for (long at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const Entry*>(entries + at);
      const bool dots = entry->name[0] == '.' &&
                        (entry->name[1] == '\0' || (entry->name[1] == '.' && entry->name[2] == '\0'));
      if (!dots) syscall(SYS_unlinkat, folder, entry->name, 0);
      at += entry->size;
    }
  }
  syscall(SYS_close, folder);
}

// Runs in the copy of this process that the guardian is. It uses raw system calls only and no
// sanitizer instrumentation, because it is started with a bare clone that the sanitizers never
// see: that keeps the start-up of the guardian safe in a process full of threads.
[[noreturn]] __attribute__((no_sanitize("address", "thread", "undefined"))) void guard(int read_end,
                                                                                       CommandLineArea area) {
  // A session and a process group of its own: a signal sent to the program's whole group
  // (kill -9 -PGID, timeout -s KILL, a supervisor) must not take the guardian with it.
  syscall(SYS_setsid);
  syscall(SYS_prctl, PR_SET_NAME, SHORT_NAME, 0, 0, 0);
  for (char* byte = area.start; byte && byte < area.end; ++byte) {
    const auto offset = static_cast<size_t>(byte - area.start);
    *byte = offset < sizeof SHOWN_NAME ? SHOWN_NAME[offset] : '\0';
  }
  if (area.end > area.start) area.end[-1] = '\0';
  // The kernel's own layout, which differs from the C library's struct sigaction.
  struct {
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    unsigned long mask;
  } ignore{SIG_IGN, 0, nullptr, 0};
  // A Ctrl-C reaches the whole terminal's process group; the guardian stays to do its job.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    syscall(SYS_rt_sigaction, signal, &ignore, nullptr, sizeof ignore.mask);
  }
  // Holds no file of ours open, so that nobody waits for it to close one.
  syscall(SYS_dup3, read_end, 3, 0);
  syscall(SYS_close_range, 4, ~0U, 0);
  const int null_fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, "/dev/null", O_RDWR));
  for (int fd = 0; fd <= 2; ++fd) syscall(SYS_dup3, null_fd, fd, 0);
  if (null_fd > 3) syscall(SYS_close, null_fd);

  int count = 0;
  for (auto& removal : removals) removal.folder_fd = -1;
  Message message;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
  for (;;) {
    // Field by field: a zeroed struct may become a call to memset.
    struct iovec part;
    part.iov_base = &message;
    part.iov_len = sizeof message;
    struct msghdr header;
    header.msg_name = nullptr;
    header.msg_namelen = 0;
    header.msg_iov = &part;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    header.msg_flags = 0;
    const long got = syscall(SYS_recvmsg, 3, &header, 0);
    if (got == -1 && errno == EINTR) continue;
    if (got <= 0) break;  // end of file: the program has gone (or the socket failed, which ends the watch too)
    const cmsghdr* sent_fd = CMSG_FIRSTHDR(&header);
    int folder_fd = AT_FDCWD;
    if (sent_fd && sent_fd->cmsg_level == SOL_SOCKET && sent_fd->cmsg_type == SCM_RIGHTS) {
      folder_fd = *reinterpret_cast<const int*>(CMSG_DATA(sent_fd));
    }
    const long body_bytes = got - 1;
    pid_t group = 0;
    if (body_bytes == sizeof group) {
      for (unsigned i = 0; i < sizeof group; ++i) reinterpret_cast<volatile char*>(&group)[i] = message.body[i];
    }
    if (message.kind == WATCH && group > 0 && count < MAX_GROUPS) {
      groups[count++] = group;
    } else if (message.kind == UNWATCH) {
      for (int i = 0; i < count; ++i) {
        if (groups[i] == group) {
          groups[i] = groups[--count];
          break;
        }
      }
    } else if (body_bytes > 0 && body_bytes < PATH_BYTES) {
      message.body[body_bytes] = '\0';
      const bool removing = message.kind == REMOVE_ON_DEATH || message.kind == REMOVE_FOLDER_ON_DEATH;
      for (auto& removal : removals) {
        // Volatile, so that no loop becomes a call into a library this bare copy must not enter.
        volatile char* slot = removal.path;
        bool same = true;
        for (long i = 0; i <= body_bytes && same; ++i) same = slot[i] == message.body[i];
        if (message.kind == FORGET && same) {
          slot[0] = '\0';
          if (removal.folder_fd >= 0) syscall(SYS_close, removal.folder_fd);
          removal.folder_fd = -1;
          break;
        }
        if (removing && slot[0] == '\0') {
          for (long i = 0; i <= body_bytes; ++i) slot[i] = message.body[i];
          removal.folder_fd = folder_fd;
          removal.is_folder = message.kind == REMOVE_FOLDER_ON_DEATH;
          folder_fd = AT_FDCWD;  // kept
          break;
        }
      }
    }
    if (folder_fd >= 0) syscall(SYS_close, folder_fd);
  }
  for (int i = 0; i < count; ++i) syscall(SYS_kill, -groups[i], SIGKILL);
  // What the program was writing when it died is of no use to anybody.
  for (const auto& removal : removals) {
    if (removal.path[0] == '\0') continue;
    const int in = removal.folder_fd >= 0 ? removal.folder_fd : AT_FDCWD;
    if (removal.is_folder) empty_folder(in, removal.path);
    syscall(SYS_unlinkat, in, removal.path, removal.is_folder ? AT_REMOVEDIR : 0);
  }
  syscall(SYS_exit_group, 0);
  __builtin_unreachable();
}

void start() {
  const CommandLineArea area = command_line_area();
  // A socket rather than a pipe: a write to it once the guardian is gone fails with EPIPE instead
  // of raising SIGPIPE, which would end this program.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return;
  const long pid = syscall(SYS_clone, SIGCHLD, nullptr, nullptr, nullptr, nullptr);
  if (pid == 0) guard(ends[0], area);
  ::close(ends[0]);
  if (pid < 0) {
    ::close(ends[1]);
    return;
  }
  write_end = ends[1];
}

// `folder_fd` goes beside the body, for the guardian to hold a descriptor of its own; -1 for none.
void send(Kind kind, const void* body, size_t size, int folder_fd = -1) {
  child_guardian::prepare();
  if (size >= PATH_BYTES) return;
  Message message{kind, {}};
  std::memcpy(message.body, body, size);
  struct iovec part {
    &message, 1 + size
  };
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
  struct msghdr header {};
  header.msg_iov = &part;
  header.msg_iovlen = 1;
  if (folder_fd >= 0) {
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* sent_fd = CMSG_FIRSTHDR(&header);
    sent_fd->cmsg_level = SOL_SOCKET;
    sent_fd->cmsg_type = SCM_RIGHTS;
    sent_fd->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(sent_fd), &folder_fd, sizeof folder_fd);
  }
  static std::mutex lock;
  std::lock_guard held(lock);
  if (write_end < 0) return;
  ssize_t sent = -1;
  do {
    sent = ::sendmsg(write_end, &header, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent >= 0) return;
  // Somebody killed it. The conversions go on, only without that protection. Said at once,
  // whatever the thread that noticed holds back: it is the program's, not one input's.
  ::close(write_end);
  write_end = -1;
  print_now(
      Texts::tr("Warning: The child guardian has gone; should this program be killed, the "
                "programs it started may go on running."));
}

// What the guardian holds to remove, as this program counts it, so that a full table is said
// rather than a file silently left unguarded.
class RemovalCount {
 public:
  bool add(const QByteArray& key) {
    std::lock_guard held(lock_);
    if (keys_.size() >= child_guardian::MOST_FILES && !keys_.contains(key)) return false;
    keys_.insert(key);
    return true;
  }
  void remove(const QByteArray& key) {
    std::lock_guard held(lock_);
    keys_.erase(key);
  }

 private:
  std::mutex lock_;
  std::set<QByteArray> keys_;
};

RemovalCount& removal_count() {
  static RemovalCount count;
  return count;
}

void send_removal(Kind kind, const QByteArray& path_or_name, int folder_fd = -1) {
  if (!removal_count().add(path_or_name)) {
    print_now(Texts::tr("Warning: The child guardian holds as many files as it can; should this program be "
                            "killed, '%1' may be left behind.")
                      .arg(decode_path(path_or_name)));
    return;
  }
  send(kind, path_or_name.constData(), static_cast<size_t>(path_or_name.size()), folder_fd);
}

}  // namespace

namespace child_guardian {

void prepare() {
  static std::once_flag started;
  std::call_once(started, start);
}

void watch(pid_t process_group) { send(WATCH, &process_group, sizeof process_group); }
void unwatch(pid_t process_group) { send(UNWATCH, &process_group, sizeof process_group); }

void remove_on_death(const QByteArray& absolute_path) { send_removal(REMOVE_ON_DEATH, absolute_path); }
void remove_on_death(int folder_fd, const QByteArray& name) { send_removal(REMOVE_ON_DEATH, name, folder_fd); }
void remove_folder_on_death(int folder_fd, const QByteArray& name) {
  send_removal(REMOVE_FOLDER_ON_DEATH, name, folder_fd);
}
void forget(const QByteArray& path_or_name) {
  removal_count().remove(path_or_name);
  send(FORGET, path_or_name.constData(), static_cast<size_t>(path_or_name.size()));
}

}  // namespace child_guardian
