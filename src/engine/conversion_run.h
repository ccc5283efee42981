// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "converter.h"
#include "plan.h"
#include "run_failure.h"
#include "source_identity.h"
#include "stop_token.h"

// One run from a web address or a local file to a converted file, as every front-end does it.
struct RunRequest {
  // With an address: its earlier download, converted in place of downloading it again while it
  // is still there.
  QString input_path;
  QString url;
  QString output_dir;
  QString quality;
  QString cookies_from_browser;
  Target target = Target::Free;
  // What was found of input_path when it was chosen, looked at again only if the file changed.
  std::optional<ProbedInput> probed = std::nullopt;
  // The job of `probed` at the request's target and quality, perhaps named ahead in the batch's
  // order; it holds while the input is as it was probed.
  std::optional<Job> job = std::nullopt;
  // The names of the batch's other outputs, which this run's may not take; none for a run alone.
  NameBook* name_book = nullptr;
  // The person set the order of the batch's inputs: they start in that order, not the longest first.
  bool in_given_order = false;
  // Converted even when an earlier run made an output of the same input for the same target.
  bool again = false;
  // What an earlier run made of the input, found before the batch named its outputs: the run
  // writes nothing then.
  std::optional<QString> earlier_output = std::nullopt;
  // The input's identity, read when its earlier output was looked for: the run's outputs carry it
  // while the file is as it was then.
  std::optional<IdentityAsRead> identity = std::nullopt;
  // What output_dir holds, as a caller that keeps it over many batches read it just now; the
  // batch reads the folder itself when there is none.
  const EarlierOutputs* earlier_outputs = nullptr;
  // A proxy is written beside each output, from the same decode.
  ProxySize proxy = ProxySize::None;
  // How many runs of the batch, this one among them, share the cores.
  int side_by_side = 1;
};

// What a front-end shows between the steps of a run; called on the run's own thread, in order.
class RunSteps {
 public:
  virtual ~RunSteps() = default;
  virtual void downloading() = 0;
  virtual void download_finished() = 0;
  virtual void converting() = 0;
  // Once the input's duration in seconds is known (or known to be unknown), right before the
  // encoder starts; the encoder reports its progress in `progress_file`, a fresh file of this
  // run's own.
  virtual void encoding(std::optional<double> duration, const QString& progress_file) = 0;
};

// How a run ended, the one answer both front-ends read: converted (with what a person should
// know of the output), failed (with the reason and, when the encoder ran, its log), stopped, or
// never started.
struct RunEnd {
  enum class Outcome { NotStarted, Converted, Failed, Stopped } outcome = Outcome::NotStarted;
  QString output_path;             // converted: the output, or the input itself when it imports as it is
  QStringList further_outputs;     // converted: the WAVs of the further sound tracks
  QString proxy_output;            // converted: the proxy beside the output, when one was asked for
  std::optional<Plan> plan;        // converted: what was done, and why
  QString shortfall;               // converted, from an input that could not be read to its end
  QStringList notes;               // converted: how the output differs from the input on purpose
  Failure failure;                 // failed: why, and the encoder's log when it ran (kept)
  QString download;                // an address's run: the downloaded original, while it is kept
  bool converted_earlier = false;  // converted: output_path was there from an earlier run

  // The input imports as it is, so nothing was written.
  bool ready_as_it_was() const;
  // Converted by copying every stream into another container: nothing was encoded.
  bool rewrapped() const;
  // Every file written, the first output first.
  // The files the editor imports: the output and its further WAVs, not the proxy, which the
  // editor links by itself.
  QStringList imported() const { return QStringList{output_path} + further_outputs; }
  // Every file the run made or stands on, the proxy too.
  QStringList outputs() const {
    return imported() + (proxy_output.isEmpty() ? QStringList() : QStringList{proxy_output});
  }
  // What a person should know of a converted output: why it was done so, the notes, then the
  // damage, put in `damage_remark` ("converted, but %1") as the sentence around them needs.
  QStringList remarks(const QString& damage_remark) const;
  // The same after a name: " (deinterlaced to 50p; but only ...)", or nothing.
  QString remarks_in_brackets(const QString& damage_remark) const;
};

// The job a run of `request` does with `input_path`, whose probe found `media`: the one that came
// with the request, else one planned now; named from `book` unless it was named ahead.
Job job_of_run(const RunRequest& request, const QString& input_path, const MediaInfo& media, NameBook& book);

// Sets the request's `earlier_output`, the output an earlier run made of its input for its target:
// one of `earlier`, or the input itself when it is such an output, which is never converted as a
// new input; and the `identity` read to find it. None when the request asks to convert again, and
// for an address.
void find_earlier_output(RunRequest& request, const EarlierOutputs& earlier);

// A run from start to end. A stop requested through `stop` ends the step under way (probe,
// download or encoder) and gives Stopped, unless the output was already complete.
RunEnd perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop);
