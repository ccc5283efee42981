// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_command.h"

#include <QCoreApplication>
#include <optional>
#include <vector>

#include "conversion_run.h"
#include "diagnostics.h"
#include "downloader.h"
#include "input_preview.h"
#include "media_probe.h"
#include "output_size.h"

namespace {

// Prints what a batch would do with each input, without converting. The loop probes a local input,
// looks for an earlier output, then works out a job and prints its plan. One request is reused
// throughout: its settings are filled in once, its path and probe anew for each input. An
// unreadable or unplannable input turns the exit code to "some failed" but does not end the
// listing.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Cli)
};

bool print_plans(const CliChoices& choices) {
  // The listing says all there is to say of each input.
  const QuietLines quiet;
  const StopToken never;
  bool all_read = true;
  qint64 total = 0;
  // Shared by all inputs, so that those with the same stem are numbered in the order given, as a
  // batch numbers them.
  NameBook names;
  RunRequest request;
  request.output_dir = choices.output_dir;
  request.quality = choices.quality;
  request.target = choices.target;
  request.again = choices.again;
  request.proxy = choices.proxy;
  // Converted again, nothing is looked up.
  const EarlierOutputs earlier =
      choices.again ? EarlierOutputs() : EarlierOutputs::in(choices.output_dir, &never);
  for (const QString& input : choices.inputs) {
    // An address neither adds to the total nor counts as a failure.
    if (is_web_address(input)) {
      print_result(Texts::tr("%1: downloaded first; its plan is decided then").arg(input));
      continue;
    }
    const Expected<MediaInfo> probed = probe_input(input, &never);
    if (!probed) {
      print_result(Texts::tr("%1: cannot be read: %2").arg(input, probed.error().reason_beside(input)));
      all_read = false;
      continue;
    }
    const MediaInfo& media = *probed;
    request.input_path = input;
    request.probed = ProbedInput{media, state_of(input)};
    find_earlier_output(request, earlier);
    if (const std::optional<QString>& output = request.earlier_output) {
      print_result(Texts::tr("%1: converted earlier: %2").arg(input, *output));
      continue;
    }
    // Comes after the check for an earlier output, so that an input already converted takes no
    // name from the book.
    const Job job = job_of_run(request, input, media, names);
    if (!job.plan) {
      print_result(Texts::tr("%1: nothing to convert: %2").arg(input, why_no_plan(media)));
      all_read = false;
      continue;
    }
    const QString proxy = job.proxy_name
                              ? QStringLiteral("\n    -> %1 (%2)").arg(job.proxy_name->path, proxy_text(job))
                              : QString();
    // One call fills every placeholder, so a "%2" within a file name stays as it is.
    print_result(QStringLiteral("%1: %2: %3\n    -> %4 (%5)%6")
                     .arg(input, plan_label(job.plan->kind), job.reason_and_notes(),
                          job.names.empty() ? input : job.names.front().path, preview_job(job, media).output,
                          proxy));
    // An unknown size counts as 0: 300 MB, unknown and 200 MB give 500 MB, so the total may be too
    // low.
    total += job.bytes.value_or(0);
  }
  const std::optional<qint64> free = free_bytes(choices.output_dir);
  print_result(Texts::tr("In all: %1 to write, %2 free in %3")
                   .arg(approximate_size(total), free ? format_size(*free) : Texts::tr("unknown"),
                        choices.output_dir));
  return all_read;
}

}  // namespace

int PlanCommand::execute(const CliChoices& choices) {
  return print_plans(choices) ? EXIT_ALL_CONVERTED : EXIT_SOME_FAILED;
}
