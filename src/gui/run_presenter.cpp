// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_presenter.h"

#include <QCoreApplication>

#include "output_naming.h"
#include "queue_model.h"
#include "run_controller.h"

namespace {

// Turns the queue's rows or an address into the requests of one run, and turns the signals that
// come back from RunController into row states, a status line and a closing summary. start() fills
// rows_, input_names_ and the requests in the same order, and the signals name an input by its
// position there, so the three must stay aligned until the run has finished. A run of an address
// has one request and an empty rows_, which is why the handlers check the index before they touch
// a row. Status texts are kept in status_, and a pause covers them without replacing them.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

QString ready_status() { return Texts::tr("Ready"); }

}  // namespace

// run_ has to exist before connect_run() connects to it; as a child of this object it is deleted
// along with it.
RunPresenter::RunPresenter(QueueModel* queue, QObject* parent)
    : QObject(parent), queue_(queue), run_(new RunController(this)), status_(ready_status()) {
  connect_run();
}

QString RunPresenter::earlier_download(const QString& address) const {
  const auto earlier = downloads_.find(address);
  // The state on the right was recorded by show_results() when the download's run ended. A file
  // that no longer compares equal to it is not reused, and the path comes back empty.
  const bool kept = earlier != downloads_.end() && state_of(earlier->second.first) == earlier->second.second;
  return kept ? earlier->second.first : QString();
}

void RunPresenter::start(const QList<int>& rows, const QString& address, const Choices& choices) {
  std::vector<RunRequest> requests;
  input_names_.clear();
  // Rows win over an address. A non-empty address_ later tells show_results() that the first
  // result belongs to that address.
  address_ = rows.isEmpty() ? address : QString();
  if (rows.isEmpty()) {
    // The original downloaded before, while it is as it was then, rather than a second copy.
    requests.push_back({earlier_download(address), address, choices.output_dir, choices.quality,
                        choices.cookies, choices.target});
    requests.back().proxy = choices.proxy;
    input_names_ << address;
  }
  for (const int row : rows) {
    const QString path = queue_->path(row);
    std::optional<Job> job = queue_->job(row);
    // Without `bytes` the job carries no size to hold against the free room. `job` is a copy, so
    // the queue's own plan keeps its figure.
    if (job && !choices.hold_room) job->bytes.reset();
    requests.push_back({path, QString(), choices.output_dir, choices.quality, choices.cookies, choices.target,
                        queue_->probed(row), job, nullptr, queue_->ordered_by_person(), queue_->again(row)});
    requests.back().proxy = choices.proxy;
    input_names_ << last_component(path);
  }
  // Rows, names and counters are all set before run_->start(), so that the first signal of the new
  // run does not meet those of the last one.
  rows_ = rows;
  queue_->set_waiting(rows);
  converting_now_.clear();
  inputs_done_ = 0;
  set_status(Texts::tr("Starting..."));
  run_->start(requests);
}

// The end of the run says what was stopped and what was kept.
void RunPresenter::stop() {
  if (!run_->running()) return;
  set_status(Texts::tr("Cancellation requested..."));
  run_->stop();
}

void RunPresenter::toggle_pause() {
  if (!run_->running()) return;
  run_->set_paused(!run_->paused());
  // status_ is unchanged here, but status() now reads differently, so the signal is sent without
  // going through set_status().
  emit status_changed(status());
}

bool RunPresenter::running() const { return run_->running(); }
bool RunPresenter::paused() const { return run_->running() && run_->paused(); }

// A paused run says so, whatever it tells meanwhile.
QString RunPresenter::status() const { return paused() ? Texts::tr("Paused") : status_; }

void RunPresenter::show_ready() { set_status(ready_status()); }

bool RunPresenter::shows_ready() const { return status_ == ready_status(); }

void RunPresenter::set_status(const QString& text) {
  status_ = text;
  // Sends status() rather than `text`: during a pause the listeners are told "Paused" again, and
  // the new text waits in status_ until the run goes on.
  emit status_changed(status());
}

void RunPresenter::connect_run() {
  connect(run_, &RunController::downloading, this, [this] {
    set_status(Texts::tr("Downloading video..."));
    emit progress_busy_changed(true);
  });
  connect(run_, &RunController::download_finished, this, [this] { emit progress_busy_changed(false); });
  connect(run_, &RunController::converting, this, [this](int index) {
    converting_now_.insert(index);
    if (index < rows_.size()) queue_->set_converting(rows_[index], 0);
    show_converting();
  });
  connect(run_, &RunController::input_progressed, this, [this](int index, double fraction) {
    if (index < rows_.size()) queue_->set_converting(rows_[index], fraction);
  });
  connect(run_, &RunController::input_finished, this, [this](int index, const RunEnd& end) {
    if (index < rows_.size()) queue_->set_ended(rows_[index], end);
    converting_now_.erase(index);
    ++inputs_done_;
    // With nothing under way the last text stays, until another input starts or show_results()
    // puts the summary in its place.
    if (!converting_now_.empty()) show_converting();
  });
  connect(run_, &RunController::encoding, this, [this](bool duration_known) {
    emit progress_busy_changed(!duration_known);
    // Puts the bar at 0, with no time left to tell yet, ahead of the encoder's first progress.
    if (duration_known) emit progressed(0, std::nullopt);
  });
  connect(run_, &RunController::progressed, this, &RunPresenter::progressed);
  connect(run_, &RunController::finished, this, &RunPresenter::show_results);
}

// A queue says how many inputs are under way now and how many of all are done.
void RunPresenter::show_converting() {
  if (input_names_.size() == 1) {
    set_status(Texts::tr("Converting video..."));
    return;
  }
  const auto running = static_cast<int>(converting_now_.size());
  // With 5 inputs, 2 of them under way and 1 ended, this reads "Converting 2 files · 1 of 5 done".
  // An input that failed counts as done too, since inputs_done_ grows with every input_finished.
  set_status(Texts::tr("Converting %1 · %2 of %3 done")
                 .arg(running == 1 ? Texts::tr("1 file") : Texts::tr("%1 files").arg(running))
                 .arg(inputs_done_)
                 .arg(input_names_.size()));
}

void RunPresenter::show_results(const std::vector<RunEnd>& results) {
  // The rows the run never reached say so, and are pending still.
  for (size_t index = 0; index < results.size() && index < static_cast<size_t>(rows_.size()); ++index) {
    if (results[index].outcome == RunEnd::Outcome::NotStarted)
      queue_->set_ended(rows_[index], results[index]);
  }
  bool address_converted = false;
  if (!address_.isEmpty() && !results.empty()) {
    const RunEnd& end = results.front();
    // Recorded whatever the outcome, so that after a failed or stopped conversion the next run of
    // this address can still start from the file. A later download of the same address replaces
    // the entry.
    if (!end.download.isEmpty()) downloads_[address_] = {end.download, state_of(end.download)};
    address_converted = end.outcome == RunEnd::Outcome::Converted;
  }
  const RunSummary summary = run_summary(input_names_, results);
  set_status(summary.status);
  emit finished(summary, address_converted);
}
