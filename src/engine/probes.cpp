// SPDX-License-Identifier: GPL-3.0-or-later
#include "probes.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Some ARM builds of ffprobe print harmless noise about their hardware decoders.
QString without_platform_noise(const QString& text) {
  static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
  QStringList kept;
  for (const QString& line : text.split(line_break)) {
    if (!line.contains(QLatin1String("mpp_soc")) && !line.contains(QLatin1String("mpp_platform"))) {
      kept << line;
    }
  }
  return kept.join(QLatin1Char('\n'));
}

}  // namespace

QString ffprobe_failure_reason(const ToolExitError& error) {
  const QStringList lines =
      without_platform_noise(error.standard_error).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
    if (!line->trimmed().isEmpty()) return line->trimmed();
  }
  return error.description();
}

QString path_argument(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  const QString first_component = path.section(QLatin1Char('/'), 0, 0);
  if (path.startsWith(QLatin1Char('-')) || first_component.contains(QLatin1Char(':'))) {
    return u"./"_s + path;
  }
  return path;
}
