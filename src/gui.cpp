/*
 * Builds the converter's window and runs each conversion on a worker thread, so that the window
 * keeps answering meanwhile. convert() reads the widgets, makes a Run and starts the worker, which
 * calls perform_run; the encoding step starts a second thread that polls the progress file.
 * Neither thread touches a widget: both send their changes through post_for_run to the GUI thread,
 * which drops those of an older run. latest_run_ and latest_run_ended_ are used on the GUI thread
 * alone and so need no lock. The worker stops and joins its monitor, a new worker joins the one
 * before it, and the destructor joins the last.
 */
#include "gui.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <future>

#include "appearance.h"
#include "config.h"
#include "conversion_run.h"
#include "converter.h"
#include "dialogs.h"
#include "progress_reader.h"
#include "toggle_switch.h"

#ifndef VC_PROJECT_URL
// A build may define its own address; the footer shows this text and a click opens exactly what is
// shown.
#define VC_PROJECT_URL "https://gitea.com/quelbany/video-converter"
#endif

namespace {

// These three texts are also state: convert() compares the labels with them to learn whether a
// path was chosen. Setting a label to another wording for "nothing chosen" would make that wording
// pass for a path.
const QString NO_FILE = QStringLiteral("No file selected");
const QString USING_URL = QStringLiteral("Using URL");
const QString NO_DIRECTORY = QStringLiteral("No directory selected");
// The bar's full range while it is not busy: a fraction of 0.5 becomes the value 500, which the
// bar's own percentage shows as 50.
constexpr int PROGRESS_STEPS = 1000;
constexpr QSize CONTROL_SIZE{140, 28};
constexpr std::chrono::milliseconds MONITOR_INTERVAL{100};
// The longest that a worker waiting on a box goes without looking whether the window is closing,
// and so about the longest it holds up the join in the destructor.
constexpr std::chrono::milliseconds BOX_POLL_INTERVAL{50};
constexpr int LOG_TAIL_LINES = 10;

enum class Place { Left, Centred, FullWidth };

// Margins in pixels around a widget in its row. Callers fill them by position, so {20, 10, 5}
// means 20 on both the left and the right, 10 above and 5 below.
struct Gaps {
  int left_right = 0;
  int above = 0;
  int below = 0;
};

// Wraps a widget in a transparent row that carries its gaps and its place in the row.
QWidget* row_for(QWidget* widget, Place place, Gaps gaps) {
  auto* row = new QWidget;
  // The row's name comes from the widget's, so the widget must have been named before it gets
  // here.
  row->setObjectName(widget->objectName() + "_row");
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(gaps.left_right, gaps.above, gaps.left_right, gaps.below);
  layout->setSpacing(0);
  // Two equal stretches centre the widget, a single one after it pushes it to the left, and with
  // none the widget's own stretch factor of 1 lets it fill the row.
  if (place == Place::Centred) layout->addStretch(1);
  layout->addWidget(widget, place == Place::FullWidth ? 1 : 0);
  if (place != Place::FullWidth) layout->addStretch(1);
  return row;
}

// Returns the widget with its own type, not as a QWidget, so that creating, naming and storing it
// fit in one expression.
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
  // On a menu that cannot be edited, a text that is not among the entries changes nothing, so the
  // first entry would then stay chosen.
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

// The failure, then the end of the encoder log, which usually says what went wrong.
QString error_box_text(const QString& failure) {
  const QString heading = QStringLiteral("An error occurred: %1\n\n").arg(failure);
  if (!QFileInfo::exists(config::FFMPEG_LOG_FILE_PATH))
    return heading + QStringLiteral("Could not find log file.");
  // The log can disappear or become unreadable after the test above. Catching that here keeps the
  // first failure in the box, since this function runs inside the worker's own catch block, where
  // another exception would leave the thread and end the program.
  try {
    return heading + QStringLiteral("Last %1 lines of log:\n").arg(LOG_TAIL_LINES) +
           last_lines_of_file(config::FFMPEG_LOG_FILE_PATH, LOG_TAIL_LINES).join(QString());
  } catch (const ToolError& error) {
    return heading + QStringLiteral("Could not read log file: ") + error.description();
  }
}

}  // namespace

// The dark appearance applied here matches the switch, which build_widgets() sets to checked. The
// event filter receives the drops on `master`, since this class is no widget and has no drop
// handlers of its own.
VideoConverterGUI::VideoConverterGUI(QWidget* master) : master(master) {
  master->setWindowTitle(QStringLiteral("Video Converter"));
  master->resize(600, 750);
  master->move(100, 100);
  appearance::apply(true);
  build_widgets();
  master->setAcceptDrops(true);
  master->installEventFilter(this);
}

// Closing the window stops the running child and lets the worker finish at once: no box waits,
// and no change reaches the widgets any more.
VideoConverterGUI::~VideoConverterGUI() {
  // Both stops must be requested before the join. The join blocks the GUI thread, so a box still
  // queued cannot be shown any more, and a worker waiting for it would never return without
  // window_closing_. Joining the last worker is enough, because it has itself joined the one
  // before it.
  window_closing_.request_stop();
  if (latest_run_) latest_run_->stop.request_stop();
  if (conversion_thread.joinable()) conversion_thread.join();
}

// Fills the window from both ends, with the stretch between the two columns taking up the spare
// height. The bottom rows are added in the reverse of their order on screen: footer, status, then
// progress gives progress above status above footer.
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
  const auto add_top = [top](QWidget* widget, Place place, Gaps gaps) {
    top->addWidget(row_for(widget, place, gaps));
  };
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
  // A QLabel has no clicked signal, so eventFilter() watches this one for a left press.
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
  // The switch is set before its signal is connected, so toggle_mode() runs once here and not
  // twice. The two display lines do not exist yet at this point, which set_line_backgrounds()
  // allows for.
  mode_switch->setChecked(true);
  toggle_mode();
  connect(mode_switch, &ToggleSwitch::toggled, this, &VideoConverterGUI::toggle_mode);

  input_label_frame = named(new QFrame, "input_label_frame");
  auto* input_label_layout = new QHBoxLayout(input_label_frame);
  input_label_layout->setContentsMargins(0, 0, 0, 0);
  input_label_layout->setSpacing(0);
  QLabel* or_label = label(QStringLiteral("or"), "or_label");
  QFont or_font(QStringLiteral("sans-serif"));
  // A font made from a family name alone does not take over the application's size, so it is
  // copied to keep "or" as large as the labels on either side.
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
  cookies_menu = option_menu(config::COOKIE_SOURCES, QStringLiteral("none"), "cookies_menu");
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

// These three read the widgets directly and so belong to the GUI thread; the worker gets copies of
// the choices instead.
QString VideoConverterGUI::status_var() const { return status_label->text(); }
QString VideoConverterGUI::quality_var() const { return quality_menu->currentText(); }
QString VideoConverterGUI::cookies_var() const { return cookies_menu->currentText(); }

// The signal is sent even when the text is the same as before.
void VideoConverterGUI::set_status(const QString& text) {
  status_label->setText(text);
  emit status_changed(text);
}

void VideoConverterGUI::toggle_mode() {
  const bool dark = mode_switch->isChecked();
  // The application palette has to change first: set_background() starts from a copy of it, and in
  // the other order the frame and the lines would keep the text colours of the former appearance.
  appearance::apply(dark);
  set_background(main_frame, dark ? appearance::DARK_FRAME : appearance::LIGHT_FRAME);
  mode_label->setText(dark ? QStringLiteral("Dark Mode") : QStringLiteral("Light Mode"));
  set_line_backgrounds(dark ? appearance::DARK_LINE : appearance::LIGHT_LINE);
}

void VideoConverterGUI::set_line_backgrounds(const QColor& line) {
  for (QLabel* display : {filepath_label, output_dir_path_label}) {
    // Both pointers are still null at the first call from build_widgets().
    if (display) set_background(display, line);
  }
}

void VideoConverterGUI::browse_file() {
  const QString chosen = dialogs::choose_file(master);
  // An empty answer means that nothing was chosen, and the earlier choice stays.
  if (!chosen.isEmpty()) filepath_label->setText(chosen);
}

void VideoConverterGUI::select_output_dir() {
  const QString chosen = dialogs::choose_directory(master);
  if (!chosen.isEmpty()) output_dir_path_label->setText(chosen);
}

void VideoConverterGUI::open_link(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

namespace {

struct DroppedItems {
  QStringList local_files;
  QString web_address;
  bool acceptable() const { return !local_files.isEmpty() || !web_address.isEmpty(); }
};

// The host test turns away an address that has the right scheme but names no server. QUrl gives
// the scheme in lower case, so "HTTPS" passes as well.
bool is_web_address(const QUrl& url) {
  return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
         !url.host().isEmpty();
}

// Local files, or else a web address, from dropped links or dropped text.
DroppedItems dropped_items(const QMimeData* mime) {
  DroppedItems items;
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile()) {
      // Every local file is collected, not just the first, so that accept_drop() can tell the user
      // when the others are ignored.
      items.local_files << url.toLocalFile();
    } else if (items.web_address.isEmpty() && is_web_address(url)) {
      items.web_address = url.toString();
    }
  }
  const QString text = mime->text().trimmed();
  // Text counts only when the links gave nothing and it is a single word, so a dropped sentence
  // that contains an address is refused. Empty text passes this test but then fails
  // is_web_address(), as an empty URL is not valid.
  const bool one_word = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
  if (!items.acceptable() && one_word && is_web_address(QUrl(text, QUrl::StrictMode))) {
    items.web_address = text;
  }
  return items;
}

}  // namespace

// Call it only with a drop that is acceptable(): with neither a file nor an address, the else
// branch would empty the URL field.
void VideoConverterGUI::accept_drop(QDropEvent* event) {
  const DroppedItems items = dropped_items(event->mimeData());
  if (!items.local_files.isEmpty()) {
    filepath_label->setText(items.local_files.first());
    if (items.local_files.size() > 1)
      set_status(QStringLiteral("Several files dropped; using the first one."));
  } else {
    url_entry->setText(items.web_address);
  }
  event->acceptProposedAction();
}

bool VideoConverterGUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == master && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
    // QDragEnterEvent derives from QDragMoveEvent, so the one cast fits both event types.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (dropped_items(drag->mimeData()).acceptable()) {
      drag->acceptProposedAction();
    } else {
      drag->ignore();  // the desktop shows its "no entry" cursor
    }
    return true;
  }
  if (watched == master && event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (dropped_items(drop->mimeData()).acceptable()) accept_drop(drop);
    // Returning true keeps the event from `master` even when the drop was refused.
    return true;
  }
  if (watched == gitea_link && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    open_link(gitea_link->text());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Checks the choices, then starts a worker with copies of them. A URL wins over a chosen file, and
// the file label then says so. If the URL is cleared before the next press, the label still reads
// USING_URL, which counts as no file, so the error box appears instead of a run on a file of that
// name.
void VideoConverterGUI::convert() {
  QString input_path = filepath_label->text();
  const QString url = url_entry->text();
  const QString output_dir = output_dir_path_label->text();
  const QString quality = quality_var();
  if (!url.isEmpty()) {
    input_path.clear();
    filepath_label->setText(USING_URL);
  } else if (input_path == NO_FILE || input_path == USING_URL) {
    input_path.clear();
  }
  if (input_path.isEmpty() && url.isEmpty()) {
    dialogs::show_box(master, dialogs::BoxKind::Error, QStringLiteral("Error"),
                      QStringLiteral("Please select a file or enter a URL."));
    return;
  }
  if (output_dir == NO_DIRECTORY) {
    dialogs::show_box(master, dialogs::BoxKind::Error, QStringLiteral("Error"),
                      QStringLiteral("Please select an output directory."));
    return;
  }
  convert_button->setEnabled(false);
  cancel_button->setEnabled(true);
  set_status(QStringLiteral("Starting..."));

  auto run = std::make_shared<Run>();
  // Ids rise by one from 1, so a change posted by an older run never matches the latest one.
  run->id = latest_run_ ? latest_run_->id + 1 : 1;
  // Set before the thread starts, because post_for_run() drops whatever does not belong to
  // latest_run_, and the first status of this run would be lost.
  latest_run_ = run;
  latest_run_ended_ = false;
  // Runs share the working files, so a run starts only once the worker before it has ended.
  conversion_thread = std::thread([this, run, previous = std::move(conversion_thread), input_path, url,
                                   output_dir, quality, cookies = cookies_var()]() mutable {
    if (previous.joinable()) previous.join();
    _run_conversion(run, input_path, url, output_dir, quality, cookies);
  });
}

// The stop is requested before the box is shown, so the run does not depend on the user closing
// it. Convert is enabled again although the worker may still be running; that is allowed because a
// new worker first joins the old one.
void VideoConverterGUI::cancel_conversion() {
  set_status(QStringLiteral("Cancellation requested..."));
  if (latest_run_) latest_run_->stop.request_stop();
  dialogs::show_box(master, dialogs::BoxKind::Information, QStringLiteral("Cancel"),
                    QStringLiteral("Cancellation requested. The current operation will try to stop."));
  convert_button->setEnabled(true);
  cancel_button->setEnabled(false);
}

// Shows each step of a run on the window, from the worker thread.
class VideoConverterGUI::RunStepsOnWindow : public RunSteps {
 public:
  RunStepsOnWindow(VideoConverterGUI* gui, std::shared_ptr<Run> run) : gui_(gui), run_(std::move(run)) {}

  void waiting_for_other_run() override {
    post([](VideoConverterGUI* gui) {
      gui->set_status(QStringLiteral("Waiting for another conversion in this folder to finish..."));
    });
  }
  void downloading() override {
    post([](VideoConverterGUI* gui) {
      gui->set_status(QStringLiteral("Downloading video..."));
      gui->set_progress_busy(true);
    });
  }
  void download_finished() override {
    post([](VideoConverterGUI* gui) { gui->set_progress_busy(false); });
  }
  void converting() override {
    post([](VideoConverterGUI* gui) { gui->set_status(QStringLiteral("Converting video...")); });
  }
  void encoding(std::optional<double> duration) override {
    // An absent, zero or negative duration gives no percentage, so the bar turns busy instead.
    const bool known = duration && *duration > 0;
    post([known](VideoConverterGUI* gui) {
      // This call comes first because it hides the text and restores the range; after
      // show_progress_text() it would hide the percentage again.
      gui->set_progress_busy(!known);
      if (!known) return;
      gui->set_progress(0);
      gui->show_progress_text(std::nullopt);
    });
    // May happen only once in a run: a second assignment while the first monitor is still joinable
    // would end the program. _run_conversion() joins this thread.
    run_->progress_thread = std::thread(&VideoConverterGUI::_update_progress, gui_, run_, duration);
  }

 private:
  void post(std::function<void(VideoConverterGUI*)> change) {
    // The queued change captures the window's pointer and not `this`, because this object is a
    // local of _run_conversion() and may be gone by the time the GUI thread runs the change.
    VideoConverterGUI* gui = gui_;
    gui_->post_for_run(run_->id, [gui, change = std::move(change)] { change(gui); });
  }

  VideoConverterGUI* gui_;
  std::shared_ptr<Run> run_;
};

// Body of the worker. The outcome is either returned or thrown, and both ways lead to the same
// ending: status, end_of_run(), then the monitor's end. The box of a finished or failed run is
// waited for first, so Convert stays disabled until it is closed.
void VideoConverterGUI::_run_conversion(const std::shared_ptr<Run>& run, const QString& input_path,
                                        const QString& url, const QString& output_dir, const QString& quality,
                                        const QString& cookies_from_browser) {
  const auto status = [this, &run](const QString& text) {
    post_for_run(run->id, [this, text] { set_status(text); });
  };
  RunStepsOnWindow steps(this, run);
  bool cancelled = false;
  try {
    cancelled =
        perform_run({input_path, url, output_dir, quality, cookies_from_browser}, steps, run->stop).outcome ==
        RunOutcome::Cancelled;
    if (!cancelled) {
      status(QStringLiteral("Conversion successful!"));
      post_for_run(run->id, [this] { set_progress(1); });
      show_box_and_wait(run->id, dialogs::BoxKind::Information, QStringLiteral("Success"),
                        QStringLiteral("Conversion completed successfully!"));
    }
  } catch (const std::exception& failure) {
    // Stopping a child can itself surface as an exception, so a failure after a stop request is
    // reported as a cancellation and shows no error box.
    cancelled = run->stop.stop_requested();
    if (!cancelled) {
      const QString text = QString::fromLocal8Bit(failure.what());
      status(QStringLiteral("Error: ") + text);
      show_box_and_wait(run->id, dialogs::BoxKind::Error, QStringLiteral("Error"), error_box_text(text));
    }
  }
  if (cancelled) status(QStringLiteral("Conversion cancelled."));
  // Must be posted after the last status, since end_of_run() reads the status text to choose where
  // the bar ends.
  post_for_run(run->id, [this, cancelled] { end_of_run(cancelled); });
  // The monitor loops until this request, so joining it first would never return. The join also
  // has to happen before the Run is destroyed, because destroying a joinable std::thread ends the
  // program.
  run->worker_ended.request_stop();
  if (run->progress_thread.joinable()) run->progress_thread.join();
}

// Body of the monitor. It polls once at the start and then after each interval until the worker
// ends; the wait returns early on that request, so the worker's join is short. The time is counted
// from the start of the monitor, not of the run, which leaves out a download or a wait for another
// run.
void VideoConverterGUI::_update_progress(const std::shared_ptr<Run>& run, std::optional<double> duration) {
  ProgressFileReader reader(config::FFMPEG_PROGRESS_FILE_PATH);
  QElapsedTimer elapsed;
  elapsed.start();
  std::optional<std::pair<double, QString>> shown;
  do {
    const std::optional<double> fraction = reader.poll_fraction(duration);
    // In a do-while loop `continue` jumps to the condition, so the pause between polls still takes
    // place.
    if (!fraction) continue;
    const std::optional<double> left =
        reader.speed() ? seconds_left(*fraction, *duration, reader.speed(), elapsed.elapsed() / 1000.0)
                       : std::nullopt;
    // The time left is compared as the text on the bar, so changes too small to alter that text do
    // not wake the GUI thread. The fraction is compared as it is, and the first update always
    // differs from the empty `shown`.
    const std::pair<double, QString> update{*fraction, left ? format_clock(*left) : QString()};
    if (update == shown) continue;
    shown = update;
    post_for_run(run->id, [this, fraction = *fraction, left] {
      // The monitor may still post between end_of_run() being queued and the stop request, and
      // such an update would overwrite the bar's final state.
      if (latest_run_ended_) return;
      set_progress(fraction);
      show_progress_text(left);
    });
  } while (!run->worker_ended.wait_for(MONITOR_INTERVAL));
}

// Callable from any thread. The id is compared when the change runs, not when it is posted, so a
// run started in between counts. Changes posted by one thread run in the order of posting, which
// the ending of a run relies on.
void VideoConverterGUI::post_for_run(int run_id, std::function<void()> change) {
  QMetaObject::invokeMethod(
      this,
      [this, run_id, change = std::move(change)] {
        if (latest_run_ && latest_run_->id == run_id) change();
      },
      Qt::QueuedConnection);
}

// For the worker only: on the GUI thread the wait would block the very event loop that has to show
// the box. The promise is shared because this function may return, when the window closes, while
// the queued change still holds it.
void VideoConverterGUI::show_box_and_wait(int run_id, dialogs::BoxKind kind, const QString& title,
                                          const QString& text) {
  auto closed = std::make_shared<std::promise<void>>();
  std::future<void> box_closed = closed->get_future();
  post_for_run(run_id, [this, closed, kind, title, text] {
    dialogs::show_box(master, kind, title, text);
    closed->set_value();
  });
  // A box dropped for a newer run breaks the promise, which also ends the wait.
  while (box_closed.wait_for(BOX_POLL_INTERVAL) != std::future_status::ready) {
    if (window_closing_.stop_requested()) return;
  }
}

// The bar is emptied when the status contains "Error", so the failure text set by
// _run_conversion() has to keep that word. With an unknown duration, leaving the busy state
// restores the range before the final value is set.
void VideoConverterGUI::end_of_run(bool cancelled) {
  latest_run_ended_ = true;
  convert_button->setEnabled(true);
  cancel_button->setEnabled(false);
  set_progress_busy(false);
  // A cancelled run did not finish its work, so its bar ends empty, like a failed one.
  set_progress(cancelled || status_var().contains(QLatin1String("Error")) ? 0 : 1);
}

void VideoConverterGUI::show_progress_text(std::optional<double> seconds_left) {
  // QProgressBar itself fills in %p, and arg() replaces only numbered places such as %1, so the
  // percentage mark survives the call.
  progress->setFormat(seconds_left ? QStringLiteral("%p%  ·  %1 left").arg(format_clock(*seconds_left))
                                   : QStringLiteral("%p%"));
  progress->setTextVisible(true);
}

void VideoConverterGUI::set_progress_busy(bool busy) {
  progress->setTextVisible(false);
  // A range from 0 to 0 is how a QProgressBar shows that it is busy without a percentage.
  progress->setRange(0, busy ? 0 : PROGRESS_STEPS);
  emit progress_busy_changed(busy);
}

void VideoConverterGUI::set_progress(double fraction) {
  // Adding 0.5 rounds to the nearest step where the cast alone would cut off: 0.3337 gives 333.7,
  // then 334.2, and so 334 instead of 333.
  progress->setValue(static_cast<int>(fraction * PROGRESS_STEPS + 0.5));
}
