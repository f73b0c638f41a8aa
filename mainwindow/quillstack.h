#ifndef QUILLSTACK_QUILLSTACK_H
#define QUILLSTACK_QUILLSTACK_H

#include <QMainWindow>
#include <QString>

#include <functional>

#include "catalogue/schema.h"
#include "mainwindow/booklist.h"
#include "ui_quillstack.h"

class QTableWidget;
class QTableWidgetItem;

// The catalogue editor: one book at a time in a form, with its authors,
// editions and borrows, and the list of all books beside it.
class Quillstack : public QMainWindow
{
    Q_OBJECT

public:
    explicit Quillstack(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Quillstack() override;

    // Id of the book shown in the form; 0 means no book.
    int recAkt() const { return RecAkt; }
    // True while a new book is being entered and not yet stored.
    bool newRec() const { return NewRec; }
    // The form's widgets.
    const Ui_Quillstack &form() const { return ui; }

    // Catalogue file preparation.
    bool DbFileExists();
    void CreateTables();

    // Current record.
    void ReadFirstRec();
    // Loads the book RecAkt and its rows into the form, then the record
    // number; false when it stopped before showing the record number.
    bool ReadRecAkt();
    void SaveRecAkt();
    void ShowRecNo();
    int LastId();
    int NextId();
    int PrevId();

    // Book list.
    void FillBooksList();

    // Books.
    void ClearForm();
    void AddNewRec();
    void DelRecAkt();

    // Author, edition and borrow rows.
    void NewRow(int bookId, RowKind kind);
    void DelRow(RowKind kind);
    void SaveRows();

    // Stores a book that is being entered, exactly as Save does, so that any
    // operation that leaves the form starts from a stored book. Does nothing
    // outside new-record mode.
    void StorePendingBook();

public slots:
    void BTN_FIRST_CLICKED();
    void BTN_PREV_CLICKED();
    void BTN_NEXT_CLICKED();
    void BTN_LAST_CLICKED();
    void BTN_NEW_CLICKED();
    void BTN_SAVE_CLICKED();
    void BTN_DEL_CLICKED();
    void BTN_A_NEW_CLICKED();
    void BTN_A_DEL_CLICKED();
    void BTN_A_SAVE_CLICKED();
    void BTN_W_NEW_CLICKED();
    void BTN_W_DEL_CLICKED();
    void BTN_W_SAVE_CLICKED();
    void BTN_B_NEW_CLICKED();
    void BTN_B_DEL_CLICKED();
    void BTN_B_SAVE_CLICKED();
    void ActionKoniec();
    void ActionSettings();
    void ActionExport();
    void ActionSearch();
    void ActionPrint();
    void ActionHelp();
    void ActionAbout();
    void SetRecAkt(QString id);
    void BooksListClicked(QTableWidgetItem *item);

private:
    int RecAkt;
    bool NewRec;
    Ui_Quillstack ui;
    BookList m_bookList;

    // ReadRecAkt followed by ShowRecNo, without counting the books twice.
    void loadRecordAndNumber();
    // The navigation buttons: a book being entered is stored first; on an
    // empty catalogue nothing more happens; otherwise the shown book is saved
    // and `move` runs, given the last book's id.
    void navigate(const std::function<void(int lastId)> &move);
    // What a row button does before it saves every row and reloads the book.
    enum class RowStep { Save, New, Delete };
    void rowButton(RowStep step, RowKind kind);
};

#endif
