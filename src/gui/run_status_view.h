// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "layout_helpers.h"

class QComboBox;
class QProgressBar;
class QPushButton;

// The run as the person follows it, at the window's bottom and in sight whatever its height:
// the button that starts it, Pause, Cancel and what to do when the run is done, the bar and the
// status.
class RunStatusView : public QWidget {
  Q_OBJECT

 public:
  // What the program does once a run has ended by itself, in the order of the menu.
  enum class WhenDone { Nothing, Quit, Suspend };

  // `choice`: one more of what the run makes, shown beside When done.
  RunStatusView(const QString& status, QPushButton* start_button, QWidget* choice, QWidget* parent = nullptr);

  void set_status(const QString& text);
  // Cancel and Pause work while a run goes on.
  void set_running(bool running);
  void show_paused(bool paused);
  // A bar that moves to and fro, for a step of unknown length.
  void set_busy(bool busy);
  void set_fraction(double fraction);
  // The percentage on the bar, with the time left once it can be told.
  void show_time_left(std::optional<double> seconds_left);
  // The choice made for the run now ending; the next run starts from doing nothing.
  WhenDone take_when_done();

  bool eventFilter(QObject* watched, QEvent* event) override;

  QPushButton* cancel_button = nullptr;
  QPushButton* pause_button = nullptr;
  QComboBox* when_done_menu = nullptr;
  QProgressBar* progress = nullptr;
  ElidedLabel* status_label = nullptr;
};
