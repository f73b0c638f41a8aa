#ifndef QUILLSTACK_TESTSUPPORT_H
#define QUILLSTACK_TESTSUPPORT_H

#include <QAbstractButton>
#include <QPushButton>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class QTableWidget;

namespace qstest {

// Makes a fresh temporary directory the working directory for its lifetime,
// because the program keeps its files relative to the working directory.
class WorkDir
{
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

struct Box {
    QPointer<QWidget> parent;
    const QWidget *parentAtShow = nullptr;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Records every message box that is shown while it lives, and closes it at
// once so no modal box can block a test.
class BoxRecorder : public QObject
{
public:
    BoxRecorder();
    ~BoxRecorder() override;
    const QList<Box> &boxes() const { return m_boxes; }
    QStringList titles() const;
    void clear() { m_boxes.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Box> m_boxes;
};

// A separate, named connection to the catalogue in the working directory, so
// tests read what is stored without touching the program's own connection.
class CheckDb
{
public:
    explicit CheckDb(const QString &file = QStringLiteral("qskmain.db"));
    ~CheckDb();
    CheckDb(const CheckDb &) = delete;
    CheckDb &operator=(const CheckDb &) = delete;

    // Runs a statement with positional bind values; fails the test on error.
    bool exec(const QString &sql, const QVariantList &binds = {});
    // All rows of a query, each as a list of values.
    QList<QVariantList> rows(const QString &sql, const QVariantList &binds = {});
    QVariant value(const QString &sql, const QVariantList &binds = {});
    int count(const QString &table);
    QSqlDatabase &database() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Creates the catalogue with its four tables in the working directory, then
// runs each fixture line (plain SQL) in order.
void makeCatalogue(const QStringList &lines = {});

// Inserts a book with the given id whose eighteen columns are "<column>-<id>",
// overridden by `fields` (column name -> value). Returns the id.
int addBook(CheckDb &db, int id, const QVariantMap &fields = {});

// The eighteen text columns of a book, in form order.
QStringList bookColumns();

// The text columns of the author ("qska"), edition ("qskp") and borrow ("qskb") tables.
QStringList rowColumns(const QString &table);
// Inserts a row of that table for the book and returns its id. Missing texts are
// "<column> of <book>".
int addRow(CheckDb &db, const QString &table, int bookId, const QStringList &texts = {});

// The eighteen stored texts of a book, in form order; empty when it is not stored.
QStringList storedBook(CheckDb &db, int id);

// Object names of the main window's eighteen book fields, in form order.
QStringList bookFieldNames();
// The texts of the eighteen book fields of a main window, in form order.
// The eighteen book fields of a main window, in form order.
QList<QWidget *> bookFields(const QWidget &window);
QStringList formValues(const QWidget &window);
// Puts one text into each book field, as if typed.
void fillForm(QWidget &window, const QStringList &values);

// The texts of one row of a table widget; a cell without an item gives a null string.
QStringList rowTexts(const QTableWidget *table, int row);

// The child widget of that object name; fails the test when there is none.
template <typename T>
T *child(const QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

} // namespace qstest

#endif
