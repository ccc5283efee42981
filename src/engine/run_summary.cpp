// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_summary.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(RunSummary)
};

QString capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

QString damage_lead() { return Texts::tr("converted, but "); }

QString outputs_text(const RunEnd& end) { return end.outputs().join(QStringLiteral(", ")); }

QString converted_line(const QString& name, const RunEnd& end) {
  if (end.ready_as_it_was())
    return Texts::tr("%1: ready as it was").arg(name) + end.remarks_in_brackets(damage_lead());
  return QStringLiteral("%1 → %2").arg(name, outputs_text(end)) + end.remarks_in_brackets(damage_lead());
}

// Nothing was written: the input is the file to import or to play, as the reason says.
RunSummary ready_summary(const RunEnd& end) {
  RunSummary summary;
  summary.status = Texts::tr("Ready as it is: nothing to convert");
  summary.title = Texts::tr("Nothing to convert");
  summary.notification = Texts::tr("Ready as it was");
  summary.notification_body = Texts::tr("%1 needs no conversion").arg(end.output_path);
  summary.text = Texts::tr("%1 is ready as it is; nothing was written.\n\n%2.")
                     .arg(end.output_path, capitalised(end.plan->reason));
  summary.folder = QFileInfo(end.output_path).absolutePath();
  return summary;
}

QString failed_line(const QString& name, const RunEnd& end) {
  return QStringLiteral("%1: %2").arg(name, end.failure.reason_beside(name)) +
         (end.failure.log_path.isEmpty() ? QString() : Texts::tr(" (log: %1)").arg(end.failure.log_path));
}

QString single_failure_text(const RunEnd& end) {
  QString text = Texts::tr("An error occurred: %1").arg(end.failure.reason());
  if (!end.failure.encoder_log_tail.isEmpty()) {
    text += Texts::tr("\n\nLast %1 lines of log:\n").arg(end.failure.encoder_log_tail.size()) +
            end.failure.encoder_log_tail.join(QLatin1Char('\n'));
  }
  if (!end.failure.log_path.isEmpty()) text += Texts::tr("\n\nThe whole log: %1").arg(end.failure.log_path);
  return text;
}

RunSummary single_summary(const QString& name, const RunEnd& end) {
  if (end.ready_as_it_was()) return ready_summary(end);
  RunSummary summary;
  if (end.outcome == RunEnd::Outcome::Converted) {
    summary.status = Texts::tr("Conversion successful!");
    summary.title = Texts::tr("Success");
    summary.notification = Texts::tr("Conversion finished");
    summary.notification_body = Texts::tr("Saved as %1").arg(outputs_text(end));
    summary.text = Texts::tr("Conversion completed successfully!\n\n") + summary.notification_body;
    for (const QString& remark : end.remarks(damage_lead()))
      summary.text += QStringLiteral("\n\n%1.").arg(capitalised(remark));
    summary.folder = QFileInfo(end.output_path).absolutePath();
    return summary;
  }
  summary.tone = RunSummary::Tone::Failure;
  summary.status = Texts::tr("Error: ") + end.failure.reason();
  summary.title = Texts::tr("Error");
  summary.text = single_failure_text(end);
  summary.notification = Texts::tr("Conversion failed");
  summary.notification_body = end.failure.reason();
  if (!end.failure.log_path.isEmpty()) summary.logs << KeptLog{name, end.failure.log_path};
  return summary;
}

}  // namespace

RunSummary run_summary(const QStringList& names, const std::vector<RunEnd>& ends) {
  QStringList converted;
  QStringList failed;
  QList<KeptLog> logs;
  QString folder;
  qsizetype not_converted = 0;
  qsizetype ready = 0;
  bool stopped = false;
  for (size_t index = 0; index < ends.size(); ++index) {
    const RunEnd& end = ends[index];
    const QString& name = names.value(static_cast<qsizetype>(index));
    switch (end.outcome) {
      case RunEnd::Outcome::Converted:
        converted << converted_line(name, end);
        if (end.ready_as_it_was()) {
          ++ready;
        } else if (folder.isEmpty()) {
          folder = QFileInfo(end.output_path).absolutePath();
        }
        break;
      case RunEnd::Outcome::Failed:
        failed << failed_line(name, end);
        if (!end.failure.log_path.isEmpty()) logs << KeptLog{name, end.failure.log_path};
        ++not_converted;
        break;
      case RunEnd::Outcome::Stopped:
      case RunEnd::Outcome::NotStarted:
        stopped = true;
        ++not_converted;
        break;
    }
  }
  const auto count = static_cast<qsizetype>(ends.size());
  RunSummary summary;
  summary.folder = folder;
  summary.logs = logs;
  if (stopped) {
    summary.tone = RunSummary::Tone::Stopped;
    summary.status = count == 1 ? Texts::tr("Conversion cancelled.")
                                : Texts::tr("Stopped: %1 converted and kept, %2 not converted")
                                      .arg(converted.size())
                                      .arg(not_converted);
    return summary;
  }
  if (count == 1) return single_summary(names.value(0), ends.front());
  if (failed.isEmpty()) {
    summary.status = Texts::tr("Conversion successful!");
    summary.title = Texts::tr("Success");
    summary.notification = Texts::tr("Conversion finished");
    summary.notification_body =
        ready == 0       ? Texts::tr("All %1 files were converted into %2").arg(count).arg(folder)
        : ready == count ? Texts::tr("All %1 files import as they are; nothing was written").arg(count)
                         : Texts::tr("All %1 files are ready: %2 converted into %3, %4 as they were")
                               .arg(QString::number(count), QString::number(count - ready), folder,
                                    QString::number(ready));
    summary.text = summary.notification_body + u"\n\n"_s + converted.join(QLatin1Char('\n'));
    return summary;
  }
  const QString failed_list = failed.join(QLatin1Char('\n'));
  if (converted.isEmpty()) {
    summary.tone = RunSummary::Tone::Failure;
    summary.notification = Texts::tr("Conversion failed");
    summary.notification_body =
        Texts::tr("%1 of %2 files could not be converted.").arg(failed.size()).arg(count);
    summary.status = Texts::tr("Error: ") + summary.notification_body;
    summary.title = Texts::tr("Error");
    summary.text =
        Texts::tr("%1 of %2 files could not be converted:\n\n").arg(failed.size()).arg(count) + failed_list;
    return summary;
  }
  summary.tone = RunSummary::Tone::Problems;
  const QString tally =
      Texts::tr("%1 of %2 files converted; %3 failed").arg(converted.size()).arg(count).arg(failed.size());
  summary.status = Texts::tr("Finished with problems: ") + tally;
  summary.title = Texts::tr("Conversion finished with problems");
  summary.text = tally + Texts::tr("\n\nFailed:\n") + failed_list + Texts::tr("\n\nConverted:\n") +
                 converted.join(QLatin1Char('\n'));
  summary.notification = Texts::tr("%1 of %2 converted").arg(converted.size()).arg(count);
  summary.notification_body = Texts::tr("%1 failed: %2").arg(failed.size()).arg(failed_list);
  return summary;
}

QString end_line(const RunEnd& end, const QString& took) {
  switch (end.outcome) {
    case RunEnd::Outcome::Converted:
      return (end.ready_as_it_was() ? Texts::tr("ready as it was")
              : end.rewrapped()     ? Texts::tr("rewrapped in %1 to %2").arg(took, outputs_text(end))
                                    : Texts::tr("converted in %1 to %2").arg(took, outputs_text(end))) +
             end.remarks_in_brackets(Texts::tr("but "));
    case RunEnd::Outcome::Failed:
      return Texts::tr("failed after %1: %2").arg(took, end.failure.reason());
    case RunEnd::Outcome::Stopped:
    case RunEnd::Outcome::NotStarted:
      break;
  }
  return Texts::tr("interrupted");
}

QString summary_listing(const QStringList& inputs, const std::vector<RunEnd>& ends) {
  QString listing = Texts::tr("Summary:\n");
  for (size_t index = 0; index < ends.size(); ++index) {
    const QString& input = inputs[static_cast<qsizetype>(index)];
    const RunEnd& end = ends[index];
    switch (end.outcome) {
      case RunEnd::Outcome::Converted:
        listing +=
            (end.ready_as_it_was() ? Texts::tr("  ready        %1").arg(input)
             : end.rewrapped()     ? Texts::tr("  rewrapped    %1 -> %2").arg(input, outputs_text(end))
                                   : Texts::tr("  converted    %1 -> %2").arg(input, outputs_text(end))) +
            end.remarks_in_brackets(QString()) + u"\n"_s;
        break;
      case RunEnd::Outcome::Failed:
        listing += Texts::tr("  failed       ") + failed_line(input, end) + u"\n"_s;
        break;
      case RunEnd::Outcome::Stopped:
        listing += Texts::tr("  interrupted  %1\n").arg(input);
        break;
      case RunEnd::Outcome::NotStarted:
        listing += Texts::tr("  not started  %1\n").arg(input);
        break;
    }
  }
  return listing;
}
