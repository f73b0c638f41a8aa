#include "mainwindow/quillstack.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QVector>

#include <limits>

#include "about/about.h"
#include "mainwindow/catalogdb.h"
#include "print/drukuj.h"
#include "search/wyszukaj.h"

namespace {

void failBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

// An empty field must reach the database as empty text, never as NULL, and a
// null QString would be bound as NULL.
QVariant asText(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

QString textOf(const QSqlQuery &q, const char *column)
{
    return q.value(q.record().indexOf(QLatin1String(column))).toString();
}

// The eighteen text columns of a book, in form order.
const char *const BookColumns[18] = {
    "tytul", "tytul_oryg", "gatunek", "ilosc", "rok_wyd", "wydawnictwo", "jezyk_wydania", "opis",
    "WL_ImieNazw", "WL_Adres", "MZ_Nazwa", "MZ_Adres", "MZ_WWW", "INFO_IloscStr", "INFO_Format",
    "INFO_Oprawa", "INFO_Ocena", "ISBN"};

// One of the three lists of rows a book owns.
struct RowKindInfo {
    const char *table;
    QTableWidget *Ui_Quillstack::*widget;
    int columnCount;               // including "ID" and "IDM"
    const char *textColumns[5];    // columns 2 and up of the widget
    const char *readFailTitle;
    const char *readFailText;
    const char *newFailTitle;
    const char *updateFailTitle;
};

const RowKindInfo RowKinds[3] = {
    {"qska", &Ui_Quillstack::tableWidget_Autorzy, 6, {"imie_nazw", "narod", "spec", "rozdz", nullptr},
     "FAIL read rec qska qry ", "query to qska failed", "Fail new rec qska", "Fail qska update"},
    {"qskp", &Ui_Quillstack::tableWidget_Wydania, 7, {"data_wyd", "wyd", "jezyk", "numer_wyd", "kraj_wyd"},
     "FAIL read rec qskp qry ", "query to qskp failed", "Fail new rec qskp", "Fail qskp update"},
    {"qskb", &Ui_Quillstack::tableWidget_BIBLIO_WypoIN, 7, {"osoba", "data_wyp", "data_odd", "stan_wyp", "stan_odd"},
     "FAIL read rec qskb qry ", "query to qskb failed", "Fail new rec qskb", "Fail qskb update"},
};

QStringList textColumnsOf(const RowKindInfo &kind)
{
    QStringList cols;
    for (int i = 0; i < kind.columnCount - 2; ++i)
        cols << QLatin1String(kind.textColumns[i]);
    return cols;
}

// The eighteen widgets of a book, in the order of BookColumns.
QVector<QWidget *> bookWidgets(const Ui_Quillstack &ui)
{
    return {ui.lineEdit_Tytul, ui.lineEdit_TytulOryg, ui.lineEdit_Gatunek, ui.lineEdit_Count,
            ui.lineEdit_DatePub, ui.lineEdit_Publisher, ui.lineEdit_PubLang, ui.textEdit_Opis,
            ui.lineEdit_WL_Imienazw, ui.lineEdit_WL_Adres, ui.lineEdit_MZ_Nazwa, ui.lineEdit__MZ_Adres,
            ui.lineEdit_MZ_WWW, ui.lineEdit_INFO_PageCount, ui.lineEdit_INFO_Format,
            ui.lineEdit_INFO_Oprawa, ui.lineEdit_INFO_Cena, ui.lineEdit_ISBN};
}

QString fieldText(QWidget *w)
{
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        return edit->toPlainText();
    return static_cast<QLineEdit *>(w)->text();
}

void setFieldText(QWidget *w, const QString &text)
{
    // setText would guess rich text from a description such as "<b>rare</b>"
    // and the next save would store it without its tags.
    if (auto *edit = qobject_cast<QTextEdit *>(w))
        edit->setPlainText(text);
    else
        static_cast<QLineEdit *>(w)->setText(text);
}

bool bookFieldsStorable(const Ui_Quillstack &ui)
{
    for (QWidget *w : bookWidgets(ui)) {
        if (!CatalogDb::storable(fieldText(w)))
            return false;
    }
    return true;
}

QVariantList bookFieldValues(const Ui_Quillstack &ui)
{
    QVariantList values;
    for (QWidget *w : bookWidgets(ui))
        values << asText(fieldText(w));
    return values;
}

// Runs a statement with its values bound in order. A statement that cannot be
// prepared (a missing table, say) keeps that error instead of the "Parameter
// count mismatch" that binding and running it anyway would report.
bool run(QSqlQuery &q, const QString &sql, const QVariantList &values)
{
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

QString bookColumnList()
{
    QStringList cols;
    for (const char *c : BookColumns)
        cols << QLatin1String(c);
    return cols.join(QStringLiteral(", "));
}

// Deletes the book and the rows of its lists inside the open transaction. A
// list whose table is missing holds no rows to leave behind, so it is passed
// over rather than taking the whole delete down with it.
bool deleteBook(QSqlDatabase &db, int bookId)
{
    QSqlQuery book(db);
    if (!run(book, QStringLiteral("DELETE FROM qskmain WHERE id = ?"), {bookId}))
        return false;
    QSqlQuery tables(db);
    if (!run(tables, QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'table'"), {}))
        return false;
    QStringList present;
    while (tables.next())
        present << tables.value(0).toString();
    tables.finish();
    for (const RowKindInfo &kind : RowKinds) {
        if (!present.contains(QLatin1String(kind.table)))
            continue;
        QSqlQuery rows(db);
        if (!run(rows, QLatin1String("DELETE FROM ") + QLatin1String(kind.table) + QLatin1String(" WHERE id_m = ?"),
                 {bookId}))
            return false;
    }
    return true;
}

// A cell whose item holds a database id: shown, never edited, because an id
// typed over the loaded one would address another book's row.
QTableWidgetItem *idItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Loads the rows of one list of the book into its table widget.
void readRows(QWidget *parent, const Ui_Quillstack &ui, int bookId, CatalogDb &db, const RowKindInfo &kind)
{
    const QStringList cols = QStringList{QStringLiteral("id"), QStringLiteral("id_m")} + textColumnsOf(kind);
    QSqlQuery q(db.database());
    q.setForwardOnly(true);
    q.prepare(QLatin1String("SELECT ") + cols.join(QStringLiteral(", ")) + QLatin1String(" FROM ")
              + QLatin1String(kind.table) + QLatin1String(" WHERE id_m = ? ORDER BY id"));
    q.addBindValue(bookId);
    if (!q.exec()) {
        failBox(parent, QLatin1String(kind.readFailTitle), QLatin1String(kind.readFailText));
        return;
    }
    QVector<QStringList> rows;
    while (q.next()) {
        QStringList cells;
        for (const QString &c : cols)
            cells << q.value(q.record().indexOf(c)).toString();
        rows << cells;
    }
    QTableWidget *table = ui.*kind.widget;
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            table->setItem(r, c, c < 2 ? idItem(rows[r][c]) : new QTableWidgetItem(rows[r][c]));
}

// Line edits hold at most 32767 characters unless told otherwise; a longer
// stored value would be cut when shown and saved back shorter.
void liftLengthLimit(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}

// The row tables' cell editor, without the line edit's length limit.
class LongTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            liftLengthLimit(edit);
        return editor;
    }
};

} // namespace

Quillstack::Quillstack(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    for (QWidget *w : bookWidgets(ui)) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            liftLengthLimit(edit);
    }
    for (const RowKindInfo &kind : RowKinds)
        (ui.*kind.widget)->setItemDelegate(new LongTextDelegate(ui.*kind.widget));
    NewRec = false;
    RecAkt = 0;
    if (!DbFileExists())
        CreateTables();
    ReadFirstRec();
    FillBooksList();
}

Quillstack::~Quillstack() = default;

// ---------------------------------------------------------------- file

bool Quillstack::DbFileExists()
{
    return CatalogDb::fileExists();
}

void Quillstack::CreateTables()
{
    CatalogDb db;
    if (!db.isOpen()) {
        failBox(this, QStringLiteral("FAIL"), QStringLiteral("Fail conn not established"));
        return;
    }
    for (const char *statement : CatalogSchema) {
        QSqlQuery q(db.database());
        if (!q.exec(QLatin1String(statement)))
            failBox(this, QStringLiteral("Fail"), q.lastError().text());
    }
}

// ---------------------------------------------------------------- current record

int Quillstack::LastId()
{
    CatalogDb db;
    if (!db.isOpen())
        return 0;
    QSqlQuery q(db.database());
    if (!q.exec(QStringLiteral("SELECT max(id) FROM qskmain")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

int Quillstack::NextId()
{
    CatalogDb db;
    if (!db.isOpen())
        return 0;
    // Yields a row only when RecAkt is stored; past the last book it wraps to the first.
    QSqlQuery q(db.database());
    q.prepare(QStringLiteral(
        "SELECT coalesce((SELECT min(id) FROM qskmain WHERE id > ?), (SELECT min(id) FROM qskmain)) "
        "FROM qskmain WHERE id = ?"));
    q.addBindValue(RecAkt);
    q.addBindValue(RecAkt);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt();
}

int Quillstack::PrevId()
{
    CatalogDb db;
    if (!db.isOpen())
        return 0;
    // From the first book a move back stays on it.
    QSqlQuery q(db.database());
    q.prepare(QStringLiteral(
        "SELECT coalesce((SELECT max(id) FROM qskmain WHERE id < ?), id) FROM qskmain WHERE id = ?"));
    q.addBindValue(RecAkt);
    q.addBindValue(RecAkt);
    if (!q.exec() || !q.next())
        return 0;
    return q.value(0).toInt();
}

void Quillstack::ShowRecNo()
{
    CatalogDb db;
    if (!db.isOpen())
        return;
    // The record number is the book's 1-based position in id order; the
    // count, the position and whether the book is stored come from one pass.
    QSqlQuery q(db.database());
    q.prepare(QStringLiteral("SELECT count(*), total(id <= ?), max(id = ?) FROM qskmain"));
    q.addBindValue(RecAkt);
    q.addBindValue(RecAkt);
    if (!q.exec() || !q.next()) {
        ui.lineEdit__RecNo->setText(QStringLiteral("0"));
        ui.lineEdit_RecCount->setText(QStringLiteral("0"));
        return;
    }
    if (q.value(2).toBool())
        ui.lineEdit__RecNo->setText(QString::number(q.value(1).toInt()));
    ui.lineEdit_RecCount->setText(QString::number(q.value(0).toInt()));
}

void Quillstack::SaveRecAkt()
{
    CatalogDb db;
    if (!db.isOpen())
        return;
    if (!bookFieldsStorable(ui)) {
        failBox(this, QStringLiteral("Fail REC qskmain SAVE"), QLatin1String(CatalogDb::UnstorableText));
        return;
    }
    QStringList sets;
    for (const char *c : BookColumns)
        sets << QLatin1String(c) + QLatin1String(" = ?");
    QSqlQuery q(db.database());
    if (!run(q, QLatin1String("UPDATE qskmain SET ") + sets.join(QStringLiteral(", ")) + QLatin1String(" WHERE id = ?"),
             bookFieldValues(ui) << RecAkt))
        failBox(this, QStringLiteral("Fail REC qskmain SAVE"), q.lastError().text());
}

void Quillstack::ReadFirstRec()
{
    int firstId = 0;
    {
        CatalogDb db;
        if (!db.isOpen()) {
            failBox(this, QStringLiteral("FAIL read start rec"), QStringLiteral("Fail cant open db"));
            return;
        }
        QSqlQuery q(db.database());
        if (!q.exec(QStringLiteral("SELECT id FROM qskmain ORDER BY id LIMIT 1"))) {
            failBox(this, QStringLiteral("FAIL read start rec"), q.lastError().text());
            return;
        }
        if (!q.next())
            return;
        firstId = q.value(0).toInt();
    }
    RecAkt = firstId;
    ReadRecAkt();
}

void Quillstack::ReadRecAkt()
{
    loadRecord();
}

bool Quillstack::loadRecord()
{
    {
        CatalogDb db;
        if (!db.isOpen()) {
            failBox(this, QStringLiteral("FAIL read rec"), QStringLiteral("DB OPEN FAILED"));
            return false;
        }
        QSqlQuery book(db.database());
        book.setForwardOnly(true);
        book.prepare(QLatin1String("SELECT id, ") + bookColumnList() + QLatin1String(" FROM qskmain WHERE id = ?"));
        book.addBindValue(RecAkt);
        if (!book.exec()) {
            failBox(this, QStringLiteral("FAIL read rec qskmain qry "), QStringLiteral("query to qskmain failed"));
            return false;
        }
        // No such book empties every field.
        const bool found = book.next();
        const QVector<QWidget *> widgets = bookWidgets(ui);
        for (int i = 0; i < widgets.size(); ++i)
            setFieldText(widgets[i], found ? textOf(book, BookColumns[i]) : QString());
        book.finish();

        for (const RowKindInfo &kind : RowKinds)
            readRows(this, ui, RecAkt, db, kind);
    }
    ShowRecNo();
    return true;
}

void Quillstack::loadRecordAndNumber()
{
    // A load that got as far as the record number has just shown it.
    if (!loadRecord())
        ShowRecNo();
}

void Quillstack::BTN_FIRST_CLICKED()
{
    StorePendingBook();
    if (LastId() == 0)
        return;
    SaveRecAkt();
    ReadFirstRec();
    ShowRecNo();
}

void Quillstack::BTN_PREV_CLICKED()
{
    StorePendingBook();
    if (LastId() == 0)
        return;
    SaveRecAkt();
    RecAkt = PrevId();
    loadRecordAndNumber();
}

void Quillstack::BTN_NEXT_CLICKED()
{
    StorePendingBook();
    if (LastId() == 0)
        return;
    SaveRecAkt();
    RecAkt = NextId();
    loadRecordAndNumber();
}

void Quillstack::BTN_LAST_CLICKED()
{
    StorePendingBook();
    const int last = LastId();
    if (last == 0)
        return;
    SaveRecAkt();
    RecAkt = last;
    loadRecordAndNumber();
}

void Quillstack::SetRecAkt(QString id)
{
    StorePendingBook();
    RecAkt = id.toInt(nullptr, 10);
    loadRecordAndNumber();
}

// ---------------------------------------------------------------- book list

void Quillstack::FillBooksList()
{
    CatalogDb db;
    if (!db.isOpen())
        return;
    QSqlQuery q(db.database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT id, tytul, gatunek, rok_wyd FROM qskmain ORDER BY id"));
    QVector<QString> cells;
    while (q.next())
        for (int c = 0; c < 4; ++c)
            cells << q.value(c).toString();
    q.finish();

    QTableWidget *list = ui.tableWidget_BooksList;
    list->setUpdatesEnabled(false);
    // As after emptying the list: nothing selected, back at the top.
    list->clearSelection();
    list->setCurrentItem(nullptr);
    list->scrollToTop();
    list->setRowCount(cells.size() / 4);
    // Rows that stay keep their items, brought up to date: a save changes one
    // book, and recreating every item costs more than reading the list. The
    // view repaints once at the end instead of hearing of every cell.
    QAbstractItemModel *model = list->model();
    const bool blocked = model->blockSignals(true);
    for (int i = 0; i < cells.size(); ++i) {
        if (QTableWidgetItem *item = list->item(i / 4, i % 4)) {
            if (item->text() != cells[i])
                item->setText(cells[i]);
        } else {
            list->setItem(i / 4, i % 4, new QTableWidgetItem(cells[i]));
        }
    }
    model->blockSignals(blocked);
    list->setUpdatesEnabled(true);
    list->viewport()->update();
}

void Quillstack::BooksListClicked(QTableWidgetItem *item)
{
    const QTableWidgetItem *idCell = item->column() > 0 ? ui.tableWidget_BooksList->item(item->row(), 0) : item;
    SetRecAkt(idCell ? idCell->text() : QString());
}

// ---------------------------------------------------------------- books

void Quillstack::ClearForm()
{
    for (QWidget *w : bookWidgets(ui))
        setFieldText(w, QString());
    for (const RowKindInfo &kind : RowKinds)
        (ui.*kind.widget)->clearContents();
}

void Quillstack::AddNewRec()
{
    CatalogDb db;
    if (!db.isOpen()) {
        failBox(this, QStringLiteral("Fail Add new rec"), QStringLiteral("Cant open db"));
        return;
    }
    if (!bookFieldsStorable(ui)) {
        failBox(this, QStringLiteral("Fail Add new rec"), QLatin1String(CatalogDb::UnstorableText));
        return;
    }
    QSqlQuery q(db.database());
    if (!run(q,
             QLatin1String("INSERT INTO qskmain (") + bookColumnList()
                 + QLatin1String(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             bookFieldValues(ui)))
        failBox(this, QStringLiteral("Fail Add new rec"), q.lastError().text());
}

void Quillstack::DelRecAkt()
{
    {
        CatalogDb db;
        // The book and its rows go together or not at all: a failure or a crash
        // part-way must never leave rows whose book is gone.
        if (db.isOpen() && db.database().transaction()) {
            if (!deleteBook(db.database(), RecAkt) || !db.database().commit())
                db.database().rollback();
        }
    }
    ReadFirstRec();
}

void Quillstack::StorePendingBook()
{
    if (NewRec)
        BTN_SAVE_CLICKED();
}

void Quillstack::BTN_NEW_CLICKED()
{
    NewRec = true;
    ClearForm();
    ui.pushButton_NEW->setEnabled(false);
}

void Quillstack::BTN_SAVE_CLICKED()
{
    if (NewRec) {
        AddNewRec();
        NewRec = false;
        ui.pushButton_NEW->setEnabled(true);
        RecAkt = LastId();
    } else {
        SaveRecAkt();
    }
    loadRecordAndNumber();
    FillBooksList();
}

void Quillstack::BTN_DEL_CLICKED()
{
    // A book still being entered is discarded, never stored over RecAkt.
    if (NewRec) {
        NewRec = false;
        ui.pushButton_NEW->setEnabled(true);
        ReadRecAkt();
        return;
    }
    if (LastId() == 0)
        return;
    SaveRecAkt();
    DelRecAkt();
    ShowRecNo();
    FillBooksList();
}

// ---------------------------------------------------------------- rows

void Quillstack::NewRow(int bookId, int rowKind)
{
    const RowKindInfo &kind = RowKinds[rowKind];
    CatalogDb db;
    if (!db.isOpen())
        return;
    // A row always belongs to a stored book; one for no book could never be reached again.
    {
        QSqlQuery owner(db.database());
        if (!run(owner, QStringLiteral("SELECT 1 FROM qskmain WHERE id = ?"), {bookId})) {
            failBox(this, QLatin1String(kind.newFailTitle), owner.lastError().text());
            return;
        }
        if (!owner.next())
            return;
    }
    const QStringList cols = textColumnsOf(kind);
    QVariantList values{bookId};
    for (int i = 0; i < cols.size(); ++i)
        values << QStringLiteral(" ");
    QSqlQuery q(db.database());
    if (!run(q,
             QLatin1String("INSERT INTO ") + QLatin1String(kind.table) + QLatin1String(" (id_m, ")
                 + cols.join(QStringLiteral(", ")) + QLatin1String(") VALUES (?")
                 + QStringLiteral(", ?").repeated(cols.size()) + QLatin1String(")"),
             values))
        failBox(this, QLatin1String(kind.newFailTitle), q.lastError().text());
}

void Quillstack::DelRow(int rowKind)
{
    const RowKindInfo &kind = RowKinds[rowKind];
    CatalogDb db;
    if (!db.isOpen())
        return;
    QTableWidget *table = ui.*kind.widget;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty())
        return;
    QSqlQuery q(db.database());
    q.prepare(QLatin1String("DELETE FROM ") + QLatin1String(kind.table) + QLatin1String(" WHERE id = ?"));
    q.addBindValue(asText(selected.first()->text()));
    q.exec();
}

void Quillstack::SaveRows()
{
    CatalogDb db;
    if (!db.isOpen())
        return;
    for (const RowKindInfo &kind : RowKinds) {
        const QStringList cols = textColumnsOf(kind);
        QStringList sets;
        for (const QString &c : cols)
            sets << c + QLatin1String(" = ?");
        const QString sql = QLatin1String("UPDATE ") + QLatin1String(kind.table) + QLatin1String(" SET ")
                            + sets.join(QStringLiteral(", ")) + QLatin1String(" WHERE id = ?");
        QTableWidget *table = ui.*kind.widget;
        for (int r = 0; r < table->rowCount(); ++r) {
            auto cell = [table, r](int c) {
                const QTableWidgetItem *item = table->item(r, c);
                return item ? item->text() : QString();
            };
            bool storable = true;
            for (int c = 2; c < kind.columnCount; ++c)
                storable = storable && CatalogDb::storable(cell(c));
            if (!storable) {
                failBox(this, QLatin1String(kind.updateFailTitle), QLatin1String(CatalogDb::UnstorableText));
                continue;
            }
            QVariantList values;
            for (int c = 2; c < kind.columnCount; ++c)
                values << asText(cell(c));
            values << asText(cell(0));
            QSqlQuery q(db.database());
            if (!run(q, sql, values))
                failBox(this, QLatin1String(kind.updateFailTitle), q.lastError().text());
        }
    }
}

void Quillstack::rowButton(int newRowKind, int delRowKind)
{
    StorePendingBook();
    if (newRowKind >= 0)
        NewRow(RecAkt, newRowKind);
    if (delRowKind >= 0)
        DelRow(delRowKind);
    SaveRows();
    ReadRecAkt();
}

void Quillstack::BTN_A_NEW_CLICKED() { rowButton(0, -1); }
void Quillstack::BTN_A_DEL_CLICKED() { rowButton(-1, 0); }
void Quillstack::BTN_A_SAVE_CLICKED() { rowButton(-1, -1); }
void Quillstack::BTN_W_NEW_CLICKED() { rowButton(1, -1); }
void Quillstack::BTN_W_DEL_CLICKED() { rowButton(-1, 1); }
void Quillstack::BTN_W_SAVE_CLICKED() { rowButton(-1, -1); }
void Quillstack::BTN_B_NEW_CLICKED() { rowButton(2, -1); }
void Quillstack::BTN_B_DEL_CLICKED() { rowButton(-1, 2); }
void Quillstack::BTN_B_SAVE_CLICKED() { rowButton(-1, -1); }

// ---------------------------------------------------------------- menu

void Quillstack::ActionKoniec()
{
    close();
}

void Quillstack::ActionSettings() {}
void Quillstack::ActionExport() {}
void Quillstack::ActionHelp() {}

void Quillstack::ActionSearch()
{
    auto *dialog = new Wyszukaj(nullptr, Qt::WindowFlags());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &Wyszukaj::ustaw_rec, this, &Quillstack::SetRecAkt);
    dialog->show();
}

void Quillstack::ActionPrint()
{
    auto *dialog = new Drukuj(nullptr, Qt::WindowFlags(), RecAkt);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void Quillstack::ActionAbout()
{
    auto *dialog = new About(nullptr, Qt::WindowFlags());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
