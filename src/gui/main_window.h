// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "dialogs.h"
#include "input_selection.h"
#include "layout_helpers.h"
#include "run_summary.h"
#include "system_path.h"

class QColor;
class QDragMoveEvent;
class QDropEvent;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class FolderWatcher;
class QueuePanel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QueueModel;
class RunPresenter;
class RunStatusView;
namespace desktop {
class SleepInhibitor;
}
class ToggleSwitch;

// The program's only window: the ways in (files, a folder, a web address) at the top, the queue
// in the middle, and below it the choices that shape the run, the run's controls, its bar and
// status, the appearance switch and the footer.
class VideoConverterGUI : public QWidget {
  Q_OBJECT

 public:
  explicit VideoConverterGUI(QWidget* parent = nullptr);
  ~VideoConverterGUI() override;

  QString status_var() const;
  QueueModel* queue_model() const { return queue_; }
  QString quality_var() const;
  Target target_var() const;
  QString cookies_var() const;
  ProxySize proxy_var() const;

  void toggle_mode();
  void browse_file();
  void browse_folder();
  // Watches a folder the person chooses, or stops watching it.
  void toggle_watch();
  // Adds the files (a folder: the media in it) to the inputs, each once; an address typed before
  // is set aside. One file is a single run, several a queue.
  void open_files(const QStringList& paths);
  // Files a later start of the program handed over: they join the queue at once, during a run
  // too, below the rows the run converts.
  void add_files(const QStringList& paths);
  // Shows the window in front of the others, unminimized.
  void come_forward();
  void select_output_dir();
  void open_link(const QString& address);
  void convert();
  void cancel_conversion();
  // Holds the run still, or lets it go on.
  void toggle_pause();
  // Ends the program as a confirmed close does: the run is stopped and its unfinished output
  // removed. For the desktop's request to quit.
  void close_stopping_run();

  QFrame* main_frame = nullptr;
  QFrame* footer_frame = nullptr;
  QLabel* nickname_label = nullptr;
  QLabel* gitea_link = nullptr;
  // Of the run's view at the bottom.
  ElidedLabel* status_label = nullptr;
  QProgressBar* progress = nullptr;
  ToggleSwitch* mode_switch = nullptr;
  QLabel* mode_label = nullptr;
  // In place of the queue while no file is chosen or an address sets them aside.
  ElidedLabel* filepath_label = nullptr;
  QueuePanel* queue_panel = nullptr;
  // Of the queue's panel.
  QTableView* queue_view = nullptr;
  QPushButton* remove_button = nullptr;
  QPushButton* retry_button = nullptr;
  QPushButton* clear_button = nullptr;
  ElidedLabel* check_label = nullptr;
  QPushButton* browse_button = nullptr;
  QPushButton* add_folder_button = nullptr;
  QPushButton* watch_button = nullptr;
  QLabel* url_label = nullptr;
  QLineEdit* url_entry = nullptr;
  QLabel* quality_label = nullptr;
  QComboBox* quality_menu = nullptr;
  QCheckBox* proxies_box = nullptr;
  QLabel* target_label = nullptr;
  QComboBox* target_menu = nullptr;
  QLabel* cookies_label = nullptr;
  QComboBox* cookies_menu = nullptr;
  QLabel* output_dir_label = nullptr;
  QPushButton* output_dir_button = nullptr;
  ElidedLabel* output_dir_path_label = nullptr;
  QPushButton* convert_button = nullptr;
  // Of the run's view at the bottom.
  QPushButton* cancel_button = nullptr;
  QPushButton* pause_button = nullptr;
  QComboBox* when_done_menu = nullptr;

 signals:
  void status_changed(const QString& status);
  void progress_busy_changed(bool busy);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Dropped files become the choice, a dropped address the source; nothing during a run.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  // During a run, only once the person agreed to stop it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_widgets();
  void describe_controls();
  void add_shortcuts();
  // The choices of the last launch, and from now on every change of them, kept.
  void remember_choices();
  // The run's status, progress and end, as its presenter tells them.
  void show_runs();
  void set_line_backgrounds(const QColor& line);
  // Rows for the files not yet in the queue, and for those `gone`, which say so.
  void join_inputs(const QStringList& files, const QStringList& gone);
  // The inputs the last session left unconverted, back in the queue if the person wants them.
  void offer_last_session();
  // What arrives in `folder` joins the queue and is converted when no run goes on. Says why
  // when the folder cannot be watched.
  void start_watching(const QString& folder);
  // Nothing more arrives; `stop_its_run`: the run the watch started is stopped too.
  void stop_watching(bool stop_its_run);
  // The watch's arrivals as rows; this program's own outputs are not inputs.
  void join_arrivals(const QStringList& paths);
  // Once no run goes on, the arrivals whose probe has answered are converted.
  void start_arrivals();
  void show_watch();
  // What stands in the queue's place while it is empty or set aside.
  QString empty_queue_text() const;
  // The file line or the queue, the check line and Convert's label, for the source now chosen.
  void show_selection();
  void forget_last_run();
  void place_window();
  // Places the window's inside at `wanted`, or as near as lets all of it, frame included, show.
  void fit_window(const QRect& wanted);
  int height_holding_every_control() const;
  void set_running(bool running);
  // The inputs' count, their outputs' total size and the room in the output folder.
  void update_check();
  // The files of the rows the person took out of the queue are no longer chosen.
  void forget_removed_rows(const QStringList& paths);
  void retry_failed();
  // Converts the queue's rows, or the address when `rows` is empty.
  // `hold_room` false: the person chose to start although the outputs may not fit.
  void start_run(const QList<int>& rows, bool hold_room = true);
  // Starts the rows, asking first when their outputs may not fit in the output folder.
  void start_if_room(const QList<int>& rows);
  void show_results(const RunSummary& summary, bool address_converted);
  void set_progress_busy(bool busy);
  void set_progress(double fraction);
  void consider_drag(QDragMoveEvent* event);
  void accept_drop(QDropEvent* event);
  // Once the window manager has framed the window, it is fitted again, frame included.
  void notice_frame();
  // True when the window may close: no run, or the person agreed to stop it.
  bool may_close();
  void end_of_run(bool full_bar);
  // A notification, when the person is looking elsewhere.
  void tell_if_unseen(const QString& summary, const QString& body);

  QueueModel* queue_ = nullptr;
  RunPresenter* presenter_ = nullptr;
  QStackedWidget* middle_ = nullptr;  // the queue, or the line in its place
  RunStatusView* run_status_ = nullptr;
  bool framed_ = false;             // the window manager's frame is known
  desktop::SleepInhibitor* sleep_inhibitor_ = nullptr;
  InputSelection selection_;
  QString output_dir_;  // empty: none chosen, and the desktop has no Videos folder either
  bool closing_confirmed_ = false;
  FolderWatcher* watcher_ = nullptr;  // the watched folder, when there is one
  QStringList arrivals_;              // arrived through the watch, not yet started
  bool watch_run_ = false;            // the run under way is the watch's
};
