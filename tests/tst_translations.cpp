// SPDX-License-Identifier: GPL-3.0-or-later
// Started with LANG=de_DE.UTF-8 and no LANGUAGE or LC_ALL, as a German desktop starts programs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "dialogs.h"
#include "main_window.h"
#include "media_probe.h"
#include "output_size.h"
#include "test_support.h"
#include "translations.h"

using namespace test_support;

// Qt Test runs the private slots in order. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once per row, fetching its cells by column name. Tests
// that build a window install the language first, then read the words from a window made
// afterwards.
class TestTranslations : public QObject {
  Q_OBJECT

  std::unique_ptr<FirstLaunchSettings> settings_;
  // Both holders last from one init() to the next, so windows made in a test live and die while
  // these are in place.
  std::unique_ptr<OwnStateFolders> state_;

  // The window's words in the language the program speaks now, the menus' values among them.
  QStringList window_words() {
    // The window is local and is gone when the function returns; the strings are copied into the
    // list before that. Expected lists must keep this order: two buttons, two labels, then the two
    // menu values.
    VideoConverterGUI gui;
    gui.show();
    return {gui.convert_button->text(),   gui.browse_button->text(),       gui.quality_label->text(),
            gui.output_dir_label->text(), gui.quality_menu->currentText(), gui.cookies_menu->currentText()};
  }

 private slots:
  void initTestCase() { dialogs::enable_test_mode(); }

  // Runs before every test and before every data row, so a choice saved in one row can't decide
  // what the next one reads.
  void init() {
    settings_.reset();  // the last test's gives back the variables it set before this one sets them
    // Assignment alone would build the new object first and destroy the old one after, and the old
    // one would then put its variables back over the new ones.
    settings_ = std::make_unique<FirstLaunchSettings>();
    state_ = std::make_unique<OwnStateFolders>();
  }

  void the_window_speaks_the_desktop_language() {
    // With no argument the language has to come from the environment, so this test holds only when
    // the program is started with a German LANG.
    install_translations();
    QCOMPARE(window_words(), QStringList({"Konvertieren", "Dateien hinzufügen…",
                                          "Qualität:", "Ausgabe:", "mittel", "keine"}));
  }

  void the_window_speaks_each_language_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("German") << "de_DE" << QStringList{"Konvertieren", "Dateien hinzufügen…",
                                                      "Qualität:",    "Ausgabe:",
                                                      "mittel",       "keine"};
    // A colon is kept on its word's line by a no-break space.
    QTest::newRow("French") << "fr_FR" << QStringList{"Convertir",      "Ajouter des fichiers…",
                                                      "Qualité\u00a0:", "Sortie\u00a0:",
                                                      "moyenne",        "aucun"};
    QTest::newRow("Spanish") << "es_ES" << QStringList{"Convertir", "Añadir archivos…", "Calidad:", "Salida:",
                                                       "media",     "ninguno"};
    // Same words as the de_DE row: a country without its own row of words still gets its language.
    QTest::newRow("Swiss German") << "de_CH" << QStringList{"Konvertieren", "Dateien hinzufügen…",
                                                            "Qualität:",    "Ausgabe:",
                                                            "mittel",       "keine"};
    QTest::newRow("none of them: English")
        << "ja_JP" << QStringList{"Convert", "Add Files…", "Quality:", "Output:", "medium", "none"};
  }
  void the_window_speaks_each_language() {
    QFETCH(QString, locale);
    QFETCH(QStringList, words);
    install_translations(QLocale(locale));
    QCOMPARE(window_words(), words);
  }

  // A menu shows its value in the person's words; the run, the next start and the command line
  // take the value itself.
  void menus_hand_on_their_values() {
    install_translations(QLocale("de_DE"));
    {
      // The block ends the first window before the language changes. The second window can then
      // know the choice only from what was stored: "hoch" is picked in German, "high" is stored,
      // and the English menu finds "high" again. Had the German word been stored, the English menu
      // would have nothing to match it with.
      VideoConverterGUI gui;
      gui.quality_menu->setCurrentText("hoch");
      gui.cookies_menu->setCurrentText("firefox");
      QCOMPARE(gui.quality_var(), "high");
      QCOMPARE(gui.cookies_var(), "firefox");
    }
    install_translations(QLocale("en_GB"));
    VideoConverterGUI gui;
    QCOMPARE(gui.quality_menu->currentText(), "high");
    QCOMPARE(gui.cookies_menu->currentText(), "firefox");
  }

  // A count reads as each language says it, English too: "1 file", "2 files".
  void counts_are_grammatical_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::newRow("English") << "en_GB"
                             << "1 file"
                             << "2 files";
    QTest::newRow("German") << "de_DE"
                            << "1 Datei"
                            << "2 Dateien";
    QTest::newRow("French") << "fr_FR"
                            << "1 fichier"
                            << "2 fichiers";
    QTest::newRow("Spanish") << "es_ES"
                             << "1 archivo"
                             << "2 archivos";
  }
  void counts_are_grammatical() {
    QFETCH(QString, locale);
    QFETCH(QString, one);
    QFETCH(QString, two);
    install_translations(QLocale(locale));
    VideoConverterGUI gui;
    gui.open_files({"/data/a.mp4"});
    QVERIFY2(gui.check_label->full_text().startsWith(one), qPrintable(gui.check_label->full_text()));
    // The second call adds to the list instead of replacing it, so the count goes from 1 to 2.
    // Only the start of the label is compared; what follows the count is free to change.
    gui.open_files({"/data/b.mp4"});
    QVERIFY2(gui.check_label->full_text().startsWith(two), qPrintable(gui.check_label->full_text()));
  }

  // Decimals as each language writes them.
  void numbers_are_localised_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("rate");
    QTest::newRow("English") << "en_GB"
                             << "81.8 GB"
                             << "29.97";
    QTest::newRow("German") << "de_DE"
                            << "81,8 GB"
                            << "29,97";
    QTest::newRow("French") << "fr_FR"
                            << "81,8 Go"
                            << "29,97";
    QTest::newRow("Spanish") << "es_ES"
                             << "81,8 GB"
                             << "29,97";
  }
  void numbers_are_localised() {
    QFETCH(QString, locale);
    QFETCH(QString, size);
    QFETCH(QString, rate);
    install_translations(QLocale(locale));
    // Sizes count in powers of ten: 81,800,000,000 / 1,000,000,000 = 81.8. French changes the unit
    // as well as the decimal sign.
    QCOMPARE(format_size(81'800'000'000), size);
    // 30000 / 1001 is 29.97002…, which two decimals cut to 29.97.
    QCOMPARE(rate_text(30000.0 / 1001, 2), rate);
    // A whole rate loses its decimals even when three are allowed, so it reads the same in every
    // row.
    QCOMPARE(rate_text(25, 3), "25");
  }

  // "Usage:", "Options:" and the line about help on options are QCommandLineParser's own texts, so
  // these rows need Qt's translations loaded as well as the program's.
  void help_speaks_the_language_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("German, from the desktop")
        << "" << QStringList{"Aufruf:", "Optionen:", "Konvertiert Videodateien", "Zeigt Hilfe zu den"};
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << QStringList{"Utilisation :", "Options :", "Convertit des fichiers vidéo",
                                           "Affiche l’aide des options"};
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << QStringList{"Uso:", "Opciones:", "Convierte archivos de vídeo",
                                            "Muestra la ayuda de las opciones"};
    QTest::newRow("English") << "C.UTF-8"
                             << QStringList{"Usage:", "Options:", "Converts video files",
                                            "Displays help on commandline options."};
  }
  void help_speaks_the_language() {
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    QProcess cli;
    // Unless an environment is set, the child process inherits this one's, and the desktop's LANG
    // decides.
    if (!lang.isEmpty()) {
      // setProcessEnvironment replaces the whole environment, so the change is made on a full
      // copy; a bare one holding just LANG would drop PATH and the rest.
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("LANG", lang);
      cli.setProcessEnvironment(environment);
    }
    // The help comes from a separate process, which translators installed in this one can't reach.
    cli.start(VIDEO_CONVERTER_CLI, {"--help"});
    // False if the program can't be started or is still running after 60 seconds.
    QVERIFY(cli.waitForFinished(60000));
    const QString help = QString::fromUtf8(cli.readAllStandardOutput());
    for (const QString& words : expected) QVERIFY2(help.contains(words), qPrintable(help));
  }
};

// The macro supplies main() with the application object that widgets need. The class is declared
// in a .cpp file, so moc's output has to be included below it, or its meta-object code would be
// missing at link time.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
