#ifndef QUILLSTACK_CATALOGUE_CURSOR_H
#define QUILLSTACK_CATALOGUE_CURSOR_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

#include "catalogue/schema.h"

class CatalogDb;
class QSqlQuery;

// Rows of one statement, streamed forward one at a time and never held
// together; each value is found by its column's name once per statement.
// Declared after the CatalogDb it reads, so it ends before the file closes.
class CatalogCursor
{
public:
    CatalogCursor(const CatalogCursor &) = delete;
    CatalogCursor &operator=(const CatalogCursor &) = delete;

    // Whether the statement ran; one that could not (a missing table, say) yields no row.
    bool isValid() const { return m_ran; }
    // Steps to the next row; false past the last.
    bool next();

protected:
    explicit CatalogCursor(CatalogDb &db);
    ~CatalogCursor();

    // Runs the statement and finds its columns; a column it lacks reads as empty.
    bool run(const QString &sql, const QVariantList &values, const QStringList &columns);
    // The text of the located column `column`; empty when the cursor stands on no row.
    QString text(int column) const;
    QVariant value(int column) const;
    void finish();

private:
    std::unique_ptr<QSqlQuery> m_query;
    QVector<int> m_index;
    bool m_ran = false;
};

// The books as the printed report reads them: every book, or one.
class ReportBookCursor : public CatalogCursor
{
public:
    // Every book, in the order the file gives them.
    explicit ReportBookCursor(CatalogDb &db);
    // The book `id`; a cursor on no row when there is no such book.
    ReportBookCursor(CatalogDb &db, int id);

    int id() const;
    QString text(BookField field) const;
    // Lets go of the statement before the next one runs.
    using CatalogCursor::finish;
};

// The rows of a kind as the printed report reads them: one book's, or every
// book's grouped by book in id order.
class ReportRowCursor : public CatalogCursor
{
public:
    // Every book's rows.
    ReportRowCursor(CatalogDb &db, RowKind kind);
    // The rows of book `bookId`, in the order the file gives them.
    ReportRowCursor(CatalogDb &db, RowKind kind, int bookId);

    // Runs the every-book statement again, from its first row.
    bool restart();
    // The row's book id as stored: a number, or NULL, text or bytes, which name no book.
    QVariant owner() const;
    // The text of the row's column `column`, counted among its kind's text columns.
    QString text(int column) const;

private:
    QStringList columns() const;

    RowKind m_kind;
};

#endif // QUILLSTACK_CATALOGUE_CURSOR_H
