// SPDX-License-Identifier: GPL-3.0-or-later
#include "job.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>

#include "output_size.h"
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
  return job;
}

Job plan_job(const QString& input_path, const MediaInfo& media, Target target, const QString& quality_level) {
  std::optional<Plan> plan = plan_for(media, target, input_path);
  const EncodeSettings settings =
      encode_settings(plan ? plan->kind : Plan::Kind::Converted, target, quality_level);
  Job job{.input_path = input_path, .plan = std::move(plan), .settings = settings, .bytes = 0};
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
  return job;
}
