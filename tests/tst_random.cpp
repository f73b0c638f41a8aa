// Random user actions on a real main window over a small catalogue, some of
// whose books have lists dozens of rows long. After
// every action the catalogue must be sound and the window must agree with it.
//
// The seed is printed at the start; QUILLSTACK_RANDOM_SEED replays a run and
// QUILLSTACK_RANDOM_STEPS sets its length.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <numeric>

#include "mainwindow/quillstack.h"
#include "print/drukuj.h"
#include "printdriver.h"
#include "search/wyszukaj.h"
#include "testsupport.h"

using namespace qstest;

namespace {

// Starts the texts typedText() makes while a new book is pending; check() looks for it in the book
// columns and in the text columns of the three lists. SQLite's instr() respects case, so the
// lower-case "newrec-" that awkward() can yield is not taken for a marker.
const QString Marker = QStringLiteral("NEWREC-");

// One list of a book: its table in the catalogue together with the widget and buttons that show
// and change it. The widgets are held as pointers to members of the form, so the same constant
// entry works with any window through form().*kind.widget.
struct Kind {
    const char *table;
    QStringList columns; // id, id_m, then the text columns, as the widget shows them
    QTableWidget *Ui_Quillstack::*widget;
    QPushButton *Ui_Quillstack::*newButton;
    QPushButton *Ui_Quillstack::*delButton;
    QPushButton *Ui_Quillstack::*saveButton;
    int tab;
};

// The order counts: clickButton() turns a drawn number into an index here, and check() compares
// widget column c with columns[c]. A column added to a list must go in at the same position here.
const Kind Kinds[3] = {
    {"qska",
     {"id", "id_m", "imie_nazw", "narod", "spec", "rozdz"},
     &Ui_Quillstack::tableWidget_Autorzy,
     &Ui_Quillstack::pushButton_AUT_NOWY,
     &Ui_Quillstack::pushButton_AUT_USUN,
     &Ui_Quillstack::pushButton,
     0},
    {"qskp",
     {"id", "id_m", "data_wyd", "wyd", "jezyk", "numer_wyd", "kraj_wyd"},
     &Ui_Quillstack::tableWidget_Wydania,
     &Ui_Quillstack::pushButton_WYD_NOWY,
     &Ui_Quillstack::pushButton_WYD_USUN,
     &Ui_Quillstack::pushButton_PUB_SAVE,
     0},
    {"qskb",
     {"id", "id_m", "osoba", "data_wyp", "data_odd", "stan_wyp", "stan_odd"},
     &Ui_Quillstack::tableWidget_BIBLIO_WypoIN,
     &Ui_Quillstack::pushButton_BIBLIO_Nowy,
     &Ui_Quillstack::pushButton_BIBLIO_USUN,
     &Ui_Quillstack::pushButton_B_SAVE,
     2},
};

QString printable(const QString &text)
{
    QString out;
    for (const QChar c : text.left(80))
        out += c.isPrint() && c.unicode() < 0x80 ? QString(c)
                                                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return text.size() > 80 ? out + QStringLiteral("...") : out;
}

// An object passed to deleteLater() goes away through a DeferredDelete event, which
// processEvents() leaves in the queue. Naming that event type with a null receiver delivers those
// waiting in this thread at once.
void deleteClosedDialogs() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Plays one run. For each step run() takes a snapshot(), performs one action and hands both to
// check(). Actions report through members instead of results: m_reloads and m_expectRowDelta tell
// check() what to demand, m_log feeds the failure message, and fail() marks the Qt test failed,
// which run() looks for after the action. m_session and m_sessionBook carry over from step to
// step, since a marked text can turn up long after it was typed.
class Runner
{
public:
    Runner(quint32 seed) : m_seed(seed), m_rng(seed) {}

    bool run(int steps);

private:
    // The state just before an action, which check() needs to see a pending book end, a new id
    // appear or a list table grow.
    struct Before {
        bool newRec;
        int maxId;
        QHash<QString, int> rows;
    };

    // Actions; each returns false when a check already failed.
    void typeField();
    void editCell();
    void selectRows();
    void clickButton();
    void clickBookList();
    void search();
    void print();
    void deleteAll();
    void longList();

    bool check(const QString &action, const Before &before);
    bool fail(const QString &what);
    Before snapshot();
    // Id 0 stands for no book and is answered without a query.
    bool stored(int id)
    {
        return id != 0 && m_db->value("SELECT count(*) FROM qskmain WHERE id = ?", {id}).toInt() == 1;
    }
    // Gives 0 for an empty catalogue, where max() is NULL; deleteAll() and run() use that as their
    // test for emptiness.
    int maxId() { return m_db->value("SELECT coalesce(max(id), 0) FROM qskmain").toInt(); }
    // Draws from 0 to n - 1. For n of 0 or less it returns 0 without drawing, so the result is a
    // valid index only if the caller knows the list has entries. Every draw moves the generator
    // on, so a call added or moved changes what a given seed does from there.
    int pick(int n) { return n <= 0 ? 0 : int(m_rng.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }
    QString awkward();
    QString typedText(bool forNewBook);

    quint32 m_seed;
    QRandomGenerator m_rng;
    // These five point at locals of run() and are valid only while it is running.
    Quillstack *m_w = nullptr;
    CheckDb *m_db = nullptr;
    PrintDialogDriver *m_printing = nullptr;
    BoxRecorder *m_boxes = nullptr;
    MessageTrap *m_warnings = nullptr;
    int m_step = 0;
    QStringList m_log;

    // New-record sessions: the book each one ended in (0: discarded; -1: still pending).
    int m_session = 0;
    QHash<int, int> m_sessionBook;
    int m_markerCount = 0;
    bool m_reloads = false;     // the action ends with the form reloaded from the catalogue
    QString m_expectRowDelta;   // "table:delta" the action must produce, if known
    QMap<QString, int> m_tally; // what the run did, reported at the end
};

// Joins one to three parts, each with even chance a fixed piece or a plain word from w0 to w999.
// The pieces aim at SQL quoting, LIKE wildcards, markup, line ends, control characters, surrogate
// pairs and length. One of them is empty, so the whole result can be empty too.
QString Runner::awkward()
{
    static const QStringList pieces = {
        QStringLiteral("'"),
        QStringLiteral("\""),
        QStringLiteral("\\"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("'); DROP TABLE qskmain;--"),
        QStringLiteral("\" OR 1=1 --"),
        QString(QChar(0)),
        QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u202eevil\u202c"),
        QString::fromUtf8("\U0001F600\U0001F44D\U0001F3FD"),
        QString::fromUtf8("Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105"),
        QStringLiteral("<b>x</b>&amp;"),
        QStringLiteral("\n"),
        QStringLiteral("\t"),
        QStringLiteral("\r\n"),
        QStringLiteral("  "),
        QString(),
        QString::fromUtf8("e\u0301\u200d\ufeff"),
        QStringLiteral("x").repeated(300),
        QStringLiteral("newrec-"),
        QStringLiteral("12"),
        QStringLiteral("-1"),
    };
    QString text;
    const int n = 1 + pick(3);
    for (int i = 0; i < n; ++i)
        text += chance(50) ? pieces.at(pick(pieces.size())) : QStringLiteral("w%1").arg(pick(1000));
    return text;
}

// Text typed for a new book carries a marker naming its session, so it can be
// traced wherever it ends up.
QString Runner::typedText(bool forNewBook)
{
    if (!forNewBook)
        return awkward();
    // The fourth session's text with marker count 17 begins NEWREC-4-17-. The dash after the
    // session number ends it for the pattern in check(), so session 4 is not confused with 41. The
    // awkward part is appended after the arg() calls, so a % in it is not taken for a placeholder.
    return Marker + QStringLiteral("%1-%2-").arg(m_session).arg(++m_markerCount) + (chance(50) ? awkward() : QString());
}

// Must run before the action, since afterwards the old counts and the old highest id can no longer
// be had.
Runner::Before Runner::snapshot()
{
    Before b;
    b.newRec = m_w->newRec();
    b.maxId = maxId();
    for (const Kind &k : Kinds)
        b.rows[QLatin1String(k.table)] = m_db->count(QLatin1String(k.table));
    return b;
}

bool Runner::fail(const QString &what)
{
    // Takes the last 12 log entries: with 30 logged, mid() starts at entry 18. The text and the
    // log go into one arg() call, because with two calls a "%4" inside the first would be replaced
    // by the second.
    const QString message = QStringLiteral("seed %1, step %2: %3\nlast actions:\n  %4")
                                .arg(m_seed)
                                .arg(m_step)
                                .arg(what, m_log.mid(qMax(0, m_log.size() - 12)).join(QStringLiteral("\n  ")));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    return false;
}

// Leaves the calling function with false, so it fits only members of Runner that return bool. The
// message is built only when the condition fails, and the do-while lets the macro stand as the
// single statement of an if or a for.
#define CHECK(cond, what)                                                                                              \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            return fail(what);                                                                                         \
    } while (false)

void Runner::typeField()
{
    const QList<QWidget *> fields = bookFields(*m_w);
    QWidget *field = fields.at(pick(fields.size()));
    const QString text = typedText(m_w->newRec());
    if (auto *edit = qobject_cast<QTextEdit *>(field)) {
        if (chance(50))
            edit->setPlainText(text);
        else
            edit->insertPlainText(text);
    } else {
        auto *line = qobject_cast<QLineEdit *>(field);
        // Keystrokes are sent only for text made of the characters 0x20 to 0x7e and shorter than
        // 60, such as "w17w803". Other text goes in through setText(), which replaces, or
        // insert(), which adds at the cursor or over a selection.
        bool plain = true;
        for (const QChar c : text)
            plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f;
        if (plain && text.size() < 60 && chance(50)) {
            line->selectAll();
            QTest::keyClicks(line, text);
        } else if (chance(70)) {
            line->setText(text);
        } else {
            line->insert(text);
        }
    }
    m_log << QStringLiteral("type %1 into %2").arg(printable(text), field->objectName());
}

void Runner::editCell()
{
    const Kind &kind = Kinds[pick(3)];
    QTableWidget *table = m_w->form().*kind.widget;
    m_w->form().tabWidget->setCurrentIndex(kind.tab);
    if (table->rowCount() == 0) {
        m_log << QStringLiteral("no cell to edit in %1").arg(QLatin1String(kind.table));
        return;
    }
    const int row = pick(table->rowCount());
    const int column = pick(table->columnCount());
    const QModelIndex index = table->model()->index(row, column);
    // An editor closed in an earlier step stays a child of the viewport until its deferred
    // deletion. Without this call findChild() below could return that one instead of the editor F2
    // opens.
    deleteClosedDialogs();
    const bool byMouse = chance(50);
    if (byMouse)
        clickCell(table, row, column);
    else
        table->setCurrentIndex(index);
    // The edit key opens the editor in all three tables.
    QTest::keyClick(table, Qt::Key_F2);
    // Item views make their editors children of the viewport. Null means the cell cannot be
    // edited, which is a normal outcome here and is logged as "no editor".
    QLineEdit *editor = table->viewport()->findChild<QLineEdit *>();
    QString text;
    QString how = QStringLiteral("no editor");
    if (editor) {
        // A typed id is an attack on rows of other books.
        text = column < 2 ? QString::number(1 + pick(12)) : typedText(m_w->newRec());
        editor->setText(text);
        const bool commit = chance(85);
        QTest::keyClick(editor, commit ? Qt::Key_Return : Qt::Key_Escape);
        // On Return the item delegate commits and closes the editor through a queued call. Without
        // this the edit could reach the table in a later step, and check() would blame the wrong
        // action.
        QCoreApplication::processEvents();
        ++m_tally[commit ? QStringLiteral("cell edits committed") : QStringLiteral("cell edits cancelled")];
        how = commit ? QStringLiteral("Return") : QStringLiteral("Escape");
    }
    m_log << QStringLiteral("edit %1 cell %2,%3 %4: %5 (%6)")
                 .arg(QLatin1String(kind.table))
                 .arg(row)
                 .arg(column)
                 .arg(byMouse ? QStringLiteral("clicked") : QStringLiteral("current"), printable(text), how);
}

// Of 100 calls on a filled table about 30 clear the selection, 35 click a cell, some with Ctrl
// held, and 35 select a row directly. What is left selected is there for the buttons pressed in
// later steps.
void Runner::selectRows()
{
    const Kind &kind = Kinds[pick(3)];
    QTableWidget *table = m_w->form().*kind.widget;
    m_w->form().tabWidget->setCurrentIndex(kind.tab);
    if (table->rowCount() == 0)
        return;
    const int row = pick(table->rowCount());
    if (chance(30))
        table->clearSelection();
    else if (chance(50))
        clickCell(table, row, pick(table->columnCount()), chance(30) ? Qt::ControlModifier : Qt::NoModifier);
    else
        table->selectRow(row);
    m_log << QStringLiteral("select row %1 of %2").arg(row).arg(QLatin1String(kind.table));
}

void Runner::clickButton()
{
    const Ui_Quillstack &ui = m_w->form();
    // New and Save weigh more than Delete, so the catalogue does not stay empty.
    static const int weights[16] = {6, 6, 6, 6, 14, 14, 7, 5, 3, 5, 5, 3, 5, 5, 3, 5};
    // The weights add up to 98, so roll is 0 to 97 and the loop below stops before the end of the
    // array. A roll of 40 loses 24 to the four navigation buttons and 14 to New, and the remaining
    // 2 falls on index 5, Save.
    int roll = pick(int(std::accumulate(std::begin(weights), std::end(weights), 0)));
    int which = 0;
    while (roll >= weights[which])
        roll -= weights[which++];
    QPushButton *button = nullptr;
    m_reloads = true;
    if (which < 4) {
        button =
            QList<QPushButton *>{ui.pushButton_FIRST, ui.pushButton_PREV, ui.pushButton_NEXT, ui.pushButton_LAST}.at(
                which);
    } else if (which < 7) {
        button = QList<QPushButton *>{ui.pushButton_NEW, ui.pushButton_SAVE, ui.pushButton_DEL}.at(which - 4);
        // New opens an empty form instead of showing a stored book, so it is the one button after
        // which the form is not compared with the catalogue.
        m_reloads = button != ui.pushButton_NEW;
    } else {
        // Indexes 7 to 15 are three buttons for each of the three lists. Index 12 gives 5 / 3 = 1,
        // the qskp list, and 5 % 3 = 2, its Save button.
        const Kind &kind = Kinds[(which - 7) / 3];
        m_w->form().tabWidget->setCurrentIndex(kind.tab);
        const int op = (which - 7) % 3;
        button = op == 0 ? ui.*kind.newButton : op == 1 ? ui.*kind.delButton : ui.*kind.saveButton;
        if (op == 0) {
            // New inserts a row only for a stored book, which a pending one becomes first.
            const bool owner = m_w->newRec() || stored(m_w->recAkt());
            m_expectRowDelta = QStringLiteral("%1:%2").arg(QLatin1String(kind.table)).arg(owner ? 1 : 0);
        }
    }
    // Logged before the click, so NewRec and RecAkt are the values the click met. run() searches
    // this line for the button name followed by a space to recognise a delete, so the wording must
    // keep both.
    m_log << QStringLiteral("click %1 (NewRec %2, RecAkt %3)")
                 .arg(button->objectName())
                 .arg(m_w->newRec())
                 .arg(m_w->recAkt());
    button->click();
}

void Runner::clickBookList()
{
    QTableWidget *list = m_w->form().tableWidget_BooksList;
    if (list->rowCount() == 0)
        return;
    const int row = pick(list->rowCount());
    const int column = pick(list->columnCount());
    // The id is read before the click, while the row still shows the book that was chosen.
    m_log << QStringLiteral("click book list %1,%2 (id %3)").arg(row).arg(column).arg(list->item(row, 0)->text());
    m_reloads = true;
    clickCell(list, row, column);
}

void Runner::search()
{
    m_w->ActionSearch();
    QPointer<Wyszukaj> dialog = openDialog<Wyszukaj>();
    if (!dialog) {
        fail(QStringLiteral("no search dialog"));
        return;
    }
    // The same number indexes bookColumns() and the combo box, so both must list at least these 17
    // fields in the same order for the phrase to come from the column searched.
    const int field = pick(17);
    QString phrase;
    if (chance(60)) {
        // A piece of a stored value, so the search finds something.
        const QStringList columns = bookColumns();
        const QString stored =
            m_db->value(QStringLiteral("SELECT %1 FROM qskmain WHERE %1 <> '' ORDER BY random() LIMIT 1")
                            .arg(columns.at(field)))
                .toString();
        // If every value in the column is empty, stored is empty too, pick() returns 0 and the
        // phrase comes out empty. Otherwise it is one to eight characters long, or fewer where the
        // value ends.
        const int from = pick(stored.size());
        phrase = stored.mid(from, 1 + pick(8));
    } else {
        phrase = awkward();
    }
    dialog->ui.comboBox_SzPole->setCurrentIndex(field);
    dialog->ui.lineEdit_SzFraza->setText(phrase);
    dialog->ui.pushButton_Search->click();
    QTableWidget *results = dialog->ui.tableWidget_Wyniki;
    m_log << QStringLiteral("search field %1 for %2: %3 found")
                 .arg(field)
                 .arg(printable(phrase))
                 .arg(results->rowCount());
    // At most two jumps. The row count is read again before each one, because pick() must not
    // choose a row that a click has removed.
    for (int clicks = pick(3); clicks > 0 && results->rowCount() > 0; --clicks) {
        const int row = pick(results->rowCount());
        m_log << QStringLiteral("  click result %1 (id %2)").arg(row).arg(dialog->wynikiId.value(row));
        m_reloads = true;
        ++m_tally[QStringLiteral("search jumps")];
        clickCell(results, row, pick(results->columnCount()));
    }
    dialog->close();
    deleteClosedDialogs();
}

void Runner::print()
{
    m_w->ActionPrint();
    QPointer<Drukuj> dialog = openDialog<Drukuj>();
    if (!dialog) {
        fail(QStringLiteral("no print dialog"));
        return;
    }
    QStringList chosen;
    const QList<QAbstractButton *> choices = {dialog->ui.radioButton_ALL, dialog->ui.radioButton_CUR,
                                              dialog->ui.checkBox_BASIC,  dialog->ui.checkBox_AUTHORS,
                                              dialog->ui.checkBox_PUBS,   dialog->ui.checkBox_BORROWS};
    // Up to four clicks, with repeats possible: a check box clicked twice is back where it began,
    // and no scope at all may be chosen.
    for (int n = pick(5); n > 0; --n) {
        QAbstractButton *b = choices.at(pick(choices.size()));
        b->click();
        chosen << b->objectName();
    }
    const bool press = chance(70);
    // shown() counts over the whole run, so only the difference made by this click tells anything.
    const int shownBefore = m_printing->shown();
    if (press)
        dialog->ui.pushButton_PRINT->click();
    if (press && m_printing->shown() > shownBefore)
        ++m_tally[QStringLiteral("reports printed and cancelled")];
    // Read while the dialog still exists; after deleteClosedDialogs() it may be gone.
    const bool scope = dialog->ui.radioButton_ALL->isChecked() || dialog->ui.radioButton_CUR->isChecked();
    m_log << QStringLiteral("print dialog: %1, %2").arg(chosen.join(','), press ? "Print" : "Cancel");
    if (dialog) {
        if (chance(50))
            dialog->ui.pushButton_CANCEL->click();
        else
            dialog->close();
    }
    deleteClosedDialogs();
    // With All or Current chosen, Print must bring up the platform dialog exactly once; with
    // neither it must not bring it up. This stands last so the dialog is closed even when the test
    // fails.
    if (press && m_printing->shown() != shownBefore + (scope ? 1 : 0))
        fail(QStringLiteral("the platform print dialog was shown %1 times").arg(m_printing->shown() - shownBefore));
}

void Runner::deleteAll()
{
    m_log << QStringLiteral("delete everything");
    m_reloads = true;
    // A pending book counts as something to delete, even over an empty catalogue. The guard ends
    // the loop should Delete stop removing books, where it would otherwise run for ever.
    for (int guard = 0; guard < 1000 && (m_w->newRec() || maxId() != 0); ++guard)
        m_w->form().pushButton_DEL->click();
}

// A new book given dozens of rows in one list, one New click after another,
// as a user enters a book with a long history.
void Runner::longList()
{
    // With a book already pending, the steps below would put an unmarked title into that book
    // instead of starting one of their own.
    if (m_w->newRec()) {
        m_log << QStringLiteral("no long list while a new book is pending");
        return;
    }
    const Kind &kind = Kinds[pick(3)];
    const int rows = 24 + pick(17);
    // This book is begun and saved within one step, so check() sees no pending book before or
    // after and counts no session. Its title therefore comes from awkward() and carries no marker.
    // Saving first also means each New click below has a stored book to add its row to, which
    // makes the expected change exactly rows, 24 to 40.
    m_w->form().pushButton_NEW->click();
    m_w->form().lineEdit_Tytul->setText(awkward());
    m_w->form().pushButton_SAVE->click();
    m_w->form().tabWidget->setCurrentIndex(kind.tab);
    for (int i = 0; i < rows; ++i)
        (m_w->form().*kind.newButton)->click();
    m_reloads = true;
    m_expectRowDelta = QStringLiteral("%1:%2").arg(QLatin1String(kind.table)).arg(rows);
    m_log
        << QStringLiteral("new book %1 with %2 rows of %3").arg(m_w->recAkt()).arg(rows).arg(QLatin1String(kind.table));
}

// Compares the window with the catalogue as m_db reads it, and stops at the first mismatch. The
// general rules come first and hold after any action; the comparison of the whole form comes last
// and depends on m_reloads.
bool Runner::check(const QString &action, const Before &before)
{
    Quillstack &w = *m_w;
    CHECK(m_warnings->messages().isEmpty(),
          QStringLiteral("Qt warned: ") + m_warnings->messages().join(QStringLiteral("; ")));
    ++m_tally[action];
    CHECK(m_boxes->boxes().isEmpty(), QStringLiteral("message box: ") + m_boxes->listed());
    CHECK(m_db->value("PRAGMA integrity_check").toString() == QLatin1String("ok"), QStringLiteral("integrity"));
    for (const Kind &k : Kinds) {
        // On an empty catalogue the inner list is empty and NOT IN holds for every row, so after
        // deleteAll() even one leftover row is caught.
        const int orphans =
            m_db->value(QStringLiteral("SELECT count(*) FROM %1 WHERE id_m NOT IN (SELECT id FROM qskmain)")
                            .arg(QLatin1String(k.table)))
                .toInt();
        CHECK(orphans == 0,
              QStringLiteral("%1 rows of %2 belong to no stored book").arg(orphans).arg(QLatin1String(k.table)));
    }
    CHECK(w.newRec() == !w.form().pushButton_NEW->isEnabled(), QStringLiteral("NewRec and the New button disagree"));

    // Record number and count.
    const QList<QVariantList> ids = m_db->rows("SELECT id FROM qskmain ORDER BY id");
    CHECK(w.form().lineEdit_RecCount->text() == QString::number(ids.size()),
          QStringLiteral("count shows %1, catalogue holds %2").arg(w.form().lineEdit_RecCount->text()).arg(ids.size()));
    for (int i = 0; i < ids.size(); ++i) {
        // The number shown is the position in id order, not the id: with ids 3, 7 and 12, book 7
        // is record 2. If the current book is not in the catalogue, nothing is compared.
        if (ids.at(i).first().toInt() == w.recAkt())
            CHECK(w.form().lineEdit__RecNo->text() == QString::number(i + 1),
                  QStringLiteral("record number %1 for position %2").arg(w.form().lineEdit__RecNo->text()).arg(i + 1));
    }

    // New-record sessions.
    if (before.newRec && !w.newRec()) {
        ++m_tally[QStringLiteral("new books ended by ") + action];
        // run() uses this name both for the Delete button and for deleteAll(). Any other way out
        // of new-record mode must store the book, and under an id above the previous highest.
        if (action == QLatin1String("delete")) {
            m_sessionBook[m_session] = 0;
        } else {
            const int id = maxId();
            CHECK(id > before.maxId, QStringLiteral("the pending book was not inserted"));
            m_sessionBook[m_session] = id;
        }
    }
    // The number goes up after the action that opened the book, so the texts typed from the next
    // step on carry it. The first session is 1.
    if (!before.newRec && w.newRec()) {
        ++m_session;
        m_sessionBook[m_session] = -1;
    }
    static const QRegularExpression sessionOf(QStringLiteral("NEWREC-(\\d+)-"));
    const QStringList columns = bookColumns();
    const QList<QVariantList> marked =
        m_db->rows(QStringLiteral("SELECT id, %1 FROM qskmain WHERE instr(%2, 'NEWREC-') > 0")
                       .arg(columns.join(QStringLiteral(", ")), columns.join(QStringLiteral(" || "))));
    for (const QVariantList &book : marked) {
        for (int c = 1; c < book.size(); ++c) {
            // One field can hold several markers, since text is also inserted into what is already
            // there, and each of them must belong to this book.
            auto it = sessionOf.globalMatch(book.at(c).toString());
            while (it.hasNext()) {
                const int session = it.next().captured(1).toInt();
                // If session 4 was stored as book 15, its marker passes in book 15 and fails in
                // book 7. A discarded session has 0 and a pending or unknown one -1, which match
                // no stored book, so their text must not be found anywhere.
                CHECK(m_sessionBook.value(session, -1) == book.first().toInt(),
                      QStringLiteral("book %1 holds %2, typed for a new book that went %3")
                          .arg(book.first().toInt())
                          .arg(printable(book.at(c).toString()))
                          .arg(m_sessionBook.value(session, -1) == -1 ? QStringLiteral("unsaved")
                                                                      : QString::number(m_sessionBook.value(session))));
            }
        }
    }
    for (const Kind &k : Kinds) {
        // Leaves out id and id_m. Text typed into a list while a book was pending must not be
        // stored at all, not even in that book's own rows.
        const QStringList text = k.columns.mid(2);
        const int n = m_db->value(QStringLiteral("SELECT count(*) FROM %1 WHERE instr(%2, 'NEWREC-') > 0")
                                      .arg(QLatin1String(k.table), text.join(QStringLiteral(" || "))))
                          .toInt();
        CHECK(n == 0,
              QStringLiteral("%1 rows of %2 hold text typed for a new book").arg(n).arg(QLatin1String(k.table)));
    }

    // Rows the action added or removed.
    if (!m_expectRowDelta.isEmpty()) {
        // "qskp:1" asks for one more row in qskp than the snapshot counted. Only the table named
        // is compared.
        const QStringList parts = m_expectRowDelta.split(QLatin1Char(':'));
        const int delta = m_db->count(parts.at(0)) - before.rows.value(parts.at(0));
        CHECK(delta == parts.at(1).toInt(),
              QStringLiteral("%1 changed by %2 rows, expected %3").arg(parts.at(0)).arg(delta).arg(parts.at(1)));
    }

    // Loaded ids are never editable. The rows New empties have no items, so
    // anything can be typed there; it is gone with the reload that every way
    // out of new-record mode runs, which the marker checks above watch.
    for (const Kind &k : w.newRec() ? QVector<Kind>() : QVector<Kind>(std::begin(Kinds), std::end(Kinds))) {
        const QTableWidget *table = w.form().*k.widget;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < 2; ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                CHECK(!item || !(item->flags() & Qt::ItemIsEditable),
                      QStringLiteral("cell %1,%2 of %3 is editable").arg(r).arg(c).arg(QLatin1String(k.table)));
            }
        }
    }

    // After a reload the form is the stored book.
    if (m_reloads && !w.newRec() && stored(w.recAkt())) {
        const QList<QVariantList> book =
            m_db->rows(QStringLiteral("SELECT %1 FROM qskmain WHERE id = ?").arg(columns.join(QStringLiteral(", "))),
                       {w.recAkt()});
        const QStringList names = bookFieldNames();
        const QStringList shown = formValues(w);
        // Compared by position, so formValues(), bookFieldNames() and bookColumns() must keep one
        // order. A NULL column reads as an empty string and so matches an empty field.
        for (int i = 0; i < shown.size(); ++i)
            CHECK(shown.at(i) == book.first().at(i).toString(), QStringLiteral("%1 shows %2, book %3 holds %4")
                                                                    .arg(names.at(i), printable(shown.at(i)))
                                                                    .arg(w.recAkt())
                                                                    .arg(printable(book.first().at(i).toString())));
        for (const Kind &k : Kinds) {
            // Row r of the widget is held against row r of this result, so the widget must list
            // its rows by id. Here a missing item is a failure, unlike in the check for editable
            // cells above.
            const QList<QVariantList> rows =
                m_db->rows(QStringLiteral("SELECT %1 FROM %2 WHERE id_m = ? ORDER BY id")
                               .arg(k.columns.join(QStringLiteral(", ")), QLatin1String(k.table)),
                           {w.recAkt()});
            const QTableWidget *table = w.form().*k.widget;
            CHECK(table->rowCount() == rows.size(), QStringLiteral("%1 shows %2 rows of %3")
                                                        .arg(QLatin1String(k.table))
                                                        .arg(table->rowCount())
                                                        .arg(rows.size()));
            for (int r = 0; r < rows.size(); ++r) {
                for (int c = 0; c < k.columns.size(); ++c) {
                    const QTableWidgetItem *item = table->item(r, c);
                    CHECK(item && item->text() == rows.at(r).at(c).toString(),
                          QStringLiteral("%1 cell %2,%3 differs from the stored row")
                              .arg(QLatin1String(k.table))
                              .arg(r)
                              .arg(c));
                }
            }
        }
    }
    return true;
}

bool Runner::run(int steps)
{
    // Declared before the window, so it is in place while the window is built and is destroyed
    // after it.
    MessageTrap warnings;
    Quillstack w;
    CheckDb db;
    BoxRecorder boxes;
    PrintDialogDriver printing; // rejects every platform print dialog
    m_w = &w;
    m_db = &db;
    m_boxes = &boxes;
    m_warnings = &warnings;
    m_printing = &printing;
    w.show();
    // The actions send real clicks and keys, which need a window that is on screen.
    if (!QTest::qWaitForWindowExposed(&w))
        return fail(QStringLiteral("window not shown"));

    for (m_step = 1; m_step <= steps; ++m_step) {
        const Before before = snapshot();
        m_reloads = false;
        m_expectRowDelta.clear();
        // Out of 100: 22 type, 12 edit a cell, 6 select, 40 press a button, 8 use the book list, 6
        // search and 5 print. The last one is shared evenly between emptying the catalogue and
        // entering a long list.
        const int roll = pick(100);
        QString action;
        if (roll < 22) {
            action = QStringLiteral("type");
            typeField();
        } else if (roll < 34) {
            action = QStringLiteral("cell");
            editCell();
        } else if (roll < 40) {
            action = QStringLiteral("select");
            selectRows();
        } else if (roll < 80) {
            clickButton();
            action = m_log.last().contains(QLatin1String("pushButton_DEL ")) ? QStringLiteral("delete")
                                                                             : QStringLiteral("button");
        } else if (roll < 88) {
            action = QStringLiteral("list");
            clickBookList();
        } else if (roll < 94) {
            action = QStringLiteral("search");
            search();
        } else if (roll < 99) {
            action = QStringLiteral("print");
            print();
        } else if (chance(50)) {
            action = QStringLiteral("delete");
            deleteAll();
        } else {
            action = QStringLiteral("long list");
            longList();
        }
        // Most actions return nothing, so a fail() inside one shows only in the state of the test.
        // It is asked first, so that check() does not report a second error on top.
        if (QTest::currentTestFailed() || !check(action, before))
            return false;
        if (maxId() == 0)
            ++m_tally[QStringLiteral("steps ending on an empty catalogue")];
    }
    QStringList tally;
    for (auto it = m_tally.cbegin(); it != m_tally.cend(); ++it)
        tally << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("%s", qPrintable(tally.join(QStringLiteral(", "))));
    return true;
}

} // namespace

// Builds the catalogue and leaves the rest to Runner, whose false result fails the test.
class RandomTest : public QObject
{
    Q_OBJECT

private slots:
    void randomActions();
};

void RandomTest::randomActions()
{
    const quint32 seed = seedFrom("QUILLSTACK_RANDOM_SEED");
    const int steps = countFrom("QUILLSTACK_RANDOM_STEPS", 5000);

    WorkDir dir;
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        // The ids have gaps, so a window that mixes up ids and record numbers does not agree with
        // the catalogue by chance.
        for (int id : {3, 7, 12})
            QVERIFY(addBook(db, id));
        QVERIFY(addBooksWithLongLists(db, 20));
        // These three inserts give each of the books 3, 7 and 12 rows in two of the lists: 3 gets
        // no qskp row, 7 no qska row and 12 no qskb row. The ids of the rows are left to the
        // database.
        QVERIFY(
            db.exec("INSERT INTO qska (id_m, imie_nazw, narod, spec, rozdz) VALUES (3, 'Prus', 'PL', 'novel', '1-9'), "
                    "(3, 'Orzeszkowa', 'PL', '', ''), (12, 'Austen', 'GB', 'wit', 'all')"));
        QVERIFY(db.exec("INSERT INTO qskp (id_m, data_wyd, wyd, jezyk, numer_wyd, kraj_wyd) VALUES (7, '1890', "
                        "'Gebethner', 'pl', '1', 'PL'), (12, '1813', 'Egerton', 'en', '1', 'GB')"));
        QVERIFY(db.exec("INSERT INTO qskb (id_m, osoba, data_wyp, data_odd, stan_wyp, stan_odd) VALUES (3, 'Anna', "
                        "'2024-01-02', '', 'good', ''), (7, 'Jan', '2024-02-03', '2024-03-01', 'worn', 'worn')"));
    }
    QVERIFY(Runner(seed).run(steps));
}

QTEST_MAIN(RandomTest)
#include "tst_random.moc"
