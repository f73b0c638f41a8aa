#include "fuzz/fuzzimport.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bookrules/shelves.h"
#include "catalogue/bookwriter.h"
#include "catalogue/connection.h"
#include "formats/exportformat.h"
#include "formats/leftbehind.h"
#include "transfer/catalogueexport.h"
#include "transfer/formats.h"
#include "transfer/importer.h"

namespace FuzzImport {

namespace {

// Lives as long as the process: libFuzzer ends it with exit(), and Qt's own
// globals would otherwise outlive the application object.
struct Session {
    QCoreApplication *app = nullptr;
    CatalogueConnection *db = nullptr;
    BookWriter *writer = nullptr;
    DuplicateIndex stored; // the stored books, copied for each input
};

Session &session()
{
    static Session s;
    return s;
}

[[noreturn]] void breach(const char *what, const QString &detail = QString())
{
    std::fprintf(stderr, "fuzz breach: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

void check(const Outcome &outcome, const char *what)
{
    if (!outcome.ok())
        breach(what, outcome.error);
}

// A value as it compares: null apart from every text, the empty one included.
QString shown(const QVariant &v)
{
    return v.isNull() ? QStringLiteral("<null>") : QLatin1Char('"') + v.toString() + QLatin1Char('"');
}

// The row's values, with the columns a reader left out as the NULLs the catalogue stores for them.
RowValues padded(RowValues row, RowKind kind)
{
    row.resize(rowKindInfo(kind).textColumns.count);
    return row;
}

void compare(const BookRecord &taken, const BookRecord &back)
{
    for (int c = 0; c < BookColumnCount; ++c) {
        if (shown(taken.fields[size_t(c)]) != shown(back.fields[size_t(c)]))
            breach("a field changed on its way through the catalogue:",
                   QLatin1String(BookColumns[c].key) + QLatin1String(": ") + shown(taken.fields[size_t(c)])
                       + QLatin1String(" came back as ") + shown(back.fields[size_t(c)]));
    }
    for (RowKind kind : RowKinds) {
        const QVector<RowValues> &mine = taken.rowsOf(kind);
        const QVector<RowValues> &theirs = back.rowsOf(kind);
        if (mine.size() != theirs.size())
            breach("a list changed its length on its way through the catalogue:", QLatin1String(rowKindInfo(kind).key));
        for (int r = 0; r < mine.size(); ++r) {
            const RowValues a = padded(mine[r], kind);
            const RowValues b = padded(theirs[r], kind);
            for (int i = 0; i < a.size(); ++i) {
                if (shown(a[i]) != shown(b[i]))
                    breach("a row value changed on its way through the catalogue:",
                           shown(a[i]) + QLatin1String(" came back as ") + shown(b[i]));
            }
        }
    }
}

// The books the catalogue holds now, written as the JSON export and read back.
QVector<BookRecord> exportedBooks()
{
    const FileFormat &json = *Formats::named(QStringLiteral("json"));
    const FormatOptions options;
    const std::unique_ptr<ExportFormat> writer = json.makeWriter(options);
    QByteArray file;
    const Outcome exported = exportCatalogue(*session().db, *writer, [&](QByteArray &out) {
        file += out;
        out.clear();
        return Outcome::done();
    });
    if (!exported.ok())
        breach("the export failed:", exported.error);
    QVector<BookRecord> books;
    ShelfFilter shelves;
    LeftBehind left;
    ReadContext context{options, shelves, left};
    if (const Outcome fault = json.read(
            file,
            [&](const BookRecord &book) {
                books << book;
                return true;
            },
            context);
        !fault.ok())
        breach("the export is refused by its reader:",
               QString::number(fault.line) + QLatin1Char(' ') + fault.path + QLatin1String(": ") + fault.error);
    return books;
}

} // namespace

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    Session &s = session();
    s.app = new QCoreApplication(argc, argv);
    s.db = new CatalogueConnection(QStringLiteral(":memory:"), CatalogueConnection::Access::Write,
                                   std::chrono::milliseconds(0));
    check(s.db->opened(), "no catalogue:");
    check(s.db->begin(), "no transaction:");
    check(createMissingTables(*s.db), "no tables:");
    s.writer = new BookWriter(*s.db);
    check(s.writer->outcome(), "no statements:");
    BookRecord book;
    book.fields[0] = QStringLiteral("Solaris");
    book.fields[BookColumnCount - 1] = QStringLiteral("978-83-08-04979-2");
    book.rowsOf(RowKind::Authors).append(RowValues{QStringLiteral("Stanisław Lem")});
    if (!s.writer->add(book))
        breach("cannot store a book:", s.writer->outcome().error);
    check(s.db->commit(), "cannot store a book:");
    check(s.stored.addStored(*s.db), "cannot read the stored books:");
}

int run(const uint8_t *data, size_t size, const Reader &reader)
{
    if (size > size_t(1) << 30)
        return -1;
    // Not copied, so that a read past the end of the input is caught.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    Session &s = session();
    check(s.db->begin(), "cannot begin:");
    DuplicateIndex index = s.stored;
    QVector<BookRecord> taken;
    bool stopped = false;
    const Outcome fault = reader(bytes, [&](const BookRecord &book) {
        if (index.check(book, QStringLiteral("line %1").arg(book.line)))
            return true;
        if (!s.writer->add(book)) {
            stopped = true;
            return false;
        }
        taken << book;
        return true;
    });
    if (stopped)
        breach("a book the reader accepted cannot be stored:", s.writer->outcome().error);
    if (!fault.ok() && fault.error.isEmpty())
        breach("a fault without a message");
    if (fault.ok() && !taken.isEmpty()) {
        // The stored book comes first.
        const QVector<BookRecord> back = exportedBooks();
        if (back.size() != taken.size() + 1)
            breach("books were lost or gained on their way through the catalogue");
        for (int i = 0; i < taken.size(); ++i)
            compare(taken[i], back[i + 1]);
    }
    check(s.db->rollback(), "cannot roll back:");
    return 0;
}

} // namespace FuzzImport
