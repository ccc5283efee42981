// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "encoder_command.h"
#include "media_probe.h"
#include "output_names.h"
#include "plan.h"
#include "source_identity.h"

// What one input becomes, decided once from its probe, the target and the quality before
// anything is written: the queue's row, the plan listing, the space check and the run all read
// it, so that what is shown is what runs.
struct Job {
  QString input_path;
  std::optional<Plan> plan{};  // none when there is nothing to convert
  EncodeSettings settings{};
  // What the encoder runs, but its progress file and outputs; empty when nothing is written.
  EncoderCommand command{};
  // The outputs, the first first; empty until the job is named, and when nothing is written.
  std::vector<OutputName> names{};
  // The proxy the same run writes beside the output, in a "Proxy" folder, when one is asked for.
  std::optional<EncoderCommand> proxy{};
  // Named as the output is, in its folder's "Proxy" folder; none without a proxy or names.
  std::optional<OutputName> proxy_name{};
  // What is written, the proxy too, takes about this much: 0 when nothing is written, none when
  // it cannot be told.
  std::optional<qint64> bytes{};
  // Of that, the proxy's.
  std::optional<qint64> proxy_bytes{};
  // The input's identity, as read before the job was made; read again unless the file is still
  // as it was then.
  std::optional<IdentityAsRead> source{};

  // Whether the job writes anything: the input has a plan, and does not import as it is.
  bool writes() const;
  // The plan's reason followed by how the output differs from the input, for a listing or a tooltip.
  QString reason_and_notes() const;
};

// The job of `input_path`, whose probe found `media`, planned for `target`.
Job plan_job(const QString& input_path, const MediaInfo& media, Target target, const QString& quality_level,
             ProxySize proxy = ProxySize::None);
// The job of `input_path` encoded with `settings` whatever its plan would be.
Job job_with_settings(const QString& input_path, const MediaInfo& media, const EncodeSettings& settings);

// `job` with its outputs named into `output_dir`, free of the names in `book` and those on disk.
Job named_job(Job job, const MediaInfo& media, const QString& output_dir, NameBook& book);
