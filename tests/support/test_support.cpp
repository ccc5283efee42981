// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <tuple>
#include <stdexcept>
#include <thread>

namespace test_support {

namespace {
// Returns standard output as raw bytes, which picture data needs; run_checked decodes the same
// bytes as UTF-8 and suits text only. The null device as standard input keeps a child from waiting
// for an answer.
QByteArray run_checked_bytes(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  // The exit code means something only after a normal exit, so the exit status is tested before
  // it. A program that cannot be started, or that runs longer than two minutes, makes the wait
  // return false and ends in the same exception.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    throw std::runtime_error(QStringLiteral("%1 failed: %2")
                                 .arg(program, QString::fromLocal8Bit(process.readAllStandardError()))
                                 .toStdString());
  }
  return process.readAllStandardOutput();
}

QString run_checked(const QString& program, const QStringList& arguments) {
  return QString::fromUtf8(run_checked_bytes(program, arguments));
}

QStringList lines_of(const QString& path) {
  QStringList lines = read_text(path).split(QLatin1Char('\n'));
  // A closing newline leaves one empty piece: "a\nb\n" splits into "a", "b" and "". Just that last
  // piece goes, so blank lines in between are kept, and an empty or unreadable file gives an empty
  // list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}
}  // namespace

QString fixture_path(const QString& name) { return QStringLiteral(TEST_FIXTURES_DIR "/") + name; }

// The picture runs at 25 frames a second, so 2 seconds make 50 frames. Width and height must be
// even, since libx264 refuses odd sizes in yuv420p and the call then throws.
void make_clip(const QString& path, int width, int height, bool with_audio, double seconds) {
  const QString duration = QString::number(seconds);
  QStringList arguments{
      "-hide_banner",
      "-loglevel",
      "error",
      "-y",
      "-f",
      "lavfi",
      "-i",
      QStringLiteral("testsrc=size=%1x%2:rate=25:duration=%3").arg(width).arg(height).arg(duration)};
  // ffmpeg applies options to the next file named after them. The second "-f lavfi" therefore
  // belongs to the sine input, while "-c:a aac", added after the last input, belongs to the
  // output.
  if (with_audio) {
    arguments << "-f"
              << "lavfi"
              << "-i" << QStringLiteral("sine=frequency=440:duration=%1").arg(duration) << "-c:a"
              << "aac";
  }
  arguments << "-c:v"
            << "libx264"
            << "-preset"
            << "ultrafast"
            << "-pix_fmt"
            << "yuv420p" << path;
  run_checked(QStringLiteral("ffmpeg"), arguments);
}

void run_ffmpeg(const QStringList& arguments) {
  run_checked(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
}

// "+faststart" moves the index of an MP4 to its front, so the half that is left can still be
// opened and announces the full length although its packets end early. With the index at the end,
// the cut would take it away and leave a file that cannot be opened at all.
void make_cut_off_clip(const QString& path, double seconds) {
  run_ffmpeg({"-f", "lavfi", "-i", QStringLiteral("testsrc=size=256x120:rate=30:duration=%1").arg(seconds),
              "-c:v", "libx264", "-preset", "ultrafast", "-movflags", "+faststart", path});
  if (!QFile::resize(path, QFileInfo(path).size() / 2))
    throw std::runtime_error("cannot cut off " + path.toStdString());
}

// Gives one short text per stream in ffprobe's order, such as "video 256x120" or "audio 2ch", so
// that a test can compare the whole list at once. Streams of other types appear as their bare
// type.
QStringList describe_streams(const QString& path) {
  const QString json = run_checked(
      QStringLiteral("ffprobe"),
      {"-v", "error", "-show_entries", "stream=codec_type,width,height,channels", "-of", "json", path});
  QStringList streams;
  for (const QJsonValue& value : QJsonDocument::fromJson(json.toUtf8()).object().value("streams").toArray()) {
    const QJsonObject stream = value.toObject();
    const QString type = stream.value("codec_type").toString();
    streams << (type == "video" ? QStringLiteral("video %1x%2")
                                      .arg(stream.value("width").toInt())
                                      .arg(stream.value("height").toInt())
                : type == "audio" ? QStringLiteral("audio %1ch").arg(stream.value("channels").toInt())
                                  : type);
  }
  return streams;
}

FirstLaunchSettings::FirstLaunchSettings() : saved_config_(qgetenv("XDG_CONFIG_HOME")) {
  // QSettings gets its folder by this call and other readers of the configuration folder by the
  // variable set below; both must name the same folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
  // Qt looks up the user's videos folder in this file below XDG_CONFIG_HOME, so a test sees
  // videos() there and not the real folder of whoever runs it.
  QFile user_dirs(dir_.filePath(QStringLiteral("user-dirs.dirs")));
  if (user_dirs.open(QIODevice::WriteOnly))
    user_dirs.write("XDG_VIDEOS_DIR=\"" + QFile::encodeName(videos()) + "\"\n");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
}

OwnStateFolders::OwnStateFolders()
    : saved_state_(qgetenv("XDG_STATE_HOME")), saved_runtime_(qgetenv("XDG_RUNTIME_DIR")) {
  QDir().mkpath(state());
  QDir().mkpath(runtime());
  // The XDG rules want the runtime folder open to its owner alone, and Qt checks this. mkpath
  // leaves the mode to the umask, where 022 would give 0755.
  QFile::setPermissions(runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_STATE_HOME", QFile::encodeName(state()));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
}

namespace {

// qgetenv gives a null array for a variable that was not set. Testing for null, not for empty,
// keeps "unset" apart from "set to nothing", so each is put back as it was.
void restore_variable(const char* name, const QByteArray& value) {
  if (value.isNull()) {
    qunsetenv(name);
  } else {
    qputenv(name, value);
  }
}

}  // namespace

FirstLaunchSettings::~FirstLaunchSettings() { restore_variable("XDG_CONFIG_HOME", saved_config_); }

OwnStateFolders::~OwnStateFolders() {
  restore_variable("XDG_STATE_HOME", saved_state_);
  restore_variable("XDG_RUNTIME_DIR", saved_runtime_);
}

// A logs folder that does not exist yet gives an empty list, the same as one without files.
QStringList OwnStateFolders::logs() const {
  QStringList paths;
  for (const QFileInfo& log : QDir(state() + "/video-converter/logs").entryInfoList(QDir::Files)) {
    paths << log.absoluteFilePath();
  }
  return paths;
}

// Names that start with a dot count as hidden, so without QDir::Hidden the pattern would match
// nothing. ".clip.mp4.unfinished-1" is a name it finds.
QStringList unfinished_files(const QString& folder) {
  return QDir(folder).entryList({".*.unfinished-*"}, QDir::Files | QDir::Hidden);
}

// Takes an ffprobe stream selector such as "v:0" and returns an empty object when nothing matches.
// ffprobe writes nb_frames and sample_rate as JSON strings but width and height as numbers, so
// toInt() on the first two gives 0.
QJsonObject probe_first_stream(const QString& path, const QString& stream) {
  const QString json = run_checked(
      QStringLiteral("ffprobe"),
      {"-v", "error", "-select_streams", stream, "-show_entries",
       "stream=codec_name,profile,pix_fmt,nb_frames,width,height,sample_rate", "-of", "json", path});
  const QJsonArray streams = QJsonDocument::fromJson(json.toUtf8()).object().value("streams").toArray();
  return streams.isEmpty() ? QJsonObject() : streams.first().toObject();
}

// An empty selector leaves the choice of streams out, which suits entries of the container such as
// "format=duration". The answer is the bare value without its name; several values come one to a
// line.
QString probe_entry(const QString& path, const QString& streams, const QString& entry) {
  QStringList arguments{"-v", "error"};
  if (!streams.isEmpty()) arguments << "-select_streams" << streams;
  return run_checked(QStringLiteral("ffprobe"), arguments << "-show_entries" << entry << "-of"
                                                          << "default=noprint_wrappers=1:nokey=1" << path)
      .trimmed();
}

// Hashes the compressed packets, not the decoded pictures: a copied stream gives the same list as
// its source, while a new encoding changes it.
QStringList video_packet_hashes(const QString& path) {
  return run_checked(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_data_hash", "md5",
                                                 "-show_entries", "packet=data_hash", "-of", "csv=p=0", path})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

namespace {

// The frames of a file, or of a lavfi source, as tiny grey pictures: enough to tell which moment
// a frame shows, whatever the codec did to its detail.
constexpr int THUMBNAIL_WIDTH = 48;
// One grey byte per pixel makes 48 x 27 = 1296 bytes a frame, the step by which thumbnails cuts up
// the raw output.
constexpr int THUMBNAIL_HEIGHT = 27;

QList<QByteArray> thumbnails(const QStringList& input) {
  // "passthrough" hands on each decoded frame once. Otherwise ffmpeg may repeat or drop frames to
  // reach a constant rate, and the list would no longer show which frames the file holds.
  const QByteArray raw = run_checked_bytes(
      QStringLiteral("ffmpeg"),
      QStringList{"-v", "error"} + input +
          QStringList{"-vf", QStringLiteral("scale=%1:%2:flags=area,format=gray").arg(THUMBNAIL_WIDTH).arg(THUMBNAIL_HEIGHT),
                      "-fps_mode", "passthrough", "-f", "rawvideo", "-"});
  QList<QByteArray> frames;
  // Only whole frames are taken: 3000 bytes give two frames, and the last 408 bytes are left out.
  for (qsizetype at = 0; at + THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT <= raw.size(); at += THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT) {
    frames << raw.mid(at, THUMBNAIL_WIDTH * THUMBNAIL_HEIGHT);
  }
  return frames;
}

// Both arrays must have the same length, and not be empty. The cast to quint8 matters where char
// is signed, since a grey of 200 would count as -56. Differences of 3 and 4 over two bytes give (9
// + 16) / 2 = 12.5.
double mean_square_difference(const QByteArray& a, const QByteArray& b) {
  double sum = 0;
  for (qsizetype i = 0; i < a.size(); ++i) {
    const double difference = double(quint8(a[i])) - double(quint8(b[i]));
    sum += difference * difference;
  }
  return sum / double(a.size());
}

// One value of a filter's metadata for each frame of a lavfi graph, with the frame's time.
QList<std::pair<double, QString>> frame_values(const QString& graph, const QString& key) {
  const QJsonDocument answer = QJsonDocument::fromJson(run_checked_bytes(
      QStringLiteral("ffprobe"), {"-v", "error", "-f", "lavfi", "-i", graph, "-show_entries",
                                  "frame=pts_time:frame_tags=" + key, "-of", "json"}));
  QList<std::pair<double, QString>> values;
  for (const QJsonValue& frame : answer.object().value("frames").toArray()) {
    values.append({frame.toObject().value("pts_time").toString().toDouble(),
                   frame.toObject().value("tags").toObject().value(key).toString()});
  }
  return values;
}

}  // namespace

int source_frames_found(const QString& path, const QString& source) {
  // A mean square difference of 15 is just under 4 grey levels per pixel. A frame that is no
  // nearer than this to any original keeps -1 below and is not counted.
  constexpr double SAME_MOMENT = 15;
  const QList<QByteArray> originals = thumbnails({"-f", "lavfi", "-i", source});
  QSet<qsizetype> found;
  for (const QByteArray& frame : thumbnails({"-i", path})) {
    qsizetype nearest = -1;
    double nearest_difference = SAME_MOMENT;
    for (qsizetype original = 0; original < originals.size(); ++original) {
      const double difference = mean_square_difference(originals[original], frame);
      if (difference < nearest_difference) std::tie(nearest, nearest_difference) = std::pair{original, difference};
    }
    // The set holds each original once, so repeated frames add nothing: a file that shows 25
    // originals twice each gives 25, not 50.
    if (nearest >= 0) found.insert(nearest);
  }
  return int(found.size());
}

// Both inputs are timed anew by frame number, so frame n is compared with frame n whatever times
// the file carries. At a rate of 25, frame 50 lands at 2 seconds on both sides.
double average_psnr(const QString& path, const QString& source, const QString& rate) {
  const QString graph =
      QStringLiteral("[0:v]format=yuv420p,setpts=N/(%1*TB)[a];[1:v]format=yuv420p,setpts=N/(%1*TB)[b];[a][b]psnr").arg(rate);
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  // ffmpeg logs the PSNR summary at its normal level on standard error, so this call cannot lower
  // the log level or use run_checked, which returns standard output. Without a matching summary
  // the result is 0, not an exception.
  process.start("ffmpeg", {"-hide_banner", "-nostats", "-i", path, "-f", "lavfi", "-i", source, "-lavfi", graph, "-f",
                           "null", "-"});
  process.waitForFinished(120000);
  const QRegularExpressionMatch average =
      QRegularExpression(R"(PSNR .* average:([0-9.]+))").match(QString::fromUtf8(process.readAllStandardError()));
  return average.hasMatch() ? average.captured(1).toDouble() : 0;
}

std::optional<double> first_bright_frame(const QString& path) {
  // The path becomes part of a filter graph, so it must hold no character with a meaning there,
  // such as a colon, a comma or a quote. YAVG is the mean brightness, from 0 to 255 for 8-bit
  // video.
  for (const auto& [time, brightness] : frame_values("movie=" + path + ",signalstats", "lavfi.signalstats.YAVG")) {
    if (brightness.toDouble() > 128) return time;
  }
  return std::nullopt;
}

std::optional<double> first_loud_sound(const QString& path) {
  // In steps of a millisecond at 48 kHz.
  for (const auto& [time, peak] :
       frame_values("amovie=" + path + ",asetnsamples=n=48,astats=metadata=1:reset=1", "lavfi.astats.Overall.Peak_level")) {
    // Peak levels are in decibels relative to full scale, with "-inf" for silence; -20 is a tenth
    // of the full amplitude.
    if (peak != "-inf" && peak.toDouble() > -20) return time;
  }
  return std::nullopt;
}

// Hashes the decoded samples of the first sound track, so container and tags have no influence. A
// file without sound makes ffmpeg fail, and the call throws.
QString decoded_sound_md5(const QString& path) {
  return run_checked(QStringLiteral("ffmpeg"),
                     {"-v", "error", "-i", path, "-map", "0:a:0", "-c:a", "pcm_f32le", "-f", "md5", "-"})
      .trimmed();
}

QString read_text(const QString& path) {
  QFile file(path);
  // A missing file reads as empty text, so a caller cannot tell the two apart; write_text throws
  // instead.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void write_text(const QString& path, const QByteArray& text) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  file.write(text);
}

EnvironmentVariable::EnvironmentVariable(const char* name, const QByteArray& value)
    : name_(name), saved_(qgetenv(name)) {
  // A null value removes the variable for the life of this object, while an empty one sets it to
  // nothing.
  restore_variable(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() { restore_variable(name_, saved_); }

StubPath::StubPath()
    : original_path_(qgetenv("PATH")), original_probe_helper_(qgetenv(PROBE_HELPER_VARIABLE)) {
  // The stub folder comes first, so a stub hides the real program of that name while other
  // programs are still found, until isolate() leaves this folder alone in PATH.
  qputenv("PATH", dir_.path().toLocal8Bit() + ":" + original_path_);
  qputenv("STUB_ARGS_FILE", (dir_.path() + "/arguments").toLocal8Bit());
}

StubPath::~StubPath() {
  qputenv("PATH", original_path_);
  qunsetenv("STUB_ARGS_FILE");
  restore_variable(PROBE_HELPER_VARIABLE, original_probe_helper_);
}

void StubPath::add(const QString& name, const QString& fixture) {
  QFile::link(fixture_path(fixture), dir_.filePath(name));
  if (name == QLatin1String("ffprobe")) without_probe_helper();
}

// The probe helper would answer in ffprobe's place.
void StubPath::without_probe_helper() { qputenv(PROBE_HELPER_VARIABLE, QByteArray()); }

void StubPath::add_real(const QString& name) {
  // The search goes through the PATH saved at construction, so it still works after isolate() and
  // does not come across a stub of the same name.
  const QString real =
      QStandardPaths::findExecutable(name, QString::fromLocal8Bit(original_path_).split(':'));
  if (real.isEmpty()) throw std::runtime_error("not installed: " + name.toStdString());
  QFile::link(real, dir_.filePath(name));
}

void StubPath::isolate() {
  qputenv("PATH", dir_.path().toLocal8Bit());
  without_probe_helper();
}

QStringList StubPath::recorded_arguments() const { return lines_of(dir_.filePath("arguments")); }

StubBehaviour::StubBehaviour(const QByteArray& standard_output, const QByteArray& standard_error,
                             int exit_status) {
  // Children inherit these variables when they start, so the values hold for stubs started after
  // this point. The destructor removes them and does not bring back earlier values, so two of
  // these objects must not overlap.
  qputenv("STUB_STDOUT", standard_output);
  qputenv("STUB_STDERR", standard_error);
  qputenv("STUB_EXIT", QByteArray::number(exit_status));
}

StubBehaviour::~StubBehaviour() {
  qunsetenv("STUB_STDOUT");
  qunsetenv("STUB_STDERR");
  qunsetenv("STUB_EXIT");
}

CapturedOutput::CapturedOutput() {
  // Text still in the stdio buffers belongs to the old destination and must leave before the
  // descriptors are exchanged. The exchange is made on the descriptors themselves, so the output
  // of child processes is captured too.
  std::fflush(stdout);
  std::fflush(stderr);
  saved_stdout_ = ::dup(STDOUT_FILENO);
  saved_stderr_ = ::dup(STDERR_FILENO);
  const int out =
      ::open(QFile::encodeName(dir_.filePath("stdout")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err =
      ::open(QFile::encodeName(dir_.filePath("stderr")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  ::close(out);
  ::close(err);
}

CapturedOutput::~CapturedOutput() { restore(); }

void CapturedOutput::restore() {
  // Both line readers and the destructor come here; -1 marks that the descriptors are already
  // back, so a later call does nothing.
  if (saved_stdout_ < 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(saved_stdout_, STDOUT_FILENO);
  ::dup2(saved_stderr_, STDERR_FILENO);
  ::close(saved_stdout_);
  ::close(saved_stderr_);
  saved_stdout_ = saved_stderr_ = -1;
}

QStringList CapturedOutput::standard_output_lines() {
  // Putting the streams back first flushes the last lines into the file. It ends the capture of
  // both streams, though the other file can still be read afterwards.
  restore();
  return lines_of(dir_.filePath("stdout"));
}

QStringList CapturedOutput::standard_error_lines() {
  restore();
  return lines_of(dir_.filePath("stderr"));
}

HttpServer::HttpServer(const QString& folder, int bytes_per_second) : process_(new QProcess) {
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->start(QStringLiteral("python3"),
                  {fixture_path("http_server.py"), folder, QString::number(bytes_per_second)});
  // A loaded machine may take long to start Python; the limit only keeps a broken server from
  // holding the test for ever.
  if (!process_->waitForReadyRead(120000)) {
    failure_ = QStringLiteral("the test HTTP server did not start: %1 %2")
                   .arg(process_->errorString(), QString::fromLocal8Bit(process_->readAllStandardError()));
    return;
  }
  // The server's first line of output is its port, so waiting for that line also waits until the
  // server has started. After a failed start the port stays empty and failure_ says why.
  port_ = QString::fromLatin1(process_->readLine()).trimmed();
}

HttpServer::~HttpServer() {
  process_->kill();
  process_->waitForFinished();
  delete process_;
}

QString HttpServer::url(const QString& name) const {
  return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_, name);
}

namespace {

// Every process this test starts, and every process those start, inherits this mark in its
// environment; it stays with a process whose parent died.
const QByteArray RUN_MARK = [] {
  // This runs while the program's static objects are set up, before main, so children started from
  // the tests inherit the mark.
  const QByteArray mark = QByteArray::number(::getpid());
  ::setenv("VIDEO_CONVERTER_TEST_RUN", mark.constData(), 1);
  return "VIDEO_CONVERTER_TEST_RUN=" + mark;
}();

bool started_by_this_test(const QString& pid) {
  QFile environment("/proc/" + pid + "/environ");
  // Entries are compared whole, so the mark of process 12 does not match that of process 123. The
  // kernel shows the environment a process was started with, so the test itself, which sets the
  // mark later, is not found.
  return environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(RUN_MARK);
}

}  // namespace

QList<pid_t> processes_with(const QString& text) {
  QList<pid_t> found;
  for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const pid_t pid = name.toInt();
    QFile cmdline("/proc/" + name + "/cmdline");
    // Names in /proc that are not numbers become 0 and drop out. Arguments are separated by NUL
    // bytes, so the text must lie within a single argument. A process that ends meanwhile fails to
    // open and is skipped.
    if (pid > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()) &&
        started_by_this_test(name)) {
      found << pid;
    }
  }
  return found;
}

bool poll_until(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so it gets at least one try even with a limit of
  // zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool process_running_with(const QString& text) { return !processes_with(text).isEmpty(); }

bool encoder_running_with(const QString& text) {
  const QList<pid_t> found = processes_with(text);
  return std::any_of(found.begin(), found.end(), [](pid_t pid) {
    QFile cmdline(QString("/proc/%1/cmdline").arg(pid));
    // Splitting at the NUL bytes asks for "-progress" as an argument of its own, not as a part of
    // a file name.
    return cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains("-progress");
  });
}

bool process_held(pid_t pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) state ...": the name may hold spaces and parentheses, the state follows the last.
  const QByteArray line = stat.readAll();
  // In "42 (a) b) T 1" the last parenthesis is followed by a space and then the state, hence 2
  // further on. An empty line gives index 1, which the size test rejects. 'T' means stopped by a
  // signal.
  const qsizetype state = line.lastIndexOf(')') + 2;
  return state < line.size() && line[state] == 'T';
}

TemporaryWorkingDirectory::TemporaryWorkingDirectory() : previous_(QDir::currentPath()) {
  QDir::setCurrent(dir_.path());
}

// The destructor's body runs before dir_ is destroyed, so the process has left the folder by the
// time it is removed.
TemporaryWorkingDirectory::~TemporaryWorkingDirectory() { QDir::setCurrent(previous_); }

SmallFileSystem::SmallFileSystem(const QString& size) {
  QProcess mount;
  // Mounting needs privileges that a test run may lack. When mount refuses, path_ stays empty and
  // refusal_ keeps its words.
  mount.start("mount", {"-t", "tmpfs", "-o", "size=" + size, "video-converter-test", dir_.path()});
  mount.waitForFinished();
  if (mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0) {
    path_ = dir_.path();
  } else {
    refusal_ = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
  }
}

SmallFileSystem::~SmallFileSystem() {
  // Unmounts before dir_ removes the folder, and only where the mount succeeded.
  if (!path_.isEmpty()) QProcess::execute("umount", {path_});
}

}  // namespace test_support
