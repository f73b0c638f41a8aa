// Which translation files the program asks for, and what the user then reads.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include "about/about.h"
#include "mainwindow/quillstack.h"
#include "platform/qtcompat.h"
#include "platform/translators.h"
#include "print/drukuj.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

using namespace qstest;

// Each slot installs a pair of translators first and then checks either the file paths they loaded
// or the texts of windows built afterwards. The order matters, since the expected texts are read
// from the widgets straight after construction. The translators are locals declared before the
// windows, so they outlive them, and their destructors take them out of the application before the
// next slot or row runs.
class TranslationsTest : public TestCase
{
    Q_OBJECT

private slots:
    void programTexts_data();
    void programTexts();
    void workingDirectoryFileWins();
    void qtOwnTextsFollowTheLocale();
    void systemLocaleNamesTheFiles();
};

void TranslationsTest::programTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");
    // newButton, firstTab, listCaption, listTitleHeader, searchItem0, printTitle, reportLabel
    QTest::newRow("Polish") << "pl_PL" << QStringList{"Nowy",  "Opis",         "Lista książek",   "Tytuł",
                                                      "Tytuł", "QSK - Drukuj", "Oryginalny tytuł"};
    QTest::newRow("English") << "en_US" << QStringList{"New",   "Description", "Book list",     "Title",
                                                       "Title", "QSK - Print", "Original title"};
    // With nothing loaded the source strings show through, and these are themselves partly English
    // and partly Polish, so this row matches neither of the others.
    QTest::newRow("no translation") << "C" << QStringList{"New",   "Description",  "Lista książek",   "Tytuł",
                                                          "Title", "QSK - Drukuj", "Oryginalny tytuł"};
}

void TranslationsTest::programTexts()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    QTranslator qtTr, appTr;
    installTranslators(qtTr, appTr, locale);

    Quillstack w;
    Wyszukaj search;
    Drukuj print(nullptr, Qt::WindowFlags(), 0);
    // The order must match the columns named in programTexts_data, because the lists are compared
    // index by index. The last entry is looked up by context and source text instead of being read
    // from a widget.
    const QStringList actual{w.form().pushButton_NEW->text(),
                             w.form().tabWidget->tabText(0),
                             w.form().label_17->text(),
                             w.form().tableWidget_BooksList->horizontalHeaderItem(1)->text(),
                             search.findChild<QComboBox *>("comboBox_SzPole")->itemText(0),
                             print.windowTitle(),
                             QCoreApplication::translate("Drukuj", "Oryginalny tytuł")};
    QCOMPARE(actual, expected);
}

void TranslationsTest::workingDirectoryFileWins()
{
    // The copy has to be in place before installTranslators looks for it. QFile::copy does not
    // overwrite, so this also fails if the name is already taken.
    QVERIFY(QFile::copy(QStringLiteral(QS_OVERRIDE_QM), dir().file("quillstack_pl_PL.qm")));
    QTranslator qtTr, appTr;
    installTranslators(qtTr, appTr, "pl_PL");
    QCOMPARE(appTr.filePath(), QString("quillstack_pl_PL.qm")); // relative to the working directory
    Quillstack w;
    // This text differs from the "Nowy" expected in programTexts, which shows that the override's
    // content is in use and not just its path.
    QCOMPARE(w.form().pushButton_NEW->text(), QString("Nowy z katalogu roboczego"));
    // The web address takes the text pass like every other label.
    About about;
    QCOMPARE(about.ui.label_4->text(), QString("qsk.example/pl"));
}

void TranslationsTest::qtOwnTextsFollowTheLocale()
{
    QTranslator qtTr, appTr;
    installTranslators(qtTr, appTr, "pl_PL");
    const QString dirPath = qtTranslationsDir();
    QCOMPARE(qtTr.filePath(), dirPath + "/qt_pl.qm");
    // The built-in resource is expected here because this slot puts no quillstack_pl_PL.qm in the
    // working directory; such a file would win.
    QCOMPARE(appTr.filePath(), QString(":/i18n/quillstack_pl.qm"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
}

// Run by CTest a second time with LC_ALL=pl_PL.UTF-8.
void TranslationsTest::systemLocaleNamesTheFiles()
{
    // An ordinary run leaves the variable unset and skips. The value must name pl_PL, as the file
    // names below are fixed.
    if (qEnvironmentVariableIsEmpty("QUILLSTACK_EXPECT_SYSTEM_LOCALE"))
        QSKIP("needs the system locale set by the environment");
    // Confirms that the environment really set the locale, so a failure further down points at the
    // choice of files.
    QCOMPARE(QLocale::system().name(), qEnvironmentVariable("QUILLSTACK_EXPECT_SYSTEM_LOCALE"));
    QVERIFY(QFile::copy(QStringLiteral(QS_OVERRIDE_QM), dir().file("quillstack_pl_PL.qm")));
    QTranslator qtTr, appTr;
    // Without a locale argument the system's is used, which is what this slot is about.
    installTranslators(qtTr, appTr);
    QCOMPARE(appTr.filePath(), QString("quillstack_pl_PL.qm")); // relative to the working directory
    QCOMPARE(qtTr.filePath(), qtTranslationsDir() + "/qt_pl.qm");
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
