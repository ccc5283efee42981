// SPDX-License-Identifier: GPL-3.0-or-later
#include "job.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <tuple>

#include "output_size.h"
#include "picture_timing.h"
#include "system_path.h"

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Converter)
};

// When the sound was recorded: as the file says, else when the file was last written. In UTC:
// runs side by side must not turn times into local ones at once, which races inside the C
// library's time zone code.
QDateTime recorded_time(const QString& input_file_path, const MediaInfo& media) {
  if (media.creation_time.isValid()) return media.creation_time.toUTC();
  struct stat status {};
  if (::stat(encode_path(input_file_path).constData(), &status) != 0) return {};
  return QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec, Qt::UTC);
}

}  // namespace

bool Job::writes() const { return plan && plan->kind != Plan::Kind::AsItIs; }

QString Job::reason_and_notes() const {
  return (QStringList{plan ? plan->reason : QString()} + command.notes).join(QStringLiteral("; "));
}

Job job_with_settings(const QString& input_path, const MediaInfo& media, const EncodeSettings& settings) {
  Job job{.input_path = input_path, .settings = settings};
  // Without a picture there is nothing for the encoder to make; the run says why.
  if (!writes_sound_files(media, settings) && !media.picture()) return job;
  job.command = run_command(media, settings, input_path, recorded_time(input_path, media));
  job.bytes = estimate_output_bytes(job.command, media);
  job.proxy = proxy_command(media, settings, job.command);
  if (job.proxy) {
    job.proxy_bytes = estimate_output_bytes(*job.proxy, media);
    job.bytes = job.bytes && job.proxy_bytes ? std::optional(*job.bytes + *job.proxy_bytes) : std::nullopt;
  }
  return job;
}

namespace {

// An input that imports as it is gets its proxy beside it, the input itself left untouched; the
// proxy is then all the job writes.
Job with_proxy_of_input(Job job, const MediaInfo& media) {
  const VideoStream* picture = media.picture();
  if (!picture) return job;
  EncoderCommand as_it_is;
  std::tie(as_it_is.width, as_it_is.height) = std::pair{picture->shown_width(), picture->shown_height()};
  as_it_is.frame_rate = input_rate(*picture);
  if (!media.audio.empty()) as_it_is.sound_sample_rate = media.audio.front().sample_rate;
  job.proxy = proxy_command(media, job.settings, as_it_is);
  if (!job.proxy) return job;
  job.command.arguments = encoder_start(job.input_path);
  job.proxy_name = proxy_name_of(OutputName{job.input_path, job.input_path});
  job.proxy_bytes = estimate_output_bytes(*job.proxy, media);
  job.bytes = job.proxy_bytes;
  return job;
}

}  // namespace

Job plan_job(const QString& input_path, const MediaInfo& media, Target target, const QString& quality_level,
             ProxySize proxy) {
  std::optional<Plan> plan = plan_for(media, target, input_path);
  EncodeSettings settings = encode_settings(plan ? plan->kind : Plan::Kind::Converted, target, quality_level);
  settings.proxy = proxy;
  Job job{.input_path = input_path, .plan = std::move(plan), .settings = settings, .bytes = 0};
  if (job.plan && job.plan->kind == Plan::Kind::AsItIs) return with_proxy_of_input(std::move(job), media);
  if (!job.writes()) return job;
  Job encoded = job_with_settings(input_path, media, settings);
  encoded.plan = std::move(job.plan);
  return encoded;
}

Job named_job(Job job, const MediaInfo& media, const QString& output_dir, NameBook& book) {
  if (!job.command.arguments.isEmpty())
    job.names = name_outputs(job.input_path, media, output_dir, job.settings, book);
  if (!job.names.empty() && job.names.front().shortened)
    job.command.notes << Texts::tr("name shortened to fit the file system");
  if (job.proxy && !job.names.empty()) job.proxy_name = proxy_name_of(job.names.front());
  return job;
}
