// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_command.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "batch.h"
#include "conversion_run.h"
#include "diagnostics.h"
#include "downloader.h"
#include "folder_watch.h"
#include "output_naming.h"
#include "progress_reader.h"
#include "run_summary.h"
#include "system_path.h"

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Cli)
};

// 128 and the signal, as a shell reports a program that a signal ended.
constexpr int EXIT_HUNG_UP = 128 + SIGHUP;
constexpr int EXIT_INTERRUPTED = 128 + SIGINT;
constexpr std::chrono::milliseconds REFRESH_INTERVAL{100};
constexpr int BAR_WIDTH = 24;

// The signal that asked the batch to stop, or 0.
std::atomic<int> interrupted{0};

extern "C" void request_interrupt(int signal) {
  int none = 0;
  interrupted.compare_exchange_strong(none, signal);
}

// Ctrl-Z: the children run in process groups of their own, which the terminal's stop does not
// reach, so the batch holds them itself before it stops.
std::atomic<bool> suspend_requested{false};

extern "C" void request_suspend(int) { suspend_requested = true; }

// A closed terminal (SIGHUP) stops the batch like Ctrl-C and SIGTERM, cleaning up. A reader of
// the output that went away (SIGPIPE) stops nothing: the lines are lost, the conversions go on.
void install_interrupt_handlers() {
  struct sigaction action {};
  action.sa_handler = request_interrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  action.sa_handler = request_suspend;
  sigaction(SIGTSTP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

// Holds every child, then stops this program as the shell expects; `fg` or `bg` (SIGCONT) lets
// them all go on.
void suspend(StopToken& stop) {
  stop.set_paused(true);
  // The runner holds its children within one poll.
  constexpr std::chrono::milliseconds HOLD_TAKES_EFFECT{200};
  std::this_thread::sleep_for(HOLD_TAKES_EFFECT);
  ::raise(SIGSTOP);
  stop.set_paused(false);
}

QString seconds_since(qint64 start_ms) {
  return Texts::tr("%L1 s").arg((monotonic_ms() - start_ms) / 1000.0, 0, 'f', 1);
}

// What the run of one input has told so far; written by the run's thread, read by the display.
struct InputState : RunSteps {
  QString name;
  // "[3/8] name", which starts each line about this input; empty when a terminal shows it live.
  QString announced_as;
  std::atomic<bool> running{false};
  std::atomic<qint64> started_ms{0};
  std::atomic<bool> downloading_now{false};
  std::atomic<bool> encoding_started{false};
  std::atomic<double> duration{0};  // 0 while unknown
  // Set before encoding_started, read after it.
  QString progress_file;

  void downloading() override {
    downloading_now = true;
    announce(Texts::tr("downloading"));
  }
  void download_finished() override { downloading_now = false; }
  void converting() override {}
  void encoding(std::optional<double> seconds, const QString& progress) override {
    progress_file = progress;
    duration = seconds && *seconds > 0 ? *seconds : 0;
    encoding_started = true;
    announce(Texts::tr("converting"));
  }

 private:
  void announce(const QString& step) const {
    if (!announced_as.isEmpty()) print_now(QStringLiteral("%1: %2").arg(announced_as, step));
  }
};

// The batch as the command line tells it: one line for each step an input takes (unless a
// terminal shows it live) and one when it ends, with the warnings between. The engine's own
// notes and the details of a failure are not repeated: the end line says them.
class CliBatch : public BatchSteps {
 public:
  CliBatch(const QStringList& inputs, bool on_terminal)
      : states_(static_cast<size_t>(inputs.size())),
        held_(static_cast<size_t>(inputs.size())),
        on_terminal_(on_terminal) {
    for (qsizetype i = 0; i < inputs.size(); ++i) {
      states_[static_cast<size_t>(i)].name =
          is_web_address(inputs[i]) ? inputs[i] : last_component(inputs[i]);
    }
  }

  std::vector<InputState>& states() { return states_; }

  RunSteps& run_started(int index) override {
    InputState& state = states_[static_cast<size_t>(index)];
    state.started_ms = monotonic_ms();
    state.running = true;
    if (!on_terminal_) state.announced_as = QStringLiteral("%1 %2").arg(position(index), state.name);
    held_[static_cast<size_t>(index)] = std::make_unique<HeldLines>(HeldLines::Keep::Warnings);
    return state;
  }

  void run_finished(int index, const RunEnd& result) override {
    InputState& state = states_[static_cast<size_t>(index)];
    const QString took = seconds_since(state.started_ms);
    // Standard output carries the files to import alone, one a line, for whatever reads them.
    if (result.outcome == RunEnd::Outcome::Converted) {
      for (const QString& output : result.imported()) print_result(output);
    }
    held_[static_cast<size_t>(index)].reset();
    print_now(QStringLiteral("%1 %2: ").arg(position(index), state.name) + end_line(result, took));
    state.running = false;
  }

 private:
  QString position(int index) const { return QStringLiteral("[%1/%2]").arg(index + 1).arg(states_.size()); }

  std::vector<InputState> states_;
  std::vector<std::unique_ptr<HeldLines>> held_;
  bool on_terminal_;
};

// The line that a terminal shows for the inputs being converted, redrawn in place.
class LiveLine {
 public:
  explicit LiveLine(bool on_terminal) : on_terminal_(on_terminal) {
    if (on_terminal_) {
      set_before_each_line([this] { clear_locked(); });
    }
  }
  ~LiveLine() {
    if (on_terminal_) set_before_each_line({});
    std::lock_guard lock(output_lock());
    clear_locked();
  }
  LiveLine(const LiveLine&) = delete;
  LiveLine& operator=(const LiveLine&) = delete;

  void refresh(std::vector<InputState>& states) {
    if (!on_terminal_) return;
    QStringList parts;
    for (size_t index = 0; index < states.size(); ++index) {
      if (states[index].running) {
        parts << describe(states[index], progress_[index]);
      } else {
        progress_.erase(index);
      }
    }
    parts.removeAll(QString());
    if (parts.isEmpty()) return;
    std::lock_guard lock(output_lock());
    write_stderr(QStringLiteral("\r\x1b[K") + parts.join(QStringLiteral("  |  ")));
    shown_ = true;
  }

 private:
  // With one input under way, the whole picture; with several, a few words for each.
  QString describe(InputState& state, std::optional<ProgressFileReader>& progress) const {
    const double elapsed = (monotonic_ms() - state.started_ms) / 1000.0;
    if (state.downloading_now) {
      return Texts::tr("%1  downloading...  %2").arg(state.name, format_clock(elapsed));
    }
    if (!state.encoding_started) return {};
    if (!progress) progress.emplace(state.progress_file);
    const double duration = state.duration;
    const std::optional<double> fraction =
        progress->poll_fraction(duration > 0 ? std::optional<double>(duration) : std::nullopt);
    if (state_of(state.progress_file).size < 0) return {};  // ffmpeg has not begun yet
    const std::optional<double> speed = progress->speed();
    QStringList fields;
    if (fraction) {
      const int filled = static_cast<int>(*fraction * BAR_WIDTH);
      fields << state.name +
                    QStringLiteral(" [%1%2] %3%")
                        .arg(QString(filled, QLatin1Char('#')), QString(BAR_WIDTH - filled, QLatin1Char('-')))
                        .arg(static_cast<int>(*fraction * 100), 3);
    } else {
      fields << Texts::tr("%1 converting...").arg(state.name);
    }
    fields << format_clock(elapsed);
    if (speed) fields << QLocale().toString(*speed, 'f', 2) + u'x';
    if (fraction) {
      if (const auto left = seconds_left(*fraction, duration, speed, elapsed)) {
        fields << Texts::tr("%1 left").arg(format_clock(*left));
      }
    }
    return fields.join(u"  "_s);
  }

  void clear_locked() {
    if (shown_) write_stderr(QStringLiteral("\r\x1b[K"));
    shown_ = false;
  }

  bool on_terminal_;
  bool shown_ = false;
  std::map<size_t, std::optional<ProgressFileReader>> progress_;
};

void print_summary(const QStringList& inputs, const std::vector<RunEnd>& results) {
  std::lock_guard lock(output_lock());
  write_stderr(QStringLiteral("\n") + summary_listing(inputs, results));
}

std::vector<RunEnd> run_with_display(const QStringList& inputs, const std::vector<RunRequest>& requests,
                                     int jobs) {
  const bool on_terminal = ::isatty(STDERR_FILENO);
  CliBatch batch(inputs, on_terminal);
  StopToken stop;
  std::vector<RunEnd> results;
  // The display wakes as soon as the batch ends, not at its next refresh.
  std::mutex finish_lock;
  std::condition_variable finish_signal;
  bool finished = false;
  std::thread worker([&] {
    std::vector<RunEnd> ended = run_batch(requests, jobs, batch, stop);
    std::lock_guard lock(finish_lock);
    results = std::move(ended);
    finished = true;
    finish_signal.notify_all();
  });
  {
    LiveLine line(on_terminal);
    std::unique_lock lock(finish_lock);
    while (!finish_signal.wait_for(lock, REFRESH_INTERVAL, [&finished] { return finished; })) {
      if (interrupted) stop.request_stop();
      if (suspend_requested.exchange(false)) suspend(stop);
      line.refresh(batch.states());
    }
  }
  worker.join();
  return results;
}

RunRequest request_for(const QString& input, const CliChoices& choices) {
  const bool address = is_web_address(input);
  RunRequest request{address ? QString() : input,
                     address ? input : QString(),
                     choices.output_dir,
                     choices.quality,
                     choices.cookies,
                     choices.target};
  request.again = choices.again;
  request.proxy = choices.proxy;
  return request;
}

int interrupted_status() { return interrupted == SIGHUP ? EXIT_HUNG_UP : EXIT_INTERRUPTED; }

QString absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

int ConvertCommand::execute(const CliChoices& choices) {
  install_interrupt_handlers();
  send_notes_to_standard_error();
  std::vector<RunRequest> requests;
  for (const QString& input : choices.inputs) requests.push_back(request_for(input, choices));
  std::vector<RunEnd> results = run_with_display(choices.inputs, requests, choices.jobs);
  print_summary(choices.inputs, results);

  if (interrupted) return interrupted_status();
  const bool all_converted = std::all_of(results.begin(), results.end(), [](const RunEnd& result) {
    return result.outcome == RunEnd::Outcome::Converted;
  });
  return all_converted ? EXIT_ALL_CONVERTED : EXIT_SOME_FAILED;
}

int WatchCommand::execute(const CliChoices& choices) {
  install_interrupt_handlers();
  send_notes_to_standard_error();
  FolderWatch watch(choices.watched_folder);
  if (!watch.failure().isEmpty()) {
    write_stderr(Texts::tr("Cannot watch: %1").arg(watch.failure()) + u'\n');
    return EXIT_SOME_FAILED;
  }
  if (!watch.note().isEmpty()) write_stderr(watch.note() + u'\n');
  write_stderr(Texts::tr("Watching '%1'; Ctrl-C ends.").arg(choices.watched_folder) + u'\n');
  // Written into the watched folder, this watch's outputs arrive there too.
  std::set<QString> written;
  // Read whole once, before anything arrives; each arrival then reads only the outputs that are
  // new since.
  EarlierOutputs earlier;
  if (!choices.again) earlier.refresh(choices.output_dir);
  // A signal ends a wait at once; waking now and then catches one that came between two waits.
  constexpr int IDLE_WAKE_MS = 1000;
  while (!interrupted) {
    const QStringList arrivals = watch.complete_arrivals(IDLE_WAKE_MS);
    if (watch.gone()) {
      write_stderr(Texts::tr("The watched folder '%1' is gone.").arg(choices.watched_folder) + u'\n');
      return EXIT_SOME_FAILED;
    }
    for (const QString& path : arrivals) {
      if (interrupted) break;
      if (written.contains(absolute(path))) continue;
      RunRequest request = request_for(path, choices);
      if (!choices.again) {
        earlier.refresh(request.output_dir);
        request.earlier_outputs = &earlier;
      }
      for (const RunEnd& end : run_with_display({path}, {request}, 1)) {
        for (const QString& output : end.outputs()) written.insert(absolute(output));
      }
    }
  }
  return interrupted_status();
}
