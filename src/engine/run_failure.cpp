// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_failure.h"

#include <QCoreApplication>

#include "output_naming.h"

namespace {

// Joins a Failure's parts into one sentence, or gives the detail alone where the file is named
// already; the addition closes both forms.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(Failure)
};

QString with_addition(QString sentence, const QString& addition) {
  if (!addition.isEmpty()) sentence += QLatin1Char(' ') + addition;
  return sentence;
}

}  // namespace

QString Failure::reason() const {
  QString sentence = file.isEmpty() ? what : Texts::tr("%1 '%2'").arg(what, file);
  if (!detail.isEmpty()) sentence += QStringLiteral(": ") + detail;
  return with_addition(sentence, addition);
}

QString Failure::reason_beside(const QString& named_file) const {
  const bool named = !file.isEmpty() && (file == named_file || last_component(file) == named_file);
  // Without a detail nothing would be left to show, so the whole sentence is given after all.
  if (!named || detail.isEmpty()) return reason();
  return with_addition(detail, addition);
}
