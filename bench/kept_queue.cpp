// SPDX-License-Identifier: GPL-3.0-or-later
// A kept queue of ROWS inputs that are no longer there, put back by the window as the person
// answers Yes, offscreen: prints the time from the window's start to all rows shown, and the time
// the window then takes to close (which writes the queue), in milliseconds.
//
// Usage: QT_QPA_PLATFORM=offscreen build/default/bench/kept_queue [ROWS]   (100000 when not given)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "dialogs.h"
#include "main_window.h"
#include "queue_model.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100'000;
  const QTemporaryDir state;
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  QJsonArray kept;
  for (int row = 0; row < rows; ++row) {
    kept.append(QJsonObject{{"path", QStringLiteral("/gone/clip-%1.mp4").arg(row)}, {"state", "waiting"}});
  }
  QDir().mkpath(state.filePath("video-converter"));
  QFile file(state.filePath("video-converter/queue.json"));
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(QJsonObject{{"rows", kept}}).toJson()) < 0) {
    std::fprintf(stderr, "could not write the kept queue\n");
    return 1;
  }
  file.close();
  dialogs::enable_test_mode();
  dialogs::set_next_answer(true);

  QElapsedTimer clock;
  clock.start();
  auto gui = std::make_unique<VideoConverterGUI>();
  gui->show();
  while (gui->queue_model()->rowCount() < rows) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const qint64 shown_ms = clock.restart();
  gui.reset();
  const qint64 closed_ms = clock.elapsed();
  std::printf("%d rows: shown in %lld ms, closed in %lld ms\n", rows, static_cast<long long>(shown_ms),
              static_cast<long long>(closed_ms));
  return 0;
}
