#ifndef QUILLSTACK_TRANSFER_EXPORTFORMAT_H
#define QUILLSTACK_TRANSFER_EXPORTFORMAT_H

#include <QByteArray>
#include <QStringList>

#include "catalogue/schema.h"
#include "catalogue/textview.h"
#include "transfer/jsontext.h"

// A file format the catalogue is written in. The export hands it each book's
// values straight from SQLite, then the book's rows kind by kind, each kind's
// rows in id order; the format appends its bytes to `out`.
class ExportFormat
{
public:
    virtual ~ExportFormat() = default;

    virtual void begin(QByteArray &out) = 0;
    // The eighteen values of the next book, in form order.
    virtual void beginBook(QByteArray &out, qint64 id, const TextView *fields) = 0;
    // A row of the book, with the values of its kind's text columns.
    virtual void row(QByteArray &out, RowKind kind, const TextView *values) = 0;
    virtual void endBook(QByteArray &out) = 0;
    virtual void end(QByteArray &out) = 0;

    // Why the writing must stop, in words for the person who runs it; empty
    // while all is well. Asked before each piece is written out.
    virtual QString fault() const { return QString(); }
    // What to tell the person once the file is complete; empty for nothing.
    virtual QString note() const { return QString(); }
};

// The full-fidelity file: every value of every book and row, NULL included,
// under English keys, one book a line so that a file stays readable and
// compares line by line.
class JsonWriter : public ExportFormat
{
public:
    void begin(QByteArray &out) override;
    void beginBook(QByteArray &out, qint64 id, const TextView *fields) override;
    void row(QByteArray &out, RowKind kind, const TextView *values) override;
    void endBook(QByteArray &out) override;
    void end(QByteArray &out) override;

private:
    void closeListsUpTo(int kind);

    JsonText m_json;
    int m_openList = -1; // the kind whose list is open, -1 before the first
};

// The spreadsheet file: a header, then one row per book with its id, the
// eighteen fields and the authors' names joined by "; ". Lists other than the
// authors' names, and NULL, do not fit a table. With `bom`, the file starts
// with the byte order mark spreadsheet programs look for to read UTF-8.
class CsvWriter : public ExportFormat
{
public:
    explicit CsvWriter(bool bom = false) : m_bom(bom) {}
    static QStringList header();

    void begin(QByteArray &out) override;
    void beginBook(QByteArray &out, qint64 id, const TextView *fields) override;
    void row(QByteArray &out, RowKind kind, const TextView *values) override;
    void endBook(QByteArray &out) override;
    void end(QByteArray &) override {}

private:
    bool m_bom;
    QByteArray m_authors;
    bool m_hasAuthor = false;
};

#endif // QUILLSTACK_TRANSFER_EXPORTFORMAT_H
