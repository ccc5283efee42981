// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>

#include "dialogs.h"
#include "main_window.h"
#include "queue_model.h"
#include "screen_fit.h"
#include "system_path.h"
#include "termination_signals.h"
#include "test_support.h"
#include "toggle_switch.h"

using namespace test_support;

namespace {
// Read from the palette, not from painted pixels, so a test can compare it before anything is
// drawn.
QColor background_of(QWidget* widget) { return widget->palette().color(QPalette::Window); }
// Measured in the window's coordinates, so that widgets with different parents can be compared.
int top_of(QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)).y(); }
// Relative luminance as the WCAG contrast formula uses it: each channel is taken to 0..1, its sRGB
// curve is undone, and the three are weighted by how bright the eye finds them. Black gives 0 and
// white gives 1.
double luminance(const QColor& colour) {
  const auto channel = [](int value) {
    const double share = value / 255.0;
    // Near black the sRGB curve is a straight line; above that it is a power curve. A value of 10
    // is a share of 0.0392 and takes the line; 11 is 0.0431 and takes the power.
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// The order of the two colours does not matter, since the lighter one is put on top. The result
// runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& one, const QColor& other) {
  const double a = luminance(one);
  const double b = luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The lowest contrast between a text colour and what the window shows behind a widget: in each
// row inside the widget's frame, the colour most pixels have, apart from the text's own and its
// smoothed edges, is the background there.
double lowest_contrast(QWidget* window, QWidget* widget, const QColor& text) {
  // The window is grabbed and cropped to the widget, rather than the widget alone, so that what
  // its parents paint behind it is in the picture.
  const QImage image = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())).toImage();
  constexpr int FRAME = 3;
  constexpr double TEXT_EDGE = 1.5;
  // 21 is the highest contrast there is, so the first measured row replaces it or equals it. It is
  // also what comes back when no row shows enough background to be measured.
  double lowest = 21;
  for (int y = FRAME; y < image.height() - FRAME; ++y) {
    QHash<QRgb, int> counts;
    for (int x = FRAME; x < image.width() - FRAME; ++x) {
      // Pixels closer to the text colour than 1.5:1 are taken for letters or their smoothed edges
      // and are not counted.
      if (contrast(text, QColor(image.pixel(x, y))) >= TEXT_EDGE) ++counts[image.pixel(x, y)];
    }
    // The row's commonest colour counts only if it fills at least half of the width inside the
    // frame: in a widget 100 pixels wide, 94 are looked at and 47 must share the colour. A row in
    // which nothing was counted gives cend(), which must be tested before it is read.
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    // A row through the letters themselves shows too little of the background to tell it.
    if (most != counts.cend() && 2 * most.value() >= image.width() - 2 * FRAME) {
      lowest = std::min(lowest, contrast(text, QColor(most.key())));
    }
  }
  return lowest;
}

// Picks the palette role that fits the kind of widget, for lowest_contrast() to measure against.
// An enabled widget is read from the Active group even while its window is inactive, so the answer
// does not depend on which window has the focus.
QColor text_colour_of(QWidget* widget) {
  const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
  if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
    return widget->palette().color(group, QPalette::ButtonText);
  }
  if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
    // An empty entry shows its placeholder, so that colour is the one a person has to read.
    return entry->palette().color(group,
                                  entry->text().isEmpty() ? QPalette::PlaceholderText : QPalette::Text);
  }
  return widget->palette().color(group, QPalette::WindowText);
}
}  // namespace

// Receives the addresses that the window asks the desktop to open.
class LinkCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // Has to stay a slot of this name: QDesktopServices calls it by the string "open" given to
  // setUrlHandler(). Appending rather than overwriting lets a test see that a click opened one
  // address and not two.
  void open(const QUrl& url) { opened.append(url); }
};

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and does so
// again for every row that a slot's "_data" partner supplies. Each test thus begins with a window
// as on a first launch; those about remembered choices call open_window() to get a second one over
// the same settings.
class TestGuiWindow : public QObject {
  Q_OBJECT

  std::unique_ptr<FirstLaunchSettings> settings_;
  // A test's own, so that no queue kept by one window is offered to the next.
  std::unique_ptr<OwnStateFolders> state_;
  // Declared last so that it is destroyed first, while the settings and state folders it was
  // opened with still exist.
  std::unique_ptr<VideoConverterGUI> gui_;

  // What the window shows as chosen: the queue's files, one a line, or the line in its place.
  QString chosen() const {
    // isVisibleTo() asks whether the list would show if the window did, so the answer holds even
    // when the window itself is hidden.
    return gui_->queue_view->isVisibleTo(gui_.get()) ? gui_->queue_model()->paths().join('\n')
                                                     : gui_->filepath_label->text();
  }

  // Stands for a second launch: settings_ and state_ are left as they are, unlike in init(), so
  // the new window finds what the old one kept.
  void open_window() {
    // Without this the new window would be built while the old one is still alive, because the
    // assignment below destroys the old one only afterwards.
    gui_.reset();
    gui_ = std::make_unique<VideoConverterGUI>();
    gui_->show();
  }

 private slots:
  // Runs once, before the first init(). From here on the dialogs answer with what a test has set
  // in advance instead of waiting for a person.
  void initTestCase() { dialogs::enable_test_mode(); }

  void init() {
    settings_.reset();  // the last test's gives back the variables it set before this one sets them
    settings_ = std::make_unique<FirstLaunchSettings>();
    // Settings and state folders have to be in place before the window is built, because the
    // window reads its remembered choices as it opens.
    state_ = std::make_unique<OwnStateFolders>();
    gui_ = std::make_unique<VideoConverterGUI>();
    gui_->show();
    // Tests that grab pixels or send keys need a window that is really on the screen. If it does
    // not appear in time, the test fails here and its body is not run.
    QVERIFY(QTest::qWaitForWindowExposed(gui_.get()));
  }

  // The window goes first, while its folders are still there. settings_ is kept until the next
  // init(), which replaces it.
  void cleanup() {
    gui_.reset();
    state_.reset();
    dialogs::take_shown_boxes();
  }

  // Where the person left the window is where it opens next time.
  void last_size_and_place_are_remembered() {
    gui_->resize(640, 720);
    gui_->move(220, 140);
    // close() returns false if the window refuses to close, so this also shows that nothing held
    // it back.
    QVERIFY(gui_->close());
    // The first window is gone before the next is opened, so the size and place below can only
    // come from what was remembered.
    gui_.reset();
    open_window();
    QCOMPARE(gui_->size(), QSize(640, 720));
    QCOMPARE(gui_->pos(), QPoint(220, 140));
  }

  // The window, its frame included, lies on the screen's free area, as large as wanted where
  // that fits.
  void fit_to_screen_data() {
    // "wanted" and "fitted" are the window without its frame; "frame" is what the window manager
    // adds around it, and "available" is the screen less its panels.
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    // Left, top, right and bottom: a title bar of 22 pixels and a lower edge of 5, which together
    // take 27 from the height.
    const QMargins openbox(1, 22, 1, 5);
    const QRect laptop(0, 0, 1366, 740);  // a 28 px panel at the bottom
    QTest::newRow("fits as it is") << QRect(100, 100, 600, 500) << openbox << laptop << QRect(100, 100, 600, 500);
    // 750 is more than the 740 there are, so the height is cut to 740, and the window has to start
    // at 0 to fit it.
    QTest::newRow("no frame: the whole height")
        << QRect(100, 100, 600, 750) << QMargins() << laptop << QRect(100, 0, 600, 740);
    // Of the 740 pixels the frame takes 22 + 5, which leaves 713, and the top moves to 22 so that
    // the title bar stays on the screen.
    QTest::newRow("a title bar takes its part") << QRect(100, 100, 600, 750) << openbox << laptop
                                                << QRect(100, 22, 600, 740 - 27);
    // The size fits, so only the place changes: the right edge at 1600 is brought back to 1365 and
    // the bottom at 900 to 735, leaving room for the frame. That gives 765, 335.
    QTest::newRow("moved in from the right and the bottom")
        << QRect(1000, 500, 600, 400) << openbox << laptop << QRect(1366 - 1 - 600, 740 - 5 - 400, 600, 400);
    // The free area begins at 48, and the frame's left edge of 1 puts the window at 49. The height
    // and the vertical place already fit.
    QTest::newRow("a panel on the left")
        << QRect(0, 50, 600, 400) << openbox << QRect(48, 0, 1872, 1080) << QRect(49, 50, 600, 400);
    // The width is cut to 1366 - 2 = 1364. The top moves from 0 to 22, since at 0 the title bar
    // would lie above the screen.
    QTest::newRow("too wide") << QRect(0, 0, 2000, 400) << openbox << laptop << QRect(1, 22, 1364, 400);
  }
  void fit_to_screen() {
    QFETCH(QRect, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    // The leading :: is needed, because this slot has the same name and hides the function under
    // test. The least height, 300, is below every height in the table, so it plays no part in
    // these rows.
    QCOMPARE(::fit_to_screen(wanted, frame, available, 300), fitted);
  }

  // Never lower than the height that holds every control, where the screen is higher.
  void fit_to_screen_keeps_the_controls() {
    // The least height applies only when the window has to be changed. 200 fits as it is and
    // stays, while the next case reaches down to 1000 on a screen of 740, so it is moved, raised
    // to 650 and placed at 740 - 650 = 90.
    QCOMPARE(::fit_to_screen(QRect(0, 0, 600, 200), QMargins(), QRect(0, 0, 1366, 740), 650),
             QRect(0, 0, 600, 200));  // the person's own size, which fits
    // Moved in, it grows to hold them all.
    QCOMPARE(::fit_to_screen(QRect(0, 600, 600, 400), QMargins(), QRect(0, 0, 1366, 740), 650),
             QRect(0, 90, 600, 650));
    // Where the screen is too low for the least height, the screen wins: 600 less a title bar of
    // 20 leaves 580, although 650 was asked for.
    QCOMPARE(::fit_to_screen(QRect(0, 0, 600, 900), QMargins(0, 20, 0, 0), QRect(0, 0, 1366, 600), 650),
             QRect(0, 20, 600, 580));
  }

  // What a person sees on the very first launch. The tests that change a setting start from these
  // values, so a changed default may need changes in them too.
  void start_state() {
    QCOMPARE(gui_->windowTitle(), QStringLiteral("Video Converter"));
    QCOMPARE(gui_->size(), QSize(900, 640));
    QCOMPARE(gui_->pos(), QPoint(100, 100));
    QVERIFY(gui_->mode_switch->isChecked());
    QCOMPARE(gui_->mode_label->text(), QStringLiteral("Dark Mode"));
    QCOMPARE(background_of(gui_->main_frame), QColor("#121212"));
    QCOMPARE(background_of(gui_->filepath_label), QColor("#404040"));
    QCOMPARE(gui_->status_var(), QStringLiteral("Ready"));
    QCOMPARE(gui_->progress->value(), 0);
    QVERIFY(gui_->convert_button->isEnabled());
    QVERIFY(!gui_->cancel_button->isEnabled());
    QCOMPARE(gui_->quality_var(), QStringLiteral("medium"));
    QCOMPARE(gui_->cookies_var(), QStringLiteral("none"));
    QCOMPARE(gui_->url_entry->text(), QString());
    QCOMPARE(gui_->url_entry->placeholderText(), QStringLiteral("https://..."));
    QCOMPARE(gui_->filepath_label->text(), QStringLiteral("No file selected"));
    // The desktop's Videos folder until another is chosen; made when a run needs it.
    QCOMPARE(gui_->output_dir_path_label->text(), settings_->videos());
    QVERIFY(gui_->output_dir_path_label->toolTip().startsWith("Your Videos folder"));
    QCOMPARE(gui_->nickname_label->text(), QStringLiteral("by quelbany"));
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
  }

  void choices_are_remembered_between_launches() {
    QTemporaryDir folder;
    // The answer has to be set before the click, because the click opens the dialog and takes the
    // answer at once.
    dialogs::set_next_directory(folder.path());
    QTest::mouseClick(gui_->output_dir_button, Qt::LeftButton);
    gui_->quality_menu->setCurrentText("archive");
    gui_->cookies_menu->setCurrentText("firefox");
    gui_->target_menu->setCurrentText("DaVinci Resolve Studio");
    QTest::mouseClick(gui_->mode_switch, Qt::LeftButton);
    QVERIFY(!gui_->mode_switch->isChecked());

    // The same settings are read by a new window, so what is compared from here on was stored and
    // not merely held in the first window.
    open_window();
    QCOMPARE(gui_->output_dir_path_label->text(), folder.path());
    QCOMPARE(gui_->quality_var(), QStringLiteral("archive"));
    QCOMPARE(gui_->cookies_var(), QStringLiteral("firefox"));
    QCOMPARE(gui_->target_var(), Target::Studio);
    QVERIFY(!gui_->mode_switch->isChecked());
    QCOMPARE(gui_->mode_label->text(), QStringLiteral("Light Mode"));

    // A remembered folder that is gone is no choice at all: the Videos folder is.
    QVERIFY(QDir(folder.path()).removeRecursively());
    open_window();
    QCOMPARE(gui_->output_dir_path_label->text(), settings_->videos());
  }

  // A folder whose name is not UTF-8 is remembered as the bytes it is.
  void a_latin1_folder_is_remembered() {
    QTemporaryDir parent;
    // The byte 0xe9 is a letter in Latin-1, but on its own it is not valid UTF-8, so a path turned
    // into text and back carelessly would name another folder.
    const QByteArray folder = QFile::encodeName(parent.path()) + "/latin\xe9";
    // Made with mkdir() from the raw bytes, so that no conversion of the name takes part. The
    // folder has to exist, since a remembered one that is gone is dropped for the Videos folder.
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
    dialogs::set_next_directory(decode_path(folder));
    QTest::mouseClick(gui_->output_dir_button, Qt::LeftButton);
    const QString shown = gui_->output_dir_path_label->text();
    QVERIFY(shown != QStringLiteral("No directory selected"));
    open_window();
    QCOMPARE(gui_->output_dir_path_label->text(), shown);
  }

  void every_control_is_named_and_explained() {
    // Walks the whole tree of widgets instead of a list of names, so a control added later is held
    // to the same rule without a change here.
    for (QWidget* widget : gui_->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                           qobject_cast<QLineEdit*>(widget) || qobject_cast<QProgressBar*>(widget);
      if (control) QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
      if (qobject_cast<QPushButton*>(widget))
        QVERIFY2(!widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
    // The menu's entries are bare words, so the tooltip has to say what each quality level means,
    // codec and bit depth included.
    for (const char* level : {"low: DNxHR LB, 8-bit", "medium: DNxHR SQ, 8-bit", "high: DNxHR HQ, 8-bit",
                              "archive: DNxHR HQX, 10-bit"}) {
      QVERIFY2(gui_->quality_menu->toolTip().contains(level), level);
    }
  }

  void keyboard_reaches_browse_convert_and_close() {
    // Shortcuts and focus work only in the active window, so this has to be settled before the
    // first key is sent.
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    dialogs::set_next_file_name("/data/clips/a.mp4");
    // Ctrl+O opens the file dialog just as the browse button does, and gets the answer set above.
    QTest::keyClick(gui_.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(chosen(), QStringLiteral("/data/clips/a.mp4"));
    gui_->url_entry->setFocus();
    QTest::keyClicks(gui_->url_entry, "https://example.test/v");
    QTest::keyClick(gui_->url_entry, Qt::Key_Return);
    QVERIFY(gui_->cancel_button->isEnabled());  // Return started the run
    QTest::mouseClick(gui_->cancel_button, Qt::LeftButton);
    // A cancelled run takes time to stop. The convert button coming back marks its end, waited for
    // up to 60 seconds, so that Ctrl+Q below meets a window with no run going on.
    QTRY_VERIFY_WITH_TIMEOUT(gui_->convert_button->isEnabled(), 60000);
    QTest::keyClick(gui_.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!gui_->isVisible());
  }

  void every_text_is_readable_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
  }
  void every_text_is_readable() {
    QFETCH(bool, dark);
    gui_->mode_switch->setChecked(dark);
    // Gives the event loop time to restyle and repaint the widgets after the switch, so that the
    // grabs show the new appearance.
    QTest::qWait(50);
    QStringList measured;
    QStringList too_low;
    for (QWidget* widget : gui_->findChildren<QWidget*>()) {
      const auto* label = qobject_cast<QLabel*>(widget);
      const auto* button = qobject_cast<QAbstractButton*>(widget);
      // Menus and entries count as text whatever they hold: an empty entry still shows its
      // placeholder. Labels and buttons without text have nothing to read and are left out.
      const bool has_text = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
                            qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget);
      // A hidden widget's place in the window shows something else, so measuring there would tell
      // nothing about its text.
      if (!has_text || !widget->isVisible()) continue;
      const double figure = lowest_contrast(gui_.get(), widget, text_colour_of(widget));
      measured << QStringLiteral("%1 %2:1").arg(widget->objectName()).arg(figure, 0, 'f', 2);
      // The project link keeps its given colour, #4077d1, which no light background lifts to
      // 4.5:1 (4.40:1 on white); it is measured and reported, not held to the bar.
      if (figure < 4.5 && widget != gui_->gitea_link) too_low << measured.last();
    }
    // Printed before the check, so that the figures can be read from a passing run as well as a
    // failing one.
    qInfo().noquote() << (dark ? "dark:" : "light:") << measured.join(", ");
    // The failures are gathered first, so one run names every text that is too faint instead of
    // stopping at the first.
    QVERIFY2(too_low.isEmpty(), qPrintable(too_low.join(", ")));
  }

  // A control that has the keyboard focus looks different from one that has not, and its text
  // stays readable, in both appearances.
  void keyboard_focus_is_visible_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark") << true;
    QTest::newRow("light") << false;
  }
  void keyboard_focus_is_visible() {
    QFETCH(bool, dark);
    gui_->mode_switch->setChecked(dark);
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    gui_->open_files({"/data/a.mp4", "/data/b.mp4"});  // a queue, to show the table's ring too
    // url_entry is not among these, because it is where the focus rests while each control is
    // pictured without it.
    for (QWidget* control : std::initializer_list<QWidget*>{gui_->browse_button, gui_->quality_menu,
                                                            gui_->convert_button, gui_->mode_switch,
                                                            gui_->queue_view}) {
      gui_->url_entry->setFocus();
      const QImage without = control->grab().toImage();
      // The reason matters: a style may draw its focus ring only when the focus came from the
      // keyboard.
      control->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(control->hasFocus());
      const QImage with = control->grab().toImage();
      int changed = 0;
      for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
          // 3:1 is the least difference that counts as seen here, so a faint change of shade does
          // not pass for a focus mark.
          if (contrast(QColor(with.pixel(x, y)), QColor(without.pixel(x, y))) >= 3) ++changed;
        }
      }
      // 2 * (width + height) is the control's outline, so at least as many pixels must change as a
      // ring one pixel thick has. A control of 100 by 30 needs 260.
      QVERIFY2(changed >= 2 * (with.width() + with.height()), qPrintable(control->objectName()));
      // The switch and the table are held to the ring alone; the text is measured on the others
      // while they have the focus.
      if (control != gui_->mode_switch && control != gui_->queue_view) {
        const double figure = lowest_contrast(gui_.get(), control, text_colour_of(control));
        QVERIFY2(figure >= 4.5, qPrintable(QStringLiteral("%1 %2:1").arg(control->objectName()).arg(figure)));
      }
    }
  }

  void option_menus_offer_their_entries_in_order() {
    // Collected as a list, so that a missing, added or moved entry fails the comparison, not only
    // a wrong one.
    const auto entries = [](QComboBox* menu) {
      QStringList texts;
      for (int i = 0; i < menu->count(); ++i) texts << menu->itemText(i);
      return texts;
    };
    QCOMPARE(entries(gui_->quality_menu), QStringList({"low", "medium", "high", "archive"}));
    QCOMPARE(entries(gui_->cookies_menu), QStringList({"none", "brave", "chrome", "chromium", "edge",
                                                       "firefox", "opera", "safari", "vivaldi", "whale"}));
  }

  // An arrow key on a focused "When done" opens its list rather than choosing Suspend unseen.
  void arrow_keys_open_the_when_done_list() {
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    gui_->when_done_menu->setFocus();
    QTRY_VERIFY(gui_->when_done_menu->hasFocus());
    // On a plain QComboBox, Down would choose the next entry and End the last one. The index still
    // being 0 shows that neither key chose anything, and the visible list shows what Down did
    // instead.
    QTest::keyClick(gui_->when_done_menu, Qt::Key_Down);
    QTest::keyClick(gui_->when_done_menu, Qt::Key_End);
    QCOMPARE(gui_->when_done_menu->currentIndex(), 0);
    QTRY_VERIFY(gui_->when_done_menu->view()->isVisible());
    // An open popup takes the input of the whole application, so it is closed before the next test
    // begins.
    gui_->when_done_menu->hidePopup();
  }

  // Shift+F10 on the list opens the current row's menu, as the Menu key does.
  void shift_f10_opens_the_row_menu() {
    gui_->open_files({"/data/a.mp4", "/data/b.mp4"});
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    gui_->queue_view->setFocus();
    gui_->queue_view->setCurrentIndex(gui_->queue_model()->index(1, 0));
    QStringList entries;
    // Set up before the key is pressed, because the menu holds keyClick() in its own event loop
    // until it closes. The timer fires inside that loop, notes the entries and closes the menu;
    // without it the test would hang.
    QTimer::singleShot(0, this, [&entries] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions()) entries << action->text();
        menu->close();
      }
    });
    QTest::keyClick(gui_->queue_view, Qt::Key_F10, Qt::ShiftModifier);
    // If no menu came up, the list is empty and this fails with an empty message.
    QVERIFY2(entries.contains("Show in Folder"), qPrintable(entries.join(", ")));
  }

  // "Stop it?" asked while a run goes on closes, answered no, once the run has ended.
  void a_withdrawn_question_closes_answered_no() {
    // This test needs the real message box, so test mode goes off. The guard turns it on again
    // even when a check fails, since a failed QVERIFY returns from the function at once.
    dialogs::disable_test_mode();
    const auto back_to_test_mode = qScopeGuard([] { dialogs::enable_test_mode(); });
    QString asked;
    // Fires inside the box's own event loop, which ask() below is waiting in. The text is read
    // first, because the box is gone once the questions are withdrawn.
    QTimer::singleShot(0, this, [&asked] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) asked = box->text();
      dialogs::withdraw_questions();
    });
    // Closed without an answer, the question must count as a no, so that a run is not stopped by a
    // box nobody replied to.
    QVERIFY(!dialogs::ask(gui_.get(), "Video Converter", "A conversion is running. Stop it?"));
    QCOMPARE(asked, "A conversion is running. Stop it?");
  }

  // Scrolling the window over a menu leaves its choice as it was; a menu given the focus takes
  // the wheel.
  void the_wheel_changes_only_a_focused_menu() {
    gui_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    // One notch of the wheel towards the person: -120 is the standard step, and in a menu it means
    // the next entry. The event is sent straight to the menu, so it does not depend on where the
    // pointer is.
    const auto notch = [](QWidget* menu) {
      const QPointF inside(5, 5);
      QWheelEvent wheel(inside, menu->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(menu, &wheel);
    };
    const int target = gui_->target_menu->currentIndex();
    for (int notches = 0; notches < 3; ++notches) notch(gui_->target_menu);
    QCOMPARE(gui_->target_menu->currentIndex(), target);
    // The wheel must not give the menu the focus either, or the next notch would change the
    // choice.
    QVERIFY(!gui_->target_menu->hasFocus());
    gui_->target_menu->setFocus();
    notch(gui_->target_menu);
    // One notch moves one entry, which needs an entry below the first launch's choice.
    QCOMPARE(gui_->target_menu->currentIndex(), target + 1);
  }

  void switch_changes_the_appearance() {
    // Kept to compare with after the second click, which must bring back the very same colour, not
    // just a dark one.
    const QColor dark_window = QApplication::palette().color(QPalette::Window);
    QTest::mouseClick(gui_->mode_switch, Qt::LeftButton);
    QVERIFY(!gui_->mode_switch->isChecked());
    QCOMPARE(gui_->mode_label->text(), QStringLiteral("Light Mode"));
    QCOMPARE(background_of(gui_->main_frame), QColor("#ecd7b2"));
    QCOMPARE(background_of(gui_->filepath_label), QColor("#bfbfbf"));
    QCOMPARE(background_of(gui_->output_dir_path_label), QColor("#bfbfbf"));
    // The application's own palette has to change too, not only the frames coloured by the window,
    // since dialogs and menus take their colours from it.
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > dark_window.lightness());
    QVERIFY(gui_->url_entry->palette().color(QPalette::Base).lightness() > 200);

    QTest::mouseClick(gui_->mode_switch, Qt::LeftButton);
    QCOMPARE(gui_->mode_label->text(), QStringLiteral("Dark Mode"));
    QCOMPARE(background_of(gui_->main_frame), QColor("#121212"));
    QCOMPARE(background_of(gui_->output_dir_path_label), QColor("#404040"));
    QCOMPARE(QApplication::palette().color(QPalette::Window), dark_window);
  }

  void pickers_data() {
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QStringList>("answers");  // one per click, empty for a cancelled dialog
    QTest::addColumn<QString>("shown");
    QTest::newRow("file chosen") << false << QStringList{"/data/clips/trip.mp4"} << "/data/clips/trip.mp4";
    QTest::newRow("file cancelled") << false << QStringList{""} << "No file selected";
    QTest::newRow("file cancelled keeps earlier") << false << QStringList{"/a b/c.mkv", ""} << "/a b/c.mkv";
    QTest::newRow("directory chosen") << true << QStringList{"/data/out"} << "/data/out";
    // A marker rather than a path: this table is filled before init() has made the settings for
    // its first row, so the real Videos folder is looked up in pickers().
    QTest::newRow("directory cancelled") << true << QStringList{""} << "VIDEOS";
    QTest::newRow("directory cancelled keeps earlier") << true << QStringList{"/x", ""} << "/x";
  }
  void pickers() {
    QFETCH(bool, directory);
    QFETCH(QStringList, answers);
    QFETCH(QString, shown);
    QPushButton* picker = directory ? gui_->output_dir_button : gui_->browse_button;
    // One answer and one click at a time, so the second dialog opens with the first choice already
    // made; that is what the "keeps earlier" rows need.
    for (const QString& answer : answers) {
      directory ? dialogs::set_next_directory(answer) : dialogs::set_next_file_name(answer);
      QTest::mouseClick(picker, Qt::LeftButton);
    }
    QCOMPARE(directory ? gui_->output_dir_path_label->text() : chosen(),
             shown == "VIDEOS" ? settings_->videos() : shown);
  }

  // Long texts are elided in the middle, with the whole text as a tooltip; the window keeps its width.
  void long_texts_never_widen_the_window() {
    const int width = gui_->width();
    // Each part of the path is shorter than the 255 bytes that common file systems allow for a
    // name, so such a path could really occur.
    const QString folder = "/media/" + QString(150, 'f') + "/" + QString(80, 'g');
    dialogs::set_next_file_name(folder + "/" + QString(200, 'n') + ".mp4");
    QTest::mouseClick(gui_->browse_button, Qt::LeftButton);
    dialogs::set_next_directory(folder);
    QTest::mouseClick(gui_->output_dir_button, Qt::LeftButton);
    // Layout changes are carried out by posted events, so the width is compared only after these
    // have been handled.
    QApplication::processEvents();
    QCOMPARE(gui_->width(), width);
    // The wish is checked as well as the width: a larger size hint could widen the window at some
    // later layout.
    QVERIFY(gui_->sizeHint().width() <= width);
    // U+2026 is the ellipsis that eliding leaves in the text.
    QVERIFY(gui_->output_dir_path_label->text().contains(QChar(0x2026)));
    QCOMPARE(gui_->output_dir_path_label->toolTip(), folder);
  }

  // A closed terminal ends the window as cleanly as a stop from another program.
  void termination_signal_reaches_the_event_loop_data() {
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }
  void termination_signal_reaches_the_event_loop() {
    QFETCH(int, signal_number);
    bool called = false;
    QObject owner;
    // Has to come before raise(): by default each of these three signals would end the test
    // program itself.
    on_termination_signal(&owner, [&called] { called = true; });
    ::raise(signal_number);
    // The callback is run by the event loop and not inside the signal handler, so the loop has to
    // turn before the flag is set.
    QTRY_VERIFY(called);
  }

  // A typed address sets the chosen files aside; emptied, it gives them back.
  void typed_address_sets_the_files_aside() {
    gui_->open_files({"/data/clip.mp4"});
    QTest::keyClicks(gui_->url_entry, "https://example.test/v");
    QCOMPARE(gui_->url_entry->text(), QStringLiteral("https://example.test/v"));
    QCOMPARE(chosen(), QStringLiteral("Using URL"));
    gui_->url_entry->clear();
    // The queue was only hidden behind the address, not emptied, so the file is back without being
    // chosen again.
    QCOMPARE(chosen(), QStringLiteral("/data/clip.mp4"));
  }

  // The ways in at the top, the queue in the middle, the choices and the run below it, the footer
  // last; the queue takes the height to spare.
  void layout_puts_the_queue_between_the_ways_in_and_the_run() {
    gui_->open_files({"/data/a.mp4"});
    const QList<QWidget*> top_down = {gui_->browse_button, gui_->remove_button, gui_->queue_view,
                                      gui_->check_label,   gui_->target_menu,   gui_->convert_button,
                                      gui_->progress,      gui_->status_label,  gui_->footer_frame};
    // Neighbours are compared strictly, so two of these on the same line would fail as well as two
    // in the wrong order.
    for (int i = 1; i < top_down.size(); ++i) {
      QVERIFY2(top_of(top_down[i - 1]) < top_of(top_down[i]), qPrintable(top_down[i]->objectName()));
    }
    const QList<QWidget*> same_line[] = {
        {gui_->browse_button, gui_->add_folder_button, gui_->url_entry, gui_->cookies_menu},
        {gui_->target_menu, gui_->quality_menu, gui_->output_dir_path_label, gui_->output_dir_button},
        {gui_->convert_button, gui_->pause_button, gui_->cancel_button, gui_->when_done_menu}};
    for (const QList<QWidget*>& line : same_line) {
      for (const QWidget* widget : line) {
        // Controls on one line differ in height, so their middles are compared and not their tops.
        // One pixel of difference is allowed, because halving an odd height rounds.
        const int middle = widget->mapTo(gui_.get(), widget->rect().center()).y();
        const int first_middle = line.first()->mapTo(gui_.get(), line.first()->rect().center()).y();
        QVERIFY2(qAbs(middle - first_middle) <= 1, qPrintable(widget->objectName()));
      }
    }
    const int list_height = gui_->queue_view->height();
    gui_->resize(gui_->width(), gui_->height() + 100);
    // The whole 100 pixels must go to the list; if any other row of the layout grew, the list
    // would fall short. The layout follows the resize a little later, hence the wait.
    QTRY_COMPARE(gui_->queue_view->height(), list_height + 100);
  }

  // The queue's columns can be widened, and Tab goes on past the table rather than from cell to
  // cell.
  void a_queue_lets_tab_through() {
    gui_->open_files({"/data/a.mp4", "/data/b.mp4"});
    QVERIFY(gui_->queue_view->isVisible());
    const QHeaderView* header = gui_->queue_view->horizontalHeader();
    for (const int column : {QueueModel::NAME, QueueModel::FOUND, QueueModel::OUTPUT})
      QCOMPARE(header->sectionResizeMode(column), QHeaderView::Interactive);
    // This column takes whatever width the others leave, so the table stays filled when they are
    // dragged narrower.
    QCOMPARE(header->sectionResizeMode(QueueModel::STATE), QHeaderView::Stretch);
    QCOMPARE(gui_->queue_view->textElideMode(), Qt::ElideMiddle);
    QApplication::setActiveWindow(gui_.get());
    QVERIFY(QTest::qWaitForWindowActive(gui_.get()));
    gui_->queue_view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(gui_->queue_view->hasFocus());
    QTest::keyClick(gui_->queue_view, Qt::Key_Tab);
    QVERIFY(!gui_->queue_view->hasFocus());
    // By default a table uses Tab to go from cell to cell. One press must leave it and land on the
    // next control below.
    QCOMPARE(QApplication::focusWidget(), gui_->target_menu);
  }

  // Rows dragged to another place land there in their order, and stay selected.
  void rows_are_dragged_to_their_place_data() {
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("row");     // between rows; -1 when dropped on a row or below them
    QTest::addColumn<int>("on_row");  // -1 when dropped between rows or below them
    QTest::addColumn<QString>("order");
    // The four rows are a, b, c and d, and the result is read as one word: moving row 2, c, before
    // row 0 gives "cabd".
    QTest::newRow("up to the top") << QList<int>{2} << 0 << -1 << "cabd";
    // The target counts rows as they stand before the move: a dropped at 3 lands before d, giving
    // "bcad", although only two rows are above that place once a is taken out.
    QTest::newRow("down between") << QList<int>{0} << 3 << -1 << "bcad";
    QTest::newRow("below the rows") << QList<int>{0} << -1 << -1 << "bcda";
    // A drop on a row puts the dragged ones before it: d on b gives "adbc". The next case does
    // this with rows that are apart: a and c dropped on d come together before it, giving "bacd".
    QTest::newRow("on a row") << QList<int>{3} << -1 << 1 << "adbc";
    QTest::newRow("two apart") << QList<int>{0, 2} << -1 << 3 << "bacd";
    // Dropped inside their own block, b and c stay where they are; the drop is still accepted.
    QTest::newRow("where they were") << QList<int>{1, 2} << 2 << -1 << "abcd";
  }
  void rows_are_dragged_to_their_place() {
    QFETCH(QList<int>, dragged);
    QFETCH(int, row);
    QFETCH(int, on_row);
    QFETCH(QString, order);
    QueueModel queue;
    queue.add_inputs({"a", "b", "c", "d"});
    QModelIndexList indexes;
    QList<QPersistentModelIndex> selected;
    for (const int each : dragged) {
      // A view that selects whole rows hands over every cell of them, so the model gets each row
      // once per column and must still move it only once.
      for (int column = 0; column < queue.columnCount(); ++column) indexes << queue.index(each, column);
      // Persistent indexes follow their row as the model changes, which is how a view keeps its
      // selection. They show below whether the move reported its changes properly.
      selected << queue.index(each, 0);
    }
    // mimeData() returns a new object that belongs to the caller.
    const std::unique_ptr<QMimeData> data(queue.mimeData(indexes));
    // Qt passes an invalid index when the drop is between rows or below them, and the row itself
    // when it is on one.
    const QModelIndex target = on_row < 0 ? QModelIndex() : queue.index(on_row, 0);
    QVERIFY(queue.canDropMimeData(data.get(), Qt::MoveAction, row, 0, target));
    QVERIFY(queue.dropMimeData(data.get(), Qt::MoveAction, row, 0, target));
    QCOMPARE(queue.paths().join(QString()), order);
    for (qsizetype each = 0; each < selected.size(); ++each) {
      // Each index must still show the letter it began with: one taken at row 2 has to read "c"
      // wherever that row now is.
      QCOMPARE(selected[each].data().toString(), QString(QChar('a' + dragged[each])));
    }
    // Nothing from outside the list is dropped on it.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/data/e.mp4")});
    QVERIFY(!queue.canDropMimeData(&files, Qt::MoveAction, 0, 0, {}));
  }

  // However small the window is made, every control stays in sight: the list gives up its rows.
  void a_small_window_keeps_every_control_in_sight() {
    gui_->open_files(
        {"/data/a.mp4", "/data/b.mp4", "/data/c.mp4", "/data/d.mp4", "/data/e.mp4", "/data/f.mp4"});
    gui_->resize(100, 100);
    // The window may not go below its minimum, so asking for 100 by 100 ends at exactly that size,
    // the worst case for the checks that follow.
    QTRY_COMPARE(gui_->size(), gui_->minimumSize());
    QVERIFY2(gui_->minimumWidth() > 526 && gui_->minimumHeight() > 196,
             qPrintable(QStringLiteral("%1x%2").arg(gui_->minimumWidth()).arg(gui_->minimumHeight())));
    for (const QWidget* kept : std::initializer_list<const QWidget*>{
             gui_->browse_button, gui_->url_entry, gui_->cookies_menu, gui_->remove_button, gui_->queue_view,
             gui_->target_menu, gui_->quality_menu, gui_->output_dir_button, gui_->convert_button,
             gui_->cancel_button, gui_->pause_button, gui_->when_done_menu, gui_->progress,
             gui_->status_label, gui_->gitea_link}) {
      // The place is worked out in the window's coordinates, so contains() finds a control that is
      // cut off at any edge, even if it still counts as visible.
      const QRect place(kept->mapTo(gui_.get(), QPoint(0, 0)), kept->size());
      QVERIFY2(gui_->rect().contains(place) && kept->isVisible(), kept->objectName().toUtf8());
    }
  }

  void widgets_carry_their_names() {
    for (const char* name :
         {"main_frame",     "footer_frame",  "nickname_label",   "gitea_link",        "status_label",
          "progress",       "mode_switch",   "mode_label",       "add_folder_button", "filepath_label",
          "browse_button",  "url_label",     "url_entry",        "quality_label",     "quality_menu",
          "cookies_label",  "cookies_menu",  "output_dir_label", "output_dir_button", "output_dir_path_label",
          "convert_button", "cancel_button", "pause_button",     "when_done_label",   "when_done_menu",
          "clear_button"}) {
      // Looked up by object name, the same name that the failure messages of the other tests
      // print.
      QVERIFY2(gui_->findChild<QWidget*>(name), name);
    }
  }

  void drops_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("file_line");
    QTest::addColumn<QString>("url_entry");
    QTest::addColumn<QString>("status");
    const QUrl trip = QUrl::fromLocalFile("/data/clips/trip one.mp4");
    QTest::newRow("a local file") << QList<QUrl>{trip} << "" << true << "/data/clips/trip one.mp4"
                                  << ""
                                  << "Ready";
    QTest::newRow("two files") << QList<QUrl>{trip, QUrl::fromLocalFile("/data/b.mp4")} << "" << true
                               << "/data/clips/trip one.mp4\n/data/b.mp4"
                               << ""
                               << "Ready";
    QTest::newRow("three files") << QList<QUrl>{trip, QUrl::fromLocalFile("/data/b.mp4"),
                                                QUrl::fromLocalFile("/c.mov")}
                                 << "" << true << "/data/clips/trip one.mp4\n/data/b.mp4\n/c.mov"
                                 << ""
                                 << "Ready";
    // A web address goes to the entry and not to the queue, so the file line reads "Using URL", as
    // it does for a typed one.
    QTest::newRow("a web link") << QList<QUrl>{QUrl("https://example.test/watch?v=1")} << "" << true
                                << "Using URL"
                                << "https://example.test/watch?v=1"
                                << "Ready";
    // Text from another program often brings spaces and line ends along; they must be gone from
    // the entry.
    QTest::newRow("an address as text") << QList<QUrl>{} << "  http://example.test/v.mp4\n"
                                        << true << "Using URL"
                                        << "http://example.test/v.mp4"
                                        << "Ready";
    // Refused data must leave the window as it was, so this row and the next expect the first
    // launch's texts.
    QTest::newRow("plain text") << QList<QUrl>{} << "just some words" << false << "No file selected"
                                << ""
                                << "Ready";
    QTest::newRow("other scheme") << QList<QUrl>{QUrl("ftp://example.test/a.mp4")} << "" << false
                                  << "No file selected"
                                  << ""
                                  << "Ready";
  }
  void drops() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, file_line);
    QFETCH(QString, url_entry);
    QFETCH(QString, status);
    QMimeData mime;
    // Only the kinds of data that a row names are put in, so a row with text alone carries no list
    // of addresses.
    if (!urls.isEmpty()) mime.setUrls(urls);
    if (!text.isEmpty()) mime.setText(text);
    const QPoint middle(300, 400);
    QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(gui_.get(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    // A drop follows only when the entering drag was accepted, as in a real drag; for refused data
    // the test ends with the unchanged window.
    if (accepted) {
      QDropEvent drop(QPointF(middle), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(gui_.get(), &drop);
      QVERIFY(drop.isAccepted());
    }
    QCOMPARE(chosen(), file_line);
    QCOMPARE(gui_->url_entry->text(), url_entry);
    QCOMPARE(gui_->status_var(), status);
  }

  void link_opens_in_the_browser() {
    LinkCatcher catcher;
    // Addresses with this scheme now go to the catcher, so the click below starts no browser. The
    // handler is taken back at the end, because the catcher lives only as long as this test.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QCOMPARE(gui_->gitea_link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(gui_->gitea_link->palette().color(QPalette::WindowText), QColor("#4077d1"));
    QVERIFY(gui_->gitea_link->font().underline());
    QTest::mouseClick(gui_->gitea_link, Qt::RightButton);
    // Checked between the two clicks, so that an address opened by the right button cannot be
    // mistaken for the left one's.
    QVERIFY(catcher.opened.isEmpty());
    QTest::mouseClick(gui_->gitea_link, Qt::LeftButton);
    // Exactly one address is expected, and it must be the one the label shows, so text and target
    // cannot drift apart.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(gui_->gitea_link->text())});
    QDesktopServices::unsetUrlHandler("https");
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestGuiWindow)
#include "tst_gui_window.moc"
