// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "appearance.h"
#include "config.h"
#include "conversion_run.h"
#include "desktop_services.h"
#include "dialogs.h"
#include "downloader.h"
#include "folder_watcher.h"
#include "input_files.h"
#include "layout_helpers.h"
#include "output_naming.h"
#include "output_size.h"
#include "progress_reader.h"
#include "queue_model.h"
#include "queue_panel.h"
#include "remembered_choices.h"
#include "run_presenter.h"
#include "run_status_view.h"
#include "run_summary.h"
#include "screen_fit.h"
#include "system_path.h"
#include "toggle_switch.h"

using namespace Qt::StringLiterals;

#ifndef VC_PROJECT_URL
// Used only when the build does not define the address itself. The footer shows this text, and a
// click opens whatever the label shows.
#define VC_PROJECT_URL "https://gitea.com/quelbany/video-converter"
#endif

using namespace layout;

namespace {

// Gives the free functions here a tr() and sets one translation context, "MainWindow", for the
// whole window. The entries marked with QT_TRANSLATE_NOOP in describe_controls() name the same
// context; under another one their translations would not be found.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// The menus' values that are words; the program takes them as they are, a person reads them in
// their language.
constexpr const char* MENU_WORDS[] = {
    QT_TRANSLATE_NOOP("MenuWord", "low"),  QT_TRANSLATE_NOOP("MenuWord", "medium"),
    QT_TRANSLATE_NOOP("MenuWord", "high"), QT_TRANSLATE_NOOP("MenuWord", "archive"),
    QT_TRANSLATE_NOOP("MenuWord", "none"),
};

QString in_own_words(const QString& value) {
  for (const char* word : MENU_WORDS) {
    // The word itself is the key of the translation, so "high" is looked up as "high" in the
    // context MenuWord. A new menu word needs an entry in MENU_WORDS, or it is shown untranslated.
    if (value == QLatin1String(word)) return QCoreApplication::translate("MenuWord", word);
  }
  return value;  // a name, such as a browser's, reads the same in every language
}

QString no_file_text() { return Texts::tr("No file selected"); }
QString using_url_text() { return Texts::tr("Using URL"); }
QString no_directory_text() { return Texts::tr("No directory selected"); }

// A display line whose background follows the appearance.
ElidedLabel* display_line(const QString& text, const char* name) {
  auto* line = named(new ElidedLabel(text), name);
  line->setAutoFillBackground(true);
  line->setMargin(4);
  line->setMinimumHeight(28);
  line->setAlignment(Qt::AlignCenter);
  line->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return line;
}

}  // namespace

VideoConverterGUI::VideoConverterGUI(QWidget* parent)
    : QWidget(parent),
      queue_panel(new QueuePanel),
      queue_(queue_panel->model()),
      presenter_(new RunPresenter(queue_, this)),
      sleep_inhibitor_(new desktop::SleepInhibitor(this)) {
  setWindowTitle(Texts::tr("Video Converter"));
  appearance::apply(true);
  build_widgets();
  place_window();
  remember_choices();
  show_runs();
  setAcceptDrops(true);
  connect(&queue_panel->keeper(), &QueueKeeper::save_failed, this, [this](const QString& why) {
    dialogs::show_box(this, dialogs::BoxKind::Warning, Texts::tr("Video Converter"), why);
  });
  // Asked once the window shows, and after the files the start was given have joined it; the
  // watch of the last session goes on after, so that its arrivals join below the rows kept.
  QTimer::singleShot(0, this, [this] {
    offer_last_session();
    const QString folder = queue_panel->keeper().watched_folder();
    if (!folder.isEmpty() && !watcher_) start_watching(folder);
  });
}

// The run's presenter, a child of this object, stops the run and waits for its worker.
VideoConverterGUI::~VideoConverterGUI() = default;

// Where the window was last, or 900x640 at (100, 100); on a screen too small for that, as much of
// it as the screen holds, never below the height that holds every control where there is room.
void VideoConverterGUI::place_window() {
  const QRect first_launch(100, 100, 900, 640);
  // The first call finds no frame yet, so the kept position goes to move() as it is;
  // notice_frame() fits the window a second time.
  fit_window(remembered::window_geometry().value_or(first_launch));
}

// Takes and fits the window's inside, without its frame, and moves by the frame's corner. Example:
// with the inside's top at 130 and the frame's top at 100, the top margin is 30; an inside fitted
// to 130 is then moved to 100, which leaves it where it was. Before the frame exists the margins
// are 0 and both corners are the same.
void VideoConverterGUI::fit_window(const QRect& wanted) {
  // The frame is the window manager's, known only once it has framed the window; until then the
  // window is fitted without it, and fitted again when it comes.
  const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  const QRect fitted =
      fit_to_screen(wanted, frame, screen()->availableGeometry(), height_holding_every_control());
  resize(fitted.size());
  // Qt moves a window by its frame's corner.
  move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
}

int VideoConverterGUI::height_holding_every_control() const {
  // Before the window is first shown, nothing has brought the layout up to date with the rows
  // shown or hidden since.
  main_frame->layout()->activate();
  // The frame fills the window without margins, so the least height of its layout is also the
  // least height of the window.
  return main_frame->minimumSizeHint().height();
}

namespace {

// Adds the row to the column before it is filled, so the rows stand from top to bottom in the
// order of these calls, and the column owns each row from the start.
QHBoxLayout* line_of(QVBoxLayout* column) {
  auto* line = new QHBoxLayout;
  line->setSpacing(8);
  column->addLayout(line);
  return line;
}

}  // namespace

// The ways in at the top, the queue in the middle taking the height to spare, and below it, in
// sight at any size, the choices that shape the run and the run itself.
void VideoConverterGUI::build_widgets() {
  main_frame = named(new QFrame, "main_frame");
  main_frame->setAutoFillBackground(true);
  auto* window_layout = new QVBoxLayout(this);
  window_layout->setContentsMargins(0, 0, 0, 0);
  window_layout->addWidget(main_frame);
  auto* column = new QVBoxLayout(main_frame);
  column->setContentsMargins(10, 10, 10, 4);
  column->setSpacing(8);

  QHBoxLayout* ways_in = line_of(column);
  browse_button = button(Texts::tr("Add Files…"), "browse_button");
  connect(browse_button, &QPushButton::clicked, this, &VideoConverterGUI::browse_file);
  add_folder_button = button(Texts::tr("Add Folder…"), "add_folder_button");
  connect(add_folder_button, &QPushButton::clicked, this, &VideoConverterGUI::browse_folder);
  watch_button = button(Texts::tr("Watch a Folder…"), "watch_button");
  connect(watch_button, &QPushButton::clicked, this, &VideoConverterGUI::toggle_watch);
  url_label = label(Texts::tr("URL:"), "url_label");
  url_entry = named(new QLineEdit, "url_entry");
  url_entry->setPlaceholderText(QStringLiteral("https://..."));
  url_entry->setMinimumHeight(CONTROL_SIZE.height());
  cookies_label = label(Texts::tr("Cookies from Browser:"), "cookies_label");
  cookies_menu = option_menu(config::COOKIE_SOURCES, QStringLiteral("none"), "cookies_menu", in_own_words);
  ways_in->addWidget(browse_button);
  ways_in->addWidget(add_folder_button);
  ways_in->addWidget(watch_button);
  ways_in->addSpacing(10);
  ways_in->addWidget(url_label);
  ways_in->addWidget(url_entry, 1);
  ways_in->addWidget(cookies_label);
  ways_in->addWidget(cookies_menu);

  // Nothing chosen yet, or an address in place of the files: a line that says so.
  filepath_label = display_line(no_file_text(), "filepath_label");
  auto* no_queue = new QWidget;
  auto* no_queue_column = new QVBoxLayout(no_queue);
  no_queue_column->setContentsMargins(0, 0, 0, 0);
  no_queue_column->addWidget(filepath_label);
  no_queue_column->addStretch(1);
  middle_ = new QStackedWidget;
  middle_->addWidget(no_queue);
  middle_->addWidget(queue_panel);
  column->addWidget(middle_, 1);
  queue_view = queue_panel->view;
  remove_button = queue_panel->remove_button;
  retry_button = queue_panel->retry_button;
  clear_button = queue_panel->clear_button;
  check_label = queue_panel->check_label;
  connect(queue_panel, &QueuePanel::changed, this, &VideoConverterGUI::update_check);
  // An arrival's probe has answered: it may start now.
  connect(queue_panel, &QueuePanel::changed, this, &VideoConverterGUI::start_arrivals);
  connect(queue_panel, &QueuePanel::rows_removed, this, &VideoConverterGUI::forget_removed_rows);
  connect(queue_panel, &QueuePanel::retry_requested, this, &VideoConverterGUI::retry_failed);

  QHBoxLayout* settings = line_of(column);
  target_label = label(Texts::tr("For:"), "target_label");
  target_menu = option_menu({target_name(Target::Free), target_name(Target::Studio), target_name(Target::Web)},
                            target_name(Target::Free), "target_menu");
  quality_label = label(Texts::tr("Quality:"), "quality_label");
  quality_menu =
      option_menu(config::QUALITY_LEVELS, config::DEFAULT_QUALITY_LEVEL, "quality_menu", in_own_words);
  proxies_box = named(new QCheckBox(Texts::tr("Make proxies")), "proxies_box");
  output_dir_label = label(Texts::tr("Output:"), "output_dir_label");
  output_dir_button = button(Texts::tr("Select Directory"), "output_dir_button");
  connect(output_dir_button, &QPushButton::clicked, this, &VideoConverterGUI::select_output_dir);
  output_dir_path_label = display_line(no_directory_text(), "output_dir_path_label");
  output_dir_path_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  settings->addWidget(target_label);
  settings->addWidget(target_menu);
  settings->addSpacing(10);
  settings->addWidget(quality_label);
  settings->addWidget(quality_menu);
  settings->addSpacing(10);
  settings->addWidget(output_dir_label);
  settings->addWidget(output_dir_path_label, 1);
  settings->addWidget(output_dir_button);

  convert_button = button(Texts::tr("Convert"), "convert_button");
  connect(convert_button, &QPushButton::clicked, this, &VideoConverterGUI::convert);
  run_status_ = new RunStatusView(presenter_->status(), convert_button, proxies_box);
  column->addWidget(run_status_);
  status_label = run_status_->status_label;
  progress = run_status_->progress;
  cancel_button = run_status_->cancel_button;
  pause_button = run_status_->pause_button;
  when_done_menu = run_status_->when_done_menu;
  connect(cancel_button, &QPushButton::clicked, this, &VideoConverterGUI::cancel_conversion);
  connect(pause_button, &QPushButton::clicked, this, &VideoConverterGUI::toggle_pause);

  footer_frame = named(new QFrame, "footer_frame");
  auto* footer_layout = new QHBoxLayout(footer_frame);
  footer_layout->setContentsMargins(0, 0, 0, 0);
  mode_switch = named(new ToggleSwitch, "mode_switch");
  mode_label = label(QString(), "mode_label");
  nickname_label = label(Texts::tr("by quelbany"), "nickname_label");
  gitea_link = label(QStringLiteral(VC_PROJECT_URL), "gitea_link");
  QFont small_font = QApplication::font();
  small_font.setPointSizeF(small_font.pointSizeF() * 0.9);
  for (QLabel* small : {mode_label, nickname_label, gitea_link}) small->setFont(small_font);
  small_font.setUnderline(true);
  gitea_link->setFont(small_font);
  QPalette link_palette = gitea_link->palette();
  link_palette.setColor(QPalette::WindowText, appearance::LINK);
  gitea_link->setPalette(link_palette);
  gitea_link->setCursor(Qt::PointingHandCursor);
  gitea_link->installEventFilter(this);
  footer_layout->addWidget(mode_switch);
  footer_layout->addWidget(mode_label);
  footer_layout->addStretch(1);
  footer_layout->addWidget(nickname_label);
  footer_layout->addSpacing(10);
  footer_layout->addWidget(gitea_link);
  column->addWidget(footer_frame);
  mode_switch->setChecked(true);
  connect(mode_switch, &ToggleSwitch::toggled, this, &VideoConverterGUI::toggle_mode);

  // Tab goes from the ways in through the queue and the choices to the run's controls.
  const QList<QWidget*> tab_order{
      browse_button,  add_folder_button, watch_button,  url_entry,   cookies_menu,   remove_button,
      clear_button,   retry_button,      queue_view,    target_menu, quality_menu,   output_dir_button,
      convert_button, pause_button,      cancel_button, proxies_box, when_done_menu, mode_switch};
  for (qsizetype i = 1; i < tab_order.size(); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);
  toggle_mode();
  describe_controls();
  show_watch();
  add_shortcuts();
}

// What a screen reader says of each control, and what the pointer's tooltip explains.
void VideoConverterGUI::describe_controls() {
  const struct {
    QWidget* widget;
    const char* name;
    const char* tooltip;
  } controls[] = {
      {mode_switch, QT_TRANSLATE_NOOP("MainWindow", "Dark mode"),
       QT_TRANSLATE_NOOP("MainWindow", "Switch between the dark and the light appearance")},
      {filepath_label, QT_TRANSLATE_NOOP("MainWindow", "Chosen video files"), nullptr},
      {queue_view, QT_TRANSLATE_NOOP("MainWindow", "Files to convert"), nullptr},
      {remove_button, QT_TRANSLATE_NOOP("MainWindow", "Remove the selected files"),
       QT_TRANSLATE_NOOP("MainWindow", "Take the selected files out of the queue (Delete)")},
      {retry_button, QT_TRANSLATE_NOOP("MainWindow", "Retry the failed files"),
       QT_TRANSLATE_NOOP("MainWindow", "Convert again the files that failed or were stopped")},
      {check_label, QT_TRANSLATE_NOOP("MainWindow", "Room for the outputs"), nullptr},
      {browse_button, QT_TRANSLATE_NOOP("MainWindow", "Add files"),
       QT_TRANSLATE_NOOP("MainWindow", "Add one or more video or sound files to the list (Ctrl+O)")},
      {add_folder_button, QT_TRANSLATE_NOOP("MainWindow", "Add a folder"),
       QT_TRANSLATE_NOOP("MainWindow",
                         "Add the video and sound files of a folder and its subfolders to the list")},
      {watch_button, QT_TRANSLATE_NOOP("MainWindow", "Watch a folder"), nullptr},
      {clear_button, QT_TRANSLATE_NOOP("MainWindow", "Clear the finished files"),
       QT_TRANSLATE_NOOP("MainWindow", "Take the converted files out of the list")},
      {url_entry, QT_TRANSLATE_NOOP("MainWindow", "Web address of a video"),
       QT_TRANSLATE_NOOP("MainWindow", "A web address to download and convert; Return converts it")},
      {quality_menu, QT_TRANSLATE_NOOP("MainWindow", "Quality"), nullptr},
      {proxies_box, QT_TRANSLATE_NOOP("MainWindow", "Make proxies"),
       QT_TRANSLATE_NOOP(
           "MainWindow",
           "Beside every file DaVinci Resolve will import, a proxy in a Proxy folder next to it: "
           "the same name, timecode, frames and sound, half the size, in DNxHR LB (ProRes Proxy "
           "for 10-bit). Resolve links it by itself.")},
      {target_menu, QT_TRANSLATE_NOOP("MainWindow", "Editor"), nullptr},
      {cookies_menu, QT_TRANSLATE_NOOP("MainWindow", "Cookies from browser"),
       QT_TRANSLATE_NOOP("MainWindow",
                         "The browser whose cookies yt-dlp may use, for videos that need a login")},
      {output_dir_button, QT_TRANSLATE_NOOP("MainWindow", "Select output directory"),
       QT_TRANSLATE_NOOP("MainWindow", "Choose the folder for the converted files")},
      {output_dir_path_label, QT_TRANSLATE_NOOP("MainWindow", "Output directory"), nullptr},
      {convert_button, QT_TRANSLATE_NOOP("MainWindow", "Convert"),
       QT_TRANSLATE_NOOP("MainWindow", "Convert the chosen files or the web address (Ctrl+Return)")},
      {cancel_button, QT_TRANSLATE_NOOP("MainWindow", "Cancel"),
       QT_TRANSLATE_NOOP("MainWindow", "Stop the conversion and remove its unfinished output")},
      {pause_button, QT_TRANSLATE_NOOP("MainWindow", "Pause"),
       QT_TRANSLATE_NOOP(
           "MainWindow",
           "Hold the conversion still, freeing the processor; Resume goes on from there (Pause key)")},
      {when_done_menu, QT_TRANSLATE_NOOP("MainWindow", "When done"),
       QT_TRANSLATE_NOOP(
           "MainWindow",
           "What happens once this conversion has ended by itself: nothing, quit the program (a "
           "notification says how it ended) or suspend the computer")},
      {progress, QT_TRANSLATE_NOOP("MainWindow", "Progress"), nullptr},
      {status_label, QT_TRANSLATE_NOOP("MainWindow", "Status"), nullptr},
      {gitea_link, QT_TRANSLATE_NOOP("MainWindow", "Project page"),
       QT_TRANSLATE_NOOP("MainWindow", "Open the project page in the browser")},
  };
  for (const auto& control : controls) {
    control.widget->setAccessibleName(Texts::tr(control.name));
    if (control.tooltip) control.widget->setToolTip(Texts::tr(control.tooltip));
  }
  quality_menu->setToolTip(
      Texts::tr("What each level gives, for video up to 1080 lines (taller video gets the next profile up):\n"
                "low: DNxHR LB, 8-bit 4:2:2, about 350 MB per minute of 1080p30\n"
                "medium: DNxHR SQ, 8-bit 4:2:2, about 1.1 GB per minute\n"
                "high: DNxHR HQ, 8-bit 4:2:2, about 1.7 GB per minute\n"
                "archive: DNxHR HQX, 10-bit 4:2:2, about 1.7 GB per minute\n"
                "10-bit and HDR video stays 10-bit (DNxHR HQX) at medium and high; low makes it 8-bit.\n"
                "DNxHD, DNxHR and ProRes video is copied as it is, whatever the level."));
  target_menu->setToolTip(Texts::tr(
      "What the files are for; only what it cannot read or play is converted.\n"
      "DaVinci Resolve (free): reads DNxHR, DNxHD and ProRes video and PCM sound (WAV, AIFF, MP3 files).\n"
      "DaVinci Resolve Studio: also reads H.264 and H.265 video, so their sound alone is converted.\n"
      "Neither reads AAC, Opus, Vorbis or FLAC sound.\n"
      "Web and phones (MP4): the way back, for an edit's render. H.264 and AAC that play everywhere,\n"
      "HDR as H.265; named NAME_web.mp4. The quality chooses a smaller or a better file."));
}

void VideoConverterGUI::add_shortcuts() {
  auto* open = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(open, &QShortcut::activated, this, &VideoConverterGUI::browse_file);
  // Closing asks first while a run is under way, as the window's close button does.
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  const auto convert_if_ready = [this] {
    if (convert_button->isEnabled()) convert();
  };
  connect(url_entry, &QLineEdit::returnPressed, this, convert_if_ready);
  // Ctrl+Return converts from anywhere in the window.
  auto* start = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
  connect(start, &QShortcut::activated, this, convert_if_ready);
  // Escape stops the run as Cancel does, but asks first: it is pressed by mistake more easily.
  auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(stop, &QShortcut::activated, this, [this] {
    if (presenter_->running() &&
        dialogs::ask(this, Texts::tr("Video Converter"), Texts::tr("A conversion is running. Stop it?"))) {
      cancel_conversion();
    }
  });
  // The keyboard's Pause key holds the run and lets it go on, as the Pause button does.
  auto* pause = new QShortcut(QKeySequence(Qt::Key_Pause), this);
  connect(pause, &QShortcut::activated, this, &VideoConverterGUI::toggle_pause);
  // Return presses the button that has the keyboard's focus, as Space does.
  for (QPushButton* control :
       {browse_button, add_folder_button, watch_button, output_dir_button, convert_button, cancel_button}) {
    control->setAutoDefault(true);
  }
  // An address, typed or dropped, sets the files aside; emptied, it gives them back.
  connect(url_entry, &QLineEdit::textChanged, this, [this](const QString& text) {
    selection_.set_address(text);
    show_selection();
  });
  connect(url_entry, &QLineEdit::textEdited, this, &VideoConverterGUI::forget_last_run);
}

void VideoConverterGUI::remember_choices() {
  if (const auto folder = remembered::output_dir()) {
    output_dir_ = *folder;
    output_dir_path_label->set_full_text(*folder);
  } else if (const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
             !videos.isEmpty()) {
    // So that a first start converts at once; the folder is made when a run needs it.
    output_dir_ = videos;
    output_dir_path_label->set_full_text(
        videos, Texts::tr("Your Videos folder, until you choose another: %1").arg(displayed_path(videos)));
  }
  queue_panel->set_output_dir(output_dir_);
  if (const auto level = remembered::quality()) quality_menu->setCurrentIndex(quality_menu->findData(*level));
  if (const auto target = remembered::target()) target_menu->setCurrentIndex(static_cast<int>(*target));
  if (const auto browser = remembered::cookies_from_browser()) {
    cookies_menu->setCurrentIndex(cookies_menu->findData(*browser));
  }
  if (const auto dark = remembered::dark_appearance()) mode_switch->setChecked(*dark);
  if (const auto proxies = remembered::make_proxies()) proxies_box->setChecked(*proxies);
  connect(quality_menu, &QComboBox::currentIndexChanged, this,
          [this] { remembered::set_quality(quality_var()); });
  const auto choices_changed = [this] {
    queue_->set_choices(quality_var(), target_var(), proxy_var());
    update_check();
  };
  choices_changed();
  connect(quality_menu, &QComboBox::currentIndexChanged, this, choices_changed);
  connect(target_menu, &QComboBox::currentIndexChanged, this, [this, choices_changed] {
    remembered::set_target(target_var());
    choices_changed();
  });
  connect(proxies_box, &QCheckBox::toggled, this, [choices_changed](bool make) {
    remembered::set_make_proxies(make);
    choices_changed();
  });
  connect(cookies_menu, &QComboBox::currentIndexChanged, this,
          [this] { remembered::set_cookies_from_browser(cookies_var()); });
  connect(mode_switch, &ToggleSwitch::toggled, this, &remembered::set_dark_appearance);
}

// Reads the data of the entry, such as "medium", and not its text, which may be translated. This
// value goes to the queue, to the run and into the remembered choices.
QString VideoConverterGUI::quality_var() const { return quality_menu->currentData().toString(); }
// The menu lists the targets in their own order.
Target VideoConverterGUI::target_var() const { return static_cast<Target>(target_menu->currentIndex()); }
QString VideoConverterGUI::cookies_var() const { return cookies_menu->currentData().toString(); }

// The window makes proxies at half the size, the editor's usual.
ProxySize VideoConverterGUI::proxy_var() const {
  return proxies_box->isChecked() ? ProxySize::Half : ProxySize::None;
}

QString VideoConverterGUI::status_var() const { return presenter_->status(); }

void VideoConverterGUI::toggle_mode() {
  const bool dark = mode_switch->isChecked();
  appearance::apply(dark);
  set_background(main_frame, dark ? appearance::DARK_FRAME : appearance::LIGHT_FRAME);
  mode_label->setText(dark ? Texts::tr("Dark Mode") : Texts::tr("Light Mode"));
  set_line_backgrounds(dark ? appearance::DARK_LINE : appearance::LIGHT_LINE);
  for (QWidget* control : std::initializer_list<QWidget*>{
           browse_button, add_folder_button, watch_button, url_entry, quality_menu, proxies_box, target_menu,
           cookies_menu, output_dir_button, convert_button, cancel_button, pause_button, when_done_menu,
           remove_button, clear_button, retry_button}) {
    if (control) control->setStyleSheet(appearance::focus_ring(dark));
  }
  if (queue_view) {
    queue_view->setStyleSheet(
        QStringLiteral("QTableView { border: 2px solid palette(mid); } QTableView:focus { border-color: %1; }")
            .arg(appearance::focus_colour(dark).name()));
  }
  mode_switch->set_focus_colour(appearance::focus_colour(dark));
}

void VideoConverterGUI::set_line_backgrounds(const QColor& line) {
  for (QLabel* display : {filepath_label, output_dir_path_label}) {
    if (display) set_background(display, line);
  }
}

void VideoConverterGUI::browse_file() {
  // Ctrl+O arrives here even while the button is disabled, so the run is checked for again: the
  // inputs must not change under it.
  if (presenter_->running()) return;
  QStringList chosen = dialogs::choose_files(this);
  // The dialog reads names that are not UTF-8 in a way that names no file; find the file.
  for (QString& path : chosen) path = path_from_qt(path);
  open_files(chosen);
}

void VideoConverterGUI::browse_folder() {
  if (presenter_->running()) return;
  const QString chosen = dialogs::choose_directory(this);
  // An empty path means the dialog was cancelled. A folder takes the same way as single files;
  // input_files() makes the list of files from it.
  if (!chosen.isEmpty()) open_files({path_from_qt(chosen)});
}

void VideoConverterGUI::toggle_watch() {
  if (watcher_) {
    stop_watching(true);
    return;
  }
  if (presenter_->running()) return;
  const QString chosen = dialogs::choose_directory(this);
  if (!chosen.isEmpty()) start_watching(path_from_qt(chosen));
}

void VideoConverterGUI::start_watching(const QString& folder) {
  auto* watcher = new FolderWatcher(folder, this);
  if (!watcher->failure().isEmpty() || output_dir_.isEmpty()) {
    dialogs::show_box(this, dialogs::BoxKind::Error, Texts::tr("Error"),
                      output_dir_.isEmpty() ? Texts::tr("Please select an output directory.")
                                            : Texts::tr("Cannot watch: %1").arg(watcher->failure()));
    delete watcher;
    queue_panel->keeper().set_watched_folder({});
    return;
  }
  watcher_ = watcher;
  connect(watcher_, &FolderWatcher::arrived, this, &VideoConverterGUI::join_arrivals);
  connect(watcher_, &FolderWatcher::gone, this, [this] {
    const QString folder = watcher_->folder();
    stop_watching(false);
    dialogs::show_box(this, dialogs::BoxKind::Warning, Texts::tr("Video Converter"),
                      Texts::tr("The watched folder '%1' is gone.").arg(displayed_path(folder)));
  });
  queue_panel->keeper().set_watched_folder(folder);
  show_watch();
  if (!watcher_->note().isEmpty()) {
    dialogs::show_box(this, dialogs::BoxKind::Information, Texts::tr("Video Converter"), watcher_->note());
  }
}

void VideoConverterGUI::stop_watching(bool stop_its_run) {
  // Called from the watcher's own signal too, so it goes once that has returned, and tells
  // nothing more meanwhile.
  watcher_->disconnect(this);
  watcher_->deleteLater();
  watcher_ = nullptr;
  arrivals_.clear();
  queue_panel->keeper().set_watched_folder({});
  if (stop_its_run && watch_run_) presenter_->stop();
  show_watch();
}

void VideoConverterGUI::show_watch() {
  watch_button->setText(watcher_ ? Texts::tr("Stop Watching") : Texts::tr("Watch a Folder…"));
  watch_button->setToolTip(
      watcher_ ? Texts::tr("Watching '%1': what arrives there is converted. Stop Watching ends it and stops "
                           "the file it is converting.")
                     .arg(displayed_path(watcher_->folder()))
               : Texts::tr("Convert every video or sound file that arrives in a folder, once it is complete, "
                           "until you stop watching; kept when the program starts again"));
  // Stop Watching stays at hand during a run.
  watch_button->setEnabled(watcher_ || !presenter_->running());
  filepath_label->set_full_text(empty_queue_text());
}

void VideoConverterGUI::join_arrivals(const QStringList& paths) {
  // Written into the watched folder, the outputs of the rows arrive there too.
  QSet<QString> written;
  for (int row = 0; row < queue_->rowCount(); ++row) {
    for (const QString& output : queue_->outputs(row)) written.insert(output);
  }
  QStringList files;
  for (const QString& file : input_files(paths)) {
    if (written.contains(file)) continue;
    files << file;
    if (!arrivals_.contains(file)) arrivals_ << file;
  }
  join_inputs(files, {});
  start_arrivals();
}

void VideoConverterGUI::start_arrivals() {
  if (arrivals_.isEmpty() || presenter_->running() || output_dir_.isEmpty() ||
      selection_.source() != InputSelection::Source::Files) {
    return;
  }
  const QList<int> pending = queue_->pending_rows();
  QList<int> own_outputs;
  QList<int> changed;
  QStringList to_start;
  for (int row = 0; row < queue_->rowCount(); ++row) {
    const QString path = queue_->path(row);
    // The probe tells first whether it is an output of this program.
    if (!arrivals_.contains(path) || queue_->state(row) == QueueModel::State::Reading) continue;
    // Arrived again with other content (a render made again): read anew, and converted beside
    // what the file was converted to before.
    if (!pending.contains(row) && queue_->changed_since_read(row)) {
      changed << row;
      continue;
    }
    arrivals_.removeAll(path);
    if (queue_->is_own_output(row)) {
      own_outputs << row;
    } else if (pending.contains(row)) {
      to_start << path;
    }
  }
  queue_panel->read_again(changed);
  queue_panel->remove_rows(own_outputs);
  QList<int> rows;
  for (int row = 0; row < queue_->rowCount(); ++row) {
    if (to_start.contains(queue_->path(row))) rows << row;
  }
  if (rows.isEmpty()) return;
  watch_run_ = true;
  start_run(rows);
}

void VideoConverterGUI::open_files(const QStringList& paths) { join_inputs(input_files(paths), {}); }

void VideoConverterGUI::add_files(const QStringList& paths) { join_inputs(input_files(paths), {}); }

// Every file that enters the queue comes through here, from the dialogs, a drop, the command line,
// another start of the program or the last session. Files in gone were in the last session's list
// but cannot be used now; they join the selection too, and the panel is told which they are. With
// two files there and one gone, three paths are offered to the selection. Two empty lists change
// nothing, so an address and the last run's status stay.
void VideoConverterGUI::join_inputs(const QStringList& files, const QStringList& gone) {
  if (files.isEmpty() && gone.isEmpty()) return;
  selection_.add_files(files + gone);
  // Files take over from an address. The selection has the files already, so the slot that
  // clearing the entry sets off finds them and can show the queue.
  url_entry->clear();
  // The panel gets the whole selection, not just the newcomers, so both hold the same files.
  queue_panel->add(selection_.files(), gone);
  // Needed even after the clearing above: an entry that was empty already sends no signal.
  show_selection();
  forget_last_run();
}

void VideoConverterGUI::offer_last_session() {
  // The keeper's refusal is shown first and does not end the method; whatever the last session
  // left is still offered.
  if (const QString refusal = queue_panel->keeper().refusal(); !refusal.isEmpty()) {
    dialogs::show_box(this, dialogs::BoxKind::Warning, Texts::tr("Video Converter"), refusal);
  }
  const QStringList left = queue_panel->keeper().left_by_last_session();
  if (left.isEmpty()) return;
  const QString question =
      left.size() == 1
          ? Texts::tr("'%1' was still to convert when Video Converter last closed. Put it back in the list?")
                .arg(displayed_path(QFileInfo(left.first()).fileName()))
          : Texts::tr(
                "%1 files were still to convert when Video Converter last closed. Put them back in "
                "the list?")
                .arg(left.size());
  if (!dialogs::ask(this, Texts::tr("Video Converter"), question)) {
    // A "no" is final: the keeper drops the old list, so the question is not asked about these
    // files again.
    queue_panel->keeper().forget_last_session();
    return;
  }
  QStringList there;
  QStringList gone;
  // why_not_a_file() gives a reason, or an empty text for a file that can be used. Files with a
  // reason go to the second list, so they are shown as gone rather than silently dropped.
  for (const QString& path : left) (why_not_a_file(path).isEmpty() ? there : gone) << path;
  join_inputs(there, gone);
}

void VideoConverterGUI::come_forward() {
  // Takes away only the minimised state and leaves the other bits, so a maximised window comes
  // back maximised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void VideoConverterGUI::select_output_dir() {
  const QString chosen = dialogs::choose_directory(this);
  if (chosen.isEmpty()) return;
  output_dir_ = chosen;
  output_dir_path_label->set_full_text(chosen);
  remembered::set_output_dir(chosen);
  queue_panel->set_output_dir(chosen);
  update_check();
}

QString VideoConverterGUI::empty_queue_text() const {
  if (selection_.source() == InputSelection::Source::Address) return using_url_text();
  if (watcher_) {
    return Texts::tr("Watching '%1': what arrives there joins the list and is converted.")
        .arg(displayed_path(watcher_->folder()));
  }
  return no_file_text();
}

void VideoConverterGUI::show_selection() {
  const bool queue_shown =
      selection_.source() == InputSelection::Source::Files && !selection_.files().isEmpty();
  if (queue_shown != (middle_->currentWidget() == queue_panel)) {
    middle_->setCurrentWidget(queue_shown ? static_cast<QWidget*>(queue_panel)
                                          : filepath_label->parentWidget());
    if (queue_shown) queue_panel->refit_columns();
  }
  filepath_label->set_full_text(empty_queue_text());
  update_check();
}

// What the last run said belongs to the inputs before.
void VideoConverterGUI::forget_last_run() {
  // During a run the status and the bar belong to that run. When the status says ready already,
  // there is nothing to take back.
  if (presenter_->running() || presenter_->shows_ready()) return;
  presenter_->show_ready();
  set_progress(0);
}

// Before the start: Convert's count, and with a queue the check line.
void VideoConverterGUI::update_check() {
  // With the line in front, as for an address, the count is 0 and the button says plain Convert,
  // even if the queue behind it holds files. With three rows waiting it says three, in the plural
  // form of the person's language.
  const bool queue_shown = middle_->currentWidget() == queue_panel;
  const int to_convert = queue_shown ? static_cast<int>(queue_->pending_rows().size()) : 0;
  // Nothing left to convert: Convert asks about converting again or says there is nothing.
  convert_button->setText(to_convert > 0 ? Texts::tr("Convert %n", nullptr, to_convert)
                                         : Texts::tr("Convert"));
  if (queue_shown) queue_panel->update_check(output_dir_);
}

void VideoConverterGUI::forget_removed_rows(const QStringList& paths) {
  // The panel has taken the rows out already; the selection has to follow, or the next files added
  // would bring the removed ones back. Once the last file is gone, show_selection() turns to the
  // line that says so.
  selection_.remove_files(paths);
  show_selection();
  forget_last_run();
}

// The rows that failed or were stopped, those never read (which the run reads again, as they
// may have been still arriving), and those still waiting.
void VideoConverterGUI::retry_failed() { start_if_room(queue_->rows_retry_runs()); }

void VideoConverterGUI::open_link(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

namespace {

// Both members can be filled by one drop, for example a file and a web link together;
// accept_drop() then takes the files and leaves the address.
struct DroppedItems {
  QStringList local_files;
  QString web_address;
  bool acceptable() const { return !local_files.isEmpty() || !web_address.isEmpty(); }
};

// Local files, or else a web address, from dropped links or dropped text.
DroppedItems dropped_items(const QMimeData* mime) {
  DroppedItems items;
  for (const QUrl& url : mime->urls()) {
    // The encoded path is turned back into bytes before it is decoded. A name holding the single
    // byte E9 appears as %E9 and becomes that byte again, whereas reading it as UTF-8 would put a
    // replacement character in its place and name no file.
    if (url.isLocalFile()) {
      // The path's own bytes, which need not be UTF-8, not Qt's reading of them.
      items.local_files << decode_path(
          QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    } else if (items.web_address.isEmpty() && is_web_address(url.toString())) {
      // The first web address wins; later ones in the same drop are passed over.
      items.web_address = url.toString();
    }
  }
  const QString text = mime->text().trimmed();
  // The text is looked at only when the links gave nothing, as a dropped link often carries its
  // address as text too.
  if (!items.acceptable() && is_web_address(text)) {
    items.web_address = text;
  }
  return items;
}

}  // namespace

// Expects a drop that has passed acceptable(): without files it puts the address into the entry,
// whatever it is.
void VideoConverterGUI::accept_drop(QDropEvent* event) {
  const DroppedItems items = dropped_items(event->mimeData());
  if (!items.local_files.isEmpty()) {
    open_files(items.local_files);
  } else {
    url_entry->setText(items.web_address);  // the files are set aside, as for a typed address
    // Called by hand, since setText() sends textChanged but not textEdited, the signal that does
    // this for a typed address.
    forget_last_run();
  }
  event->acceptProposedAction();
}

// Entering and moving are answered by the same test, as Qt's enter event is a kind of move event.
// The answer stays the same for as long as the drag is over the window, unless a run starts or
// ends meanwhile.
void VideoConverterGUI::dragEnterEvent(QDragEnterEvent* event) { consider_drag(event); }

void VideoConverterGUI::dragMoveEvent(QDragMoveEvent* event) { consider_drag(event); }

void VideoConverterGUI::consider_drag(QDragMoveEvent* event) {
  if (!presenter_->running() && dropped_items(event->mimeData()).acceptable()) {
    event->acceptProposedAction();
  } else {
    event->ignore();  // the desktop shows its "no entry" cursor
  }
}

void VideoConverterGUI::dropEvent(QDropEvent* event) {
  // Tested once more at the drop itself, because a run may have started since the drag was last
  // considered.
  if (!presenter_->running() && dropped_items(event->mimeData()).acceptable()) accept_drop(event);
}

void VideoConverterGUI::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  notice_frame();
}

void VideoConverterGUI::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  notice_frame();
}

void VideoConverterGUI::notice_frame() {
  // Equal rectangles mean that the window manager has not framed the window yet. Each move and
  // resize asks again until they differ, and from then on the person's own moving and resizing is
  // left alone.
  if (framed_ || frameGeometry() == geometry()) return;
  // Set before the fitting, which moves and resizes the window and so comes back here through
  // moveEvent() and resizeEvent(); set later, it would let the fitting call itself.
  framed_ = true;
  fit_window(geometry());
}

void VideoConverterGUI::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Room in the output folder comes and goes while the person is elsewhere.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) update_check();
}

void VideoConverterGUI::closeEvent(QCloseEvent* event) {
  if (!may_close()) {
    event->ignore();
    return;
  }
  // pos() is the corner of the frame, while size() is the inside without it. This is the pair the
  // next start needs: it places the window before there is a frame, when move() gets the position
  // unchanged. Saving geometry() instead would shift the window by the height of its title bar
  // with every start.
  remembered::set_window_geometry(QRect(pos(), size()));
  event->accept();
}

bool VideoConverterGUI::eventFilter(QObject* watched, QEvent* event) {
  if (watched == gitea_link && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The label's own text is the address, so what is read is what opens. Returning true ends the
    // press here; everything else goes on to its usual handling.
    open_link(gitea_link->text());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Checks from the outside in: is there an input, is there a folder, and only then what is to run.
// An address starts at once, without rows and without the question about room. Files go on to
// start_if_room() with the rows still waiting.
void VideoConverterGUI::convert() {
  const InputSelection::Source source = selection_.source();
  if (source == InputSelection::Source::Nothing) {
    dialogs::show_box(this, dialogs::BoxKind::Error, Texts::tr("Error"),
                      Texts::tr("Please select a file or enter a URL."));
    return;
  }
  if (output_dir_.isEmpty()) {
    dialogs::show_box(this, dialogs::BoxKind::Error, Texts::tr("Error"),
                      Texts::tr("Please select an output directory."));
    return;
  }
  if (source == InputSelection::Source::Address) {
    start_run({});
    return;
  }
  QList<int> rows = queue_->pending_rows();
  // Asked only when the queue's single file is done. A yes puts row 0 back among the waiting ones,
  // so the rows have to be read again; after a no they are still empty and the method ends below
  // without another box. With several files it is unclear which one is meant, so a box points to
  // the row's menu.
  if (rows.isEmpty() && queue_->rowCount() == 1 &&
      dialogs::ask(this, Texts::tr("Video Converter"),
                   Texts::tr("'%1' was converted already. Convert it again?")
                       .arg(displayed_path(QFileInfo(selection_.files().first()).fileName())))) {
    queue_->convert_again(0);
    rows = queue_->pending_rows();
  }
  if (rows.isEmpty()) {
    if (queue_->rowCount() > 1) {
      dialogs::show_box(this, dialogs::BoxKind::Information, Texts::tr("Nothing to convert"),
                        Texts::tr("Every file in the list is converted or imports as it is. To convert a "
                                  "file again, choose Convert Again in its row's menu."));
    }
    return;
  }
  start_if_room(rows);
}

void VideoConverterGUI::start_if_room(const QList<int>& rows) {
  const std::optional<qint64> total = queue_->total_bytes();
  const std::optional<qint64> free = free_bytes(output_dir_);
  // An unknown size or unknown free space counts as fitting, so a missing number does not hold up
  // a run. With 5 GB needed and 3 GB free the question is asked; with exactly as much free as
  // needed it is not.
  const bool fits = rows.isEmpty() || !total || !free || *total <= *free;
  if (!fits &&
      !dialogs::ask(this, Texts::tr("Not enough room"),
                    Texts::tr("The outputs need about %1, but only %2 is free in '%3'. Start anyway?")
                        .arg(format_size(*total), format_size(*free), displayed_path(output_dir_)))) {
    return;
  }
  // After "Start anyway" fits is still false, and the run gets it as hold_room, so it knows that
  // the person accepted the shortage.
  start_run(rows, fits);
}

void VideoConverterGUI::start_run(const QList<int>& rows, bool hold_room) {
  QDir().mkpath(output_dir_);
  set_running(true);
  presenter_->start(rows, selection_.address(),
                    {output_dir_, quality_var(), cookies_var(), target_var(), proxy_var(), hold_room});
  // Watch a Folder… rests while the run goes on; Stop Watching does not.
  show_watch();
  sleep_inhibitor_->hold();
}

// The end of the run says what was stopped and what was kept.
void VideoConverterGUI::cancel_conversion() {
  // Escape comes here without the button, and its question may have outlasted the run.
  if (!presenter_->running()) return;
  cancel_button->setEnabled(false);
  presenter_->stop();
}

// While a run goes on, nothing that would change it can be touched; the appearance can.
void VideoConverterGUI::set_running(bool running) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{browse_button, add_folder_button, url_entry, quality_menu, proxies_box,
                                       target_menu, cookies_menu, output_dir_button, convert_button}) {
    control->setEnabled(!running);
  }
  run_status_->set_running(running);
  queue_panel->set_running(running);
  show_watch();
}

void VideoConverterGUI::toggle_pause() {
  presenter_->toggle_pause();
  // Shows the state the presenter is in after the call instead of turning over a flag here: the
  // Pause key also arrives when no run is under way, and a flag of the window's own could then
  // differ from the run.
  run_status_->show_paused(presenter_->paused());
}

void VideoConverterGUI::show_runs() {
  // The way of a run's news: the presenter signals, the status view shows it, and status and busy
  // state are sent on as the window's own signals for whoever listens from outside.
  connect(presenter_, &RunPresenter::status_changed, this, [this](const QString& status) {
    run_status_->set_status(status);
    emit status_changed(status);
  });
  connect(presenter_, &RunPresenter::progress_busy_changed, this, &VideoConverterGUI::set_progress_busy);
  connect(presenter_, &RunPresenter::progressed, this, [this](double fraction, std::optional<double> left) {
    set_progress(fraction);
    run_status_->show_time_left(left);
  });
  // The single way back from a run, whether it ended by itself or was stopped: show_results()
  // unlocks the window.
  connect(presenter_, &RunPresenter::finished, this, &VideoConverterGUI::show_results);
}

namespace {
dialogs::BoxKind box_kind_of(RunSummary::Tone tone) {
  switch (tone) {
    case RunSummary::Tone::Failure:
      return dialogs::BoxKind::Error;
    case RunSummary::Tone::Problems:
      return dialogs::BoxKind::Warning;
    // Success and any tone without a case of its own get the plain information box.
    default:
      return dialogs::BoxKind::Information;
  }
}
}  // namespace

// One box and the notification, made from the same summary of the ends as the status.
void VideoConverterGUI::show_results(const RunSummary& summary, bool address_converted) {
  // "Stop it?" no longer stands once the run has ended; what the person sees instead is how.
  dialogs::withdraw_questions();
  // Converted, the address has done its work and the files set aside come back; stopped or
  // failed, it stays for another try.
  if (address_converted) url_entry->clear();
  end_of_run(summary.tone == RunSummary::Tone::Success);
  // The control that started the run rested meanwhile and lost the focus; it gets it back.
  if (!focusWidget() || !focusWidget()->isEnabled()) convert_button->setFocus();
  update_check();
  // What arrived during the run goes next.
  QTimer::singleShot(0, this, &VideoConverterGUI::start_arrivals);
  if (std::exchange(watch_run_, false)) {
    // Nobody waits at the window for a watch's run: its rows say how each ended.
    tell_if_unseen(summary.notification, summary.notification_body);
    return;
  }
  // The choice was for this run; a stop by the person overrides it.
  const RunStatusView::WhenDone when_done = run_status_->take_when_done();
  const bool quitting = summary.tone != RunSummary::Tone::Stopped && when_done == RunStatusView::WhenDone::Quit;
  // Stopped: the person did it, and the status says what is kept.
  if (summary.tone != RunSummary::Tone::Stopped && !quitting) {
    if (when_done == RunStatusView::WhenDone::Suspend) desktop::suspend();
    tell_if_unseen(summary.notification, summary.notification_body);
    dialogs::show_end(this, box_kind_of(summary.tone), summary.title, summary.text, summary.folder,
                      summary.logs);
  }
  if (quitting) {
    desktop::notify(summary.notification, summary.notification_body);
    close();
  }
}

bool VideoConverterGUI::may_close() {
  // With no run there is nothing to lose, and after close_stopping_run() the closing is settled,
  // so neither case asks.
  if (!presenter_->running() || closing_confirmed_) return true;
  if (!dialogs::ask(this, Texts::tr("Video Converter"),
                    Texts::tr("A conversion is running. Stop it and close?"))) {
    return false;
  }
  // Stopped only after a yes; a no leaves the run untouched and closeEvent() ignores the closing.
  presenter_->stop();
  return true;
}

void VideoConverterGUI::close_stopping_run() {
  // Has to be set before close(), whose closeEvent() goes through may_close(). Main calls this on
  // a termination signal or when the window is destroyed from outside, and a question would then
  // hold up the end of the program.
  closing_confirmed_ = true;
  presenter_->stop();
  close();
}

void VideoConverterGUI::tell_if_unseen(const QString& summary, const QString& body) {
  // An active window shows its own box, so a notification would say the same thing twice.
  if (!isActiveWindow()) desktop::notify(summary, body);
}

// Undoes what start_run() set up, in particular the hold on the computer's sleep, which would
// otherwise outlast the run. The busy display is switched off before the bar gets its last value.
void VideoConverterGUI::end_of_run(bool full_bar) {
  sleep_inhibitor_->release();
  set_running(false);
  set_progress_busy(false);
  set_progress(full_bar ? 1 : 0);
}

void VideoConverterGUI::set_progress_busy(bool busy) {
  run_status_->set_busy(busy);
  emit progress_busy_changed(busy);
}

// The fraction goes from 0, an empty bar, to 1, a full one.
void VideoConverterGUI::set_progress(double fraction) { run_status_->set_fraction(fraction); }
