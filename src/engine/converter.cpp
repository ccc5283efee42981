// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <thread>
#include <vector>

#include "descriptor.h"
#include "diagnostics.h"
#include "early_writeback.h"
#include "output_naming.h"
#include "output_size.h"
#include "picture_pieces.h"
#include "pieces_in_place.h"
#include "probe_helper.h"
#include "probes.h"
#include "progress_reader.h"
#include "run_failure.h"
#include "sound_timing.h"
#include "source_identity.h"
#include "system_path.h"
#include "unfinished_file.h"
#include "usable_cores.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Converter)
};

constexpr int LOG_TAIL_LINES = 10;

QStringList last_lines(const QStringList& lines, int count) {
  return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

Expected<QByteArray> read_encoder_log(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Failure{.what = path, .detail = file.errorString()};
  return file.readAll();
}

// A log line without its level tag ("[h264 @ 0x...] [error] ..." becomes "[h264 @ 0x...] ..."),
// or nothing for the lines below "info", which only count what the encoder did.
QString for_people(const QString& line) {
  static const QRegularExpression level_tag(QStringLiteral(R"(^((?:\[[^\]]+ @ 0x[0-9a-f]+\] )*)\[(\w+)\] )"));
  const QRegularExpressionMatch tag = level_tag.match(line);
  if (!tag.hasMatch()) return line;
  static const QStringList BELOW_INFO{u"verbose"_s, u"debug"_s, u"trace"_s};
  if (BELOW_INFO.contains(tag.captured(2))) return {};
  return tag.captured(1) + line.mid(tag.capturedLength());
}

// What the encoder's log tells of sound it filled in; nothing when the log cannot be read.
QString filled_gaps_in(const QString& log_path, const EncoderCommand& command) {
  const Expected<QByteArray> log = read_encoder_log(log_path);
  return log ? filled_gaps_note(QString::fromLocal8Bit(*log), command.sound_sample_rate) : QString();
}

// Causes are looked for this far back: an encoder's closing statistics (x264 writes a dozen lines
// as it closes) may come after the line that says why it failed.
constexpr int CAUSE_LINES = 200;

// Says on standard error that ffmpeg failed, with the last ten lines of its log; returns the log's
// last lines as far back as causes are looked for.
QStringList report_ffmpeg_failure(const Failure& exited, const QString& log_path) {
  print_error(u"Error during FFmpeg conversion: "_s + exited.reason());
  print_error(QStringLiteral("Check %1 for details.").arg(log_path));
  const Expected<QStringList> lines = encoder_log_tail(log_path, CAUSE_LINES);
  if (!lines) {
    print_error(u"Could not read FFmpeg log file: "_s + lines.error().reason());
    return {};
  }
  print_error(QStringLiteral("Last %1 lines of FFmpeg log:").arg(LOG_TAIL_LINES));
  for (const QString& line : last_lines(*lines, LOG_TAIL_LINES)) print_error(line);
  return *lines;
}

QString exit_reason(const Failure& exited) {
  return exited.exit_status < 0 ? Texts::tr("ffmpeg was killed by signal %1.").arg(-exited.exit_status)
                                : Texts::tr("ffmpeg stopped with exit status %1.").arg(exited.exit_status);
}

// Says the failure on standard error, for the caller to hand it on.
Failure failed(const Failure& failure) {
  print_error(u"Error: "_s + failure.reason());
  return failure;
}

Failure failed(const QString& reason) { return failed(Failure{.what = reason}); }

// Nothing when the input has a picture of a known size.
std::optional<Failure> picture_failure(const QString& input_file_path, const MediaInfo& media) {
  const VideoStream* picture = media.picture();
  if (!picture) {
    print_error(QStringLiteral("Error: Could not retrieve video stream information. Aborting conversion."));
    return Failure{.what = Texts::tr("Could not convert"),
                   .file = input_file_path,
                   .detail = Texts::tr("it holds no video stream")};
  }
  const std::pair<const char*, int> sizes[] = {{"width", picture->width}, {"height", picture->height}};
  for (const auto& [entry, size] : sizes) {
    if (size <= 0) {
      const QString failure = Texts::tr("missing entry '%1'").arg(QLatin1String(entry));
      print_error(u"Error parsing video stream info: "_s + failure);
      return Failure{.what = Texts::tr("Could not read the video stream of"),
                     .file = input_file_path,
                     .detail = failure};
    }
  }
  return std::nullopt;
}

// The room the output will take, kept from the other jobs under way until this one ends.
Expected<std::unique_ptr<SpaceReservation>> reserve_space(const QString& output_dir,
                                                          std::optional<qint64> needed) {
  if (!needed) return std::unique_ptr<SpaceReservation>();
  qint64 available = 0;
  std::unique_ptr<SpaceReservation> reservation = SpaceReservation::take(output_dir, *needed, &available);
  if (!reservation) {
    const auto [needs, free] = sizes_told_apart(*needed, available);
    return failed(Texts::tr("Not enough space: needs about %1, %2 free on %3.")
                      .arg(needs, free, output_dir.isEmpty() ? QStringLiteral(".") : output_dir));
  }
  return reservation;
}

// ffmpeg's own words for why it stopped: the last line one of its parts logged
// ("[dnxhd @ 0x...] Input dimensions too small..."), or that names a file it could not open
// ("<input>: No such file or directory"), past the lines that only say it failed.
QString encoder_error_line(const QStringList& log_tail, const QStringList& file_arguments) {
  static const QRegularExpression part_prefix(QStringLiteral(R"(^\[[^\]]+ @ 0x[0-9a-f]+\] )"));
  static const char* const ONLY_SAY_IT_FAILED[] = {"Conversion failed", "Error initializing output stream",
                                                   "ff_frame_thread_encoder_init failed"};
  for (auto line = log_tail.crbegin(); line != log_tail.crend(); ++line) {
    const bool says_why = std::none_of(std::begin(ONLY_SAY_IT_FAILED), std::end(ONLY_SAY_IT_FAILED),
                                       [&line](const char* text) { return line->contains(QLatin1String(text)); });
    if (!says_why) continue;
    const QRegularExpressionMatch prefix = part_prefix.match(*line);
    if (prefix.hasMatch()) return line->mid(prefix.capturedLength());
    for (const QString& file : file_arguments) {
      if (line->startsWith(file + QStringLiteral(": "))) {
        return QStringLiteral("'%1': %2").arg(file, line->mid(file.size() + 2));
      }
    }
  }
  return {};
}

// Causes a person can act on, found anywhere in the log's last lines; %1 is ffmpeg's exit status.
struct KnownCause {
  const char* logged;
  const char* told;
};
constexpr KnownCause KNOWN_CAUSES[] = {
    {"No space left on device",
     QT_TRANSLATE_NOOP("Converter", "ffmpeg stopped with exit status %1: the disk is full.")},
    {"File too large",
     QT_TRANSLATE_NOOP(
         "Converter",
         "ffmpeg stopped with exit status %1: the file grew larger than the output folder's file "
         "system takes (FAT32: 4 GB).")},
    {"Permission denied",
     QT_TRANSLATE_NOOP("Converter", "ffmpeg stopped with exit status %1: permission denied.")}};

// What a person can act on, beyond the exit status: a known cause anywhere in `cause_lines`, or
// ffmpeg's own reason in `log_tail`.
QString failure_reason(const Failure& exited, const QStringList& cause_lines, const QStringList& log_tail,
                       const QStringList& file_arguments) {
  if (exited.exit_status < 0) return exit_reason(exited);
  for (const KnownCause& cause : KNOWN_CAUSES) {
    const bool logged = std::any_of(cause_lines.begin(), cause_lines.end(), [&cause](const QString& line) {
      return line.contains(QLatin1String(cause.logged));
    });
    if (logged) return Texts::tr(cause.told).arg(exited.exit_status);
  }
  QString error_line = encoder_error_line(log_tail, file_arguments);
  if (error_line.isEmpty()) return exit_reason(exited);
  if (error_line.endsWith(QLatin1Char('.'))) error_line.chop(1);
  return Texts::tr("ffmpeg stopped with exit status %1: %2.").arg(exited.exit_status).arg(error_line);
}

// Output time that ffmpeg reached, against the probed duration: clearly less means the input
// could not be read to its end.
QString shortfall_of(const QString& progress_file, std::optional<double> duration) {
  constexpr double TOLERATED_SECONDS = 0.5;
  constexpr double TOLERATED_SHARE = 0.05;
  const std::optional<qint64> reached = ProgressFileReader(progress_file).poll();
  if (!duration || !reached) return {};
  const double seconds = *reached / 1e6;
  const double missing = *duration - seconds;
  if (missing <= TOLERATED_SECONDS || missing <= *duration * TOLERATED_SHARE) return {};
  return Texts::tr("only %L1 s of %L2 s could be read; the input may be damaged")
      .arg(seconds, 0, 'f', 1)
      .arg(*duration, 0, 'f', 1);
}

// ffmpeg may exit 0 with its output gone, its folder deleted meanwhile: the run then fails.
Expected<QString> give_final_name(UnfinishedFile& unfinished, const QString& announced,
                                  const QString& first_path, const QString& input_file_path,
                                  const FileState& input) {
  const Expected<QString> finished =
      unfinished.finish(announced, first_path, input_file_path, input.modified);
  if (!finished) {
    return failed(Failure{.what = Texts::tr("ffmpeg finished, but its output could not be saved as"),
                          .file = announced,
                          .detail = finished.error().reason()});
  }
  const QString& named = *finished;
  if (directory_of(named) != directory_of(announced)) {
    print_warning(
        Texts::tr("Warning: The output folder was renamed meanwhile; the output is '%1'.").arg(named));
  } else if (named != announced) {
    print_warning(
        Texts::tr("Warning: Output file '%1' appeared meanwhile. Using '%2'.").arg(announced, named));
  }
  return named;
}

// The folder a proxy goes into, made when it is not there yet, and taken away again, empty, when
// the run that made it writes nothing into it.
class ProxyFolder {
 public:
  ProxyFolder() = default;
  ProxyFolder(const ProxyFolder&) = delete;
  ProxyFolder& operator=(const ProxyFolder&) = delete;
  ~ProxyFolder() {
    if (!made_.isEmpty() && !kept_) ::rmdir(encode_path(made_).constData());
  }
  Expected<void> make_for(const QString& proxy_path) {
    const QString folder = directory_of(proxy_path);
    if (::mkdir(encode_path(folder).constData(), 0777) == 0) {
      made_ = folder;
      return {};
    }
    if (errno == EEXIST && is_folder(folder)) return {};
    return failed(
        Failure{.what = Texts::tr("Could not make the folder for the proxy"),
                .file = folder,
                .detail = errno == EEXIST ? Texts::tr("a file of that name is in the way") : error_text()});
  }
  void keep() { kept_ = true; }

 private:
  QString made_;
  bool kept_ = false;
};

// The outputs of one encoder run: a single file, or one WAV for each sound track, and the proxy.
using UnfinishedFiles = std::vector<std::unique_ptr<UnfinishedFile>>;

// The paths of those that were there to remove: a removed file is named only when there was
// one, and only this run's own.
QString remove_all(UnfinishedFiles& outputs) {
  QStringList removed;
  for (const std::unique_ptr<UnfinishedFile>& output : outputs) {
    const QString path = output->path();
    if (output->remove()) removed << QStringLiteral("'%1'").arg(path);
  }
  return removed.join(QStringLiteral(", "));
}

// Writes into the file as it is: ffmpeg otherwise cuts it off as it opens it, which gives back
// the room set aside for it and has the file system hurry the file to the disk as it is closed.
const QStringList WRITTEN_WITHOUT_CUTTING{u"-truncate"_s, u"0"_s};

// Removes the files side by side: a large file's pages take a while to give back, and the
// pieces of one encode give theirs back together in the time of one.
void remove_side_by_side(UnfinishedFiles& files) {
  std::vector<std::thread> removals;
  for (std::unique_ptr<UnfinishedFile>& file : files)
    removals.emplace_back([gone = std::move(file)]() mutable { gone.reset(); });
  for (std::thread& removal : removals) removal.join();
  files.clear();
}

Failure report_stop(UnfinishedFiles& outputs) {
  const QString removed = remove_all(outputs);
  if (!removed.isEmpty()) {
    print_error(QStringLiteral("Conversion stopped; removed the unfinished %1.").arg(removed));
  } else {
    print_error(QStringLiteral("Conversion stopped."));
  }
  return {.kind = FailureKind::Stopped, .what = Texts::tr("The conversion was stopped.")};
}

// Opens the encoder's log with the commands it is about to run, so that whoever reads the log of
// a failure can run the same again. A log that cannot take even that could not tell why the
// encoder failed.
Expected<void> open_log(OwnFile& log, const WorkingFiles& files, const QList<QStringList>& commands) {
  if (const Expected<void> opened = log.open_own(files.log); !opened) return opened;
  for (const QStringList& command : commands) {
    if (log.write(encode_path(shell_command_line(command)) + '\n') < 0) break;
  }
  if (log.error() != QFileDevice::NoError || !log.flush()) {
    return Failure{
        .what = Texts::tr("Could not write the encoder's log '%1': %2").arg(files.log, log.errorString())};
  }
  return {};
}

// Writes the command into the log and runs it, the log taking what the encoder says.
Expected<void> run_logged(const QStringList& command, const UnfinishedFiles& outputs,
                          const WorkingFiles& files, const StopToken* stop) {
  OwnFile log;
  if (const Expected<void> opened = open_log(log, files, {command}); !opened) return opened;
  const EarlyWriteback writeback(outputs.front()->path());
  return run_tool(command, log, stop);
}

// How the encoder ended, as the run tells it: a failure removes what it left, and says why in a
// person's words.
Expected<void> encoder_outcome(const Expected<void>& ran, const QStringList& command,
                               UnfinishedFiles& outputs, const WorkingFiles& files) {
  if (ran) return ran;
  const Failure& error = ran.error();
  switch (error.kind) {
    case FailureKind::Stopped:
      return report_stop(outputs);
    case FailureKind::ProgramExited: {
      const QStringList cause_lines = report_ffmpeg_failure(error, files.log);
      const QStringList tail = last_lines(cause_lines, LOG_TAIL_LINES);
      // The files ffmpeg opens: the input after "-i", and the outputs.
      QStringList files_opened{command.value(command.indexOf(QStringLiteral("-i")) + 1)};
      for (const std::unique_ptr<UnfinishedFile>& output : outputs)
        files_opened << path_argument(output->path());
      const QString removed = remove_all(outputs);
      if (!removed.isEmpty()) print_error(QStringLiteral("Removed the unfinished %1.").arg(removed));
      return Failure{.what = failure_reason(error, cause_lines, tail, files_opened),
                     .log_path = files.log,
                     .encoder_log_tail = tail,
                     .exit_status = error.exit_status};
    }
    case FailureKind::ProgramMissing:
      remove_all(outputs);
      return failed(Texts::tr("FFmpeg not found. Please ensure FFmpeg is installed and in your PATH."));
    case FailureKind::Failed:
      break;
  }
  remove_all(outputs);
  print_error(u"An unexpected error occurred: "_s + error.reason());
  return Failure{.what = error.reason()};
}

// Runs the encoder; a failure removes what it left, and says why in a person's words.
Expected<void> run_encoder(const QStringList& command, UnfinishedFiles& outputs, const WorkingFiles& files,
                           const StopToken* stop) {
  return encoder_outcome(run_logged(command, outputs, files, stop), command, outputs, files);
}

// Every packet of the picture, as `picture_scan_command` lists them: from a probe helper where
// there is one, else from ffprobe; nothing where the input cannot be read.
std::optional<QByteArray> picture_listing(const QString& input_path, int stream_position,
                                          const StopToken* stop) {
  const Expected<std::optional<HelperAnswer>> asked =
      ask_probe_helper_for_pictures(input_path, stream_position, stop);
  if (!asked) return std::nullopt;
  if (const std::optional<HelperAnswer>& answer = *asked) {
    if (!answer->error.isEmpty()) return std::nullopt;
    return answer->text;
  }
  const Expected<ToolOutput> listed = run_tool(picture_scan_command(input_path, stream_position), stop);
  if (!listed) return std::nullopt;
  return listed->standard_output.toUtf8();
}

// The job's picture cut at the input's keyframes into a piece for each of `cores`, none shorter
// than a few seconds; a single piece where the frames are not evenly spaced, or the input cannot
// be scanned.
std::vector<PicturePiece> pieces_of(const Job& job, const MediaInfo& media, int cores,
                                    const StopToken* stop) {
  const VideoStream& picture = *media.picture();
  const std::optional<QByteArray> listed = picture_listing(job.input_path, media.picture_position(), stop);
  if (!listed) return {};
  const std::optional<PictureScan> scan = parse_picture_scan(*listed);
  if (!scan || !scan->evenly_spaced()) return {};
  const double rate = scan->pts.size() / std::max(picture.duration, media.duration.value_or(0));
  const int most = static_cast<int>(media.duration.value_or(0) / SHORTEST_PIECE_SECONDS);
  return cut_into_pieces(*scan, media.start_time, std::min(cores, most),
                         std::llround(SHORTEST_PIECE_SECONDS * rate));
}

// The concat demuxer's list of the pieces; none where a path holds a line break, which the list
// cannot.
std::optional<QByteArray> listed_pieces(const UnfinishedFiles& pieces) {
  QStringList paths;
  for (const std::unique_ptr<UnfinishedFile>& piece : pieces)
    paths << QFileInfo(piece->path()).absoluteFilePath();
  return piece_list(paths);
}

// The sum of the pieces' progress, written where the front-end follows a single encoder's.
class ProgressOfPieces {
 public:
  ProgressOfPieces(const QString& progress_path, const std::vector<std::unique_ptr<ScratchFile>>& pieces) {
    // Without it the run goes on, only its progress unseen.
    if (!total_.open_own(progress_path)) total_.close();
    for (const std::unique_ptr<ScratchFile>& piece : pieces) readers_.emplace_back(piece->path());
  }
  void update() {
    qint64 reached = 0;
    for (ProgressFileReader& reader : readers_) reached += reader.poll().value_or(0);
    if (reached == written_ || !total_.isOpen()) return;
    written_ = reached;
    total_.write(QStringLiteral("out_time_ms=%1\nprogress=continue\n").arg(reached).toLatin1());
    total_.flush();
  }

 private:
  OwnFile total_;
  std::vector<ProgressFileReader> readers_;
  qint64 written_ = 0;
};

// Runs the pieces' `commands` side by side (their standard outputs where `standard_outputs` says),
// their progress (`progress_files`) added up where the job's is followed, and beside them from the
// start the join, into `join_output_options`, given `list` on its standard input once they are
// done. A failure is reported as the encoder's.
Expected<void> run_pieces_and_join(const Job& job, const MediaInfo& media, const QList<QStringList>& commands,
                                   const QList<int>& standard_outputs,
                                   const std::vector<std::unique_ptr<ScratchFile>>& progress_files,
                                   const QStringList& join_output_options, const QByteArray& list,
                                   UnfinishedFiles& outputs, const WorkingFiles& files,
                                   const StopToken* stop) {
  // The join's own progress would start again from nothing; the pieces' total stands for it.
  Expected<std::unique_ptr<ScratchFile>> join_progress = ScratchFile::make(QStringLiteral("join-progress-"));
  if (!join_progress) return failed(join_progress.error());
  const QStringList join =
      with_progress_file(joining_command(job, media), (*join_progress)->path()) + join_output_options;
  OwnFile log;
  if (const Expected<void> opened = open_log(log, files, commands + QList<QStringList>{join}); !opened) {
    return encoder_outcome(opened, join, outputs, files);
  }
  ProgressOfPieces progress(files.progress, progress_files);
  const Expected<void> encoded = [&] {
    const EarlyWriteback writeback(outputs.front()->path());
    return run_tools_with_follower(
        commands, join, list, log, stop, [&progress] { progress.update(); }, standard_outputs);
  }();
  progress.update();
  return encoder_outcome(encoded, join, outputs, files);
}

// What the pieces written into the output give the encoder for their frames alone: DNxHR's, one
// after the other.
const QString FRAMES_ALONE = u"dnxhd"_s;

// A piece's way into the output: a descriptor standing at its first frame, which it shares with
// the piece, so that it stands where the piece stopped writing once it is done.
struct PieceWriter {
  Descriptor descriptor;
  off_t end = 0;

  static std::optional<PieceWriter> at(const QString& output, off_t start, off_t end) {
    PieceWriter writer{Descriptor(::open(encode_path(output).constData(), O_WRONLY | O_CLOEXEC)), end};
    if (writer.descriptor.get() < 0 || ::lseek(writer.descriptor.get(), start, SEEK_SET) != start)
      return std::nullopt;
    return writer;
  }
  bool wrote_every_frame() const { return ::lseek(descriptor.get(), 0, SEEK_CUR) == end; }
};

// `options` for an output, writing into `path` instead.
QStringList written_into(QStringList options, const QString& path) {
  options.last() = path_argument(path);
  return options;
}

// Encodes the pieces side by side, one to each of `cores`, each writing its frames of
// `frame_bytes` where they lie in the output; beside them, the first frame alone is encoded with
// the sound, tags and timecode (`join_output_options`) into a file that is then put around them.
// Where pieces cannot be had, or that file could not be, runs `single`.
Expected<void> encode_in_place(const Job& job, const MediaInfo& media, int cores, qint64 frame_bytes,
                               const QStringList& single, const QStringList& join_output_options,
                               UnfinishedFiles& outputs, const WorkingFiles& files, const StopToken* stop) {
  const std::vector<PicturePiece> pieces = pieces_of(job, media, cores, stop);
  if (pieces.size() < 2) return run_encoder(single, outputs, files, stop);
  const QString output = outputs.front()->path();
  const QString piece_name = join_path(directory_of(output), u"piece"_s + job.settings.output_ext);
  UnfinishedFiles own_files;
  for (int file = 0; file < 2; ++file) {
    Expected<std::unique_ptr<UnfinishedFile>> made = UnfinishedFile::create(piece_name);
    if (!made) return failed(made.error());
    own_files.push_back(std::move(*made));
  }
  const UnfinishedFile& first_frame = *own_files[0];
  const UnfinishedFile& rest = *own_files[1];
  QList<QStringList> commands;
  QList<int> standard_outputs;
  std::vector<PieceWriter> writers;
  std::vector<std::unique_ptr<ScratchFile>> progress_files;
  const int threads = threads_of_each(cores, static_cast<int>(pieces.size()));
  for (const PicturePiece& piece : pieces) {
    std::optional<PieceWriter> writer =
        PieceWriter::at(output, PICTURE_OFFSET + piece.first_frame * frame_bytes,
                        PICTURE_OFFSET + (piece.first_frame + piece.frames) * frame_bytes);
    if (!writer)
      return failed(Failure{.what = output, .detail = QString::fromLocal8Bit(std::strerror(errno))});
    Expected<std::unique_ptr<ScratchFile>> progress = ScratchFile::make(QStringLiteral("piece-progress-"));
    if (!progress) return failed(progress.error());
    QStringList command =
        with_progress_file(piece_command(job, media, piece, threads, FRAMES_ALONE), (*progress)->path()) +
        QStringList{u"pipe:1"_s};
    // The first piece encodes the clip's first frame once more, alone into a MOV: the rest's picture.
    if (commands.isEmpty()) {
      command += first_frame_output(job, media, threads) + WRITTEN_WITHOUT_CUTTING +
                 QStringList{path_argument(first_frame.path())};
    }
    commands << command;
    standard_outputs << writer->descriptor.get();
    writers.push_back(std::move(*writer));
    progress_files.push_back(std::move(*progress));
  }
  const std::optional<QByteArray> list = piece_list({QFileInfo(first_frame.path()).absoluteFilePath()});
  if (!list) return run_encoder(single, outputs, files, stop);
  if (const Expected<void> ran =
          run_pieces_and_join(job, media, commands, standard_outputs, progress_files,
                              written_into(join_output_options, rest.path()), *list, outputs, files, stop);
      !ran)
    return ran;
  const bool every_frame_written = std::all_of(
      writers.begin(), writers.end(), [](const PieceWriter& writer) { return writer.wrote_every_frame(); });
  writers.clear();
  // Otherwise the file of the rest, or what the pieces wrote, is not what this program makes of
  // them: encoded again in one go.
  if (every_frame_written) {
    const qint64 frames = pieces.back().first_frame + pieces.back().frames;
    const Expected<bool> put = put_around_picture(output, rest.path(), frames, frame_bytes);
    if (!put) return failed(put.error());
    if (*put) return {};
  }
  if (const Expected<void> emptied = outputs.front()->empty(); !emptied) return failed(emptied.error());
  return run_encoder(single, outputs, files, stop);
}

// Encodes the pieces side by side, all at once, one to each of `cores`, and joins them into the
// outputs with `join_output_options`; where pieces cannot be had, runs `single`.
Expected<void> encode_in_pieces(const Job& job, const MediaInfo& media, int cores, const QStringList& single,
                                const QStringList& join_output_options, UnfinishedFiles& outputs,
                                const WorkingFiles& files, const StopToken* stop) {
  if (const std::optional<qint64> frame_bytes = bytes_of_every_frame(job.command)) {
    return encode_in_place(job, media, cores, *frame_bytes, single, join_output_options, outputs, files,
                           stop);
  }
  // The pieces take the output's room once more, until they are joined.
  qint64 available = 0;
  std::unique_ptr<SpaceReservation> room =
      job.bytes ? SpaceReservation::take(directory_of(outputs.front()->path()), *job.bytes, &available)
                : nullptr;
  if (job.bytes && !room) return run_encoder(single, outputs, files, stop);
  const std::vector<PicturePiece> pieces = pieces_of(job, media, cores, stop);
  if (pieces.size() < 2) {
    room.reset();
    return run_encoder(single, outputs, files, stop);
  }
  UnfinishedFiles piece_files;
  std::vector<std::unique_ptr<ScratchFile>> progress_files;
  QList<QStringList> commands;
  // A short name, which fits beside any output's; the hidden unfinished name keeps each its own.
  const QString piece_name =
      join_path(directory_of(outputs.front()->path()), u"piece"_s + job.settings.output_ext);
  // Threads of one process wait on each other; pieces side by side, one to a core, do not.
  const int threads = threads_of_each(cores, static_cast<int>(pieces.size()));
  for (const PicturePiece& piece_of_picture : pieces) {
    Expected<std::unique_ptr<UnfinishedFile>> piece = UnfinishedFile::create(piece_name);
    if (!piece) return failed(piece.error());
    Expected<std::unique_ptr<ScratchFile>> progress = ScratchFile::make(QStringLiteral("piece-progress-"));
    if (!progress) return failed(progress.error());
    // Never kept, so never to be hurried to the disk.
    commands << with_progress_file(piece_command(job, media, piece_of_picture, threads),
                                   (*progress)->path()) +
                    WRITTEN_WITHOUT_CUTTING + QStringList{path_argument((*piece)->path())};
    piece_files.push_back(std::move(*piece));
    progress_files.push_back(std::move(*progress));
  }
  const std::optional<QByteArray> list = listed_pieces(piece_files);
  if (!list) return run_encoder(single, outputs, files, stop);
  const Expected<void> joined = run_pieces_and_join(job, media, commands, {}, progress_files,
                                                    join_output_options, *list, outputs, files, stop);
  remove_side_by_side(piece_files);
  return joined;
}

}  // namespace

Expected<QStringList> encoder_log_tail(const QString& path, int count) {
  Expected<QByteArray> log = read_encoder_log(path);
  if (!log) return log.error();
  QStringList lines;
  for (const QByteArray& piece : log->replace('\r', '\n').split('\n')) {
    const QString line = for_people(QString::fromLocal8Bit(piece).trimmed());
    if (!line.isEmpty()) lines << line;
  }
  return last_lines(lines, count);
}

Expected<ConvertedFile> encode_video(const Job& job, const MediaInfo& media, const WorkingFiles& files,
                                     const StopToken* stop, int side_by_side) {
  const QString& input_file_path = job.input_path;
  const std::vector<OutputName>& names = job.names;
  if (!writes_sound_files(media, job.settings)) {
    if (std::optional<Failure> failure = picture_failure(input_file_path, media)) return *failure;
  }
  // Held open, so that the input is known by what it is: a rename or a removal while it is read
  // changes nothing of what was read.
  const Descriptor input(::open(encode_path(input_file_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  const auto input_state = [&] { return input.get() >= 0 ? state_of_open(input.get()) : state_of(input_file_path); };
  const FileState input_before = input_state();
  QStringList notes = job.command.notes;
  for (const OutputName& name : names) print_note(QStringLiteral("Converting '%1' to '%2'").arg(input_file_path, name.path));
  if (media.audio.empty()) {
    // Nothing is lost: the input has no sound either.
    print_error(QStringLiteral("Warning: No audio stream found or parsed. Output will be video-only."));
  }
  // Each output says what it was made from, so that a later run does not make it again.
  const Expected<SourceIdentity> source =
      job.source && job.source->state == input_before ? job.source->identity : identity_of(input_file_path);
  if (!source) return source.error();
  const Provenance provenance{*source, job.settings.target, job.settings.quality_level};
  const Expected<std::unique_ptr<SpaceReservation>> space =
      reserve_space(directory_of(names.empty() ? job.input_path : names.front().path), job.bytes);
  if (!space) return space.error();

  std::vector<OutputName> written = names;
  ProxyFolder proxy_folder;
  if (job.proxy_name) {
    if (const Expected<void> made = proxy_folder.make_for(job.proxy_name->path); !made) return made.error();
    written.push_back(*job.proxy_name);
  }
  UnfinishedFiles outputs;
  if (stop && stop->stop_requested()) return report_stop(outputs);
  for (const OutputName& name : written) {
    Expected<std::unique_ptr<UnfinishedFile>> output = UnfinishedFile::create(name.path);
    if (!output) return failed(output.error());
    outputs.push_back(std::move(*output));
  }
  const bool set_aside = *space && (*space)->fill_with(outputs.front()->path(), [&] {
    return job.bytes && job.command.further_outputs.isEmpty() && !names.empty() &&
           outputs.front()->set_aside(*job.bytes - job.proxy_bytes.value_or(0));
  });
  const auto output_options = [&](size_t output) {
    const QStringList writing = output == 0 && set_aside ? WRITTEN_WITHOUT_CUTTING : QStringList{};
    return writing + provenance_options(provenance, written[output].path) +
           QStringList{path_argument(outputs[output]->path())};
  };
  const int cores = usable_cores();
  const bool in_pieces = may_encode_in_pieces(job, media, cores);
  QStringList arguments = with_progress_file(job.command.arguments, files.progress);
  if (!in_pieces && side_by_side > 1 && encodes_frames_alone(job)) {
    arguments = with_threads(arguments, threads_of_each(cores, side_by_side));
  }
  if (!names.empty()) arguments += output_options(0);
  for (qsizetype further = 0; further < job.command.further_outputs.size(); ++further) {
    arguments += job.command.further_outputs[further] + output_options(static_cast<size_t>(further) + 1);
  }
  // From the same decoded frames as the output.
  if (job.proxy_name) arguments += job.proxy->arguments + output_options(written.size() - 1);
  const Expected<void> encoded =
      in_pieces ? encode_in_pieces(job, media, cores, arguments, output_options(0), outputs, files, stop)
                : run_encoder(arguments, outputs, files, stop);
  if (!encoded) return encoded.error();
  if (const QString filled = filled_gaps_in(files.log, job.command); !filled.isEmpty()) notes << filled;
  const FileState input_after = input_state();
  if (!(input_after == input_before)) {
    notes << Texts::tr("the input changed while it was read; convert it again when it is complete");
  }
  const QString shortfall = shortfall_of(files.progress, media.duration);
  // An error line, though the run goes on: the run's end tells the same shortfall.
  if (!shortfall.isEmpty()) print_error(QStringLiteral("Warning: converted, but %1.").arg(shortfall));
  QStringList paths;
  for (std::size_t output = 0; output < written.size(); ++output) {
    const Expected<QString> named = give_final_name(*outputs[output], written[output].path,
                                                    written[output].first_path, input_file_path, input_after);
    if (!named) return named.error();
    paths << *named;
  }
  proxy_folder.keep();
  const QString proxy = job.proxy_name ? paths.takeLast() : QString();
  // A proxy alone stands for an input that imports as it is.
  const QString output = names.empty() ? input_file_path : paths.takeFirst();
  return ConvertedFile{output, shortfall, notes, job.plan, paths, proxy};
}
