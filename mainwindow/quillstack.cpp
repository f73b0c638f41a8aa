#include "mainwindow/quillstack.h"

#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QVector>

#include <iterator>
#include <limits>
#include <optional>

#include "about/about.h"
#include "catalogue/catalogue.h"
#include "print/drukuj.h"
#include "search/wyszukaj.h"
#include "widgets/failurebox.h"
#include "widgets/returnoncell.h"
#include "widgets/tablefill.h"

namespace {

// The table widget of each list of rows, in the order of RowKind.
QTableWidget *Ui_Quillstack::*const RowTables[] = {
    &Ui_Quillstack::tableWidget_Autorzy,
    &Ui_Quillstack::tableWidget_Wydania,
    &Ui_Quillstack::tableWidget_BIBLIO_WypoIN,
};

QTableWidget *tableOf(const Ui_Quillstack &ui, RowKind kind) { return ui.*RowTables[static_cast<int>(kind)]; }

// The failure boxes of a read name the table read: the books' or a list's.
QString readFailTitle(const char *table) { return QStringLiteral("FAIL read rec %1 qry ").arg(QLatin1String(table)); }
QString readFailText(const char *table) { return QStringLiteral("query to %1 failed").arg(QLatin1String(table)); }
QString newRowFailTitle(RowKind kind)
{
    return QStringLiteral("Fail new rec %1").arg(QLatin1String(rowKindInfo(kind).table));
}
QString rowUpdateFailTitle(RowKind kind)
{
    return QStringLiteral("Fail %1 update").arg(QLatin1String(rowKindInfo(kind).table));
}

// The eighteen widgets of a book, in the order of BookColumns.
QVector<QWidget *> bookWidgets(const Ui_Quillstack &ui)
{
    return {ui.lineEdit_Tytul,       ui.lineEdit_TytulOryg,      ui.lineEdit_Gatunek,
            ui.lineEdit_Count,       ui.lineEdit_DatePub,        ui.lineEdit_Publisher,
            ui.lineEdit_PubLang,     ui.textEdit_Opis,           ui.lineEdit_WL_Imienazw,
            ui.lineEdit_WL_Adres,    ui.lineEdit_MZ_Nazwa,       ui.lineEdit__MZ_Adres,
            ui.lineEdit_MZ_WWW,      ui.lineEdit_INFO_PageCount, ui.lineEdit_INFO_Format,
            ui.lineEdit_INFO_Oprawa, ui.lineEdit_INFO_Cena,      ui.lineEdit_ISBN};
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

QStringList bookFieldTexts(const Ui_Quillstack &ui)
{
    QStringList texts;
    for (QWidget *w : bookWidgets(ui))
        texts << fieldText(w);
    return texts;
}

// Cells 0 and 1 of a row hold its id and its book's id: shown, never edited,
// because an id typed over the loaded one would address another book's row.
QTableWidgetItem *rowCell(int column, const QString &text)
{
    QTableWidgetItem *item = plainCell(column, text);
    if (column < 2)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Line edits hold at most 32767 characters unless told otherwise; a longer
// stored value would be cut when shown and saved back shorter.
void liftLengthLimit(QLineEdit *edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

// The row tables' cell editor, without the line edit's length limit.
class LongTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            liftLengthLimit(edit);
        return editor;
    }
};

} // namespace

Quillstack::Quillstack(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    ui.setupUi(this);
    for (QWidget *w : bookWidgets(ui)) {
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            liftLengthLimit(edit);
    }
    for (RowKind kind : RowKinds)
        tableOf(ui, kind)->setItemDelegate(new LongTextDelegate(tableOf(ui, kind)));
    // Return on a row of the list opens its book, as a click on it does.
    connect(new ReturnOnCell(ui.tableWidget_BooksList), &ReturnOnCell::pressedOn, this, &Quillstack::BooksListClicked);
    NewRec = false;
    RecAkt = 0;
    if (!DbFileExists())
        CreateTables();
    ReadFirstRec();
    FillBooksList();
}

Quillstack::~Quillstack() = default;

// ---------------------------------------------------------------- file

bool Quillstack::DbFileExists() { return CatalogDb::fileExists(); }

void Quillstack::CreateTables()
{
    Catalogue catalogue;
    if (!catalogue.isOpen()) {
        failureBox(this, QStringLiteral("FAIL"), QStringLiteral("Fail conn not established"));
        return;
    }
    for (int i = 0; i < int(std::size(CatalogSchema)); ++i) {
        const Outcome created = catalogue.createTable(i);
        if (created.failed())
            failureBox(this, QStringLiteral("Fail"), created.error);
    }
}

// ---------------------------------------------------------------- current record

// A failed look-up reads as 0, no book.
int Quillstack::LastId() { return silently(Catalogue().lastId()); }

int Quillstack::NextId() { return silently(Catalogue().nextId(RecAkt)); }

int Quillstack::PrevId() { return silently(Catalogue().prevId(RecAkt)); }

void Quillstack::ShowRecNo()
{
    Catalogue catalogue;
    if (!catalogue.isOpen())
        return;
    const Result<RecordNumber> number = m_bookList.recordNumber(catalogue, RecAkt);
    if (!number.ok()) {
        ui.lineEdit__RecNo->setText(QStringLiteral("0"));
        ui.lineEdit_RecCount->setText(QStringLiteral("0"));
        return;
    }
    if (number.value.stored)
        ui.lineEdit__RecNo->setText(QString::number(number.value.position));
    ui.lineEdit_RecCount->setText(QString::number(number.value.count));
}

void Quillstack::SaveRecAkt()
{
    Catalogue catalogue;
    if (!catalogue.isOpen())
        return;
    const Outcome saved = catalogue.updateBook(RecAkt, bookFieldTexts(ui));
    if (saved.failed())
        failureBox(this, QStringLiteral("Fail REC %1 SAVE").arg(QLatin1String(BookTable)), saved.error);
}

void Quillstack::ReadFirstRec()
{
    int firstId = 0;
    {
        Catalogue catalogue;
        if (!catalogue.isOpen()) {
            failureBox(this, QStringLiteral("FAIL read start rec"), QStringLiteral("Fail cant open db"));
            return;
        }
        const Result<std::optional<int>> first = catalogue.firstId();
        if (first.failed()) {
            failureBox(this, QStringLiteral("FAIL read start rec"), first.error);
            return;
        }
        if (!first.value)
            return;
        firstId = *first.value;
    }
    RecAkt = firstId;
    ReadRecAkt();
}

bool Quillstack::ReadRecAkt()
{
    {
        Catalogue catalogue;
        if (!catalogue.isOpen()) {
            failureBox(this, QStringLiteral("FAIL read rec"), QStringLiteral("DB OPEN FAILED"));
            return false;
        }
        const Result<QStringList> book = catalogue.book(RecAkt);
        if (!book.ok()) {
            failureBox(this, readFailTitle(BookTable), readFailText(BookTable));
            return false;
        }
        // No such book empties every field.
        const QVector<QWidget *> widgets = bookWidgets(ui);
        for (int i = 0; i < widgets.size(); ++i)
            setFieldText(widgets[i], book.value[i]);

        for (RowKind kind : RowKinds) {
            const Result<TextRows> rows = catalogue.rows(kind, RecAkt);
            if (rows.ok())
                fillTable(tableOf(ui, kind), rows.value, TableItems::New, rowCell);
            else
                failureBox(this, readFailTitle(rowKindInfo(kind).table), readFailText(rowKindInfo(kind).table));
        }
    }
    ShowRecNo();
    return true;
}

void Quillstack::loadRecordAndNumber()
{
    // A load that got as far as the record number has just shown it.
    if (!ReadRecAkt())
        ShowRecNo();
}

void Quillstack::navigate(const std::function<void(int lastId)> &move)
{
    StorePendingBook();
    const int last = LastId();
    if (last == 0)
        return;
    SaveRecAkt();
    move(last);
}

void Quillstack::BTN_FIRST_CLICKED()
{
    navigate([this](int) {
        ReadFirstRec();
        ShowRecNo();
    });
}

void Quillstack::BTN_PREV_CLICKED()
{
    navigate([this](int) {
        RecAkt = PrevId();
        loadRecordAndNumber();
    });
}

void Quillstack::BTN_NEXT_CLICKED()
{
    navigate([this](int) {
        RecAkt = NextId();
        loadRecordAndNumber();
    });
}

void Quillstack::BTN_LAST_CLICKED()
{
    navigate([this](int last) {
        RecAkt = last;
        loadRecordAndNumber();
    });
}

void Quillstack::SetRecAkt(QString id)
{
    StorePendingBook();
    RecAkt = id.toInt(nullptr, 10);
    loadRecordAndNumber();
}

// ---------------------------------------------------------------- book list

void Quillstack::FillBooksList() { m_bookList.refill(ui.tableWidget_BooksList); }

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
    for (RowKind kind : RowKinds)
        tableOf(ui, kind)->clearContents();
}

void Quillstack::AddNewRec()
{
    Catalogue catalogue;
    if (!catalogue.isOpen()) {
        failureBox(this, QStringLiteral("Fail Add new rec"), QStringLiteral("Cant open db"));
        return;
    }
    const Outcome added = catalogue.addBook(bookFieldTexts(ui));
    if (added.failed())
        failureBox(this, QStringLiteral("Fail Add new rec"), added.error);
}

void Quillstack::DelRecAkt()
{
    silently(Catalogue().deleteBook(RecAkt));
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

void Quillstack::NewRow(int bookId, RowKind kind)
{
    Catalogue catalogue;
    if (!catalogue.isOpen())
        return;
    const Outcome added = catalogue.addRow(kind, bookId);
    if (added.failed())
        failureBox(this, newRowFailTitle(kind), added.error);
}

void Quillstack::DelRow(RowKind kind)
{
    Catalogue catalogue;
    if (!catalogue.isOpen())
        return;
    const QList<QTableWidgetItem *> selected = tableOf(ui, kind)->selectedItems();
    if (selected.isEmpty())
        return;
    silently(catalogue.deleteRow(kind, selected.first()->text()));
}

void Quillstack::SaveRows()
{
    Catalogue catalogue;
    if (!catalogue.isOpen())
        return;
    for (RowKind kind : RowKinds) {
        QTableWidget *table = tableOf(ui, kind);
        const int columns = 2 + rowKindInfo(kind).textColumns.count;
        for (int r = 0; r < table->rowCount(); ++r) {
            auto cell = [table, r](int c) {
                const QTableWidgetItem *item = table->item(r, c);
                return item ? item->text() : QString();
            };
            QStringList texts;
            for (int c = 2; c < columns; ++c)
                texts << cell(c);
            const Outcome saved = catalogue.updateRow(kind, cell(0), texts);
            if (saved.failed())
                failureBox(this, rowUpdateFailTitle(kind), saved.error);
        }
    }
}

void Quillstack::rowButton(RowStep step, RowKind kind)
{
    StorePendingBook();
    if (step == RowStep::New)
        NewRow(RecAkt, kind);
    else if (step == RowStep::Delete)
        DelRow(kind);
    SaveRows();
    ReadRecAkt();
}

void Quillstack::BTN_A_NEW_CLICKED() { rowButton(RowStep::New, RowKind::Authors); }
void Quillstack::BTN_A_DEL_CLICKED() { rowButton(RowStep::Delete, RowKind::Authors); }
void Quillstack::BTN_A_SAVE_CLICKED() { rowButton(RowStep::Save, RowKind::Authors); }
void Quillstack::BTN_W_NEW_CLICKED() { rowButton(RowStep::New, RowKind::Editions); }
void Quillstack::BTN_W_DEL_CLICKED() { rowButton(RowStep::Delete, RowKind::Editions); }
void Quillstack::BTN_W_SAVE_CLICKED() { rowButton(RowStep::Save, RowKind::Editions); }
void Quillstack::BTN_B_NEW_CLICKED() { rowButton(RowStep::New, RowKind::Borrows); }
void Quillstack::BTN_B_DEL_CLICKED() { rowButton(RowStep::Delete, RowKind::Borrows); }
void Quillstack::BTN_B_SAVE_CLICKED() { rowButton(RowStep::Save, RowKind::Borrows); }

// ---------------------------------------------------------------- menu

void Quillstack::ActionKoniec() { close(); }

// Kept empty on purpose: the Settings menu item is offered but has nothing behind it.
void Quillstack::ActionSettings() {}
// Kept empty on purpose: part of the window's slot set, wired to no menu item.
void Quillstack::ActionExport() {}
// Kept empty on purpose: the Help menu item is offered but has nothing behind it.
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
