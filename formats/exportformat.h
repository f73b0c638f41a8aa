#ifndef QUILLSTACK_FORMATS_EXPORTFORMAT_H
#define QUILLSTACK_FORMATS_EXPORTFORMAT_H

#include <QByteArray>
#include <QStringList>

#include "catalogue/schema.h"
#include "catalogue/textview.h"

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

#endif // QUILLSTACK_FORMATS_EXPORTFORMAT_H
