// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include "input_files.h"
#include "log_viewer.h"
#include "system_path.h"

namespace dialogs {

namespace {

// Shows the window's dialogs and message boxes, or in test mode takes the answers from queues and
// records the boxes. The functions that choose, show or ask look at the test flag before they
// build any widget, so a test never enters a modal loop there. Questions that are open are also
// kept in a list, through which other code can end them while their caller still waits in exec().
// Opening a path runs a separate process and reports later, through the same box function, if that
// failed.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Dialogs)
};
struct TestAnswers {
  bool enabled = false;
  QList<QStringList> file_names;
  QStringList directories;
  QList<bool> answers;
  QList<ShownBox> shown;
};

// Built at the first call and shared by the whole program. Turning test mode off clears only the
// flag, so answers still queued and boxes not yet taken stay for the next time.
TestAnswers& test_answers() {
  static TestAnswers answers;
  return answers;
}

// The questions waiting for an answer, innermost last.
QList<QPointer<QMessageBox>>& open_questions() {
  static QList<QPointer<QMessageBox>> questions;
  return questions;
}

QString take_answer(QStringList& queue) { return queue.isEmpty() ? QString() : queue.takeFirst(); }

// The file name patterns of the media types the desktop knows.
QString media_globs() {
  QStringList globs;
  for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
    if (is_media_type(type)) globs << type.globPatterns();
  }
  // Several media types can claim the same pattern, and the filter needs each only once.
  globs.removeDuplicates();
  return globs.join(QLatin1Char(' '));
}
}  // namespace

QStringList choose_files(QWidget* parent) {
  if (test_answers().enabled) {
    // An empty queue gives the same empty list as a cancelled dialog.
    return test_answers().file_names.isEmpty() ? QStringList() : test_answers().file_names.takeFirst();
  }
  QFileDialog dialog(parent);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  // Video and sound by content type first, and every file besides, for what the desktop does not know.
  dialog.setNameFilters({Texts::tr("Video and sound (%1)").arg(media_globs()), Texts::tr("All files (*)")});
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString choose_directory(QWidget* parent) {
  if (test_answers().enabled) return take_answer(test_answers().directories);
  return QFileDialog::getExistingDirectory(parent);
}

void show_box(QWidget* parent, BoxKind kind, const QString& title, const QString& raw_text) {
  // Done before the test branch, so that tests record the text as a person would see it.
  const QString text = displayed_path(raw_text);
  if (test_answers().enabled) {
    test_answers().shown.append({kind, title, text});
    return;
  }
  if (kind == BoxKind::Error) {
    QMessageBox::critical(parent, title, text);
  } else {
    QMessageBox::information(parent, title, text);
  }
}

void show_end(QWidget* parent, BoxKind kind, const QString& title, const QString& raw_text,
              const QString& folder, const QList<KeptLog>& logs) {
  const QString text = displayed_path(raw_text);
  if (test_answers().enabled) {
    test_answers().shown.append({kind, title, text, folder, logs});
    return;
  }
  const QMessageBox::Icon icon = kind == BoxKind::Error     ? QMessageBox::Critical
                                 : kind == BoxKind::Warning ? QMessageBox::Warning
                                                            : QMessageBox::Information;
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  QPushButton* open = nullptr;
  if (!folder.isEmpty()) {
    open = box.addButton(Texts::tr("Open Folder"), QMessageBox::ActionRole);
    open->setToolTip(Texts::tr("Show %1 in the file manager").arg(displayed_path(folder)));
  }
  for (const KeptLog& log : logs) {
    const QString log_path = QFileInfo(log.path).absoluteFilePath();
    // A single log needs no name on its button; with two or more, each button names its input to
    // tell them apart.
    QPushButton* show = box.addButton(
        logs.size() == 1 ? Texts::tr("Show Log") : Texts::tr("Show Log: %1").arg(displayed_path(log.input)),
        QMessageBox::ActionRole);
    show->setToolTip(Texts::tr("Show %1").arg(displayed_path(log_path)));
    // The box stays open, so that every log and the folder remain in reach.
    show->disconnect();
    // With the button's own connections cut, this is all that a click does, and it no longer
    // closes the box. The path is copied into the handler because the loop's variable is gone when
    // the click comes.
    QObject::connect(show, &QPushButton::clicked, &box, [&box, log_path] { LogViewer(log_path, &box).exec(); });
  }
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);  // with further buttons, Escape would close nothing
  box.exec();
  // Runs after the box has closed, so a later message gets the window as its parent, not the box.
  // Without a folder there is no such button and `open` is null.
  if (open && box.clickedButton() == open) open_in_desktop(parent, folder);
}

// xdg-open's exit status tells what QDesktopServices does not: whether a program took the path.
// It ends once it has handed the path over, so the box comes at once or not at all.
void open_in_desktop(QWidget* parent, const QString& path) {
  // The process ends some time after this function has returned, and the widget may be gone by
  // then; the pointer is null in that case, and the message box simply has no parent.
  const QPointer<QWidget> asked_from(parent);
  const auto say_nothing_opens = [asked_from, path] {
    show_box(asked_from, BoxKind::Information, Texts::tr("Nothing to open it with"),
             Texts::tr("This desktop has no program that opens '%1'.").arg(path));
  };
  // Has no parent and deletes itself in one of the two handlers. A program that cannot be started
  // reports only an error, never finished(), so both are needed.
  auto* opener = new QProcess;
  QObject::connect(opener, &QProcess::finished, opener, [opener, say_nothing_opens](int status) {
    opener->deleteLater();
    if (opener->exitStatus() != QProcess::NormalExit || status != 0) say_nothing_opens();
  });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, say_nothing_opens](QProcess::ProcessError error) {
                     // A crash is reported here and then again through finished(), which handles
                     // it; going on for it would show the box twice.
                     if (error != QProcess::FailedToStart) return;
                     opener->deleteLater();
                     say_nothing_opens();
                   });
  opener->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
}

bool ask(QWidget* parent, const QString& title, const QString& text) {
  if (test_answers().enabled) {
    test_answers().shown.append({BoxKind::Question, title, text});
    return !test_answers().answers.isEmpty() && test_answers().answers.takeFirst();
  }
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  // Pressing Enter without choosing a button answers no.
  box.setDefaultButton(QMessageBox::No);
  open_questions().append(&box);
  const int answer = box.exec();
  // exec() runs an event loop of its own, in which another question can open. The inner one
  // returns first, so the last entry is the box of this call.
  open_questions().removeLast();
  return answer == QMessageBox::Yes;
}

void withdraw_questions() {
  for (const QPointer<QMessageBox>& question : open_questions()) {
    // Ends that box's exec() with No, so its ask() returns false. The entries are not removed
    // here: each ask() takes out its own once its exec() has returned.
    if (question) question->done(QMessageBox::No);
  }
}

void enable_test_mode() { test_answers().enabled = true; }
void disable_test_mode() { test_answers().enabled = false; }
void set_next_file_name(const QString& path) {
  // An empty path queues an empty list, which reads as cancelled, and not a list with one empty
  // name.
  test_answers().file_names.append(path.isEmpty() ? QStringList() : QStringList{path});
}
void set_next_file_names(const QStringList& paths) { test_answers().file_names.append(paths); }
void set_next_directory(const QString& path) { test_answers().directories.append(path); }
void set_next_answer(bool yes) { test_answers().answers.append(yes); }

QList<ShownBox> take_shown_boxes() {
  QList<ShownBox> shown;
  // The swap empties the record, so the next call returns only boxes shown after this one.
  shown.swap(test_answers().shown);
  return shown;
}

}  // namespace dialogs
