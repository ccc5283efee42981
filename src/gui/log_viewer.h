// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// An encoder's log inside the program, read-only, so that it can be read and copied on a desktop
// without a text viewer; Open in Editor hands the file to the desktop's own.
class LogViewer : public QDialog {
  Q_OBJECT

 public:
  LogViewer(const QString& path, QWidget* parent);

  QPlainTextEdit* text_view = nullptr;
  QPushButton* copy_button = nullptr;
  QPushButton* editor_button = nullptr;
};
