// SPDX-License-Identifier: GPL-3.0-or-later
#include "queue_model.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <algorithm>

#include "source_identity.h"
#include "system_path.h"

namespace {

// Keeps the queue's inputs as rows and shows them as a four-column table, moving each row through
// its states as probes, plans and runs report back. A new path starts as Reading or Unreadable;
// set_media then stores what the probe found, plans a job from it and picks the next state, and a
// matching output in the folder may turn that into Converted. A run reports through set_converting
// and set_ended. The choices and the earlier outputs are held here, so a change to either is
// applied again to the rows already probed. Rows are addressed by position, which shifts on
// removal or a move, and many methods expect a valid one.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(QueueModel)
};

QString output_names(const RunEnd& end) {
  QStringList names;
  for (const QString& output : end.outputs()) names << QFileInfo(output).fileName();
  return names.join(QStringLiteral(", "));
}

}  // namespace

QueueModel::QueueModel(QObject* parent) : QAbstractTableModel(parent) {}

// Zero below a valid parent: the table is flat, and Qt asks for the children of cells too.
int QueueModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int QueueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COLUMN_COUNT; }

QVariant QueueModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  if (role == Qt::ToolTipRole) {
    if (index.column() == OUTPUT && row.job && row.job->plan) {
      return row.job->proxy ? row.job->reason_and_notes() + u'\n' + proxy_text(*row.job)
                            : row.job->reason_and_notes();
    }
    // In the state column the tooltip gives the detail by itself, in full even where the cell is
    // elided; without a detail, and in the other columns, it gives the whole path.
    return displayed_path(index.column() == STATE && !row.detail.isEmpty() ? row.detail : row.path);
  }
  if (role != Qt::DisplayRole) return {};
  switch (index.column()) {
    case NAME:
      return displayed_path(QFileInfo(row.path).fileName());
    case FOUND:
      return row.preview.found;
    case OUTPUT:
      return row.preview.output;
    case STATE:
      return displayed_path(state_text(row));
    default:
      return {};
  }
}

namespace {
// The data under this type is row numbers, not paths, so it means something only for the list as
// it stood when the drag began.
const QString ROWS_TYPE = QStringLiteral("application/x-video-converter-queue-rows");
}

Qt::ItemFlags QueueModel::flags(const QModelIndex& index) const {
  // Between and below the rows is a place to drop on too.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

Qt::DropActions QueueModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList QueueModel::mimeTypes() const { return {ROWS_TYPE}; }

QMimeData* QueueModel::mimeData(const QModelIndexList& indexes) const {
  QStringList rows;
  for (const QModelIndex& index : indexes) {
    // A dragged row arrives as one index for each selected cell. Counting just the NAME cell
    // writes the row once: rows 1 and 3 become "1,3".
    if (index.column() == NAME) rows << QString::number(index.row());
  }
  auto* data = new QMimeData;
  data->setData(ROWS_TYPE, rows.join(QLatin1Char(',')).toLatin1());
  return data;
}

// The whole move happens here. The class does not override removeRows, whose default removes
// nothing, so a view that clears the dragged rows after a move does not take them out of the
// queue.
bool QueueModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int /*column*/,
                              const QModelIndex& parent) {
  if (action != Qt::MoveAction || !data->hasFormat(ROWS_TYPE)) return false;
  QList<int> rows;
  for (const QByteArray& number : data->data(ROWS_TYPE).split(',')) rows << number.toInt();
  // Dropped on a row, the rows go before it.
  move_rows(rows, row >= 0 ? row : parent.isValid() ? parent.row() : rowCount());
  ordered_by_person_ = true;
  return true;
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  const QStringList headers{Texts::tr("File"), Texts::tr("Found"), Texts::tr("Output"), Texts::tr("State")};
  // value() gives an empty string for a section outside the list, where operator[] would not be
  // allowed.
  return headers.value(section);
}

QString QueueModel::state_text(const Row& row) const {
  switch (row.state) {
    case State::Reading:
      return Texts::tr("reading...");
    case State::Unreadable:
      return Texts::tr("cannot be read: %1").arg(row.detail);
    case State::Waiting:
      return Texts::tr("waiting");
    case State::Ready:
      return ready_text(target_);
    case State::Converting:
      return Texts::tr("converting %1%").arg(row.percent);
    case State::Converted:
      // Tested before the plan, so an output of an earlier run reads "converted earlier" even
      // where the row's plan is to rewrap.
      if (row.converted_earlier) return Texts::tr("converted earlier: %1").arg(row.detail);
      if (row.planned_as(Plan::Kind::Rewrapped)) {
        return Texts::tr("rewrapped: %1").arg(row.detail);
      }
      return Texts::tr("converted: %1").arg(row.detail);
    case State::Failed:
      return Texts::tr("failed: %1").arg(row.detail);
    case State::Stopped:
      // A run that was never started shares this state and is told apart by its detail, which
      // set_ended fills in.
      return row.detail.isEmpty() ? Texts::tr("stopped") : row.detail;
  }
  return {};
}

void QueueModel::add_inputs(const QStringList& paths, const QHash<QString, QString>& unreadable) {
  QSet<QString> known;
  for (const Row& row : rows_) known.insert(row.path);
  QStringList added;
  for (const QString& path : paths) {
    if (!known.contains(path)) {
      // Recorded at once, so a path given twice in the same call also gets one row: with b queued,
      // the paths a, b, a add just a.
      known.insert(path);
      added << path;
    }
  }
  if (added.isEmpty()) return;
  // Qt takes the first and last new row, both included: two paths added to three rows announce 3
  // to 4. An empty range is not valid here, hence the return above.
  beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(added.size()) - 1);
  for (const QString& path : added) {
    Row& row = rows_.emplace_back();
    row.path = path;
    // Marked before any probe, so paths_to_probe leaves the row out.
    if (const auto reason = unreadable.constFind(path); reason != unreadable.cend()) {
      row.state = State::Unreadable;
      row.detail = *reason;
    }
  }
  endInsertRows();
}

// A row stays Reading until set_media or set_unreadable answers for it, so a path whose probe is
// already under way is listed again.
QStringList QueueModel::paths_to_probe() const {
  QStringList paths;
  for (const Row& row : rows_) {
    if (row.state == State::Reading) paths << row.path;
  }
  return paths;
}

QStringList QueueModel::paths() const {
  QStringList paths;
  for (const Row& row : rows_) paths << row.path;
  return paths;
}

// Works from the highest row down, so that a removal does not shift the rows still to go: for 1
// and 3, row 3 goes first and 1 is still the right number. Each row is announced separately
// because the rows need not be adjacent.
void QueueModel::remove_rows(QList<int> rows) {
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // A repeated number would remove a second row, the one that had just moved up into the gap.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    if (row < 0 || row >= rowCount()) continue;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
  }
}

void QueueModel::move_rows(QList<int> rows, int destination) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Must come before the new order is built: a number outside the list would end up in it and be
  // used as an index into rows_.
  rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
  if (rows.isEmpty()) return;
  // The new order, as old row numbers: the others, with the moved ones where they were dropped.
  std::vector<int> order;
  for (int row = 0; row < rowCount(); ++row) {
    if (!rows.contains(row)) order.push_back(row);
  }
  // The destination counts all the old rows, but the place is among those that stay, so the moved
  // rows above it are subtracted. With five rows, moving 0 and 3 to 4: the others are 1, 2, 4, two
  // moved rows lie above, the place is 2, and the order becomes 1, 2, 0, 3, 4.
  const auto moved_above = std::count_if(rows.begin(), rows.end(), [destination](int row) { return row < destination; });
  const auto place = std::clamp<std::ptrdiff_t>(destination - moved_above, 0, static_cast<std::ptrdiff_t>(order.size()));
  order.insert(order.begin() + place, rows.begin(), rows.end());
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The inverse of the order, from old row to new. For the order 1, 2, 0, 3, 4, old row 0 maps to
  // 2 and old row 1 to 0.
  std::vector<int> new_row_of(order.size());
  for (size_t position = 0; position < order.size(); ++position) {
    new_row_of[static_cast<size_t>(order[position])] = static_cast<int>(position);
  }
  // The selection and the current row go with their rows.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  for (const QModelIndex& index : before) after << this->index(new_row_of[static_cast<size_t>(index.row())], index.column());
  changePersistentIndexList(before, after);
  std::vector<Row> reordered;
  // The order holds each old row exactly once, so no row is moved from twice.
  for (const int row : order) reordered.push_back(std::move(rows_[static_cast<size_t>(row)]));
  rows_ = std::move(reordered);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Planning comes first because both the state and the detail are read from the job. A probe that
// succeeded can still leave the row Unreadable, when the job has no plan; why_no_plan then gives
// the reason.
void QueueModel::show_probed(Row& row, const ProbedInput& probed) const {
  row.probed = probed;
  plan_row(row);
  row.state = !row.job->plan ? State::Unreadable : row.ready() ? State::Ready : State::Waiting;
  row.detail = row.job->plan ? QString() : why_no_plan(probed.media);
}

// Switches rows between having work and having none. A failed or stopped row becomes Ready when
// the new plan leaves nothing to write, and a Ready one waits again when, say, a proxy is now
// wanted. Rows in the other states are left alone.
void QueueModel::follow_plan(Row& row) {
  const bool as_it_is = row.ready();
  if (as_it_is &&
      (row.state == State::Waiting || row.state == State::Failed || row.state == State::Stopped)) {
    row.state = State::Ready;
    row.detail.clear();
  } else if (!as_it_is && row.state == State::Ready) {
    row.state = State::Waiting;
  }
}

// Reads row.probed without a check, so callers set it or test it first.
void QueueModel::plan_row(Row& row) const {
  row.job = plan_job(row.path, row.probed->media, target_, quality_, proxy_);
  row.preview = preview_job(*row.job, row.probed->media);
}

// False for a row not yet probed or outside the list, as probed() is empty for both.
bool QueueModel::is_own_output(int row) const {
  const std::optional<ProbedInput> input = probed(row);
  return input && provenance_from_tag(input->media.provenance_tag).has_value();
}

std::optional<Job> QueueModel::job(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  return rows_[static_cast<size_t>(row)].job;
}

std::optional<ProbedInput> QueueModel::probed(int row) const {
  if (row < 0 || row >= rowCount()) return std::nullopt;
  return rows_[static_cast<size_t>(row)].probed;
}

// Takes an answer only for a row still Reading, so one that comes late, after the row was removed
// or settled, changes nothing. The identity and the plan must both be in place before
// follow_earlier_outputs, which looks at them to find a matching output.
void QueueModel::set_media(const QString& path, const ProbedInput& probed,
                           const std::optional<SourceIdentity>& identity) {
  for (size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    if (row.path != path || row.state != State::Reading) continue;
    row.identity = identity;
    show_probed(row, probed);
    follow_earlier_outputs(row);
    changed(static_cast<int>(index));
  }
}

// A row without a probe result counts as unchanged, there being nothing to compare with. The row
// must exist.
bool QueueModel::changed_since_read(int row) const {
  const Row& kept = rows_[static_cast<size_t>(row)];
  return kept.probed && !(kept.probed->state == state_of(kept.path));
}

// Replaces each row with a fresh one that keeps just the path, so plan, outputs, log and flags all
// go and the state is Reading again. It starts no probe: the caller has to send paths_to_probe on,
// as QueuePanel::read_again does.
void QueueModel::read_again(const QList<int>& rows) {
  for (const int index : rows) {
    Row& row = rows_[static_cast<size_t>(index)];
    Row fresh;
    fresh.path = row.path;
    row = std::move(fresh);
    changed(index);
  }
}

void QueueModel::set_unreadable(const QString& path, const QString& reason) {
  for (size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    if (row.path != path || row.state != State::Reading) continue;
    row.state = State::Unreadable;
    row.detail = reason;
    changed(static_cast<int>(index));
  }
}

void QueueModel::set_choices(const QString& quality, Target target, ProxySize proxy) {
  quality_ = quality;
  target_ = target;
  proxy_ = proxy;
  for (size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    // Rows not yet probed have nothing to plan from; set_media plans them later with the choices
    // stored above.
    if (!row.probed) continue;
    plan_row(row);
    follow_plan(row);
    follow_earlier_outputs(row);
    changed(static_cast<int>(index));
  }
}

void QueueModel::set_earlier_outputs(const EarlierOutputs& outputs) {
  earlier_outputs_ = outputs;
  for (size_t index = 0; index < rows_.size(); ++index) {
    Row& row = rows_[index];
    if (!row.probed) continue;
    follow_earlier_outputs(row);
    changed(static_cast<int>(index));
  }
}

// Looks for an output only where the plan writes something, the input's identity is known and no
// new conversion was asked for. A waiting row with a match becomes Converted; when the target
// changes and no output matches any more, it goes back to Waiting.
void QueueModel::follow_earlier_outputs(Row& row) const {
  const bool to_write = row.job && row.job->plan && row.job->writes();
  const std::optional<QString> earlier = to_write && !row.again && row.identity
                                             ? earlier_outputs_.made_from(*row.identity, target_)
                                             : std::nullopt;
  if (earlier && (row.state == State::Waiting || row.state == State::Failed || row.state == State::Stopped)) {
    row.state = State::Converted;
    row.converted_earlier = true;
    row.outputs = {*earlier};
    row.detail = QFileInfo(*earlier).fileName();
    // A failed row may still hold the log of its failure, which no longer describes it once an
    // output stands for it.
    row.log_path.clear();
  } else if (!earlier && row.converted_earlier && row.state == State::Converted) {
    // Another target's output, or one gone since: to do, as the plan says.
    row.state = State::Waiting;
    row.converted_earlier = false;
    row.outputs.clear();
    row.detail.clear();
    // Needs the Waiting state set above: follow_plan turns that into Ready if the plan writes
    // nothing, but would leave Converted as it is.
    follow_plan(row);
  }
}

// Leaves the row's outputs and log as they are; set_ended replaces them when the next run ends.
void QueueModel::set_waiting(const QList<int>& rows) {
  for (const int index : rows) {
    Row& row = rows_[static_cast<size_t>(index)];
    row.state = State::Waiting;
    row.percent = 0;
    row.detail.clear();
    changed(index);
  }
}

void QueueModel::convert_again(int index) {
  if (state(index) != State::Converted) return;
  // Without this flag, the next look at the earlier outputs could turn the waiting row straight
  // back to Converted. It lasts until set_ended or read_again clears it.
  rows_[static_cast<size_t>(index)].again = true;
  set_waiting({index});
}

bool QueueModel::again(int index) const { return rows_[static_cast<size_t>(index)].again; }

void QueueModel::set_converting(int index, double fraction) {
  Row& row = rows_[static_cast<size_t>(index)];
  row.state = State::Converting;
  // The fraction runs from 0 to 1 and the cast cuts off the rest: 0.999 shows 99, so 100 appears
  // only at the full 1.
  row.percent = static_cast<int>(fraction * 100);
  changed(index);
}

void QueueModel::set_ended(int index, const RunEnd& end) {
  Row& row = rows_[static_cast<size_t>(index)];
  // An input that was ready as it was ends with the outcome Converted but gets no outputs and goes
  // to Ready, so the panel offers nothing to open for it.
  row.outputs = end.outcome == RunEnd::Outcome::Converted && !end.ready_as_it_was() ? end.outputs() : QStringList();
  row.log_path = end.failure.log_path;
  // One request covers one run, whatever its outcome.
  row.again = false;
  row.converted_earlier = end.converted_earlier;
  switch (end.outcome) {
    case RunEnd::Outcome::Converted:
      row.state = end.ready_as_it_was() ? State::Ready : State::Converted;
      row.detail = output_names(end) + end.remarks_in_brackets(Texts::tr("but %1"));
      break;
    case RunEnd::Outcome::Failed:
      row.state = State::Failed;
      row.detail = end.failure.reason_beside(row.path);
      break;
    case RunEnd::Outcome::Stopped:
      row.state = State::Stopped;
      row.detail.clear();
      break;
    // Shown as Stopped so that the row stays pending and can be retried; just the detail differs.
    case RunEnd::Outcome::NotStarted:
      row.state = State::Stopped;
      row.detail = Texts::tr("not started");
      break;
  }
  changed(index);
}

QueueModel::State QueueModel::state(int row) const { return rows_[static_cast<size_t>(row)].state; }
QString QueueModel::path(int row) const { return rows_[static_cast<size_t>(row)].path; }
QStringList QueueModel::outputs(int row) const { return rows_[static_cast<size_t>(row)].outputs; }
QString QueueModel::log_path(int row) const { return rows_[static_cast<size_t>(row)].log_path; }

QList<int> QueueModel::pending_rows() const { return rows_where(&QueueModel::pending); }

QList<int> QueueModel::rows_where(const std::function<bool(const Row&)>& wanted) const {
  QList<int> rows;
  for (size_t index = 0; index < rows_.size(); ++index) {
    if (wanted(rows_[index])) rows << static_cast<int>(index);
  }
  return rows;
}

QList<int> QueueModel::finished_rows() const {
  return rows_where([](const Row& row) { return row.state == State::Converted; });
}

// Leaves out rows still Reading or Waiting, which have not been tried; rows_retry_runs takes those
// in as well.
QList<int> QueueModel::retry_rows() const {
  return rows_where([](const Row& row) {
    return row.state == State::Failed || row.state == State::Stopped || row.state == State::Unreadable;
  });
}

QList<int> QueueModel::rows_retry_runs() const {
  return rows_where([](const Row& row) { return pending(row) || row.state == State::Unreadable; });
}

// Reading counts as pending although the plan is not known yet. Ready rows do not, as nothing is
// written for them, nor do rows that are Converting.
bool QueueModel::pending(const Row& row) {
  return row.state == State::Reading || row.state == State::Waiting || row.state == State::Failed ||
         row.state == State::Stopped;
}

// A single pending row of unknown size makes the whole total unknown, rather than too low: 100 and
// 200 give 300, but with a third row not yet probed the result is empty. With no pending rows it
// is 0, not empty.
std::optional<qint64> QueueModel::total_bytes() const {
  qint64 total = 0;
  for (const Row& row : rows_) {
    if (!pending(row)) continue;
    if (!row.job || !row.job->bytes) return std::nullopt;
    total += *row.job->bytes;
  }
  return total;
}

// Counts rows by state and plan and joins the counts above zero. Two converted rows, three waiting
// with a Converted plan and one Ready give "2 converted, 3 to convert, 1 ready". Rows still being
// read have no job and appear under no phrase.
QString QueueModel::plan_tally() const {
  const auto count = [this](auto is_counted) {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), is_counted));
  };
  const auto planned = [count](Plan::Kind kind) {
    // A converted row keeps its plan, so without the state test it would also be counted as still
    // to convert.
    return count([kind](const Row& row) { return row.state != State::Converted && row.planned_as(kind); });
  };
  // What is done is told apart from what is still to do, and what cannot be read from both.
  const std::pair<int, const char*> phrases[] = {
      {count([](const Row& row) { return row.state == State::Converted; }),
       QT_TRANSLATE_N_NOOP("QueueModel", "%n converted")},
      {planned(Plan::Kind::Converted), QT_TRANSLATE_N_NOOP("QueueModel", "%n to convert")},
      {planned(Plan::Kind::SoundOnly), QT_TRANSLATE_N_NOOP("QueueModel", "%n sound only")},
      {planned(Plan::Kind::SoundFile), QT_TRANSLATE_N_NOOP("QueueModel", "%n to WAV")},
      {planned(Plan::Kind::Rewrapped), QT_TRANSLATE_N_NOOP("QueueModel", "%n to rewrap")},
      {count([](const Row& row) { return row.planned_as(Plan::Kind::AsItIs) && pending(row); }),
       QT_TRANSLATE_N_NOOP("QueueModel", "%n proxies to make")},
      {count([](const Row& row) { return row.planned_as(Plan::Kind::AsItIs) && !pending(row); }),
       QT_TRANSLATE_N_NOOP("QueueModel", "%n ready")},
      {count([](const Row& row) { return row.state == State::Unreadable; }),
       QT_TRANSLATE_N_NOOP("QueueModel", "%n unreadable")}};
  QStringList tally;
  for (const auto& [number, phrase] : phrases) {
    // The phrases are only marked for translation in the table and are looked up here, where the
    // number also picks the plural form. The context they are marked with must stay the one Texts
    // uses, or the lookup fails.
    if (number > 0) tally << Texts::tr(phrase, nullptr, number);
  }
  return tally.join(QStringLiteral(", "));
}

// Announces the whole row, since one change can alter what was found, the output and the state
// together.
void QueueModel::changed(int row) { emit dataChanged(index(row, 0), index(row, COLUMN_COUNT - 1)); }
