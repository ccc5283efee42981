// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "conversion_run.h"

// An encoder's log kept for a failed input, with the name the person knows that input by.
struct KeptLog {
  QString input;
  QString path;
  bool operator==(const KeptLog&) const = default;
};

// What a person reads about how a run of one or more inputs ended, made from the ends alone, so
// that the status line, the box and the notification always tell the same thing.
struct RunSummary {
  enum class Tone { Success, Problems, Failure, Stopped } tone = Tone::Success;
  QString status;        // the one line of the status
  QString title;         // of the box; a stopped run shows none
  QString text;          // of the box
  QString notification;  // summary of the desktop notification; a stopped run sends none
  QString notification_body;
  QString folder;    // where the converted outputs are; empty when none converted
  QList<KeptLog> logs;  // of the failures, to be opened from the box
};

// `names` are what the person knows each input by, in the order of `ends`.
RunSummary run_summary(const QStringList& names, const std::vector<RunEnd>& ends);

// How one input ended, after its name, in a line of its own: "converted in 2.1 s to …".
// `took` is how long it ran ("2.1 s").
QString end_line(const RunEnd& end, const QString& took);
// The end of a batch as the command line lists it: "Summary:" and a line for each of `inputs`.
QString summary_listing(const QStringList& inputs, const std::vector<RunEnd>& ends);
