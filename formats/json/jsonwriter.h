#ifndef QUILLSTACK_FORMATS_JSON_JSONWRITER_H
#define QUILLSTACK_FORMATS_JSON_JSONWRITER_H

#include "fileio/jsontext.h"
#include "formats/exportformat.h"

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

#endif // QUILLSTACK_FORMATS_JSON_JSONWRITER_H
