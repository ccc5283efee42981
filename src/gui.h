#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "dialogs.h"
#include "tool_runner.h"

class QColor;
class QDropEvent;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class ToggleSwitch;

// The program's only window: input, quality, cookies and output choices, Convert and Cancel,
// status text, progress bar, appearance switch and footer, built on the top-level `master`.
class VideoConverterGUI : public QObject {
  Q_OBJECT

 public:
  explicit VideoConverterGUI(QWidget* master);
  ~VideoConverterGUI() override;

  QString status_var() const;
  QString quality_var() const;
  QString cookies_var() const;

  void toggle_mode();
  void browse_file();
  void select_output_dir();
  void open_link(const QString& address);
  void convert();
  void cancel_conversion();

  // The state that one run shares with its worker and monitor threads.
  struct Run {
    int id = 0;
    StopToken stop;          // Cancel pressed or window closed
    StopToken worker_ended;  // ends the monitor
    std::thread progress_thread;
  };

  // Bodies of the worker and the monitor thread of a run.
  void _run_conversion(const std::shared_ptr<Run>& run, const QString& input_path, const QString& url,
                       const QString& output_dir, const QString& quality,
                       const QString& cookies_from_browser);
  void _update_progress(const std::shared_ptr<Run>& run, std::optional<double> duration);

  std::thread conversion_thread;

  QWidget* master = nullptr;
  QFrame* main_frame = nullptr;
  QFrame* footer_frame = nullptr;
  QLabel* nickname_label = nullptr;
  QLabel* gitea_link = nullptr;
  QLabel* status_label = nullptr;
  QProgressBar* progress = nullptr;
  ToggleSwitch* mode_switch = nullptr;
  QLabel* mode_label = nullptr;
  QFrame* input_label_frame = nullptr;
  QLabel* filepath_label = nullptr;
  QPushButton* browse_button = nullptr;
  QLabel* url_label = nullptr;
  QLineEdit* url_entry = nullptr;
  QLabel* quality_label = nullptr;
  QComboBox* quality_menu = nullptr;
  QLabel* cookies_label = nullptr;
  QComboBox* cookies_menu = nullptr;
  QLabel* output_dir_label = nullptr;
  QPushButton* output_dir_button = nullptr;
  QLabel* output_dir_path_label = nullptr;
  QPushButton* convert_button = nullptr;
  QPushButton* cancel_button = nullptr;

 signals:
  void status_changed(const QString& status);
  void progress_busy_changed(bool busy);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class RunStepsOnWindow;

  void build_widgets();
  void set_line_backgrounds(const QColor& line);
  void set_status(const QString& text);
  void set_progress_busy(bool busy);
  void set_progress(double fraction);
  // The percentage on the bar, with the time left once the encoder reports its speed.
  void show_progress_text(std::optional<double> seconds_left);
  void accept_drop(QDropEvent* event);
  void end_of_run(bool cancelled);

  // Hands a change to the GUI thread; it is dropped once a newer run has started.
  void post_for_run(int run_id, std::function<void()> change);
  // Shows a box on the GUI thread and waits until it is closed or the window closes.
  void show_box_and_wait(int run_id, dialogs::BoxKind kind, const QString& title, const QString& text);

  // GUI thread only.
  std::shared_ptr<Run> latest_run_;
  bool latest_run_ended_ = true;
  StopToken window_closing_;
};
