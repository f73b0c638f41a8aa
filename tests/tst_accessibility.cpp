// What a screen reader says for the controls of the main window and the
// search dialog: each one's name and description, in English and in Polish,
// read through Qt's accessibility interfaces as the screen reader reads them.

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <map>
#include <memory>

#include "mainwindow/quillstack.h"
#include "platform/translators.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

namespace {

// What is expected for one control in one language. A null description becomes a null QString,
// which compares equal to an empty one, so the test then demands that the control has no
// description.
struct Said {
    const char *name;
    const char *description = nullptr;
};

// One expected control. `window` is the name that AccessibilityTest::window() takes, "Quillstack"
// or "Wyszukaj", and `object` is the object name looked up inside that window.
struct Control {
    const char *window;
    const char *object;
    Said english;
    Said polish; // UTF-8
};

// Every control that takes the keyboard focus and has no text of its own, and
// every button whose text alone does not say what it acts on.
const Control Controls[] = {
    {"Quillstack", "lineEdit_Tytul", {"Title"}, {"Tytuł"}},
    {"Quillstack", "lineEdit_TytulOryg", {"Orig. title"}, {"Tytuł oryg."}},
    {"Quillstack", "lineEdit_Gatunek", {"Genre"}, {"Gatunek"}},
    {"Quillstack", "lineEdit_Count", {"Amount"}, {"Ilość"}},
    {"Quillstack", "lineEdit_DatePub", {"Date Pub."}, {"Data wyd."}},
    {"Quillstack", "lineEdit_Publisher", {"Publisher"}, {"Wydawca"}},
    {"Quillstack", "lineEdit_PubLang", {"Pub. Lang."}, {"Język wyd."}},
    // Said as the tab's title: the label beside it reads "Decription".
    {"Quillstack", "textEdit_Opis", {"Description"}, {"Opis"}},
    {"Quillstack", "tableWidget_Autorzy", {"Authors"}, {"Autorzy"}},
    {"Quillstack",
     "pushButton_AUT_NOWY",
     {"New", "Adds a row to the authors list"},
     {"Nowy", "Dodaje wiersz do listy autorów"}},
    {"Quillstack",
     "pushButton",
     {"Save", "Saves the authors, editions and borrows lists (beside the authors)"},
     {"Zapisz", "Zapisuje listy autorów, wydań i wypożyczeń (przy autorach)"}},
    {"Quillstack",
     "pushButton_AUT_USUN",
     {"Delete", "Deletes the selected row of the authors list"},
     {"Usuń", "Usuwa zaznaczony wiersz z listy autorów"}},
    {"Quillstack", "tableWidget_Wydania", {"Editions"}, {"Wydania"}},
    {"Quillstack",
     "pushButton_WYD_NOWY",
     {"New", "Adds a row to the editions list"},
     {"Nowy", "Dodaje wiersz do listy wydań"}},
    {"Quillstack",
     "pushButton_PUB_SAVE",
     {"Save", "Saves the authors, editions and borrows lists (beside the editions)"},
     {"Zapisz", "Zapisuje listy autorów, wydań i wypożyczeń (przy wydaniach)"}},
    {"Quillstack",
     "pushButton_WYD_USUN",
     {"Delete", "Deletes the selected row of the editions list"},
     {"Usuń", "Usuwa zaznaczony wiersz z listy wydań"}},
    {"Quillstack", "lineEdit_WL_Imienazw", {"Name & Lastname", "Owner Data"}, {"Imię i nazwisko", "Dane właściciela"}},
    {"Quillstack", "lineEdit_WL_Adres", {"Adress", "Owner Data"}, {"Adres", "Dane właściciela"}},
    {"Quillstack", "lineEdit_MZ_Nazwa", {"Name", "Shop Data"}, {"Nazwa", "Dane sklepu"}},
    {"Quillstack", "lineEdit__MZ_Adres", {"Adress", "Shop Data"}, {"Adres", "Dane sklepu"}},
    {"Quillstack", "lineEdit_MZ_WWW", {"WWW", "Shop Data"}, {"WWW", "Dane sklepu"}},
    {"Quillstack",
     "lineEdit_INFO_PageCount",
     {"Pages count", "Additional Info"},
     {"Liczba stron", "Dodatkowe informacje"}},
    {"Quillstack", "lineEdit_INFO_Format", {"Format", "Additional Info"}, {"Format", "Dodatkowe informacje"}},
    {"Quillstack", "lineEdit_INFO_Oprawa", {"Binding", "Additional Info"}, {"Oprawa", "Dodatkowe informacje"}},
    {"Quillstack", "lineEdit_INFO_Cena", {"Price", "Additional Info"}, {"Cena", "Dodatkowe informacje"}},
    {"Quillstack", "tableWidget_BIBLIO_WypoIN", {"Borrows"}, {"Wypożyczenia"}},
    {"Quillstack",
     "pushButton_BIBLIO_Nowy",
     {"New", "Adds a row to the borrows list"},
     {"Nowy", "Dodaje wiersz do listy wypożyczeń"}},
    {"Quillstack",
     "pushButton_B_SAVE",
     {"Save", "Saves the authors, editions and borrows lists (beside the borrows)"},
     {"Zapisz", "Zapisuje listy autorów, wydań i wypożyczeń (przy wypożyczeniach)"}},
    {"Quillstack",
     "pushButton_BIBLIO_USUN",
     {"Delete", "Deletes the selected row of the borrows list"},
     {"Usuń", "Usuwa zaznaczony wiersz z listy wypożyczeń"}},
    {"Quillstack", "lineEdit__RecNo", {"Record number"}, {"Numer rekordu"}},
    {"Quillstack", "lineEdit_RecCount", {"Record count"}, {"Liczba rekordów"}},
    {"Quillstack", "pushButton_FIRST", {"First record"}, {"Pierwszy rekord"}},
    {"Quillstack", "pushButton_PREV", {"Previous record"}, {"Poprzedni rekord"}},
    {"Quillstack", "pushButton_NEXT", {"Next record"}, {"Następny rekord"}},
    {"Quillstack", "pushButton_LAST", {"Last record"}, {"Ostatni rekord"}},
    {"Quillstack", "pushButton_NEW", {"New", "Starts a new book"}, {"Nowy", "Zaczyna nową książkę"}},
    {"Quillstack", "pushButton_SAVE", {"Save", "Saves the book"}, {"Zapisz", "Zapisuje książkę"}},
    {"Quillstack", "pushButton_DEL", {"Delete", "Deletes the book shown"}, {"Usuń", "Usuwa pokazaną książkę"}},
    {"Quillstack", "lineEdit_ISBN", {"ISBN"}, {"ISBN"}},
    {"Quillstack", "tableWidget_BooksList", {"Book list"}, {"Lista książek"}},
    {"Wyszukaj", "lineEdit_SzFraza", {"Search"}, {"Szukaj"}},
    {"Wyszukaj", "comboBox_SzPole", {"Search in field"}, {"Szukaj w polu"}},
    {"Wyszukaj", "tableWidget_Wyniki", {"Results"}, {"Wyniki"}},
    {"Wyszukaj", "pushButton_Search", {"Search"}, {"Szukaj"}},
};

// Ties together what one language needs: the tag for the names of test rows, the locale that
// chooses the translators and is the key in m_windows, and the column of Controls to read.
struct Language {
    const char *tag;
    const char *locale;
    // A pointer to member: c.*said is c.english or c.polish, so one loop serves both languages.
    Said Control::*said;
};
const Language Languages[] = {{"English", "en_US", &Control::english}, {"Polish", "pl_PL", &Control::polish}};

// Qt keeps the interface and owns it, so callers must not delete it.
QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

// The name a screen reader gives the control. On Unix a combo box's own name
// is its current item, and the label that labels it names the box.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = accessible(w);
#ifdef Q_OS_UNIX
    // The relation is read from the combo box to its label. Without a label the name is empty,
    // which controlsAreToldApart() reports as a failure.
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
#endif
    return iface->text(QAccessible::Name);
}

QString spokenDescription(QWidget *w) { return accessible(w)->text(QAccessible::Description); }

// The controls a screen reader has to name, as found in a window.
QList<QWidget *> controls(QWidget &window)
{
    QList<QWidget *> found;
    // The search is recursive, so controls inside tabs and group boxes are found too, and
    // subclasses of the listed classes count. A control of another class, such as a check box, is
    // passed over until its class is added here.
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QTableWidget *>(w) || qobject_cast<QPushButton *>(w))
            found << w;
    }
    return found;
}

} // namespace

// Derives from QObject and not from TestCase, because the windows are built once in initTestCase()
// and shared by all rows. The tests therefore must only read them: a change made in one row would
// be seen by the rows after it.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private:
    // The two windows of one language, both built while its translators were installed.
    struct Windows {
        std::unique_ptr<Quillstack> main;
        std::unique_ptr<Wyszukaj> search;
    };
    std::unique_ptr<qstest::WorkDir> m_dir;
    // Declared after m_dir so that the windows are destroyed first even without cleanupTestCase().
    std::map<QString, Windows> m_windows; // by locale

    // The locale must be one that initTestCase() built, as at() throws for an unknown key. A name
    // other than "Wyszukaj" gives the main window.
    QWidget &window(const QString &locale, const QString &name)
    {
        Windows &w = m_windows.at(locale);
        return name == QLatin1String("Wyszukaj") ? static_cast<QWidget &>(*w.search) : *w.main;
    }

private slots:
    void initTestCase();
    void cleanupTestCase();

    void names_data();
    void names();
    void controlsAreToldApart_data();
    void controlsAreToldApart();
};

void AccessibilityTest::initTestCase()
{
    m_dir.reset(new qstest::WorkDir);
    // Keeps a message box from blocking the construction of the windows, and lets the check at the
    // end fail with the titles and texts of those that appeared.
    qstest::BoxRecorder boxes;
    for (const Language &language : Languages) {
        // The windows take their texts when they are built.
        QTranslator qtTr, appTr;
        // The translators live for one pass of the loop. A QTranslator removes itself from the
        // application when destroyed, so the next language starts without the previous one's
        // texts.
        installTranslators(qtTr, appTr, QString::fromLatin1(language.locale));
        Windows &w = m_windows[QString::fromLatin1(language.locale)];
        w.main.reset(new Quillstack);
        w.search.reset(new Wyszukaj);
    }
    QVERIFY2(boxes.titles().isEmpty(), qPrintable(boxes.listed()));
}

void AccessibilityTest::cleanupTestCase()
{
    // The windows go before the directory, since the program keeps its files relative to the
    // working directory.
    m_windows.clear();
    m_dir.reset();
}

void AccessibilityTest::names_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Pairs each language with each control. The row "Polish pushButton_DEL", for one, expects the
    // name "Usuń" and the description "Usuwa pokazaną książkę" in the main window.
    for (const Language &language : Languages) {
        for (const Control &c : Controls) {
            const Said &said = c.*language.said;
            QTest::addRow("%s %s", language.tag, c.object)
                << QString::fromLatin1(language.locale) << QString::fromLatin1(c.window)
                << QString::fromLatin1(c.object) << QString::fromUtf8(said.name) << QString::fromUtf8(said.description);
        }
    }
}

void AccessibilityTest::names()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // `this->` is needed because the fetched string `window` hides the method of that name. An
    // object name that does not exist ends the whole run through qFatal(), not just this row.
    QWidget *w = qstest::child<QWidget>(this->window(locale, window), object);
    QCOMPARE(spokenName(w), name);
    QCOMPARE(spokenDescription(w), description);
}

// Four rows, one for each window in each language, named like "Polish Wyszukaj".
void AccessibilityTest::controlsAreToldApart_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("window");
    for (const Language &language : Languages) {
        for (const char *window : {"Quillstack", "Wyszukaj"})
            QTest::addRow("%s %s", language.tag, window) << QString::fromLatin1(language.locale) << window;
    }
}

// A control added later without a name, or two controls of one kind that a
// listener cannot tell apart, show up here.
void AccessibilityTest::controlsAreToldApart()
{
    QFETCH(QString, locale);
    QFETCH(QString, window);

    // What has been heard so far in this window; the same words in another window or language do
    // not clash, as those are separate rows.
    QSet<QString> told;
    for (QWidget *w : controls(this->window(locale, window))) {
        const QString name = spokenName(w);
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
        // Role and description count as well as the name. In the search dialog "Search" names both
        // the phrase field and the button, which differ by role; in the main window "Adress" names
        // two line edits, told apart by "Owner Data" and "Shop Data".
        const QString said =
            QStringLiteral("%1 / %2 / role %3").arg(name, spokenDescription(w)).arg(int(accessible(w)->role()));
        // The message names the second control of the clashing pair, followed by the words both
        // share.
        QVERIFY2(!told.contains(said), qPrintable(w->objectName() + QStringLiteral(": ") + said));
        told << said;
    }
    // Without this the test would pass on a window in which no controls were found.
    QVERIFY(!told.isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
