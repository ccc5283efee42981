#pragma once

#include <QObject>
#include <QString>

class QColor;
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_widgets();
  void set_line_backgrounds(const QColor& line);
  void set_status(const QString& text);
};
