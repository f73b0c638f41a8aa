#ifndef QUILLSTACK_CATALOGUE_BOOKWRITER_H
#define QUILLSTACK_CATALOGUE_BOOKWRITER_H

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

#include "catalogue/bookrecord.h"
#include "catalogue/outcome.h"

class CatalogueConnection;
class RawStatement;

// Creates whichever of the catalogue's four tables the file lacks, inside the
// connection's transaction; the value is how many it created.
Result<int> createMissingTables(CatalogueConnection &connection);

// The tables of another program that the file holds when it holds none of
// the catalogue's: empty for a catalogue, and for a file with no tables yet.
// An import must not add the catalogue to another program's database.
Result<QStringList> foreignTables(CatalogueConnection &connection);

// Adds books with their rows, inside the connection's transaction, through
// statements prepared once; each book gets a new id and its rows point at it.
// Made once the tables are there. Declared after its connection.
class BookWriter
{
public:
    explicit BookWriter(CatalogueConnection &connection);
    ~BookWriter();
    BookWriter(const BookWriter &) = delete;
    BookWriter &operator=(const BookWriter &) = delete;

    // Ok while every statement could be prepared and every book went in;
    // otherwise the first failure.
    const Outcome &outcome() const { return m_outcome; }
    // Adds the book and its rows; false, noted in outcome(), when a statement
    // fails, which leaves the book half written until the transaction is
    // rolled back.
    bool add(const BookRecord &book);

private:
    bool run(RawStatement &statement, const QVariant *values, int count, int first);

    std::unique_ptr<RawStatement> m_book;
    std::array<std::unique_ptr<RawStatement>, 3> m_rows;
    QVector<QByteArray> m_bound; // the texts bound, alive until the statement has run
    Outcome m_outcome;
};

#endif // QUILLSTACK_CATALOGUE_BOOKWRITER_H
