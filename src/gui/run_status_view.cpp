// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_status_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "progress_reader.h"

using namespace layout;

namespace {

// Lays out the run's controls in one row, with the bar and the status line below, and turns what
// it is told of the run into button, bar and text settings. It keeps no copy of the run's state:
// the setters write straight to the widgets, and the choice for the run's end lives in the menu
// until take_when_done() reads and resets it. The bar's text depends on the order of calls:
// set_busy() hides it and show_time_left() brings it back.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(RunStatusView)
};
// Fine enough for the bar to move by tenths of a percent.
constexpr int PROGRESS_STEPS = 1000;
// In the order of WhenDone.
QStringList when_done_choices() { return {Texts::tr("Do nothing"), Texts::tr("Quit"), Texts::tr("Suspend")}; }
}  // namespace

RunStatusView::RunStatusView(const QString& status, QPushButton* start_button, QWidget* choice,
                             QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);

  auto* row = new QHBoxLayout;
  cancel_button = button(Texts::tr("Cancel"), "cancel_button");
  pause_button = button(Texts::tr("Pause"), "pause_button");
  QLabel* when_done_label = label(Texts::tr("When done:"), "when_done_label");
  when_done_menu = option_menu(when_done_choices(), when_done_choices().first(), "when_done_menu");
  when_done_menu->installEventFilter(this);
  // The caller's `start_button` and `choice` become children of this view once the row is in its
  // layout, and are deleted with it.
  row->addWidget(start_button);
  row->addWidget(pause_button);
  row->addWidget(cancel_button);
  row->addStretch(1);
  row->addWidget(choice);
  row->addSpacing(10);
  row->addWidget(when_done_label);
  row->addWidget(when_done_menu);
  column->addLayout(row);

  progress = named(new QProgressBar, "progress");
  progress->setRange(0, PROGRESS_STEPS);
  progress->setValue(0);
  progress->setTextVisible(false);
  column->addWidget(progress);

  status_label = named(new ElidedLabel(status), "status_label");
  status_label->setAlignment(Qt::AlignCenter);
  column->addWidget(status_label);
  set_running(false);
}

// Suspend is not a choice to fall on by a stray arrow key: the keys open the list instead, and
// the choice is made in it.
bool RunStatusView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == when_done_menu && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
        key == Qt::Key_Home || key == Qt::Key_End) {
      when_done_menu->showPopup();
      // Keeps the key from the combo box, which would change the choice at once. In the open list
      // the keys go to the list's own view and move through it as usual.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void RunStatusView::set_status(const QString& text) { status_label->set_full_text(text); }

void RunStatusView::set_running(bool running) {
  cancel_button->setEnabled(running);
  pause_button->setEnabled(running);
  // Set on both start and end, so a run that ends while paused does not leave "Resume" for the
  // next one.
  pause_button->setText(Texts::tr("Pause"));
}

void RunStatusView::show_paused(bool paused) {
  pause_button->setText(paused ? Texts::tr("Resume") : Texts::tr("Pause"));
  // On resuming, the format is left for the next show_time_left() to write.
  if (paused) progress->setFormat(Texts::tr("%p%  ·  paused"));
}

void RunStatusView::set_busy(bool busy) {
  progress->setTextVisible(false);
  // A range of 0 to 0 makes QProgressBar show its busy movement.
  progress->setRange(0, busy ? 0 : PROGRESS_STEPS);
}

void RunStatusView::set_fraction(double fraction) {
  // Adding 0.5 rounds to the nearest step: 0.4567 gives 457.2 and so 457, where the cast alone
  // would give 456.
  progress->setValue(static_cast<int>(fraction * PROGRESS_STEPS + 0.5));
}

void RunStatusView::show_time_left(std::optional<double> seconds_left) {
  // arg() fills in %1 alone; %p is no numbered marker and stays for the bar to replace with the
  // percentage.
  progress->setFormat(seconds_left ? Texts::tr("%p%  ·  %1 left").arg(format_clock(*seconds_left))
                                   : QStringLiteral("%p%"));
  progress->setTextVisible(true);
}

RunStatusView::WhenDone RunStatusView::take_when_done() {
  // Read before the reset below, which would lose it. The index is the enum's value: 2 is Suspend.
  const auto chosen = static_cast<WhenDone>(when_done_menu->currentIndex());
  when_done_menu->setCurrentIndex(static_cast<int>(WhenDone::Nothing));
  return chosen;
}
