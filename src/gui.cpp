#include "gui.h"

#include "appearance.h"
#include "config.h"
#include "dialogs.h"
#include "toggle_switch.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#ifndef VC_PROJECT_URL
#define VC_PROJECT_URL "https://gitea.com/quelbany/video-converter"
#endif

namespace {

const QString NO_FILE = QStringLiteral("No file selected");
const QString USING_URL = QStringLiteral("Using URL");
const QString NO_DIRECTORY = QStringLiteral("No directory selected");
const QStringList COOKIE_SOURCES = {"none", "brave", "chrome", "chromium", "edge", "firefox",
                                    "opera", "safari", "vivaldi", "whale"};
constexpr int PROGRESS_STEPS = 1000;
constexpr QSize CONTROL_SIZE{140, 28};

enum class Place { Left, Centred, FullWidth };

struct Gaps {
  int left_right = 0;
  int above = 0;
  int below = 0;
};

// Wraps a widget in a transparent row that carries its gaps and its place in the row.
QWidget* row_for(QWidget* widget, Place place, Gaps gaps) {
  auto* row = new QWidget;
  row->setObjectName(widget->objectName() + "_row");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(gaps.left_right, gaps.above, gaps.left_right, gaps.below);
  layout->setSpacing(0);
  if (place == Place::Centred) layout->addStretch(1);
  layout->addWidget(widget, place == Place::FullWidth ? 1 : 0);
  if (place != Place::FullWidth) layout->addStretch(1);
  return row;
}

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

QLabel* label(const QString& text, const char* name) { return named(new QLabel(text), name); }

QPushButton* button(const QString& text, const char* name) {
  auto* push_button = named(new QPushButton(text), name);
  push_button->setMinimumSize(CONTROL_SIZE);
  return push_button;
}

QComboBox* option_menu(const QStringList& entries, const QString& chosen, const char* name) {
  auto* menu = named(new QComboBox, name);
  menu->addItems(entries);
  menu->setCurrentText(chosen);
  menu->setMinimumSize(CONTROL_SIZE);
  return menu;
}

// A display line whose background follows the appearance.
QLabel* display_line(const QString& text, const char* name) {
  QLabel* line = label(text, name);
  line->setAutoFillBackground(true);
  line->setMargin(4);
  line->setMinimumHeight(28);
  line->setAlignment(Qt::AlignCenter);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return line;
}

// The application palette with a background of the widget's own; set again at every change of
// appearance, since a widget with a palette of its own no longer follows the application's.
void set_background(QWidget* widget, const QColor& colour) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

}  // namespace

VideoConverterGUI::VideoConverterGUI(QWidget* master) : master(master) {
  master->setWindowTitle(QStringLiteral("Video Converter"));
  master->resize(600, 750);
  master->move(100, 100);
  appearance::apply(true);
  build_widgets();
}

VideoConverterGUI::~VideoConverterGUI() = default;

void VideoConverterGUI::build_widgets() {
  main_frame = named(new QFrame(master), "main_frame");
  main_frame->setAutoFillBackground(true);
  auto* window_layout = new QVBoxLayout(master);
  window_layout->setContentsMargins(0, 0, 0, 0);
  window_layout->addWidget(main_frame);

  auto* column = new QVBoxLayout(main_frame);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* top = new QVBoxLayout;
  top->setSpacing(0);
  auto* bottom = new QVBoxLayout;
  bottom->setSpacing(0);
  column->addLayout(top);
  column->addStretch(1);
  column->addLayout(bottom);
  const auto add_top = [top](QWidget* widget, Place place, Gaps gaps) { top->addWidget(row_for(widget, place, gaps)); };
  // Stacked upwards from the bottom edge: each new one goes above the ones before it.
  const auto add_bottom = [bottom](QWidget* widget, Place place, Gaps gaps) {
    bottom->insertWidget(0, row_for(widget, place, gaps));
  };

  footer_frame = named(new QFrame, "footer_frame");
  auto* footer_layout = new QHBoxLayout(footer_frame);
  footer_layout->setContentsMargins(10, 0, 10, 0);
  nickname_label = label(QStringLiteral("by quelbany"), "nickname_label");
  gitea_link = label(QStringLiteral(VC_PROJECT_URL), "gitea_link");
  QFont link_font(QStringLiteral("sans-serif"), 12);
  link_font.setUnderline(true);
  gitea_link->setFont(link_font);
  QPalette link_palette = gitea_link->palette();
  link_palette.setColor(QPalette::WindowText, appearance::LINK);
  gitea_link->setPalette(link_palette);
  gitea_link->setCursor(Qt::PointingHandCursor);
  gitea_link->installEventFilter(this);
  footer_layout->addWidget(nickname_label);
  footer_layout->addStretch(1);
  footer_layout->addWidget(gitea_link);
  add_bottom(footer_frame, Place::FullWidth, {0, 5, 10});

  status_label = label(QStringLiteral("Ready"), "status_label");
  status_label->setAlignment(Qt::AlignCenter);
  status_label->setWordWrap(true);
  add_bottom(status_label, Place::FullWidth, {10, 5, 0});

  progress = named(new QProgressBar, "progress");
  progress->setRange(0, PROGRESS_STEPS);
  progress->setValue(0);
  progress->setTextVisible(false);
  add_bottom(progress, Place::FullWidth, {10, 0, 10});

  mode_switch = named(new ToggleSwitch, "mode_switch");
  add_top(mode_switch, Place::Left, {20, 10, 10});
  mode_label = label(QString(), "mode_label");
  add_top(mode_label, Place::Left, {20, 0, 0});
  mode_switch->setChecked(true);
  toggle_mode();
  connect(mode_switch, &ToggleSwitch::toggled, this, &VideoConverterGUI::toggle_mode);

  input_label_frame = named(new QFrame, "input_label_frame");
  auto* input_label_layout = new QHBoxLayout(input_label_frame);
  input_label_layout->setContentsMargins(0, 0, 0, 0);
  input_label_layout->setSpacing(0);
  QLabel* or_label = label(QStringLiteral("or"), "or_label");
  QFont or_font(QStringLiteral("sans-serif"));
  or_font.setPointSizeF(QApplication::font().pointSizeF());
  or_font.setBold(true);
  or_font.setUnderline(true);
  or_label->setFont(or_font);
  input_label_layout->addWidget(label(QStringLiteral("Select video file "), "select_file_label"));
  input_label_layout->addWidget(or_label);
  input_label_layout->addWidget(label(QStringLiteral(" enter URL:"), "enter_url_label"));
  add_top(input_label_frame, Place::Centred, {0, 10, 5});

  filepath_label = display_line(NO_FILE, "filepath_label");
  add_top(filepath_label, Place::FullWidth, {20, 5, 5});
  browse_button = button(QStringLiteral("Browse"), "browse_button");
  connect(browse_button, &QPushButton::clicked, this, &VideoConverterGUI::browse_file);
  add_top(browse_button, Place::Centred, {0, 5, 5});

  url_label = label(QStringLiteral("URL:"), "url_label");
  add_top(url_label, Place::Centred, {0, 15, 5});
  url_entry = named(new QLineEdit, "url_entry");
  url_entry->setPlaceholderText(QStringLiteral("https://..."));
  url_entry->setMinimumHeight(CONTROL_SIZE.height());
  add_top(url_entry, Place::FullWidth, {20, 5, 5});

  quality_label = label(QStringLiteral("Quality:"), "quality_label");
  add_top(quality_label, Place::Centred, {0, 15, 5});
  quality_menu = option_menu(config::QUALITY_LEVELS, config::DEFAULT_QUALITY_LEVEL, "quality_menu");
  add_top(quality_menu, Place::Centred, {0, 5, 5});

  cookies_label = label(QStringLiteral("Cookies from Browser:"), "cookies_label");
  add_top(cookies_label, Place::Centred, {0, 15, 5});
  cookies_menu = option_menu(COOKIE_SOURCES, QStringLiteral("none"), "cookies_menu");
  add_top(cookies_menu, Place::Centred, {0, 5, 5});

  output_dir_label = label(QStringLiteral("Output Directory:"), "output_dir_label");
  add_top(output_dir_label, Place::Centred, {0, 15, 5});
  output_dir_button = button(QStringLiteral("Select Directory"), "output_dir_button");
  connect(output_dir_button, &QPushButton::clicked, this, &VideoConverterGUI::select_output_dir);
  add_top(output_dir_button, Place::Centred, {0, 5, 5});
  output_dir_path_label = display_line(NO_DIRECTORY, "output_dir_path_label");
  add_top(output_dir_path_label, Place::FullWidth, {20, 5, 5});

  convert_button = button(QStringLiteral("Convert"), "convert_button");
  connect(convert_button, &QPushButton::clicked, this, &VideoConverterGUI::convert);
  add_top(convert_button, Place::Centred, {0, 20, 5});
  cancel_button = button(QStringLiteral("Cancel"), "cancel_button");
  cancel_button->setEnabled(false);
  connect(cancel_button, &QPushButton::clicked, this, &VideoConverterGUI::cancel_conversion);
  add_top(cancel_button, Place::Centred, {0, 5, 5});

  toggle_mode();  // the lines created after the switch take its appearance too
}

QString VideoConverterGUI::status_var() const { return status_label->text(); }
QString VideoConverterGUI::quality_var() const { return quality_menu->currentText(); }
QString VideoConverterGUI::cookies_var() const { return cookies_menu->currentText(); }

void VideoConverterGUI::set_status(const QString& text) { status_label->setText(text); }

void VideoConverterGUI::toggle_mode() {
  const bool dark = mode_switch->isChecked();
  appearance::apply(dark);
  set_background(main_frame, dark ? appearance::DARK_FRAME : appearance::LIGHT_FRAME);
  mode_label->setText(dark ? QStringLiteral("Dark Mode") : QStringLiteral("Light Mode"));
  set_line_backgrounds(dark ? appearance::DARK_LINE : appearance::LIGHT_LINE);
}

void VideoConverterGUI::set_line_backgrounds(const QColor& line) {
  for (QLabel* display : {filepath_label, output_dir_path_label}) {
    if (display) set_background(display, line);
  }
}

void VideoConverterGUI::browse_file() {
  const QString chosen = dialogs::choose_file(master);
  if (!chosen.isEmpty()) filepath_label->setText(chosen);
}

void VideoConverterGUI::select_output_dir() {
  const QString chosen = dialogs::choose_directory(master);
  if (!chosen.isEmpty()) output_dir_path_label->setText(chosen);
}

void VideoConverterGUI::open_link(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

bool VideoConverterGUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gitea_link && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    open_link(gitea_link->text());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void VideoConverterGUI::convert() {}

void VideoConverterGUI::cancel_conversion() {}
