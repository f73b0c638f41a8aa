// The report file: its template, encoding and content, and how database and
// file failures shape it.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

#include <dlfcn.h>
#include <langinfo.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "print/drukuj.h"
#include "print/report.h"
#include "printdriver.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// Reports are compared as whole text, so every character here counts, down to the newline after
// the body tag. The failed write test also needs this text to be longer than its 128-byte limit.
const QString Head = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">"
    "<html><head><title>Quillstack Printing from database - qsk.example</title>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=cp-1250\">"
    "<style type=\"text/css\">p {font-family: Verdana, Arial, Helvetica, sans-serif;font-size: 12px;}</style>"
    "</head><body>\n");
// Expected only where the report runs to its end. A current-book report whose database does not
// open stops after Head, so it must be compared without this.
const QString Tail = QStringLiteral("</body></html>");

// The two lists run in parallel: labels[i] is the printed name of columns[i]. An entry added to,
// removed from or moved in one needs the same change in the other, or values appear beside the
// wrong label.
struct Kind {
    const char *table;
    QStringList columns;
    QStringList labels;
};

// The title column tytul is missing on purpose: the report prints it as the heading, which book()
// writes itself. The other 17 columns become one table row each, in this order.
const Kind Book{
    "qskmain",
    {"tytul_oryg", "gatunek", "ilosc", "rok_wyd", "wydawnictwo", "jezyk_wydania", "opis", "WL_ImieNazw", "WL_Adres",
     "MZ_Nazwa", "MZ_Adres", "MZ_WWW", "INFO_IloscStr", "INFO_Format", "INFO_Oprawa", "INFO_Ocena", "ISBN"},
    {"Oryginalny tytuł", "Gatunek", "Ilość", "Rok wydania", "Wydawnictwo", "Język wydania", "Opis",
     "Właściciel - Imię i nazwisko", "Właściciel - Adres", "Miejsce zakupu - Nazwa", "Miejsce zakupu - Adres",
     "Miejsce zakupu - WWW", "Ilość stron", "Format", "Oprawa", "Ocena książki", "ISBN"}};
const Kind Author{"qska",
                  {"imie_nazw", "narod", "spec", "rozdz"},
                  {"Imie i Nazwisko", "Narodowość", "Specjalność", "Napisane rozdziały"}};
const Kind Edition{"qskp",
                   {"data_wyd", "wyd", "jezyk", "numer_wyd", "kraj_wyd"},
                   {"Data Wydania", "Wydawca", "Język wydania", "Numer Wydania", "Kraj Wydania"}};
const Kind Borrow{
    "qskb",
    {"osoba", "data_wyp", "data_odd", "stan_wyp", "stan_odd"},
    {"Osoba wypożyczająca", "Data wypożyczenia", "Data oddania", "Stan przed wypożyczeniem", "Stan po oddaniu"}};

// One table of label/value rows, opened after a closing heading tag.
QString group(const Kind &kind, const QStringList &values)
{
    // The closing heading tag comes first because the caller has just written an opening tag and
    // its text. In a section with several rows each row's table starts this way, so the closing
    // tag repeats although only the first one has a heading to end.
    QString s = QStringLiteral("</h1><table >");
    // The loop follows the labels, not the values, and value(i) gives an empty string past the end
    // of the list. So group(Book, {}) still yields all 17 labelled rows, with empty cells, which
    // is what a missing book prints.
    for (int i = 0; i < kind.labels.size(); ++i)
        s += "<tr><td><p>" + kind.labels[i] + "</p></td><td>" + values.value(i) + "</td></tr>";
    return s;
}

QStringList valuesOf(const Kind &kind, int id)
{
    // Each value names its column and row: for Author and id 7 the list is imie_nazw-7, narod-7,
    // spec-7, rozdz-7. A value printed in the wrong cell or under the wrong book therefore shows
    // in the comparison.
    QStringList v;
    for (const QString &c : kind.columns)
        v << QStringLiteral("%1-%2").arg(c).arg(id);
    return v;
}

// The block of a book stored by addBook().
QString book(int id) { return QStringLiteral("<h1>tytul-%1").arg(id) + group(Book, valuesOf(Book, id)) + "</table >"; }

// One row of a section: its own table, closed.
QString row(const Kind &kind, int id) { return group(kind, valuesOf(kind, id)) + "</table>"; }

// Stores the child row `id` of book `bookId` with values "<column>-<id>".
QString insert(const Kind &kind, int id, int bookId)
{
    // The quotes are added without escaping, which works because valuesOf() yields only column
    // names, a hyphen and a number. Text with an apostrophe cannot go through here.
    QStringList values;
    for (const QString &v : valuesOf(kind, id))
        values << "'" + v + "'";
    // The first arg() call fills %1 and %2 together, and each later one fills the lowest marker
    // left. insert(Author, 7, 1) gives a row of qska with id 7, id_m 1 and the texts imie_nazw-7
    // to rozdz-7.
    return QStringLiteral("INSERT INTO %1 (id, id_m, %2) VALUES (%3, %4, %5)")
        .arg(kind.table, kind.columns.join(", "))
        .arg(id)
        .arg(bookId)
        .arg(values.join(", "));
}

// The statements storing `count` rows of each kind for book `bookId`, with ids
// from `firstId` on.
QStringList rowsOf(const QList<const Kind *> &kinds, int bookId, int count, int firstId)
{
    // Each kind has a table of its own, so all of them can use the same ids. Three kinds with a
    // count of 16 from id 1 give 48 statements, ids 1 to 16 in each table.
    QStringList lines;
    for (const Kind *kind : kinds)
        for (int i = 0; i < count; ++i)
            lines << insert(*kind, firstId + i, bookId);
    return lines;
}

// The expected text for the rows that rowsOf() stores for one kind. Count and first id must be the
// same in both calls, and the rows come in ascending id order.
QString rowsText(const Kind &kind, int count, int firstId)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += row(kind, firstId + i);
    return text;
}

// How deep tables nest in the document Qt builds, 1 for tables that lie in no other.
int tableDepth(const QTextFrame *frame, int depth = 0)
{
    // Depth counts the tables around and including this frame. The root frame starts at 0, a child
    // table adds 1 and any other frame adds nothing, so a document without tables gives 0 and a
    // table within a table gives 2.
    int deepest = depth;
    for (const QTextFrame *child : frame->childFrames())
        deepest = qMax(deepest, tableDepth(child, depth + (qobject_cast<const QTextTable *>(child) ? 1 : 0)));
    return deepest;
}

// Every table the report opens it closes again before the next opens, and no
// table of the laid-out document lies inside another: nested tables cost the
// layout time that doubles with each level.
void verifyFlatTables(const QString &html)
{
    // The bracket after the name accepts both spellings the report uses, with and without a space
    // before the closing angle bracket. The optional slash is captured to tell a closing tag from
    // an opening one.
    const QRegularExpression tag(QStringLiteral("<(/?)table[ >]"));
    int open = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        // An opening tag adds 1 and a closing tag takes 1 away. Two openings in a row reach 2 and
        // a surplus closing tag reaches -1, and the next line rejects both.
        open += it.next().captured(1).isEmpty() ? 1 : -1;
        QVERIFY2(open == 0 || open == 1, "a table opened inside another or closed twice");
    }
    QCOMPARE(open, 0);
    // Balanced tags in the text do not prove flat frames, since Qt's HTML import builds its own
    // structure. The document is therefore measured as well.
    QTextDocument document;
    document.setHtml(html);
    // A failed check returns only from this helper, and the calling test goes on to its next line,
    // although the test is still marked as failed.
    QVERIFY(tableDepth(document.rootFrame()) <= 1);
}

QByteArray readBytes(const QString &name)
{
    // A file that cannot be opened reads as empty, the same as an empty file. A test that expects
    // no file at all has to ask for its existence instead.
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void setUpCatalogue(const QList<int> &books, const QStringList &fixture)
{
    // Books go in before the fixture lines, and those run in list order, so a fixture may end by
    // dropping a table that earlier lines have filled. Results are not checked here; a failed
    // statement shows up later as a differing report.
    makeCatalogue();
    CheckDb db;
    for (int id : books)
        addBook(db, id);
    for (const QString &line : fixture)
        db.exec(line);
}

// Chooses in the dialog: scope "current", "all" or "" (neither), sections
// as letters A(uthors), E(ditions), B(orrows).
void choose(Drukuj &d, const QString &scope, const QString &sections)
{
    // Qt ignores unchecking the checked button of an exclusive group; it goes off only when
    // another is checked. The empty scope therefore works on a fresh dialog, but not after a scope
    // has been chosen.
    d.ui.radioButton_CUR->setChecked(scope == "current");
    d.ui.radioButton_ALL->setChecked(scope == "all");
    d.ui.checkBox_AUTHORS->setChecked(sections.contains('A'));
    d.ui.checkBox_PUBS->setChecked(sections.contains('E'));
    d.ui.checkBox_BORROWS->setChecked(sections.contains('B'));
}

// Counts, through SQLite itself, how often each statement text runs on any
// connection opened while it is installed, and the highest run count one
// prepared statement reached. Needs the system SQLite that Qt's driver uses.
class StatementTrace
{
public:
    StatementTrace()
    {
        // RTLD_NOLOAD finds the library only if the process has loaded it already, so the hooks
        // land in the copy in use and no second one is brought in. The database must have been
        // used before this object is made, and a driver with SQLite built in leaves the trace
        // inactive.
        void *lib = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!lib)
            return;
        m_autoExtension = reinterpret_cast<decltype(m_autoExtension)>(dlsym(lib, "sqlite3_auto_extension"));
        m_cancel = reinterpret_cast<decltype(m_cancel)>(dlsym(lib, "sqlite3_cancel_auto_extension"));
        s_trace = reinterpret_cast<decltype(s_trace)>(dlsym(lib, "sqlite3_trace_v2"));
        s_sql = reinterpret_cast<decltype(s_sql)>(dlsym(lib, "sqlite3_sql"));
        s_status = reinterpret_cast<decltype(s_status)>(dlsym(lib, "sqlite3_stmt_status"));
        // This gives back only the reference taken above. Whoever loaded the library first still
        // holds it, so the function pointers stay valid.
        dlclose(lib);
        // With any function missing nothing is registered and active() stays false, so the test
        // can skip its counts instead of reading zeros as results.
        if (!m_autoExtension || !m_cancel || !s_trace || !s_sql || !s_status)
            return;
        // Set before the hook is registered, because the callbacks are plain static functions and
        // find their object only through this pointer.
        s_current = this;
        // SQLite calls the entry point for each connection opened from now on; connections already
        // open are not traced. The fixture must therefore be stored before this object is built,
        // and the report written after.
        m_autoExtension(reinterpret_cast<void (*)()>(&StatementTrace::onOpen));
        m_active = true;
    }
    ~StatementTrace()
    {
        // Cancelling keeps later connections from being hooked, and runs only if the constructor
        // got as far as registering.
        if (m_active)
            m_cancel(reinterpret_cast<void (*)()>(&StatementTrace::onOpen));
        // A connection that outlives this object still has its trace callback. The null pointer
        // makes onStatement() return at once instead of writing to a destroyed object.
        s_current = nullptr;
    }
    bool active() const { return m_active; }
    int runs(const QString &fragment) const { return count(m_runs, fragment); }
    int reuse(const QString &fragment) const { return count(m_reuse, fragment); }

private:
    static int count(const QHash<QString, int> &h, const QString &fragment)
    {
        // The result is the highest count of a single matching text, not the sum over all of them:
        // two different statements that contain the fragment and ran once each give 1. Zero means
        // that no matching statement ran.
        int n = 0;
        for (auto it = h.begin(); it != h.end(); ++it)
            if (it.key().contains(fragment))
                n = qMax(n, it.value());
        return n;
    }
    static int onOpen(sqlite3 *db, char **, const void *)
    {
        // No context pointer is passed, since the callback reaches its counters through s_current.
        s_trace(db, SQLITE_TRACE_STMT, &StatementTrace::onStatement, nullptr);
        // Any other result would make opening the connection fail.
        return SQLITE_OK;
    }
    // For this trace event SQLite passes the prepared statement as the third argument, and the
    // callback's return value is not used.
    static int onStatement(unsigned, void *, void *p, void *)
    {
        auto *stmt = static_cast<sqlite3_stmt *>(p);
        if (!s_current)
            return 0;
        // This is the text as prepared, with its placeholders and not the bound values. One
        // statement run for many ids thus adds up under a single key, which is what shows a query
        // repeated for each book.
        const QString sql = QString::fromUtf8(s_sql(stmt));
        ++s_current->m_runs[sql];
        // Runs completed before this one by the same prepared statement.
        int &reuse = s_current->m_reuse[sql];
        reuse = qMax(reuse, s_status(stmt, SQLITE_STMTSTATUS_RUN, 0));
        return 0;
    }

    // These two are needed only by the constructor and destructor. The three pointers below them
    // are static because the callbacks use them without an object.
    int (*m_autoExtension)(void (*)()) = nullptr;
    int (*m_cancel)(void (*)()) = nullptr;
    static inline int (*s_trace)(sqlite3 *, unsigned, int (*)(unsigned, void *, void *, void *), void *) = nullptr;
    static inline const char *(*s_sql)(sqlite3_stmt *) = nullptr;
    static inline int (*s_status)(sqlite3_stmt *, int, int) = nullptr;
    // There is one pointer for the whole process, so only one trace may exist at a time; a second
    // would take over the counts of the first.
    static inline StatementTrace *s_current = nullptr;
    bool m_active = false;
    QHash<QString, int> m_runs;
    QHash<QString, int> m_reuse;
};

} // namespace

// The tests press the dialog's print button and then read wydruk.html, the print dialogs shown and
// the message boxes recorded. The scale test alone calls writeReportFile() directly.
class ReportTest : public TestCase
{
    Q_OBJECT

private slots:
    void templateText_data();
    void templateText();
    void polishLabelsInLocaleCodec_data();
    void polishLabelsInLocaleCodec();
    void valuesGoInAsStored();
    void secondPressReplacesReport();
    void emptySectionEndsItsHeading();
    void databaseNotOpening_data();
    void databaseNotOpening();
    void removedWorkingDirectory();
    void failedWriteIsNotPrinted();
    void allBooksAtScale();
};

void ReportTest::templateText_data()
{
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<QStringList>("fixture");
    // The id of the book printed for scope "current". For "all" a nonzero value does not limit the
    // list, while 0 stands for no book in either scope and leaves just Head and Tail.
    QTest::addColumn<int>("recAkt");
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("sections");
    QTest::addColumn<QString>("expected"); // null: no report file
    QTest::addColumn<int>("printDialogs");

    QTest::newRow("current book, nothing ticked") << QList<int>{1, 2} << QStringList{} << 1 << "current"
                                                  << "" << Head + book(1) + Tail << 1;
    // The one author belongs to book 2, so book 1 has an empty list. Its heading must still
    // appear, closed at once and with no table.
    QTest::newRow("book without authors, Authors ticked")
        << QList<int>{1, 2} << QStringList{insert(Author, 1, 2)} << 1 << "current"
        << "A" << Head + book(1) + "<h1>Autorzy</h1>" + Tail << 1;
    // Borrow 2 belongs to the other book and must stay out, which leaves rows 1 and 3 in id order.
    QTest::newRow("two borrows") << QList<int>{1, 2}
                                 << QStringList{insert(Borrow, 1, 1), insert(Borrow, 2, 2), insert(Borrow, 3, 1)} << 1
                                 << "current"
                                 << "B" << Head + book(1) + "<h1>Bibliotekarz" + row(Borrow, 1) + row(Borrow, 3) + Tail
                                 << 1;
    // Neither the order of the inserts nor that of the letters matters: the sections come as
    // authors, editions, borrows.
    QTest::newRow("every section, in order")
        << QList<int>{1} << QStringList{insert(Borrow, 5, 1), insert(Edition, 6, 1), insert(Author, 7, 1)} << 1
        << "current"
        << "BEA"
        << Head + book(1) + "<h1>Autorzy" + row(Author, 7) + "<h1>Wydawcy" + row(Edition, 6) + "<h1>Bibliotekarz"
               + row(Borrow, 5) + Tail
        << 1;
    // The author ids run against the book order: book 1 gets author 2, book 2 gets authors 1 and
    // 3, book 3 gets none. Handing out rows by author id alone would put them under the wrong
    // books.
    QTest::newRow("all of three books, Authors ticked")
        << QList<int>{1, 2, 3} << QStringList{insert(Author, 1, 2), insert(Author, 2, 1), insert(Author, 3, 2)} << 2
        << "all"
        << "A"
        << Head + book(1) + "<h1>Autorzy" + row(Author, 2) + book(2) + "<h1>Autorzy" + row(Author, 1) + row(Author, 3)
               + book(3) + "<h1>Autorzy</h1>" + Tail
        << 1;
    // Sixteen rows per list would nest deeply if a table were left open, which verifyFlatTables()
    // then reports. Borrows 100 and 101 belong to book 2 and must not appear.
    QTest::newRow("a book with many rows in every list")
        << QList<int>{1, 2} << rowsOf({&Author, &Edition, &Borrow}, 1, 16, 1) + rowsOf({&Borrow}, 2, 2, 100) << 1
        << "current"
        << "AEB"
        << Head + book(1) + "<h1>Autorzy" + rowsText(Author, 16, 1) + "<h1>Wydawcy" + rowsText(Edition, 16, 1)
               + "<h1>Bibliotekarz" + rowsText(Borrow, 16, 1) + Tail
        << 1;
    // Each book has its own range of ids, 10 to 12 for book 1 up to 40 to 42 for book 4, so a row
    // printed under a neighbouring book changes the text.
    QTest::newRow("all of four books with three rows in every list")
        << QList<int>{1, 2, 3, 4}
        << rowsOf({&Author, &Edition, &Borrow}, 1, 3, 10) + rowsOf({&Author, &Edition, &Borrow}, 2, 3, 20)
               + rowsOf({&Author, &Edition, &Borrow}, 3, 3, 30) + rowsOf({&Author, &Edition, &Borrow}, 4, 3, 40)
        << 3 << "all"
        << "AEB"
        << Head + book(1) + "<h1>Autorzy" + rowsText(Author, 3, 10) + "<h1>Wydawcy" + rowsText(Edition, 3, 10)
               + "<h1>Bibliotekarz" + rowsText(Borrow, 3, 10) + book(2) + "<h1>Autorzy" + rowsText(Author, 3, 20)
               + "<h1>Wydawcy" + rowsText(Edition, 3, 20) + "<h1>Bibliotekarz" + rowsText(Borrow, 3, 20) + book(3)
               + "<h1>Autorzy" + rowsText(Author, 3, 30) + "<h1>Wydawcy" + rowsText(Edition, 3, 30) + "<h1>Bibliotekarz"
               + rowsText(Borrow, 3, 30) + book(4) + "<h1>Autorzy" + rowsText(Author, 3, 40) + "<h1>Wydawcy"
               + rowsText(Edition, 3, 40) + "<h1>Bibliotekarz" + rowsText(Borrow, 3, 40) + Tail
        << 1;
    // Rows whose book id is NULL, text, a blob, a fraction or no stored book
    // belong to no book, wherever they sort among the others.
    QTest::newRow("all books, rows that belong to no book")
        << QList<int>{1, 2, 3}
        << QStringList{insert(Author, 1, 1),
                       insert(Author, 2, 2),
                       "INSERT INTO qska (id, id_m) VALUES (3, NULL)",
                       "INSERT INTO qska (id, id_m) VALUES (4, 'two')",
                       "INSERT INTO qska (id, id_m) VALUES (5, X'02')",
                       "INSERT INTO qska (id, id_m) VALUES (6, 1.5)",
                       "INSERT INTO qska (id, id_m) VALUES (7, 9)",
                       insert(Author, 8, 3)}
        << 1 << "all"
        << "A"
        << Head + book(1) + "<h1>Autorzy" + row(Author, 1) + book(2) + "<h1>Autorzy" + row(Author, 2) + book(3)
               + "<h1>Autorzy" + row(Author, 8) + Tail
        << 1;
    // An unknown id still prints a book block with an empty title and empty cells, followed by the
    // ticked headings without rows. The author of book 1 must not slip in.
    QTest::newRow("no book with the id") << QList<int>{1} << QStringList{insert(Author, 1, 1)} << 7 << "current"
                                         << "AE"
                                         << Head + "<h1>" + group(Book, {})
                                                + "</table ><h1>Autorzy</h1><h1>Wydawcy</h1>" + Tail
                                         << 1;
    // NULL columns print as empty text, so this block equals the one for an id that is not stored.
    QTest::newRow("book stored with NULL columns")
        << QList<int>{} << QStringList{"INSERT INTO qskmain (id) VALUES (4)"} << 4 << "current"
        << "" << Head + "<h1>" + group(Book, {}) + "</table >" + Tail << 1;
    QTest::newRow("no book, current") << QList<int>{1} << QStringList{insert(Author, 1, 1)} << 0 << "current"
                                      << "AEB" << Head + Tail << 1;
    QTest::newRow("no book, all books") << QList<int>{1} << QStringList{insert(Author, 1, 1)} << 0 << "all"
                                        << "AEB" << Head + Tail << 1;
    // The null string, unlike an empty one, means that no report file may be left behind, not even
    // the old one.
    QTest::newRow("neither radio button") << QList<int>{1} << QStringList{} << 1 << ""
                                          << "A" << QString() << 0;
    // A list that cannot be read loses its heading too, unlike an empty list, which keeps it. The
    // sections after it are still printed.
    QTest::newRow("authors table missing")
        << QList<int>{1} << QStringList{insert(Borrow, 1, 1), "DROP TABLE qska"} << 1 << "current"
        << "AB" << Head + book(1) + "<h1>Bibliotekarz" + row(Borrow, 1) + Tail << 1;
    QTest::newRow("authors table missing, all books")
        << QList<int>{1, 2} << QStringList{"DROP TABLE qska"} << 1 << "all"
        << "AE" << Head + book(1) + "<h1>Wydawcy</h1>" + book(2) + "<h1>Wydawcy</h1>" + Tail << 1;
    // Without the books table there are no book blocks, and so no Authors heading either, but the
    // report is completed and offered for printing.
    QTest::newRow("books table missing, all books") << QList<int>{1} << QStringList{"DROP TABLE qskmain"} << 1 << "all"
                                                    << "A" << Head + Tail << 1;
}

void ReportTest::templateText()
{
    QFETCH(QList<int>, books);
    QFETCH(QStringList, fixture);
    QFETCH(int, recAkt);
    QFETCH(QString, scope);
    QFETCH(QString, sections);
    QFETCH(QString, expected);
    QFETCH(int, printDialogs);

    setUpCatalogue(books, fixture);
    {
        // The old file gives both outcomes something to prove: a report must replace its text
        // rather than add to it, and a press with no scope chosen must remove it.
        QFile old(dir().file("wydruk.html"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old report");
    }
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), recAkt);
    choose(d, scope, sections);
    d.ui.pushButton_PRINT->click();

    if (expected.isNull()) {
        QVERIFY(!QFile::exists(dir().file("wydruk.html")));
    } else {
        const QString report = QString::fromUtf8(readBytes(dir().file("wydruk.html")));
        QCOMPARE(report, expected);
        verifyFlatTables(report);
    }
    QCOMPARE(printing.shown(), printDialogs);
    for (const QObject *parent : printing.parents())
        QCOMPARE(parent, &d);
    // This holds for the rows with a dropped table as well: a failed query only shortens the
    // report and brings up no message.
    QVERIFY(recorder().boxes().isEmpty());
}

// The title ends with a character Latin-2 lacks: the codec's substitute takes
// its place in the file.
void ReportTest::polishLabelsInLocaleCodec_data()
{
    QTest::addColumn<QByteArray>("codeset");
    QTest::addColumn<QByteArrayList>("expected");
    QTest::newRow("UTF-8") << QByteArray("UTF-8")
                           << QByteArrayList{"<p>Oryginalny tytu\xc5\x82</p>", "<p>Ilo\xc5\x9b\xc4\x87</p>",
                                             "<p>Ocena ksi\xc4\x85\xc5\xbc"
                                             "ki</p>",
                                             "<h1>Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87 g\xc4\x99\xc5\x9bl\xc4\x85 "
                                             "ja\xc5\xba\xc5\x84 \xe2\x82\xac</h1>"};
    // The same letter differs in length between the rows: the last letter of the first label is
    // the single byte b3 here and the pair c5 82 in UTF-8. The euro sign at the end becomes a
    // question mark.
    QTest::newRow("ISO-8859-2") << QByteArray("ISO-8859-2")
                                << QByteArrayList{"<p>Oryginalny tytu\xb3</p>", "<p>Ilo\xb6\xe6</p>",
                                                  "<p>Ocena ksi\xb1\xbfki</p>",
                                                  "<h1>Za\xbf\xf3\xb3\xe6 g\xea\xb6l\xb1 ja\xbc\xf1 ?</h1>"};
}

// CTest runs this once more under a Latin-2 locale; each run checks the row
// of its own codeset.
void ReportTest::polishLabelsInLocaleCodec()
{
    QFETCH(QByteArray, codeset);
    QFETCH(QByteArrayList, expected);
    const QByteArray running(nl_langinfo(CODESET));
    if (running != codeset)
        QSKIP(qPrintable(QStringLiteral("the locale's codeset is %1").arg(QString::fromLatin1(running))));
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1, {{"tytul", QString::fromUtf8("Zażółć gęślą jaźń €")}});
    }
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    choose(d, "current", "");
    d.ui.pushButton_PRINT->click();

    const QByteArray bytes = readBytes(dir().file("wydruk.html"));
    QVERIFY(bytes.startsWith("<!DOCTYPE")); // no byte order mark
    for (const QByteArray &text : expected)
        QVERIFY2(bytes.contains(text), text.constData());
}

void ReportTest::valuesGoInAsStored()
{
    makeCatalogue();
    {
        CheckDb db;
        addBook(db, 1,
                {{"tytul", "<i>Pan</i> Tadeusz"}, {"opis", "Księga pierwsza\nGospodarstwo"}, {"ISBN", "1 < 2 & 3"}});
    }
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    choose(d, "current", "");
    d.ui.pushButton_PRINT->click();

    const QString text = QString::fromUtf8(readBytes(dir().file("wydruk.html")));
    // Values are written without escaping. Tags in a title stay tags, a line break stays a line
    // break, and the signs in the ISBN text are not turned into entities.
    QVERIFY(text.contains("<h1><i>Pan</i> Tadeusz</h1>"));
    QVERIFY(text.contains("<td>Księga pierwsza\nGospodarstwo</td>"));
    QVERIFY(text.contains("<td>1 < 2 & 3</td>"));
}

void ReportTest::secondPressReplacesReport()
{
    // The first report covers both books and the second only book 2, so it is shorter. Had the
    // file not been cut first, the rest of the longer text would follow the new end.
    setUpCatalogue({1, 2}, {insert(Author, 1, 1)});
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 2);
    choose(d, "all", "A");
    d.ui.pushButton_PRINT->click();
    choose(d, "current", "");
    d.ui.pushButton_PRINT->click();

    QCOMPARE(QString::fromUtf8(readBytes(dir().file("wydruk.html"))), Head + book(2) + Tail);
    QCOMPARE(printing.shown(), 2);
}

void ReportTest::emptySectionEndsItsHeading()
{
    // Only book 2 has an author. That leaves book 1 with an empty Authors heading in front of
    // further text, the place where an unclosed heading would spread its format.
    setUpCatalogue({1, 2}, {insert(Author, 1, 2)});
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    choose(d, "all", "A");
    d.ui.pushButton_PRINT->click();

    // Laid out as the print step lays it out: the second book's rows and its
    // authors' rows, after the first book's empty Authors section, are plain
    // text like the first book's rows.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(readBytes(dir().file("wydruk.html"))));
    for (const QString &text : QStringList{"Gatunek", "gatunek-1", "gatunek-2", "Narodowość", "narod-1"}) {
        int found = 0;
        // Each search goes on from the previous hit until none is left. It ignores case, so
        // "Gatunek" also finds the cells that begin with that word in lower case.
        for (QTextCursor c(&document); !(c = document.find(text, c, QTextDocument::FindWholeWords)).isNull(); ++found) {
            // A heading shows in three places, the block's level, the font weight and the size
            // adjustment, and each of them must be back at its normal value.
            QCOMPARE(c.block().blockFormat().headingLevel(), 0);
            QCOMPARE(c.charFormat().fontWeight(), int(QFont::Normal));
            QCOMPARE(c.charFormat().intProperty(QTextFormat::FontSizeAdjustment), 0);
        }
        // Without this, a text missing from the document would pass, as the loop above would check
        // nothing.
        QVERIFY2(found > 0, qPrintable(text));
    }
}

void ReportTest::databaseNotOpening_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("printDialogs");
    // The scopes differ when no connection opens: the current-book report breaks off after its
    // head and is not printed, while the report on all books is completed without any book and is
    // printed.
    QTest::newRow("current book") << "current" << Head << 0;
    QTest::newRow("all books") << "all" << Head + Tail << 1;
}

void ReportTest::databaseNotOpening()
{
    QFETCH(QString, scope);
    QFETCH(QString, expected);
    QFETCH(int, printDialogs);
    // The catalogue's name leads nowhere, so it cannot be opened or created,
    // even as root, while the report file can still be written.
    QVERIFY(QFile::link("missing/qskmain.db", dir().file("qskmain.db")));
    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    // All three lists are ticked, yet neither expected text has a section heading, so none may be
    // written without a database.
    choose(d, scope, "AEB");
    d.ui.pushButton_PRINT->click();

    QCOMPARE(QString::fromUtf8(readBytes(dir().file("wydruk.html"))), expected);
    QCOMPARE(printing.shown(), printDialogs);
    QVERIFY(recorder().boxes().isEmpty());
}

void ReportTest::removedWorkingDirectory()
{
    setUpCatalogue({1}, {});
    QDir(dir().path()).mkdir("gone");
    // The order matters: the process enters the directory while it exists and stays in it after
    // the removal. A file named by a relative path can then no longer be created.
    QDir::setCurrent(dir().file("gone"));
    QDir(dir().path()).rmdir("gone");

    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    // Scope "all" prints even when the database does not open, so if no print dialog appears here,
    // the failed write is the reason.
    choose(d, "all", "A");
    d.ui.pushButton_PRINT->click();

    // Nothing could be written, so there is nothing to print.
    QCOMPARE(printing.shown(), 0);
    QVERIFY(recorder().boxes().isEmpty());
}

void ReportTest::failedWriteIsNotPrinted()
{
    // The catalogue is stored before the limit is lowered, since writing the database would run
    // into the limit as well.
    setUpCatalogue({1}, {});
    rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Files may grow to half the head only; the write that crosses the limit fails.
    auto *previous = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. The hard limit keeps its value, so the old soft limit can be
    // set again below without special rights.
    rlimit small = saved;
    small.rlim_cur = 128;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    PrintDialogDriver printing;
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    choose(d, "current", "");
    d.ui.pushButton_PRINT->click();

    // Limit and signal handler are restored before any comparison, because a failed one returns at
    // once and would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    // The part written before the failure stays on disk: exactly 128 bytes, with no print dialog
    // to follow.
    QCOMPARE(readBytes(dir().file("wydruk.html")).size(), 128);
    QCOMPARE(printing.shown(), 0);
}

void ReportTest::allBooksAtScale()
{
    const int books = 10000;
    makeCatalogue();
    {
        CheckDb db;
        QStringList columns, values;
        for (const QString &c : bookColumns()) {
            columns << c;
            values << QStringLiteral("'%1-' || n").arg(c);
        }
        // One statement counts n from 1 to 10000 and stores a book for each. Joining the column
        // name and n gives values such as tytul-3, the same texts that book(3) expects.
        db.exec(QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < %1) "
                               "INSERT INTO qskmain (id, %2) SELECT n, %3 FROM s")
                    .arg(books)
                    .arg(columns.join(", "), values.join(", ")));
        // Every tenth book has one author, with the id of its book.
        QStringList authorValues;
        for (const QString &c : Author.columns)
            authorValues << QStringLiteral("'%1-' || id").arg(c);
        // This stores 1000 authors, for books 10, 20 and so on. The space after the percent sign
        // also keeps arg() from reading it as place marker 10.
        db.exec(QStringLiteral("INSERT INTO qska (id, id_m, %1) SELECT id, id, %2 FROM qskmain WHERE id % 10 = 0")
                    .arg(Author.columns.join(", "), authorValues.join(", ")));
        db.exec(insert(Borrow, 1, 3));
    }
    // Built after the fixture's connection has gone out of scope, so that only statements of the
    // report itself are counted.
    StatementTrace trace;
    ReportChoices choices;
    choices.scope = ReportChoices::AllBooks;
    choices.authors = true;
    choices.borrows = true;
    const Outcome written = writeReportFile(dir().file("wydruk.html"), choices, 1);
    QVERIFY2(written.ok(), qPrintable(written.error));

    QString expected = Head;
    for (int id = 1; id <= books; ++id) {
        // Book 3 has the only borrow and every tenth book an author; elsewhere the heading closes
        // at once. Book 10, for example, shows author 10 and an empty borrow section.
        expected += book(id) + "<h1>Autorzy" + (id % 10 == 0 ? row(Author, id) : "</h1>") + "<h1>Bibliotekarz"
                    + (id == 3 ? row(Borrow, 1) : "</h1>");
    }
    expected += Tail;
    QCOMPARE(QString::fromUtf8(readBytes(dir().file("wydruk.html"))), expected);

    // The content has been compared by now, so skipping here loses only the statement counts.
    if (!trace.active())
        QSKIP("SQLite cannot be traced in this build");
    // No index on the book id helps a statement per book, so each ticked list
    // is read once for all books, and an unticked one not at all.
    QCOMPARE(trace.runs("FROM qskp"), 0);
    // The book statement is the report's own, to the letter.
    QCOMPARE(trace.runs("SELECT id, tytul, tytul_oryg, gatunek, ilosc, rok_wyd, wydawnictwo, jezyk_wydania, opis, "
                        "WL_ImieNazw, WL_Adres, MZ_Nazwa, MZ_Adres, MZ_WWW, INFO_IloscStr, INFO_Format,  INFO_Oprawa, "
                        "INFO_Ocena, ISBN FROM qskmain"),
             1);
    // A query for each book would give 10000 here instead of 1.
    QCOMPARE(trace.runs("FROM qska"), 1);
    QCOMPARE(trace.runs("FROM qskb"), 1);
}

QTEST_MAIN(ReportTest)
#include "tst_report.moc"
