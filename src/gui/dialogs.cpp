#include "dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace dialogs {

namespace {
struct TestAnswers {
  bool enabled = false;
  QStringList file_names;
  QStringList directories;
  QList<bool> answers;
  QList<ShownBox> shown;
};

TestAnswers& test_answers() {
  static TestAnswers answers;
  return answers;
}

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

bool ask(QWidget* parent, const QString& title, const QString& text) {
  if (test_answers().enabled) {
    test_answers().shown.append({BoxKind::Question, title, text});
    return !test_answers().answers.isEmpty() && test_answers().answers.takeFirst();
  }
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
         QMessageBox::Yes;
}

void enable_test_mode() { test_answers().enabled = true; }
void set_next_file_name(const QString& path) { test_answers().file_names.append(path); }
void set_next_directory(const QString& path) { test_answers().directories.append(path); }
void set_next_answer(bool yes) { test_answers().answers.append(yes); }

QList<ShownBox> take_shown_boxes() {
  QList<ShownBox> shown;
  shown.swap(test_answers().shown);
  return shown;
}

}  // namespace dialogs
