#ifndef QUILLSTACK_SOURCES_BOOKSOURCE_H
#define QUILLSTACK_SOURCES_BOOKSOURCE_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "catalogue/bookrecord.h"
#include "catalogue/outcome.h"

// What one answer of a source told of the ISBNs asked.
struct SourceAnswer {
    // The books it knows, by the ISBN as it was asked. Each is a whole book
    // as the import adds it: the form's empty text where the service gave
    // nothing, the ISBN as asked, and in leftBehind "<source> <field>" once
    // for every field that held a value the catalogue has no place for.
    QHash<QString, BookRecord> books;
    // For every ISBN it knows, the part of the answer on that ISBN alone:
    // read() takes it again as the answer to that ISBN, and the cache keeps it.
    QHash<QString, QByteArray> parts;

    // Takes in what another answer found.
    void add(const SourceAnswer &other)
    {
        for (auto b = other.books.cbegin(); b != other.books.cend(); ++b) {
            books.insert(b.key(), b.value());
            parts.insert(b.key(), other.parts.value(b.key()));
        }
    }
};

// One online service that describes books by their ISBN: everything the
// lookup, the command line's help and the README's tables know of it. A new
// source is its own folder under sources/, with its record, and one line in
// the table in transfer/sources.cpp.
struct BookSource {
    const char *name;   // what --source takes: "openlibrary"
    const char *host;   // the service as messages name it: "openlibrary.org"
    const char *origin; // scheme and host of its requests, which --endpoint replaces: "https://openlibrary.org"
    const char *help;   // what it is, for the help
    int batch = 1;      // ISBNs asked in one request
    int perSecond = 1;  // requests started in any one second, at most
    // The path and query of the request for these ISBNs (compact, as they
    // were given; at most `batch` of them), with the user's key where one is
    // given and the service takes it.
    QByteArray (*request)(const QStringList &isbns, const QString &key) = nullptr;
    // Reads an answer to request(isbns): the books it knows. An answer that
    // is not the service's (not JSON, the wrong types, too deep, too big) is
    // BadInput with the path to the value, and gives no book; so is a book
    // the catalogue cannot store (see storable()).
    Outcome (*read)(const QByteArray &answer, const QStringList &isbns, SourceAnswer &found) = nullptr;
};

// The check every book of an answer passes before read() gives it: a value
// the catalogue cannot hold exactly (U+FFFE, say) makes the answer as wrong
// as a value of the wrong type, a fault at `path`.
Outcome storable(const BookRecord &book, const QString &path);

// The source's read() into an answer of its own, which a fault leaves
// empty. What the lookup and the fuzzing call.
Outcome readAnswer(const BookSource &source, const QByteArray &answer, const QStringList &isbns, SourceAnswer &found);

#endif // QUILLSTACK_SOURCES_BOOKSOURCE_H
