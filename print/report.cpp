#include "print/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <limits>
#include <memory>
#include <vector>

#include "catalogue/catalogdb.h"
#include "catalogue/cursor.h"
#include "platform/maker.h"
#include "print/localetext.h"

namespace {

bool ticked(const ReportChoices &choices, RowKind kind)
{
    switch (kind) {
    case RowKind::Authors:
        return choices.authors;
    case RowKind::Editions:
        return choices.editions;
    case RowKind::Borrows:
        return choices.borrows;
    }
    return false;
}

void writeSectionStart(QTextStream &out, RowKind kind)
{
    out << QLatin1String("<h1>") << QLatin1String(rowKindInfo(kind).reportHeading);
}

// Each row of a list ends its own table, with no space in the tag.
const QLatin1String SectionRowEnd("</table>");

void writeSectionEnd(QTextStream &out, bool hadRows)
{
    // Row groups close the heading; left open, it would make everything
    // printed after it a heading too.
    if (!hadRows)
        out << QLatin1String("</h1>");
}

// A list of label/value pairs written as one table, its labels translated
// once per report.
class RowGroup
{
public:
    explicit RowGroup(CatalogColumns columns)
    {
        m_labels.reserve(columns.count);
        for (const CatalogColumn &c : columns)
            m_labels << QCoreApplication::translate("Drukuj", c.reportLabel);
    }

    // Every group closes its own table: a table left open nests all that
    // follows inside it, and the layout's cost grows with that depth.
    // `valueAt` gives the value of the group's column i.
    template <typename ValueAt>
    void write(QTextStream &out, const ValueAt &valueAt, QLatin1String tableEnd) const
    {
        out << QLatin1String("</h1><table ><tr><td><p>");
        for (int i = 0; i < m_labels.size(); ++i) {
            if (i > 0)
                out << QLatin1String("</td></tr><tr><td><p>");
            out << m_labels[i] << QLatin1String("</p></td><td>") << valueAt(i);
        }
        out << QLatin1String("</td></tr>") << tableEnd;
    }

    void write(QTextStream &out, const ReportRowCursor &rows) const
    {
        write(
            out, [&rows](int i) { return rows.text(i); }, SectionRowEnd);
    }

private:
    QStringList m_labels;
};

// One ticked list for the all-books report. The child tables have no index on
// the book id, so a statement per book would scan the whole table once per
// book; instead the list is read once, ordered by book, and merged with the
// books as they stream past. Each book gets exactly the rows a per-book
// statement would give it, in id order.
class SectionMerge
{
public:
    SectionMerge(RowKind kind, CatalogDb &db) : m_kind(kind), m_rows(db, kind), m_group(rowKindInfo(kind).textColumns)
    {
        m_onRow = m_rows.isValid() && m_rows.next();
    }

    void write(QTextStream &out, int bookId)
    {
        // A statement that cannot run leaves its section out.
        if (!m_rows.isValid())
            return;
        // The books arrive in id order; should one not, start the merge over.
        if (bookId < m_lastBook)
            restart();
        m_lastBook = bookId;
        writeSectionStart(out, m_kind);
        bool rows = false;
        for (; m_onRow; m_onRow = m_rows.next()) {
            const QVariant owner = m_rows.owner();
            if (owner.isNull())
                continue; // sorts first, belongs to no book
            if (owner.userType() == QMetaType::QString || owner.userType() == QMetaType::QByteArray)
                break; // sorts after every number, belongs to no book
            const double ownerId = owner.toDouble();
            if (ownerId < bookId)
                continue; // a book that does not exist
            if (ownerId > bookId)
                break;
            m_group.write(out, m_rows);
            rows = true;
        }
        writeSectionEnd(out, rows);
    }

private:
    void restart()
    {
        m_onRow = m_rows.restart() && m_rows.next();
        m_lastBook = std::numeric_limits<int>::min();
    }

    RowKind m_kind;
    ReportRowCursor m_rows;
    RowGroup m_group;
    int m_lastBook = std::numeric_limits<int>::min();
    bool m_onRow = false;
};

// The books and their sections, between the head and the tail.
class Body
{
public:
    Body(QTextStream &out, CatalogDb &db, const ReportChoices &choices)
        : m_out(out), m_db(db), m_choices(choices), m_book(reportBookColumns())
    {
    }

    void currentBook(int id)
    {
        {
            ReportBookCursor book(m_db, id);
            if (!book.isValid())
                return;
            // No such book still gets its block, with an empty heading and values.
            book.next();
            writeBook(book);
            book.finish();
        }
        writeSections(id);
    }

    void allBooks()
    {
        ReportBookCursor books(m_db);
        if (!books.isValid())
            return;
        std::vector<std::unique_ptr<SectionMerge>> sections;
        for (RowKind kind : RowKinds) {
            if (ticked(m_choices, kind))
                sections.push_back(std::make_unique<SectionMerge>(kind, m_db));
        }
        while (books.next()) {
            writeBook(books);
            const int id = books.id();
            for (auto &section : sections)
                section->write(m_out, id);
        }
    }

private:
    void writeBook(const ReportBookCursor &book)
    {
        // The title heads the block; the labelled fields follow it in form order.
        m_out << QLatin1String("<h1>") << book.text(BookField::Title);
        const int first = static_cast<int>(BookField::Title) + 1;
        m_book.write(
            m_out, [&book, first](int i) { return book.text(static_cast<BookField>(first + i)); },
            QLatin1String("</table >"));
    }

    // The current book's ticked lists, one statement each.
    void writeSections(int bookId)
    {
        for (RowKind kind : RowKinds) {
            if (!ticked(m_choices, kind))
                continue;
            ReportRowCursor rows(m_db, kind, bookId);
            // A statement that cannot run leaves its section out.
            if (!rows.isValid())
                continue;
            RowGroup group(rowKindInfo(kind).textColumns);
            writeSectionStart(m_out, kind);
            bool any = false;
            for (; rows.next(); any = true)
                group.write(m_out, rows);
            writeSectionEnd(m_out, any);
        }
    }

    QTextStream &m_out;
    CatalogDb &m_db;
    const ReportChoices &m_choices;
    RowGroup m_book;
};

void writeHead(QTextStream &out)
{
    out << QLatin1String("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\"><html><head><title>")
        << QCoreApplication::translate("Drukuj", "Quillstack Printing from database - ")
        << QLatin1String(Maker::WebAddress)
        << QLatin1String("</title><meta http-equiv=\"Content-Type\" content=\"text/html; charset=cp-1250\">"
                         "<style type=\"text/css\">p {font-family: Verdana, Arial, Helvetica, sans-serif;"
                         "font-size: 12px;}</style></head><body>")
        << '\n';
}

} // namespace

ReportWriter::ReportWriter(QTextStream &out, const ReportChoices &choices) : m_out(out), m_choices(choices) {}

Outcome ReportWriter::write(int recAkt)
{
    writeHead(m_out);
    CatalogDb db;
    if (!db.isOpen() && m_choices.scope == ReportChoices::CurrentBook)
        return Outcome();
    if (db.isOpen() && recAkt != 0) {
        Body body(m_out, db, m_choices);
        if (m_choices.scope == ReportChoices::CurrentBook)
            body.currentBook(recAkt);
        else
            body.allBooks();
    }
    m_out << QLatin1String("</body></html>");
    return Outcome::done();
}

Outcome writeReportFile(const QString &fileName, const ReportChoices &choices, int recAkt)
{
    QFile::remove(fileName);
    // Truncating, and printing only a report that was written in full, keeps
    // a previous report that could not be removed from ever being printed.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return Outcome::failure(file.errorString());
    Outcome written;
    {
        LocaleTextStream text(file);
        QTextStream &out = text.stream();
        written = ReportWriter(out, choices).write(recAkt);
        out.flush();
        if (written.ok() && out.status() != QTextStream::Ok)
            written = Outcome::failure(file.errorString());
    }
    file.close();
    if (written.ok() && file.error() != QFileDevice::NoError)
        written = Outcome::failure(file.errorString());
    return written;
}
