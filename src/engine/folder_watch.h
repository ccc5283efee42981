// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <set>

// The files that arrive in a folder, each told once it is complete: closed after writing (or
// moved in, or there from the start) and the same size for a while. Hidden and partial files
// (dot files, ".part", ".crdownload", "~") wait until they are renamed. The kernel tells of every
// change, so a quiet folder costs nothing however many files it holds; where its notifications
// do not reach (a network file system), the folder is looked at every few seconds instead.
class FolderWatch {
 public:
  explicit FolderWatch(const QString& folder);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Empty, or why the folder cannot be watched.
  QString failure() const { return failure_; }
  // Empty, or what a person should know of how it is watched.
  QString note() const { return note_; }
  // The folder was removed or moved away: nothing more arrives.
  bool gone() const { return gone_; }
  // Waits at most `wait_ms` for something to happen, then gives the files complete by now, each
  // once until it changes again. A signal ends the wait early; 0 does not wait.
  QStringList complete_arrivals(int wait_ms);
  // For an event loop: the descriptor that becomes readable when the kernel tells of a change
  // (-1 for a folder looked at from time to time), and in how long the folder or a file still
  // arriving needs a look of its own (-1: only when the descriptor is readable).
  int notifications() const { return notifications_; }
  int next_look_ms() const;

 private:
  struct Arrival {
    qint64 size = -1;
    qint64 steady_since_ms = 0;
    bool writing = false;  // written to since it was last closed
  };
  void read_events();
  void look_at_folder();
  void arrived(const QString& name, bool writing);

  QString folder_;
  QString failure_;
  QString note_;
  int notifications_ = -1;
  bool scanning_ = false;
  qint64 scanned_ms_ = 0;
  bool gone_ = false;
  std::map<QString, Arrival> arriving_;
  std::set<QString> told_;
};
