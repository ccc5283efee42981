// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <optional>

#include "expected.h"

// Helpers shared by the test executables: generated clips, stub programs on PATH, and
// capture of what the code under test writes to standard output and standard error.
namespace test_support {

// Names the probe helper's program; set but empty, there is none and ffprobe is asked.
constexpr const char* PROBE_HELPER_VARIABLE = "VIDEO_CONVERTER_PROBE_PATH";

QString fixture_path(const QString& name);

// Generates a short clip with ffmpeg's lavfi sources: H.264 video, AAC sine audio if asked.
void make_clip(const QString& path, int width, int height, bool with_audio, double seconds = 0.2);

// A clip of `seconds` cut off halfway, whose index at the front still tells the whole length.
void make_cut_off_clip(const QString& path, double seconds);

// The value, for what a test needs made: a failure ends the test program with its reason.
template <class T>
T must(Expected<T> result) {
  if (!result) qFatal("%s", qPrintable(result.error().reason()));
  return std::move(*result);
}

// Runs ffmpeg with these arguments after "-hide_banner -loglevel error -y"; throws on failure.
void run_ffmpeg(const QStringList& arguments);

// Stream and format entries of a file as ffprobe reports them.
QJsonObject probe_first_stream(const QString& path, const QString& stream);
// One entry as ffprobe reports it ("stream=r_frame_rate", "format_tags=creation_time") of the
// streams chosen by `streams` ("v:0"; empty for the file itself), trimmed.
QString probe_entry(const QString& path, const QString& streams, const QString& entry);
// The MD5 of each packet of the first video stream: an encoder gives equal pictures equal
// packets, so the distinct hashes count the distinct frames.
QStringList video_packet_hashes(const QString& path);
// How many frames of `source`, a lavfi source whose frames all differ ("testsrc2=..."), are
// found among the frames of `path`.
int source_frames_found(const QString& path, const QString& source);
// The average PSNR of the frames of `path` against those of `source`, frame for frame at `rate`.
double average_psnr(const QString& path, const QString& source, const QString& rate);
// By the file's own clock: the first frame brighter than mid-grey, and the first millisecond of
// the first sound track louder than -20 dBFS.
std::optional<double> first_bright_frame(const QString& path);
std::optional<double> first_loud_sound(const QString& path);
// The MD5 of the first audio track's decoded samples, as they are.
QString decoded_sound_md5(const QString& path);
// Every stream of a file in order, as "video 256x120" or "audio 2ch".
QStringList describe_streams(const QString& path);

// The encoder's files in a folder that have not got their name yet (".*.unfinished-*").
QStringList unfinished_files(const QString& folder);

QString read_text(const QString& path);
void write_text(const QString& path, const QByteArray& text);

// A folder of stub programs put in front of PATH for the lifetime of the object.
// Each name is linked to fixtures/stub-tool unless another fixture is named.
class StubPath {
 public:
  StubPath();
  ~StubPath();
  StubPath(const StubPath&) = delete;
  StubPath& operator=(const StubPath&) = delete;

  // An ffprobe added is asked in place of the probe helper.
  void add(const QString& name, const QString& fixture = QStringLiteral("stub-tool"));
  // Links a real program (found through the original PATH) under its own name.
  void add_real(const QString& name);
  // PATH holds only the stub folder, so every program not added is missing, the probe helper
  // too.
  void isolate();
  QString directory() const { return dir_.path(); }
  // The arguments the last stub run received ($0 first), as written to STUB_ARGS_FILE.
  QStringList recorded_arguments() const;

 private:
  void without_probe_helper();

  QTemporaryDir dir_;
  QByteArray original_path_;
  QByteArray original_probe_helper_;
};

// Sets an environment variable for its lifetime (a null value unsets it), then restores it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const QByteArray& value);
  ~EnvironmentVariable();
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
};

// Sets the stub behaviour variables for its lifetime.
struct StubBehaviour {
  StubBehaviour(const QByteArray& standard_output, const QByteArray& standard_error, int exit_status);
  ~StubBehaviour();
};

// Redirects file descriptors 1 and 2 into files while alive; read them with the accessors.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Ends the capture (idempotent) and returns the lines written.
  QStringList standard_output_lines();
  QStringList standard_error_lines();

 private:
  void restore();
  QTemporaryDir dir_;
  int saved_stdout_ = -1;
  int saved_stderr_ = -1;
};

// Serves a folder over HTTP on 127.0.0.1 while alive, optionally throttled.
// Check started() before use: a server that could not start says why in failure(), so that the
// test using it fails with that message.
class HttpServer {
 public:
  explicit HttpServer(const QString& folder, int bytes_per_second = 0);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  bool started() const { return !port_.isEmpty(); }
  QString failure() const { return failure_; }
  QString url(const QString& name) const;

 private:
  QProcess* process_;
  QString port_;
  QString failure_;
};

// The processes this test started, and those they started, whose command line contains the
// text: also one whose parent died, so what a killed program left behind is found, and nothing
// that other programs on the machine run.
QList<pid_t> processes_with(const QString& text);
// True while any of those runs.
bool process_running_with(const QString& text);

// For a thread with no event loop: asks `condition` every few milliseconds until it holds, or
// `limit` has passed. Returns whether it held.
bool poll_until(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::milliseconds(120000));
// True while the process is held still by SIGSTOP.
bool process_held(pid_t pid);
// An encoder that names `text` runs: an ffmpeg reporting its progress, not a short look at a file
// that names it too (the scan of a clip's keyframes).
bool encoder_running_with(const QString& text);

// Points the user's QSettings at an empty folder of its own while alive, so that a test starts as
// a first launch and never reads or writes the machine's own choices; the desktop's Videos folder
// is `videos()`, not yet made.
class FirstLaunchSettings {
 public:
  FirstLaunchSettings();
  ~FirstLaunchSettings();
  QString videos() const { return dir_.filePath(QStringLiteral("Videos")); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_config_;
};

// Points the user's state and runtime folders, where runs keep the encoder's logs and progress
// files, at empty folders of the test's own while alive, for this process and the programs it
// starts.
class OwnStateFolders {
 public:
  OwnStateFolders();
  ~OwnStateFolders();
  OwnStateFolders(const OwnStateFolders&) = delete;
  OwnStateFolders& operator=(const OwnStateFolders&) = delete;

  QString state() const { return dir_.filePath("state"); }
  QString runtime() const { return dir_.filePath("runtime"); }
  // The logs that runs kept.
  QStringList logs() const;

 private:
  QTemporaryDir dir_;
  QByteArray saved_state_;
  QByteArray saved_runtime_;
};

// Makes a fresh temporary folder the current working directory while alive.
class TemporaryWorkingDirectory {
 public:
  TemporaryWorkingDirectory();
  ~TemporaryWorkingDirectory();
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// A small file system of its own, mounted while alive; empty when mounting is not allowed here.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const QString& size);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  QString path() const { return path_; }
  QString refusal() const { return refusal_; }

 private:
  QTemporaryDir dir_;
  QString path_;
  QString refusal_;
};

}  // namespace test_support
