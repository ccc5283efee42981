/*
 * Asks for files and folders and shows message boxes through Qt, or does so without opening a
 * window once test mode is on. In test mode the choices come from queues filled beforehand, and
 * each box is recorded instead of shown. All of this lives in one static object, so answers and
 * records carry over from one test to the next until they are taken.
 */
#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dialogs {

namespace {
struct TestAnswers {
  bool enabled = false;
  QStringList file_names;
  QStringList directories;
  QList<ShownBox> shown;
};

TestAnswers& test_answers() {
  static TestAnswers answers;
  return answers;
}

// Answers are used up in the order they were queued. An empty queue gives a null string, just as
// Qt's dialogs do when the user cancels.
QString take_answer(QStringList& queue) { return queue.isEmpty() ? QString() : queue.takeFirst(); }
}  // namespace

QString choose_file(QWidget* parent) {
  if (test_answers().enabled) return take_answer(test_answers().file_names);
  return QFileDialog::getOpenFileName(parent);
}

QString choose_directory(QWidget* parent) {
  if (test_answers().enabled) return take_answer(test_answers().directories);
  return QFileDialog::getExistingDirectory(parent);
}

void show_box(QWidget* parent, BoxKind kind, const QString& title, const QString& text) {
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

void enable_test_mode() { test_answers().enabled = true; }
void set_next_file_name(const QString& path) { test_answers().file_names.append(path); }
void set_next_directory(const QString& path) { test_answers().directories.append(path); }

QList<ShownBox> take_shown_boxes() {
  // Swapping with an empty list also clears the record, so the next call gives only the boxes
  // shown since.
  QList<ShownBox> shown;
  shown.swap(test_answers().shown);
  return shown;
}

}  // namespace dialogs
