// SPDX-License-Identifier: GPL-3.0-or-later
#include "probes.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Turns what ffprobe printed into one reason fit for a person, and makes paths fit to stand as
// arguments. The text first loses its platform noise, then is searched for an oversized picture,
// and only after that does its last non-blank line count. When nothing is left, the failure's own
// reason takes its place.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Probes)
};

// Some ARM builds of ffprobe print harmless noise about their hardware decoders.
QString without_platform_noise(const QString& text) {
  // "\r\n" comes first among the choices, so that such a pair counts as one break and not as two
  // with an empty line between.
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

QString probe_failure_reason(const QString& said) {
  const QStringList lines = without_platform_noise(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The error code that follows says only that the picture could not be made ready.
  static const QRegularExpression too_large(QStringLiteral(R"(Picture size (\d+)x(\d+) is invalid)"));
  for (const QString& line : lines) {
    const QRegularExpressionMatch size = too_large.match(line);
    if (size.hasMatch()) {
      return Texts::tr("the picture, %1x%2, is too large to be read").arg(size.captured(1), size.captured(2));
    }
  }
  for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
    // Skipping empty parts still lets through lines of white space alone, hence the trimming
    // before the test.
    if (!line->trimmed().isEmpty()) return line->trimmed();
  }
  return {};
}

QString ffprobe_failure_reason(const Failure& exited) {
  const QString reason = probe_failure_reason(exited.standard_error);
  return reason.isEmpty() ? exited.reason() : reason;
}

QString path_argument(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path;
  // "a:b.mp4" becomes "./a:b.mp4", while "clips/a:b.mp4" has "clips" as its first component and
  // stays as it is.
  const QString first_component = path.section(QLatin1Char('/'), 0, 0);
  if (path.startsWith(QLatin1Char('-')) || first_component.contains(QLatin1Char(':'))) {
    return u"./"_s + path;
  }
  return path;
}
