// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs.h"
#include "output_size.h"
#include "system_path.h"

namespace {

// Shows a log in a read-only dialog, with buttons to copy the text and to open the file in the
// desktop's own program. The file is read once, while the dialog is built, so lines written later
// do not appear. A file that cannot be opened gives a message in place of its text, so the
// constructor needs no failure path.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(LogViewer)
};

// An encoder that looped on a broken input can write a log of gigabytes; its end says why.
constexpr qint64 MOST_SHOWN_BYTES = 4 * 1024 * 1024;

QString log_text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return Texts::tr("The log cannot be read: %1").arg(file.errorString());
  }
  // A file of 5 MiB leaves out 5242880 - 4194304 = 1048576 bytes. A smaller file gives a negative
  // difference, raised to 0, and is read from its start.
  const qint64 left_out = std::max<qint64>(0, file.size() - MOST_SHOWN_BYTES);
  file.seek(left_out);
  // The cut can fall inside a multi-byte character; the decoder then puts replacement characters
  // there and goes on.
  const QString text = QString::fromUtf8(file.readAll());
  if (left_out == 0) return text;
  return Texts::tr("[the first %1 are left out; Open in Editor shows them]").arg(format_size(left_out)) +
         u'\n' + text;
}

}  // namespace

LogViewer::LogViewer(const QString& path, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("log_viewer"));
  setWindowTitle(Texts::tr("Log: %1").arg(displayed_path(QFileInfo(path).fileName())));
  auto* column = new QVBoxLayout(this);
  text_view = new QPlainTextEdit(log_text(path));
  text_view->setObjectName(QStringLiteral("log_text"));
  text_view->setAccessibleName(Texts::tr("Log"));
  text_view->setReadOnly(true);
  // Each line of the log stays on one row, however long, and is scrolled sideways.
  text_view->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  column->addWidget(text_view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  copy_button = buttons->addButton(Texts::tr("Copy"), QDialogButtonBox::ActionRole);
  copy_button->setToolTip(Texts::tr("Copy the whole log"));
  editor_button = buttons->addButton(Texts::tr("Open in Editor"), QDialogButtonBox::ActionRole);
  editor_button->setToolTip(Texts::tr("Open %1").arg(displayed_path(path)));
  connect(copy_button, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(text_view->toPlainText()); });
  connect(editor_button, &QPushButton::clicked, this,
          [this, path] { dialogs::open_in_desktop(this, path); });
  // The button box only emits rejected() for Close; this connection is what closes the dialog. The
  // two action buttons emit neither accepted() nor rejected(), so they leave it open.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);
  text_view->moveCursor(QTextCursor::End);  // the reason of a failure is at the end
  resize(760, 480);
}
