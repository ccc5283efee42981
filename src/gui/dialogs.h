// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "run_summary.h"

class QWidget;

// The window's modal dialogs and message boxes go through here, so that tests can answer file
// dialogs in advance and read back the boxes that were shown instead of blocking on them.
namespace dialogs {

enum class BoxKind { Error, Warning, Information, Question };

struct ShownBox {
  BoxKind kind;
  QString title;
  QString text;
  QString folder = {};    // that a button of the box opens
  QList<KeptLog> logs = {};  // each shown by a "Show Log" button of the box
};

// Empty when the user cancels.
QStringList choose_files(QWidget* parent);
QString choose_directory(QWidget* parent);
void show_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text);
// The box at the end of a run: an "Open Folder" button for `folder` when there is one, and a
// "Show Log" button for each of the `logs`, named after its input, which shows it in a log viewer
// above the box.
void show_end(QWidget* parent, BoxKind kind, const QString& title, const QString& text, const QString& folder,
              const QList<KeptLog>& logs);
// Hands the file or folder to the desktop's program for it; where there is none, a box says so
// and names the path, to open by hand.
void open_in_desktop(QWidget* parent, const QString& path);
// A yes/no question; true for yes.
bool ask(QWidget* parent, const QString& title, const QString& text);
// Closes the open questions, answered no, once what they asked about has gone (a run that ended).
void withdraw_questions();

// Test mode: no dialog or box is ever shown. The next file and directory dialogs answer with
// the queued texts (empty for "cancelled"), and every box is recorded.
void enable_test_mode();
// For a test of the real dialogs.
void disable_test_mode();
void set_next_file_name(const QString& path);
void set_next_file_names(const QStringList& paths);
void set_next_directory(const QString& path);
// The answer to the next question; questions without a queued answer are answered no.
void set_next_answer(bool yes);
QList<ShownBox> take_shown_boxes();

}  // namespace dialogs
