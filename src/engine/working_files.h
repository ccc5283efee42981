// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "expected.h"

// The encoder's log and progress file of a run.
struct WorkingFiles {
  QString log;
  QString progress;
};

// A fresh file of a run's own beside the progress files (a run's progress, a piece's, the
// join's), gone when the object goes, or with the child guardian when the program dies.
class ScratchFile {
 public:
  // Fails with the reason when it cannot be made.
  static Expected<std::unique_ptr<ScratchFile>> make(const QString& name_start);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const QString& path() const { return path_; }

 private:
  explicit ScratchFile(QString path) : path_(std::move(path)) {}

  QString path_;
};

// A run's working files, made fresh (never through a link, never over a file that is there) in
// folders only this user may enter, and never in the current folder, which may be anybody's:
// the log in "$XDG_STATE_HOME/video-converter/logs", named after the input and the time; the
// progress file in "$XDG_RUNTIME_DIR/video-converter", or beside the logs when there is no
// runtime folder. Both go when the object goes, and with the child guardian when the program
// dies, except a log that the run keeps. The logs folder holds only the newest few logs.
class RunWorkingFiles {
 public:
  // Fails with the reason when they cannot be made.
  static Expected<std::unique_ptr<RunWorkingFiles>> make(const QString& input_path);
  ~RunWorkingFiles();
  RunWorkingFiles(const RunWorkingFiles&) = delete;
  RunWorkingFiles& operator=(const RunWorkingFiles&) = delete;

  const WorkingFiles& files() const { return files_; }
  // The log outlives the object, for whoever reads the reason of a failure.
  void keep_log();

 private:
  RunWorkingFiles(const QString& log, std::unique_ptr<ScratchFile> progress);

  std::unique_ptr<ScratchFile> progress_;
  WorkingFiles files_;
  bool keep_log_ = false;
};

// A file of this run's own, written from its start and never opened through a link. Its
// descriptor is closed here rather than inside Qt: a thread sanitizer, which cannot see into Qt,
// would take another thread's next open of the same number for a race.
class OwnFile : public QFile {
 public:
  ~OwnFile() override;
  // Fails with the reason when it cannot be opened.
  Expected<void> open_own(const QString& path);

 private:
  int descriptor_ = -1;
};

// "$XDG_STATE_HOME/video-converter", a folder only this user may enter, made when missing.
// Fails with the reason when it cannot be.
Expected<QString> state_folder();
// "$XDG_RUNTIME_DIR/video-converter", a folder only this user may enter, made when missing, or
// empty where there is no runtime folder. Fails when it is not one of this user's own.
Expected<QString> runtime_folder();
// Where the logs of failed runs stay.
Expected<QString> log_folder();
