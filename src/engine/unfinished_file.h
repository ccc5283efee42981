// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "expected.h"

// The encoder's output while it is being written: an empty file of this run's own, created
// exclusively beside the final name under a hidden name that says it is unfinished
// (".<stem>.unfinished-XXXXXX<ext>"), so that no name of a finished conversion ever holds a
// partial file. It gets its final name only once complete and on disk; until then, it is removed
// when the object goes, or by the child guardian when the program dies before, and it holds a
// lock. What a power cut or the guardian's own death left (unfinished files that nobody holds a
// lock on) is removed the first time a run of this program writes into that folder.
class UnfinishedFile {
 public:
  // Fails when the file cannot be created.
  static Expected<std::unique_ptr<UnfinishedFile>> create(const QString& final_path);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

  QString path() const { return path_; }

  // Dates the file `modified` (the date of `dated_like`, the input), puts it on disk and gives it the name of
  // `final_path`, or when that has been taken meanwhile, the next free "_N" name of `first_path`, the
  // unnumbered name; nothing is ever replaced. Returns the path it got, in the folder's present place when
  // the folder was renamed. Fails with the reason when it cannot be saved, and removes it, or
  // says where it is left when that fails too.
  Expected<QString> finish(const QString& final_path, const QString& first_path, const QString& dated_like,
                           const timespec& modified);

  // Removes the file now; false when there was none left to remove, or it could not be removed.
  bool remove();

  // Sets aside `bytes` on the disk for what is about to be written, so that writing finds its room
  // at once rather than as it goes; false where the file is not empty or its file system sets
  // nothing aside. Whatever is not written is given back as the file is finished.
  bool set_aside(qint64 bytes);

  // Cuts the file down to nothing, room set aside included, for a writer to start again.
  Expected<void> empty();

 private:
  UnfinishedFile(QString folder, int folder_fd, QString name, int lock_fd);
  void release_lock();
  Expected<void> give_back_unwritten();

  // The folder is held open from the start, so that the file is found, named and removed in it
  // even when the folder is renamed meanwhile.
  QString folder_;
  int folder_fd_;
  int lock_fd_ = -1;  // held open, locked, while the file is this run's
  QString opened_at_;  // the folder's absolute path when it was opened
  QString name_;
  QString path_;
  bool set_aside_ = false;
};
