// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_choices.h"

#include <QSettings>

#include "config.h"
#include "system_path.h"

namespace remembered {

namespace {

// Reads and writes the person's choices through QSettings, one key each. The getters check what
// they read before returning it: text against the options on offer, the folder against the disk,
// the rectangle by its validity. A value that fails comes back as nullopt, just like one never
// stored. The setters store without a check, so a bad value is noticed at the next read. The keys
// name entries in configuration files already written: renaming one loses the choice kept under
// it.
const QString OUTPUT_DIR = QStringLiteral("output_dir");
const QString QUALITY = QStringLiteral("quality");
const QString TARGET = QStringLiteral("target");
const QString COOKIES = QStringLiteral("cookies_from_browser");
const QString DARK = QStringLiteral("dark_appearance");
const QString PROXIES = QStringLiteral("make_proxies");
const QString WINDOW = QStringLiteral("window_geometry");

// Made afresh each time: cheap, and nothing is kept open between the person's choices.
QSettings settings() {
  return QSettings(QStringLiteral("video-converter"), QStringLiteral("video-converter"));
}

// An empty `allowed` lets any text through, so a caller whose list of options is empty gets no
// check.
std::optional<QString> text(const QString& key, const QStringList& allowed = {}) {
  const QVariant value = settings().value(key);
  if (!value.isValid()) return std::nullopt;
  const QString chosen = value.toString();
  if (!allowed.isEmpty() && !allowed.contains(chosen)) return std::nullopt;
  return chosen;
}

void store(const QString& key, const QVariant& value) { settings().setValue(key, value); }

std::optional<bool> flag(const QString& key) {
  // A bool reads back from the configuration file as the text "true" or "false", and one set in
  // this process converts to the same words. Anything else, such as "1", counts as never chosen.
  const std::optional<QString> value = text(key, {QStringLiteral("true"), QStringLiteral("false")});
  if (!value) return std::nullopt;
  return *value == QLatin1String("true");
}

}  // namespace

// Kept as the name's own bytes, which need not be UTF-8; what an earlier version kept is text.
std::optional<QString> output_dir() {
  const QVariant value = settings().value(OUTPUT_DIR);
  if (!value.isValid()) return std::nullopt;
  // set_output_dir() stores a QByteArray, and QSettings gives it back as one, so the type tells
  // which form was kept.
  const QString folder =
      value.typeId() == QMetaType::QByteArray ? decode_path(value.toByteArray()) : value.toString();
  if (!is_folder(folder)) return std::nullopt;
  return folder;
}

std::optional<QString> quality() { return text(QUALITY, config::QUALITY_LEVELS); }
std::optional<Target> target() {
  const std::optional<QString> option = text(TARGET, target_options());
  return option ? target_from_option(*option) : std::nullopt;
}
std::optional<QString> cookies_from_browser() { return text(COOKIES, config::COOKIE_SOURCES); }

std::optional<bool> dark_appearance() { return flag(DARK); }
std::optional<bool> make_proxies() { return flag(PROXIES); }

std::optional<QRect> window_geometry() {
  const QVariant value = settings().value(WINDOW);
  // A value that is no rectangle converts to a null QRect, which is invalid, as is one with a
  // width or height of 0.
  if (!value.isValid() || !value.toRect().isValid()) return std::nullopt;
  return value.toRect();
}

void set_output_dir(const QString& folder) { store(OUTPUT_DIR, encode_path(folder)); }
void set_quality(const QString& level) { store(QUALITY, level); }
void set_target(Target target) { store(TARGET, target_option(target)); }
void set_cookies_from_browser(const QString& browser) { store(COOKIES, browser); }
void set_dark_appearance(bool dark) { store(DARK, dark); }
void set_make_proxies(bool make) { store(PROXIES, make); }
void set_window_geometry(const QRect& geometry) { store(WINDOW, geometry); }

}  // namespace remembered
