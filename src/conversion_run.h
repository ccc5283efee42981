#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

class StopToken;

// One run from a web address or a local file to a converted file, as every front-end does it.
struct RunRequest {
  QString input_path;  // ignored when url is not empty
  QString url;
  QString output_dir;
  QString quality;
  QString cookies_from_browser;
};

// What a front-end shows between the steps of a run. `encoding` comes from a helper thread of
// the run; the run has waited for it before it returns.
class RunSteps {
 public:
  virtual ~RunSteps() = default;
  // Another run is using this working directory; this one waits until it has ended.
  virtual void waiting_for_other_run() = 0;
  virtual void downloading() = 0;
  virtual void download_finished() = 0;
  virtual void converting() = 0;
  // Once the input's duration in seconds is known (or known to be unknown), while the
  // conversion is getting under way.
  virtual void encoding(std::optional<double> duration) = 0;
};

// A run's own failure: "Download failed." or "Conversion failed. Check logs for details.".
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RunOutcome { Converted, Cancelled };

struct RunResult {
  RunOutcome outcome;
  QString output_path;  // of a converted run
};

// Throws RunFailure, or what the engine passes on. A stop requested through `stop` ends the
// download or the encoder and gives Cancelled. Runs in one working directory share the encoder's
// log and progress files, so a run first waits for any other run there, in any process.
RunResult perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop);
