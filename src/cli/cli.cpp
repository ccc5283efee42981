#include "cli.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "config.h"
#include "conversion_run.h"
#include "diagnostics.h"
#include "progress_reader.h"
#include "tool_runner.h"

namespace {

constexpr int EXIT_ALL_CONVERTED = 0;
constexpr int EXIT_SOME_FAILED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_INTERRUPTED = 130;
constexpr std::chrono::milliseconds REFRESH_INTERVAL{100};
constexpr int BAR_WIDTH = 24;

std::atomic<bool> interrupted{false};

extern "C" void request_interrupt(int) { interrupted = true; }

void install_interrupt_handlers() {
  struct sigaction action {};
  action.sa_handler = request_interrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void write_stderr(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
  std::fflush(stderr);
}

QString program_name() { return QCoreApplication::applicationName(); }

int usage_error(const QString& message) {
  write_stderr(QStringLiteral("%1: %2. Try '%1 --help'.\n").arg(program_name(), message));
  return EXIT_USAGE;
}

bool is_web_address(const QString& input) {
  return input.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
         input.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// What the run of one input has told so far; written by the run's threads, read by the display.
struct InputState : RunSteps {
  std::atomic<bool> downloading_now{false};
  std::atomic<bool> encoding_started{false};
  std::atomic<double> duration{0};  // 0 while unknown
  // Set before encoding_started, read after it.
  QString progress_file;

  void waiting_for_other_run() override {
    print_error(QStringLiteral("Another conversion is running in this folder; waiting for it to finish..."));
  }
  void downloading() override { downloading_now = true; }
  void download_finished() override { downloading_now = false; }
  void converting() override {}
  void encoding(std::optional<double> seconds, const QString& progress) override {
    progress_file = progress;
    duration = seconds && *seconds > 0 ? *seconds : 0;
    encoding_started = true;
  }
};

struct InputResult {
  QString input;
  enum class Kind { Converted, Failed, Interrupted, Skipped } kind = Kind::Skipped;
  QString detail;  // output path or failure
};

// The line that a terminal shows for the input being converted, redrawn in place.
class LiveLine {
 public:
  LiveLine(QString name, bool on_terminal) : name_(std::move(name)), on_terminal_(on_terminal) {
    if (on_terminal_) {
      set_before_each_line([this] { clear_locked(); });
    }
  }
  ~LiveLine() {
    if (on_terminal_) set_before_each_line({});
    std::lock_guard lock(output_lock());
    clear_locked();
  }

  void refresh(InputState& state, double elapsed) {
    if (!on_terminal_) return;
    QString text;
    if (state.downloading_now) {
      text = QStringLiteral("%1  downloading...  %2").arg(name_, format_clock(elapsed));
    } else if (state.encoding_started) {
      if (!progress_) progress_.emplace(state.progress_file);
      const double duration = state.duration;
      const std::optional<double> fraction =
          progress_->poll_fraction(duration > 0 ? std::optional<double>(duration) : std::nullopt);
      if (!QFileInfo::exists(state.progress_file)) return;  // ffmpeg has not begun yet
      text = describe(fraction, progress_->speed(), duration, elapsed);
    } else {
      return;
    }
    std::lock_guard lock(output_lock());
    write_stderr(QStringLiteral("\r\x1b[K") + text);
    shown_ = true;
  }

 private:
  QString describe(std::optional<double> fraction, std::optional<double> speed, double duration,
                   double elapsed) const {
    QString text = name_;
    if (fraction) {
      const int filled = static_cast<int>(*fraction * BAR_WIDTH);
      text += QStringLiteral(" [%1%2] %3%")
                  .arg(QString(filled, QLatin1Char('#')), QString(BAR_WIDTH - filled, QLatin1Char('-')))
                  .arg(static_cast<int>(*fraction * 100), 3);
    } else {
      text += QStringLiteral(" converting...");
    }
    text += QStringLiteral("  %1").arg(format_clock(elapsed));
    if (speed) text += QStringLiteral("  %1x").arg(*speed, 0, 'f', 2);
    if (fraction) {
      if (const auto left = seconds_left(*fraction, duration, speed, elapsed)) {
        text += QStringLiteral("  %1 left").arg(format_clock(*left));
      }
    }
    return text;
  }

  void clear_locked() {
    if (shown_) write_stderr(QStringLiteral("\r\x1b[K"));
    shown_ = false;
  }

  QString name_;
  bool on_terminal_;
  bool shown_ = false;
  std::optional<ProgressFileReader> progress_;
};

InputResult convert_one(const QString& input, const RunRequest& request, const QString& position,
                        bool on_terminal) {
  const QString name = is_web_address(input) ? input : QFileInfo(input).fileName();
  if (!on_terminal) write_stderr(QStringLiteral("%1 %2: converting\n").arg(position, name));

  InputState state;
  StopToken stop;
  InputResult result{input, InputResult::Kind::Skipped, {}};
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    try {
      const RunResult run = perform_run(request, state, stop);
      result.kind = run.outcome == RunOutcome::Converted ? InputResult::Kind::Converted
                                                         : InputResult::Kind::Interrupted;
      result.detail = run.output_path;
    } catch (const RunFailure& failure) {
      result.kind = InputResult::Kind::Failed;
      result.detail = failure.reason();
    }
    finished = true;
  });

  QElapsedTimer elapsed;
  elapsed.start();
  {
    LiveLine line(name, on_terminal);
    while (!finished) {
      if (interrupted) stop.request_stop();
      line.refresh(state, elapsed.elapsed() / 1000.0);
      std::this_thread::sleep_for(REFRESH_INTERVAL);
    }
    worker.join();
  }
  if (interrupted && result.kind != InputResult::Kind::Converted)
    result.kind = InputResult::Kind::Interrupted;

  const QString took = QStringLiteral("%1 s").arg(elapsed.elapsed() / 1000.0, 0, 'f', 1);
  switch (result.kind) {
    case InputResult::Kind::Converted:
      write_stderr(QStringLiteral("%1 %2: converted in %3 to %4\n").arg(position, name, took, result.detail));
      break;
    case InputResult::Kind::Failed:
      write_stderr(QStringLiteral("%1 %2: failed after %3: %4\n").arg(position, name, took, result.detail));
      break;
    default:
      write_stderr(QStringLiteral("%1 %2: interrupted\n").arg(position, name));
  }
  return result;
}

void print_summary(const QList<InputResult>& results) {
  QString summary = QStringLiteral("\nSummary:\n");
  for (const InputResult& result : results) {
    switch (result.kind) {
      case InputResult::Kind::Converted:
        summary += QStringLiteral("  converted    %1 -> %2\n").arg(result.input, result.detail);
        break;
      case InputResult::Kind::Failed:
        summary += QStringLiteral("  failed       %1: %2\n").arg(result.input, result.detail);
        break;
      case InputResult::Kind::Interrupted:
        summary += QStringLiteral("  interrupted  %1\n").arg(result.input);
        break;
      case InputResult::Kind::Skipped:
        summary += QStringLiteral("  not started  %1\n").arg(result.input);
        break;
    }
  }
  write_stderr(summary);
}

}  // namespace

int run_cli(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral(
          "Converts video files and web videos, one after another, into MOV files with DNxHR video and\n"
          "16-bit PCM audio that DaVinci Resolve imports directly.\n\n"
          "Example: %1 -q high -o ~/resolve ~/clips/*.mp4")
          .arg(program_name()));
  const QCommandLineOption quality({"q", "quality"}, "low, medium, high or archive (default: medium).",
                                   "level", config::DEFAULT_QUALITY_LEVEL);
  const QCommandLineOption output_dir({"o", "output-dir"},
                                      "Folder for the converted files (default: current folder).", "dir",
                                      QDir::currentPath());
  const QCommandLineOption cookies(
      "cookies-from-browser",
      "Browser whose cookies yt-dlp may use: " + config::COOKIE_SOURCES.join(", ") + " (default: none).",
      "browser", "none");
  parser.addOptions({quality, output_dir, cookies});
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument("INPUT", "A video file, or a web address (http:// or https://).", "INPUT...");

  if (!parser.parse(arguments))
    return usage_error(parser.errorText().chopped(parser.errorText().endsWith('.') ? 1 : 0));
  if (parser.isSet(help)) {
    std::printf("%s\n", qPrintable(parser.helpText().trimmed()));
    return EXIT_ALL_CONVERTED;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(program_name()), qPrintable(QCoreApplication::applicationVersion()));
    return EXIT_ALL_CONVERTED;
  }
  const QStringList inputs = parser.positionalArguments();
  if (inputs.isEmpty()) return usage_error(QStringLiteral("no input given"));
  if (!config::QUALITY_LEVELS.contains(parser.value(quality))) {
    return usage_error(QStringLiteral("unknown quality '%1'").arg(parser.value(quality)));
  }
  if (!config::COOKIE_SOURCES.contains(parser.value(cookies))) {
    return usage_error(QStringLiteral("unknown browser '%1'").arg(parser.value(cookies)));
  }
  if (!QFileInfo(parser.value(output_dir)).isDir()) {
    return usage_error(QStringLiteral("output directory '%1' does not exist").arg(parser.value(output_dir)));
  }

  install_interrupt_handlers();
  const bool on_terminal = ::isatty(STDERR_FILENO);
  QList<InputResult> results;
  for (const QString& input : inputs) {
    if (interrupted) {
      results.append({input, InputResult::Kind::Skipped, {}});
      continue;
    }
    RunRequest request{is_web_address(input) ? QString() : input, is_web_address(input) ? input : QString(),
                       parser.value(output_dir), parser.value(quality), parser.value(cookies)};
    const QString position = QStringLiteral("[%1/%2]").arg(results.size() + 1).arg(inputs.size());
    results.append(convert_one(input, request, position, on_terminal));
  }
  print_summary(results);

  if (interrupted) return EXIT_INTERRUPTED;
  const bool all_converted = std::all_of(results.begin(), results.end(), [](const InputResult& result) {
    return result.kind == InputResult::Kind::Converted;
  });
  return all_converted ? EXIT_ALL_CONVERTED : EXIT_SOME_FAILED;
}
