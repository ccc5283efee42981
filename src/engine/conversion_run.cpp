// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion_run.h"

#include <QCoreApplication>

#include "converter.h"
#include "diagnostics.h"
#include "downloader.h"
#include "media_probe.h"
#include "output_naming.h"
#include "system_path.h"
#include "tool_runner.h"
#include "working_files.h"

namespace {

// Takes a request from an address or a path to a finished output: fetch or reuse the download,
// probe it, settle the job, encode it with working files of the run's own. Each step hands its
// failure back as an Expected, and run_to_its_end() turns the result into a RunEnd. The RunSteps
// object hears of the stages in order as they are reached. job_of_run() and earlier_output_of()
// also serve a batch, which can put their answers into the request before the run starts.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ConversionRun)
};

// A local path is passed on unchecked; a missing file shows up at the probe. For an address, a
// size of 0 or more counts as the earlier download being there, and anything else fetches it
// again.
Expected<QString> local_input(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  if (request.url.isEmpty()) return request.input_path;
  if (!request.input_path.isEmpty() && state_of(request.input_path).size >= 0) return request.input_path;
  steps.downloading();
  struct Finished {
    RunSteps& steps;
    // Runs once fetch_video() has returned, whether it succeeded, failed or was stopped, so each
    // downloading() is paired with a download_finished().
    ~Finished() { steps.download_finished(); }
  } finished{steps};
  return fetch_video(request.url, request.output_dir, request.cookies_from_browser, &stop);
}

// The proxy is there, made from the same content: a second run makes none beside it.
bool proxy_made_earlier(const Job& job) {
  const std::optional<Provenance> made = provenance_of(job.proxy_name->path);
  const Expected<SourceIdentity> source = identity_of(job.input_path);
  return made && source && made->source.same_content(*source);
}

Expected<ConvertedFile> convert_local(const Job& job, const MediaInfo& media, int side_by_side,
                                      RunSteps& steps, const StopToken& stop) {
  const std::optional<Plan>& plan = job.plan;
  if (plan) print_note(QStringLiteral("%1: %2").arg(job.input_path, plan->reason));
  // The file to import is the input itself, and a proxy of it, when asked for, the only one written.
  if (plan && plan->kind == Plan::Kind::AsItIs) {
    if (!job.proxy_name) return ConvertedFile{job.input_path, {}, {}, plan, {}};
    if (proxy_made_earlier(job)) {
      print_note(QStringLiteral("%1: proxy made earlier: %2").arg(job.input_path, job.proxy_name->path));
      return ConvertedFile{job.input_path, {}, {}, plan, {}, job.proxy_name->path};
    }
  }
  const Expected<std::unique_ptr<RunWorkingFiles>> working = RunWorkingFiles::make(job.input_path);
  if (!working) return working.error();
  steps.encoding(media.duration, (*working)->files().progress);
  Expected<ConvertedFile> converted = encode_video(job, media, (*working)->files(), &stop, side_by_side);
  if (!converted && !converted.error().log_path.isEmpty()) (*working)->keep_log();
  return converted;
}

Expected<ConvertedFile> convert_probed(const RunRequest& request, const QString& input_path,
                                       const MediaInfo& media, RunSteps& steps, const StopToken& stop) {
  NameBook alone;
  const Job job = job_of_run(request, input_path, media, request.name_book ? *request.name_book : alone);
  return convert_local(job, media, request.side_by_side, steps, stop);
}

// A download that did not convert is removed, unless it holds a video a person may still want:
// then the reason says where it is.
Expected<ConvertedFile> convert_download(const QString& download, const RunRequest& request, RunSteps& steps,
                                         const StopToken& stop) {
  const Expected<MediaInfo> media = probe_input(download, &stop);
  Expected<ConvertedFile> converted =
      media ? convert_probed(request, download, *media, steps, stop) : media.error();
  // After a stop the download stays where it is, and perform_run() reports it.
  if (converted || converted.error().stopped()) return converted;
  // Without a readable probe or a picture there is no video worth keeping. This removes a reused
  // earlier download just as it does a fresh one.
  if (!media || !media->picture()) {
    remove_file(download);
    return converted;
  }
  converted.error().addition = Texts::tr("The downloaded video is kept as '%1'.").arg(download);
  return converted;
}

// An output an earlier run made without the proxy now asked for (or whose proxy has gone since)
// gets its proxy, made of the output itself, which stays as it is.
Expected<ConvertedFile> with_proxy_of_earlier_output(const RunRequest& request, RunSteps& steps,
                                                     const StopToken& stop) {
  ConvertedFile earlier{.path = *request.earlier_output, .earlier = true};
  if (request.proxy == ProxySize::None) return earlier;
  // Made with the output, a proxy says it was made from the output's input: any of ours there
  // stands for this output, whose name no other input's output takes. Looked for before the
  // output is probed, so that a run again over proxied outputs probes none of them.
  const QString proxy_path = proxy_name_of(OutputName{earlier.path, earlier.path}).path;
  if (provenance_of(proxy_path)) {
    earlier.proxy_path = proxy_path;
    return earlier;
  }
  const Expected<MediaInfo> output = probe_input(earlier.path, &stop);
  if (!output) return output.error();
  const Job job = plan_job(earlier.path, *output, request.target, request.quality, request.proxy);
  if (!job.proxy_name) return earlier;
  steps.converting();
  const Expected<ConvertedFile> proxy = convert_local(job, *output, request.side_by_side, steps, stop);
  if (!proxy) return proxy.error();
  earlier.proxy_path = proxy->proxy_path;
  return earlier;
}

// `download` is the address's download, once there is one.
Expected<ConvertedFile> convert(const RunRequest& request, RunSteps& steps, const StopToken& stop,
                                QString& download) {
  const Expected<QString> local = local_input(request, steps, stop);
  if (!local) return local.error();
  const QString& input_path = *local;
  if (request.earlier_output) {
    print_note(QStringLiteral("%1: already converted: %2").arg(input_path, *request.earlier_output));
    return with_proxy_of_earlier_output(request, steps, stop);
  }
  steps.converting();
  if (!request.url.isEmpty()) {
    download = input_path;
    return convert_download(input_path, request, steps, stop);
  }
  // One look per input: what the queue found holds while the file is as it was.
  const bool probed_as_it_is = request.probed && state_of(input_path) == request.probed->state;
  if (probed_as_it_is) return convert_probed(request, input_path, request.probed->media, steps, stop);
  const Expected<MediaInfo> media = probe_input(input_path, &stop);
  if (!media) return media.error();
  RunRequest afresh = request;
  afresh.job.reset();  // planned for the file as it was
  if (request.job && request.name_book) request.name_book->give_back(request.job->names);
  return convert_probed(afresh, input_path, *media, steps, stop);
}

}  // namespace

Job job_of_run(const RunRequest& request, const QString& input_path, const MediaInfo& media, NameBook& book) {
  Job job = request.job ? *request.job
                        : plan_job(input_path, media, request.target, request.quality, request.proxy);
  if (input_path == request.input_path) job.source = request.identity;
  if (!job.names.empty() || !job.writes()) return job;
  return named_job(std::move(job), media, request.output_dir, book);
}

void find_earlier_output(RunRequest& request, const EarlierOutputs& earlier) {
  request.earlier_output.reset();
  if (request.again || !request.url.isEmpty()) return;
  if (request.probed && provenance_from_tag(request.probed->media.provenance_tag)) {
    request.earlier_output = request.input_path;
    return;
  }
  Expected<IdentityAsRead> read = read_identity(request.input_path);
  if (!read) return;  // the run says why it cannot be read
  request.identity = std::move(*read);
  request.earlier_output = earlier.made_from(request.identity->identity, request.target);
}

// An output from an earlier run comes without a plan, so both this and rewrapped() are false for
// it.
bool RunEnd::ready_as_it_was() const {
  return outcome == Outcome::Converted && plan && plan->kind == Plan::Kind::AsItIs;
}

bool RunEnd::rewrapped() const { return outcome == Outcome::Converted && plan && plan->kind == Plan::Kind::Rewrapped; }

QStringList RunEnd::remarks(const QString& damage_remark) const {
  QStringList all = notes;
  if (plan) all.prepend(plan->reason);
  if (!shortfall.isEmpty()) all << damage_remark.arg(shortfall);
  return all;
}

// With reason "r", one note "n", shortfall "s" and the remark "but %1", this gives " (r; n; but
// s)".
QString RunEnd::remarks_in_brackets(const QString& damage_remark) const {
  const QStringList all = remarks(damage_remark);
  return all.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(all.join(QStringLiteral("; ")));
}

namespace {

RunEnd run_to_its_end(const RunRequest& request, RunSteps& steps, const StopToken& stop, QString& download) {
  RunEnd end;
  const Expected<ConvertedFile> converted = convert(request, steps, stop, download);
  if (converted) {
    end.outcome = RunEnd::Outcome::Converted;
    end.output_path = converted->path;
    end.further_outputs = converted->further_paths;
    end.proxy_output = converted->proxy_path;
    end.shortfall = converted->shortfall;
    end.notes = converted->notes;
    end.plan = converted->plan;
    end.converted_earlier = converted->earlier;
    return end;
  }
  // What failed after a stop was asked for failed because of it, and a stopped run leaves
  // nothing to tell but that.
  if (converted.error().stopped() || stop.stop_requested()) {
    end.outcome = RunEnd::Outcome::Stopped;
    return end;
  }
  end.failure = converted.error();
  end.outcome = RunEnd::Outcome::Failed;
  return end;
}

}  // namespace

RunEnd perform_run(const RunRequest& request, RunSteps& steps, const StopToken& stop) {
  QString download;
  RunEnd end = run_to_its_end(request, steps, stop, download);
  // Empty for a local input; for an address, the check leaves out a download that
  // convert_download() has removed.
  if (!download.isEmpty() && state_of(download).size >= 0) end.download = download;
  return end;
}
