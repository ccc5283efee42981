// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_summary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Puts the outcome of a run into words, from one RunEnd per input. run_summary sorts the ends into
// lists and counts, then picks one wording for the whole run, handing a run of one input to
// single_summary; end_line words one input by itself, and summary_listing makes a plain text table
// with a row for each. The small functions they share keep the wording alike, so a change to
// failed_line shows both in the summary and in the listing. Nothing is kept between calls, and
// names or inputs are matched to ends by position.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(RunSummary)
};

QString capitalised(QString text) {
  // Indexing an empty QString is out of bounds, hence the test. The text is taken by value, so the
  // caller's string stays as it was.
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

// Behind the reason for converting, which says "converted", the damage needs no more; alone, it does.
QString damage_in_brackets(const RunEnd& end) {
  // Gives back a pattern whose %1 is still open, for remarks_in_brackets. Without a plan and
  // without notes it is "converted, but %1"; either one present makes it "but %1".
  return !end.plan && end.notes.isEmpty() ? Texts::tr("converted, but %1") : Texts::tr("but %1");
}

QString outputs_text(const RunEnd& end) { return end.outputs().join(QStringLiteral(", ")); }

QString converted_line(const QString& name, const RunEnd& end) {
  // Both values go into one arg() call, which fills the places in a single pass: a file name that
  // itself holds "%2" is left alone, where chained calls would replace it.
  if (end.converted_earlier) return Texts::tr("%1: converted earlier: %2").arg(name, outputs_text(end));
  // Has to come before the plain test for ready below, which is true for these ends as well and
  // would leave the proxy unnamed.
  if (end.ready_as_it_was() && !end.proxy_output.isEmpty())
    return Texts::tr("%1: ready as it was, its proxy written to %2").arg(name, end.proxy_output) +
           end.remarks_in_brackets(damage_in_brackets(end));
  if (end.ready_as_it_was())
    return Texts::tr("%1: ready as it was").arg(name) + end.remarks_in_brackets(damage_in_brackets(end));
  return QStringLiteral("%1 → %2").arg(name, outputs_text(end)) +
         end.remarks_in_brackets(damage_in_brackets(end));
}

// Nothing was written: the input is the file to import or to play, as the reason says.
RunSummary ready_summary(const RunEnd& end) {
  RunSummary summary;
  summary.status = Texts::tr("Ready as it is: nothing to convert");
  summary.title = Texts::tr("Nothing to convert");
  summary.notification = Texts::tr("Ready as it was");
  summary.notification_body = Texts::tr("%1 needs no conversion").arg(end.output_path);
  // The plan is read without a test, so this function may only be given an end that has one.
  summary.text = Texts::tr("%1 is ready as it is; nothing was written.\n\n%2.")
                     .arg(end.output_path, capitalised(end.plan->reason));
  summary.folder = QFileInfo(end.output_path).absolutePath();
  return summary;
}

// The line starts with the name, so the reason is asked for in the form that goes beside it. The
// listing passes the input as its name and gets the same form.
QString failed_line(const QString& name, const RunEnd& end) {
  const QString reason = end.failure.reason_beside(name);
  if (end.failure.log_path.isEmpty()) return QStringLiteral("%1: %2").arg(name, reason);
  return Texts::tr("%1: %2 (log: %3)").arg(name, reason, end.failure.log_path);
}

QString paragraphs(const QStringList& each) { return each.join(u"\n\n"_s); }

// A heading on its own line above what it heads.
QString headed(const QString& heading, const QString& text) { return heading + u"\n"_s + text; }

// One to three paragraphs: the sentence, then the log's tail and the log's path where there are
// any. The number of lines goes in as %n, so that a translation can choose its plural: a tail of 3
// lines is headed "Last 3 lines of log:".
QString single_failure_text(const RunEnd& end) {
  QStringList text{Texts::tr("An error occurred: %1").arg(end.failure.reason())};
  const QStringList& tail = end.failure.encoder_log_tail;
  if (!tail.isEmpty())
    text << headed(Texts::tr("Last %n lines of log:", nullptr, tail.size()), tail.join(u'\n'));
  if (!end.failure.log_path.isEmpty()) text << Texts::tr("The whole log: %1").arg(end.failure.log_path);
  return paragraphs(text);
}

// An earlier run made the output: nothing was written now.
RunSummary earlier_summary(const QString& name, const RunEnd& end) {
  RunSummary summary;
  summary.status = Texts::tr("Converted earlier: nothing to convert");
  summary.title = Texts::tr("Nothing to convert");
  summary.notification = Texts::tr("Converted earlier");
  summary.notification_body = Texts::tr("%1 was converted earlier").arg(name);
  summary.text = Texts::tr(
                     "%1 was converted earlier into %2; nothing was written.\n\n"
                     "To make it again, choose Convert Again in its row's menu.")
                     .arg(name, end.output_path);
  summary.folder = QFileInfo(end.output_path).absolutePath();
  return summary;
}

// Ready and converted earlier are kinds of the outcome Converted, so they are told apart first;
// below that test they would be reported as a fresh conversion. run_summary has already returned
// for stopped runs, which leaves only failures for the end of the function.
RunSummary single_summary(const QString& name, const RunEnd& end) {
  if (end.ready_as_it_was()) return ready_summary(end);
  if (end.converted_earlier) return earlier_summary(name, end);
  RunSummary summary;
  if (end.outcome == RunEnd::Outcome::Converted) {
    summary.status = Texts::tr("Conversion successful!");
    summary.title = Texts::tr("Success");
    summary.notification = Texts::tr("Conversion finished");
    summary.notification_body = Texts::tr("Saved as %1").arg(outputs_text(end));
    QStringList text{Texts::tr("Conversion completed successfully!"), summary.notification_body};
    // Here each remark is a paragraph of its own rather than a bracket behind a line, so it gets
    // the full pattern, a capital and a full stop.
    for (const QString& remark : end.remarks(Texts::tr("converted, but %1")))
      text << capitalised(remark) + u'.';
    summary.text = paragraphs(text);
    summary.folder = QFileInfo(end.output_path).absolutePath();
    return summary;
  }
  summary.tone = RunSummary::Tone::Failure;
  summary.status = Texts::tr("Error: %1").arg(end.failure.reason());
  summary.title = Texts::tr("Error");
  summary.text = single_failure_text(end);
  summary.notification = Texts::tr("Conversion failed");
  summary.notification_body = end.failure.reason();
  if (!end.failure.log_path.isEmpty()) summary.logs << KeptLog{name, end.failure.log_path};
  return summary;
}

}  // namespace

// The loop gathers everything first, then the cases are tried in order: stopped, a single input,
// no failures, nothing but failures, and a mixture. Each later case relies on the earlier ones
// having returned.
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
    // value() gives an empty name where names is shorter than ends. It returns a temporary, which
    // the const reference keeps alive for this turn of the loop.
    const QString& name = names.value(static_cast<qsizetype>(index));
    switch (end.outcome) {
      case RunEnd::Outcome::Converted:
        converted << converted_line(name, end);
        // The folder is that of the first input that was not ready as it was: outputs /a/x.mov and
        // then /b/y.mov give /a. For a ready input output_path is the input itself, so it is only
        // counted; if all are ready, the folder stays empty.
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
      // One such end makes the whole run a stopped one. Failures count as not converted too: 2
      // converted, 1 failed, 1 stopped and 1 not started read "2 converted and kept, 3 not
      // converted".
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
  // single_summary starts from an empty summary and fills in folder and logs itself; those
  // gathered above are not used for it.
  if (count == 1) return single_summary(names.value(0), ends.front());
  if (failed.isEmpty()) {
    summary.status = Texts::tr("Conversion successful!");
    summary.title = Texts::tr("Success");
    summary.notification = Texts::tr("Conversion finished");
    // Of 5 files with 2 ready, the last wording says 3 converted and 2 as they were. The wording
    // for all ready names no folder, since none was set.
    summary.notification_body =
        ready == 0       ? Texts::tr("All %1 files were converted into %2").arg(count).arg(folder)
        : ready == count ? Texts::tr("All %1 files import as they are; nothing was written").arg(count)
                         : Texts::tr("All %1 files are ready: %2 converted into %3, %4 as they were")
                               .arg(QString::number(count), QString::number(count - ready), folder,
                                    QString::number(ready));
    summary.text = paragraphs({summary.notification_body, converted.join(u'\n')});
    return summary;
  }
  const QString failed_list = failed.join(QLatin1Char('\n'));
  // Ready inputs have a line in converted as well, so this branch means that every input failed
  // and both numbers are the same. One ready and two failed go on to the tally below, as "1 of 3
  // files converted; 2 failed".
  if (converted.isEmpty()) {
    summary.tone = RunSummary::Tone::Failure;
    summary.notification = Texts::tr("Conversion failed");
    summary.notification_body =
        Texts::tr("%n of %1 files could not be converted.", nullptr, failed.size()).arg(count);
    summary.status = Texts::tr("Error: %1").arg(summary.notification_body);
    summary.title = Texts::tr("Error");
    summary.text =
        paragraphs({Texts::tr("%n of %1 files could not be converted:", nullptr, failed.size()).arg(count),
                    failed_list});
    return summary;
  }
  summary.tone = RunSummary::Tone::Problems;
  const QString tally =
      Texts::tr("%1 of %2 files converted; %3 failed").arg(converted.size()).arg(count).arg(failed.size());
  summary.status = Texts::tr("Finished with problems: %1").arg(tally);
  summary.title = Texts::tr("Conversion finished with problems");
  summary.text = paragraphs({tally, headed(Texts::tr("Failed:"), failed_list),
                             headed(Texts::tr("Converted:"), converted.join(u'\n'))});
  summary.notification = Texts::tr("%1 of %2 converted").arg(converted.size()).arg(count);
  summary.notification_body = Texts::tr("%1 failed: %2").arg(failed.size()).arg(failed_list);
  return summary;
}

QString end_line(const RunEnd& end, const QString& took) {
  switch (end.outcome) {
    case RunEnd::Outcome::Converted:
      if (end.converted_earlier) return Texts::tr("already converted: %1").arg(outputs_text(end));
      // The brackets around the whole choice matter: + binds tighter than ?:, so without them the
      // remarks would follow only the last wording.
      return (end.ready_as_it_was() && !end.proxy_output.isEmpty()
                  ? Texts::tr("ready as it was, its proxy written in %1 to %2").arg(took, end.proxy_output)
              : end.ready_as_it_was() ? Texts::tr("ready as it was")
              : end.rewrapped()       ? Texts::tr("rewrapped in %1 to %2").arg(took, outputs_text(end))
                                      : Texts::tr("converted in %1 to %2").arg(took, outputs_text(end))) +
             end.remarks_in_brackets(damage_in_brackets(end));
    case RunEnd::Outcome::Failed:
      return Texts::tr("failed after %1: %2").arg(took, end.failure.reason());
    case RunEnd::Outcome::Stopped:
    case RunEnd::Outcome::NotStarted:
      break;
  }
  // Stopped and not started read alike here; the listing keeps them apart.
  return Texts::tr("interrupted");
}

namespace {

// What became of an input, one word in the listing's first column.
enum ListingState { READY, EARLIER, REWRAPPED, CONVERTED, FAILED, INTERRUPTED, NOT_STARTED };

struct ListingWord {
  const char* source;
  const char* comment;
};

// In the order of ListingState, whose values index this array: a new state needs its word at the
// same place. The macro only marks the words for translation, under the context that Texts uses;
// listing_word translates them when called.
constexpr ListingWord LISTING_WORDS[] = {QT_TRANSLATE_NOOP3("RunSummary", "ready", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "earlier", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "rewrapped", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "converted", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "failed", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "interrupted", "listing"),
                                         QT_TRANSLATE_NOOP3("RunSummary", "not started", "listing")};

QString listing_word(const ListingWord& word) { return Texts::tr(word.source, word.comment); }

// The first match wins, so an input that was ready is listed as such whatever else holds for it.
ListingState listing_state(const RunEnd& end) {
  switch (end.outcome) {
    case RunEnd::Outcome::Converted:
      return end.ready_as_it_was()   ? READY
             : end.converted_earlier ? EARLIER
             : end.rewrapped()       ? REWRAPPED
                                     : CONVERTED;
    case RunEnd::Outcome::Failed:
      return FAILED;
    case RunEnd::Outcome::Stopped:
      return INTERRUPTED;
    case RunEnd::Outcome::NotStarted:
      break;
  }
  return NOT_STARTED;
}

// The pattern for damage is a bare "%1" here, as the first column already says what became of the
// input.
QString listing_detail(const QString& input, const RunEnd& end) {
  switch (end.outcome) {
    case RunEnd::Outcome::Converted:
      // The input is the file to import; what was written for it, its proxy.
      return (!end.ready_as_it_was()       ? u"%1 -> %2"_s.arg(input, outputs_text(end))
              : end.proxy_output.isEmpty() ? input
                                           : u"%1 -> %2"_s.arg(input, end.proxy_output)) +
             end.remarks_in_brackets(u"%1"_s);
    case RunEnd::Outcome::Failed:
      return failed_line(input, end);
    case RunEnd::Outcome::Stopped:
    case RunEnd::Outcome::NotStarted:
      break;
  }
  return input;
}

}  // namespace

QString summary_listing(const QStringList& inputs, const std::vector<RunEnd>& ends) {
  // The column is as wide as its longest word, whichever words this listing has.
  qsizetype width = 0;
  // In English the longest words have 11 characters, so with the gap of 2 the column takes 13 and
  // "ready" is followed by 8 spaces.
  for (const ListingWord& word : LISTING_WORDS) width = std::max(width, listing_word(word).size());
  QString listing = Texts::tr("Summary:") + u'\n';
  for (size_t index = 0; index < ends.size(); ++index) {
    const RunEnd& end = ends[index];
    // inputs needs an entry for every end: unlike value() in run_summary, the index operator has
    // nothing to give beyond the last one.
    listing += u"  "_s + listing_word(LISTING_WORDS[listing_state(end)]).leftJustified(width + 2) +
               listing_detail(inputs[static_cast<qsizetype>(index)], end) + u'\n';
  }
  return listing;
}
