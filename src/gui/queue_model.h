// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "config.h"
#include "conversion_run.h"
#include "input_preview.h"
#include "job.h"
#include "media_probe.h"
#include "source_identity.h"

// The inputs of a queue, one row each: the name, what the probe found, what the output will be,
// and how far the input has got.
class QueueModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { NAME, FOUND, OUTPUT, STATE, COLUMN_COUNT };
  enum class State { Reading, Unreadable, Waiting, Ready, Converting, Converted, Failed, Stopped };

  explicit QueueModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // Rows are dragged to another place in the list; nothing else is dropped on it.
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

  // Rows for the paths not yet in the queue; the others keep their state. A path in `unreadable`
  // is known not to be read, for the reason it maps to.
  void add_inputs(const QStringList& paths, const QHash<QString, QString>& unreadable = {});
  QStringList paths() const;
  // Those whose probe has not answered yet.
  QStringList paths_to_probe() const;
  // What the probe found of the row's input, for the run to use rather than look again.
  std::optional<ProbedInput> probed(int row) const;
  // The row's input carries this program's tag: an output of an earlier run, never an input.
  bool is_own_output(int row) const;
  // What the row's input becomes at the queue's choices, once it is probed.
  std::optional<Job> job(int row) const;
  void remove_rows(QList<int> rows);
  // The rows, in their order, to the place before row `destination` (the row count: the end).
  void move_rows(QList<int> rows, int destination);
  // True once the person dragged rows: the list's order is then the run's.
  bool ordered_by_person() const { return ordered_by_person_; }

  // The file changed since its probe: what was found, planned and done belongs to it as it was.
  bool changed_since_read(int row) const;
  // Reads the rows' inputs again, as if they had just been added.
  void read_again(const QList<int>& rows);
  // What the probe found, and what the input is, or why it could not be read.
  void set_media(const QString& path, const ProbedInput& probed,
                 const std::optional<SourceIdentity>& identity = std::nullopt);
  void set_unreadable(const QString& path, const QString& reason);
  // The plans and outputs for another quality, target or proxy.
  void set_choices(const QString& quality, Target target, ProxySize proxy = ProxySize::None);
  // What the output folder holds: a row not yet converted whose input an output there was made
  // from, for the queue's target, reads "converted earlier" and is not converted again.
  void set_earlier_outputs(const EarlierOutputs& outputs);

  void set_waiting(const QList<int>& rows);
  // A converted row, to be converted once more at the person's asking.
  void convert_again(int row);
  // Asked to be converted again: the run does not stop at the output an earlier run made.
  bool again(int row) const;
  void set_converting(int row, double fraction);
  void set_ended(int row, const RunEnd& end);
  State state(int row) const;
  QString path(int row) const;
  // What the row's run wrote, and its encoder's log when it failed and the log was kept.
  QStringList outputs(int row) const;
  QString log_path(int row) const;
  // The rows Convert runs: those not yet converted, stopped, failed or never started. Converted
  // rows, those that import as they are and those that cannot be read have nothing to do.
  QList<int> pending_rows() const;
  // The rows converted, in their order.
  QList<int> finished_rows() const;
  // The rows that failed, were stopped or could not be read: Retry Failed tries them again.
  QList<int> retry_rows() const;
  // What Retry Failed runs: those and the rows still waiting, in their order.
  QList<int> rows_retry_runs() const;
  // The estimated size of the pending rows' outputs, when each can be told.
  std::optional<qint64> total_bytes() const;
  // How many rows are converted, and how many of the others each plan has: "2 converted,
  // 3 to convert, 1 sound only, 1 ready".
  QString plan_tally() const;

 private:
  struct Row {
    QString path;
    std::optional<ProbedInput> probed;
    std::optional<Job> job;  // planned from `probed` at the queue's choices
    InputPreview preview;
    State state = State::Reading;
    int percent = 0;
    QString detail;  // the output's name and notes, or the reason of a failure
    QStringList outputs;
    QString log_path;
    bool again = false;              // converted again, though an earlier run converted it
    bool converted_earlier = false;  // an earlier run's output stands for it
    std::optional<SourceIdentity> identity;

    bool planned_as(Plan::Kind kind) const { return job && job->plan && job->plan->kind == kind; }
    // Imports as it is and has nothing written for it, not even a proxy.
    bool ready() const { return planned_as(Plan::Kind::AsItIs) && !job->proxy; }
  };
  QString state_text(const Row& row) const;
  void show_probed(Row& row, const ProbedInput& probed) const;
  // The row's job and preview at the queue's choices.
  void plan_row(Row& row) const;
  // A row not yet converted is ready, or waits, as its new plan says.
  static void follow_plan(Row& row);
  // A row that an output in the folder stands for is converted; one no longer is, to do again.
  void follow_earlier_outputs(Row& row) const;
  static bool pending(const Row& row);
  QList<int> rows_where(const std::function<bool(const Row&)>& wanted) const;
  void changed(int row);

  std::vector<Row> rows_;
  QString quality_ = config::DEFAULT_QUALITY_LEVEL;
  Target target_ = Target::Free;
  ProxySize proxy_ = ProxySize::None;
  EarlierOutputs earlier_outputs_;
  bool ordered_by_person_ = false;
};
