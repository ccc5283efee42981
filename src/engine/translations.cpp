// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Qt's own French and Spanish leave these lines of every --help in English, so ours carry them.
[[maybe_unused]] constexpr const char* QT_HELP_LINES[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

}  // namespace

void install_translations(const QLocale& locale) {
  // A second call replaces the words of the first.
  static std::vector<std::unique_ptr<QTranslator>> installed;
  for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
  installed.clear();
  // Numbers too are written as the language writes them ("81,8 GB").
  QLocale::setDefault(locale);
  // Ours are built into the program; Qt's come with Qt.
  const std::pair<QString, QString> catalogues[] = {
      {u"video-converter"_s, u":/i18n"_s},
      {u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
  };
  for (const auto& [name, folder] : catalogues) {
    auto translator = std::make_unique<QTranslator>();
    // A language we do not speak reads English, and English needs its plurals ("1 file").
    if (translator->load(locale, name, u"_"_s, folder) ||
        (name == u"video-converter"_s && translator->load(QLocale(QLocale::English), name, u"_"_s, folder))) {
      QCoreApplication::installTranslator(translator.get());
      installed.push_back(std::move(translator));
    }
  }
}
