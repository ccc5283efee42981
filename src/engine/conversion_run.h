#pragma once

#include <QString>
#include <optional>

#include "run_failure.h"
#include "stop_token.h"

// One run from a web address or a local file to a converted file, as every front-end does it.
struct RunRequest {
  QString input_path;  // ignored when url is not empty
  QString url;
  QString output_dir;
  QString quality;
  QString cookies_from_browser;
};

// What a front-end shows between the steps of a run; called on the run's own thread, in order.
class RunSteps {
 public:
  virtual ~RunSteps() = default;
  // Another run is using this working folder; this one waits until it has ended.
  virtual void waiting_for_other_run() = 0;
  virtual void downloading() = 0;
  virtual void download_finished() = 0;
  virtual void converting() = 0;
  // Once the input's duration in seconds is known (or known to be unknown), right before the
  // encoder starts; the encoder reports its progress in `progress_file`, which holds nothing
  // of another run.
  virtual void encoding(std::optional<double> duration, const QString& progress_file) = 0;
};

enum class RunOutcome { Converted, Cancelled };

struct RunResult {
  RunOutcome outcome;
  QString output_path;  // of a converted run
};

// Throws RunFailure, whatever went wrong, with the reason. A stop requested through `stop` ends
// the step under way (probe, download or encoder) and gives Cancelled, unless the output was
// already complete. Runs in one working folder share the encoder's log and progress files, so a
// run first waits for any other run there, in any process.
RunResult perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop);

// Where a run keeps the encoder's log and progress file: the current folder, or when that is
// not writable (a program started from "/"), the user's state folder.
QString working_folder();
