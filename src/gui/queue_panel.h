// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "layout_helpers.h"
#include "queue_keeper.h"

class EarlierOutputsReader;
class InputProber;
class QMenu;
class QPushButton;
class QTableView;
class QueueModel;

// The queue as the person sees and handles it: a row per input with what was found, what it
// becomes and how far it has got; Remove, Clear Finished and Retry Failed, the check line before the start,
// each row's menu; and the prober that fills the rows in.
class QueuePanel : public QWidget {
  Q_OBJECT

 public:
  explicit QueuePanel(QWidget* parent = nullptr);

  QueueModel* model() const { return model_; }
  QueueKeeper& keeper() { return keeper_; }
  // Rows for the files not yet listed, and for those `gone`, which say so.
  void add(const QStringList& files, const QStringList& gone);
  // While a run goes on, nothing that would change its rows can be done. Once it has ended, the
  // output folder is read again for what it holds now.
  void set_running(bool running);
  // Where the outputs go: the rows whose inputs an output there was made from read "converted
  // earlier" as soon as that is read.
  void set_output_dir(const QString& folder);
  // The number of files, the plans, what the outputs still to come take together and whether
  // `output_dir` has room for them.
  void update_check(const QString& output_dir);
  // Each column fitted to its texts again, even those the person had set.
  void refit_columns();
  // What can be done with a row: open its output, show it in its folder, show its log, convert
  // it again, remove it. The caller owns the menu.
  QMenu* row_menu(int row);
  // What a double-click on a row shows: its output, or else its log.
  void open_row(int row);
  void remove_selected_rows();
  // The rows converted: they have nothing left to do.
  void clear_finished_rows();
  // Nothing while a run goes on: the run knows its rows by their places.
  void remove_rows(const QList<int>& rows);
  // The rows' inputs are read again, as if just added; not while a run goes on.
  void read_again(const QList<int>& rows);

  QTableView* view = nullptr;
  QPushButton* remove_button = nullptr;
  QPushButton* retry_button = nullptr;
  QPushButton* clear_button = nullptr;
  ElidedLabel* check_label = nullptr;

 signals:
  // The rows, their states or their plans changed: what Convert would run changed with them.
  void changed();
  void rows_removed(const QStringList& paths);
  void retry_requested();

 private:
  // Each column as wide as its texts, until the person sets the widths.
  void fit_columns();
  // The log in a viewer of the program's own, which works without a text viewer on the desktop.
  void show_log(const QString& path);

  QueueModel* model_;
  QueueKeeper keeper_;  // writes the queue on destruction, while the rows are still there
  InputProber* prober_;
  EarlierOutputsReader* earlier_reader_;
  QString output_dir_;
  bool running_ = false;
  bool fitting_columns_ = false;
  bool columns_set_by_hand_ = false;
};
