// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "dialogs.h"
#include "earlier_outputs_reader.h"
#include "input_prober.h"
#include "log_viewer.h"
#include "output_naming.h"
#include "output_size.h"
#include "queue_model.h"
#include "system_path.h"

using namespace layout;

namespace {

struct Texts {
  Q_DECLARE_TR_FUNCTIONS(QueuePanel)
};

// A column fitted to its texts stays within this; the person may widen it.
constexpr int MOST_COLUMN_WIDTH = 260;
constexpr int LEAST_ROWS_SHOWN = 2;
// The list's border, which shows its focus, inside its frame.
constexpr int FOCUS_BORDER = 2;

}  // namespace

QueuePanel::QueuePanel(QWidget* parent)
    : QWidget(parent),
      model_(new QueueModel(this)),
      keeper_(model_, nullptr),
      prober_(new InputProber(this)),
      earlier_reader_(new EarlierOutputsReader(this)) {
  setObjectName(QStringLiteral("queue_panel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  view = named(new QTableView, "queue_view");
  view->setModel(model_);
  view->verticalHeader()->hide();
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->setTextElideMode(Qt::ElideMiddle);  // a long name keeps its start and its end
  // Tab moves on to the next control rather than from cell to cell.
  view->setTabKeyNavigation(false);
  // Rows are dragged to another place before the start: the order of the run and of its report.
  view->setDragDropMode(QAbstractItemView::InternalMove);
  view->setDragDropOverwriteMode(false);
  view->setDropIndicatorShown(true);
  QHeaderView* header = view->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionResizeMode(QueueModel::STATE, QHeaderView::Stretch);
  // The state column follows the window's width; the others, once the person drags them, keep
  // their widths.
  connect(header, &QHeaderView::sectionResized, this, [this](int section) {
    if (!fitting_columns_ && section != QueueModel::STATE) columns_set_by_hand_ = true;
  });
  // A few rows in sight however low the screen, so that the controls around the list stay in
  // sight too.
  view->setMinimumHeight(header->sizeHint().height() + LEAST_ROWS_SHOWN * view->verticalHeader()->defaultSectionSize() +
                         2 * (view->frameWidth() + FOCUS_BORDER));
  // The corner button selects every row; a screen reader says so.
  for (auto* corner : view->findChildren<QAbstractButton*>())
    corner->setAccessibleName(Texts::tr("Select all files"));
  auto* tools = new QHBoxLayout;
  remove_button = button(Texts::tr("Remove"), "remove_button");
  connect(remove_button, &QPushButton::clicked, this, &QueuePanel::remove_selected_rows);
  clear_button = button(Texts::tr("Clear Finished"), "clear_button");
  connect(clear_button, &QPushButton::clicked, this, &QueuePanel::clear_finished_rows);
  retry_button = button(Texts::tr("Retry Failed"), "retry_button");
  retry_button->hide();
  connect(retry_button, &QPushButton::clicked, this, &QueuePanel::retry_requested);
  tools->addWidget(remove_button);
  tools->addWidget(clear_button);
  tools->addWidget(retry_button);
  tools->addStretch(1);
  column->addLayout(tools);
  column->addWidget(view, 1);
  // A long folder is elided, never widening the window.
  check_label = named(new ElidedLabel(QString()), "check_label");
  column->addWidget(check_label);
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view, &QWidget::customContextMenuRequested, this, [this](const QPoint& place) {
    const QModelIndex index = view->indexAt(place);
    if (!index.isValid()) return;
    std::unique_ptr<QMenu> menu(row_menu(index.row()));
    menu->exec(view->viewport()->mapToGlobal(place));
  });
  // A double-click never changes the queue.
  connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) { open_row(index.row()); });
  // Shift+F10 opens the current row's menu, as the Menu key does.
  auto* menu_key =
      new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), view, nullptr, nullptr, Qt::WidgetShortcut);
  connect(menu_key, &QShortcut::activated, this, [this] {
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) emit view->customContextMenuRequested(view->visualRect(current).center());
  });
  auto* remove = new QShortcut(QKeySequence::Delete, view, nullptr, nullptr, Qt::WidgetShortcut);
  connect(remove, &QShortcut::activated, this, &QueuePanel::remove_selected_rows);
  connect(
      prober_, &InputProber::probed, this,
      [this](const QString& path, const ProbedInput& probed, const std::optional<SourceIdentity>& identity) {
        model_->set_media(path, probed, identity);
        fit_columns();
        emit changed();
      });
  connect(earlier_reader_, &EarlierOutputsReader::read_done, this,
          [this](const QString& folder, const EarlierOutputs& outputs) {
            // A run under way tells its rows' ends itself; the folder is read again after it.
            if (folder != output_dir_ || running_) return;
            model_->set_earlier_outputs(outputs);
            emit changed();
          });
  connect(prober_, &InputProber::unreadable, this, [this](const QString& path, const QString& reason) {
    model_->set_unreadable(path, reason);
    emit changed();
  });
}

void QueuePanel::add(const QStringList& files, const QStringList& gone) {
  QHash<QString, QString> unreadable;
  for (const QString& path : gone) unreadable.insert(path, why_not_a_file(path));
  model_->add_inputs(files + gone, unreadable);
  prober_->probe(model_->paths_to_probe());
}

void QueuePanel::read_again(const QList<int>& rows) {
  if (running_ || rows.isEmpty()) return;
  model_->read_again(rows);
  prober_->probe(model_->paths_to_probe());
}

void QueuePanel::set_running(bool running) {
  running_ = running;
  remove_button->setEnabled(!running);
  clear_button->setEnabled(!running);
  retry_button->setEnabled(!running);
  // The run knows its rows by their places.
  view->setDragEnabled(!running);
  if (!running && !output_dir_.isEmpty()) earlier_reader_->read(output_dir_);
}

void QueuePanel::set_output_dir(const QString& folder) {
  if (folder == output_dir_) return;
  output_dir_ = folder;
  model_->set_earlier_outputs({});
  if (!folder.isEmpty()) earlier_reader_->read(folder);
}

void QueuePanel::update_check(const QString& output_dir) {
  // Beside what is done; where nothing is, Convert says it all.
  retry_button->setVisible(!model_->retry_rows().isEmpty() && !model_->finished_rows().isEmpty());
  const int rows = model_->rowCount();
  const QString tally = model_->plan_tally();
  QStringList fields{tally.isEmpty() ? Texts::tr("%n files", nullptr, rows)
                                     : Texts::tr("%n files: %1", nullptr, rows).arg(tally)};
  const std::optional<qint64> total = model_->total_bytes();
  if (total) fields << Texts::tr("%1 in all").arg(approximate_size(*total));
  const std::optional<qint64> free = output_dir.isEmpty() ? std::nullopt : free_bytes(output_dir);
  // The folder, however long, only in the tooltip: shortened, the line would lose the figures.
  QStringList tooltip_fields = fields;
  if (free) {
    fields << Texts::tr("%1 free").arg(format_size(*free));
    tooltip_fields << Texts::tr("%1 free in %2").arg(format_size(*free), output_dir);
  }
  const bool fits = !total || !free || *total <= *free;
  if (!fits) {
    fields << Texts::tr("does not fit");
    tooltip_fields << fields.last();
  }
  const QString separator = QStringLiteral(" · ");
  // A warning stands out from the figures around it.
  QFont font = check_label->font();
  font.setBold(!fits);
  check_label->setFont(font);
  check_label->set_full_text(fields.join(separator), tooltip_fields.join(separator));
}

void QueuePanel::refit_columns() {
  columns_set_by_hand_ = false;
  fit_columns();
}

void QueuePanel::fit_columns() {
  if (columns_set_by_hand_ || !isVisibleTo(window())) return;
  fitting_columns_ = true;
  for (const int column : {QueueModel::NAME, QueueModel::FOUND, QueueModel::OUTPUT}) {
    view->resizeColumnToContents(column);
    view->setColumnWidth(column, std::min(view->columnWidth(column), MOST_COLUMN_WIDTH));
  }
  fitting_columns_ = false;
}

QMenu* QueuePanel::row_menu(int row) {
  auto* menu = new QMenu(this);
  // Entries that cannot be used now read dimmer than those that can, without the etched look
  // that makes them stand out on a dark background.
  QPalette dimmed = menu->palette();
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dimmed.setColor(QPalette::Disabled, role, dimmed.color(QPalette::PlaceholderText));
  }
  dimmed.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
  menu->setPalette(dimmed);
  const QStringList outputs = model_->outputs(row);
  const QString log = model_->log_path(row);
  menu->addAction(Texts::tr("Open Output"), this,
                  [this, outputs] { dialogs::open_in_desktop(this, outputs.first()); })
      ->setEnabled(!outputs.isEmpty());
  menu->addAction(Texts::tr("Show in Folder"), this,
                  [this, outputs] { dialogs::open_in_desktop(this, directory_of(outputs.first())); })
      ->setEnabled(!outputs.isEmpty());
  menu->addAction(Texts::tr("Show Log"), this, [this, log] { show_log(log); })->setEnabled(!log.isEmpty());
  menu->addSeparator();
  menu->addAction(Texts::tr("Convert Again"), this,
                  [this, row] {
                    model_->convert_again(row);
                    emit changed();
                  })
      ->setEnabled(!running_ && model_->state(row) == QueueModel::State::Converted);
  menu->addAction(Texts::tr("Remove"), this,
                  [this, row] {
                    view->selectRow(row);
                    remove_selected_rows();
                  })
      ->setEnabled(!running_);
  return menu;
}

void QueuePanel::open_row(int row) {
  const QStringList outputs = model_->outputs(row);
  if (!outputs.isEmpty()) {
    dialogs::open_in_desktop(this, outputs.first());
  } else if (const QString log = model_->log_path(row); !log.isEmpty()) {
    show_log(log);
  }
}

void QueuePanel::show_log(const QString& path) {
  auto* viewer = new LogViewer(path, window());
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->show();
}

void QueuePanel::remove_selected_rows() {
  QList<int> rows;
  for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows << index.row();
  remove_rows(rows);
}

void QueuePanel::clear_finished_rows() { remove_rows(model_->finished_rows()); }

void QueuePanel::remove_rows(const QList<int>& rows) {
  if (running_ || rows.isEmpty()) return;
  QStringList removed;
  for (const int row : rows) removed << model_->path(row);
  model_->remove_rows(rows);
  prober_->keep_only(model_->paths());
  emit rows_removed(removed);
}
