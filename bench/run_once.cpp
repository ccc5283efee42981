// SPDX-License-Identifier: GPL-3.0-or-later
// One conversion through the real window, offscreen: chooses the file, the folder, the quality and
// the editor's edition ("DaVinci Resolve" when not given), presses Convert once the window has
// painted and looked at the file, and waits for the end of the run. Prints the wall time of the run, this process's own
// CPU time during it and that of its children (ffprobe and ffmpeg), in milliseconds.
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "dialogs.h"
#include "main_window.h"
#include "queue_model.h"

namespace {
double cpu_ms(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}
class RunEndWatcher : public QObject {
 public:
  explicit RunEndWatcher(QApplication& app) : app_(app) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled()) app_.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QApplication& app_;
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: run_once INPUT OUTPUT_DIR QUALITY [EDITION]\n");
    return 2;
  }
  QApplication app(argc, argv);
  // The choices made here are not remembered as the person's own.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  dialogs::enable_test_mode();
  QWidget window;
  VideoConverterGUI gui(&window);
  window.show();
  dialogs::set_next_file_name(QString::fromLocal8Bit(argv[1]));
  gui.browse_file();
  dialogs::set_next_directory(QString::fromLocal8Bit(argv[2]));
  gui.select_output_dir();
  gui.quality_menu->setCurrentText(QString::fromLocal8Bit(argv[3]));
  if (argc == 5) gui.target_menu->setCurrentText(QString::fromLocal8Bit(argv[4]));

  QElapsedTimer wall;
  double self_before = 0;
  // Once the window has painted and looked at the file, as a person's eye takes longer to,
  // press Convert; the run is over when Convert is enabled again.
  QTimer start;
  start.setInterval(50);
  QObject::connect(&start, &QTimer::timeout, &gui, [&] {
    if (gui.queue_model()->state(0) == QueueModel::State::Reading) return;
    start.stop();
    self_before = cpu_ms(RUSAGE_SELF);
    wall.start();
    gui.convert();
  });
  QTimer::singleShot(500, &start, qOverload<>(&QTimer::start));
  RunEndWatcher watcher(app);
  gui.convert_button->installEventFilter(&watcher);
  app.exec();
  const double wall_ms = wall.nsecsElapsed() / 1e6;
  const double own_cpu_ms = cpu_ms(RUSAGE_SELF) - self_before;
  // The run reports its end only after every child has been waited for, so all are counted.
  std::printf("%.1f %.1f %.1f %s\n", wall_ms, own_cpu_ms, cpu_ms(RUSAGE_CHILDREN),
              qPrintable(gui.status_var()));
  return gui.status_var() == QLatin1String("Conversion successful!") ? 0 : 1;
}
