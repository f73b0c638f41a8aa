#include "print/report.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVector>

#include <limits>
#include <memory>
#include <vector>

#include "catalogue/catalogdb.h"
#include "catalogue/statements.h"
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

const QLatin1String SectionRowEnd("</table>");

void writeSectionEnd(QTextStream &out, bool hadRows)
{
    // Row groups close the heading; left open, it would make everything
    // printed after it a heading too.
    if (!hadRows)
        out << QLatin1String("</h1>");
}

QString textAt(const QSqlQuery &q, int index)
{
    // A query standing on no row yields empty values, as does a missing column.
    return q.isValid() && index >= 0 ? q.value(index).toString() : QString();
}

// A list of label/value pairs written as one table: labels translated once per
// report, value columns located once per statement.
class RowGroup
{
public:
    explicit RowGroup(CatalogColumns columns) : m_columns(columns), m_index(columns.count, -1)
    {
        m_labels.reserve(columns.count);
        for (const CatalogColumn &c : columns)
            m_labels << QCoreApplication::translate("Drukuj", c.reportLabel);
    }

    void locate(const QSqlQuery &q)
    {
        const QSqlRecord record = q.record();
        for (int i = 0; i < m_index.size(); ++i)
            m_index[i] = record.indexOf(QLatin1String(m_columns[i].name));
    }

    // Every group closes its own table: a table left open nests all that
    // follows inside it, and the layout's cost grows with that depth.
    void write(QTextStream &out, const QSqlQuery &q, QLatin1String tableEnd) const
    {
        out << QLatin1String("</h1><table ><tr><td><p>");
        for (int i = 0; i < m_labels.size(); ++i) {
            if (i > 0)
                out << QLatin1String("</td></tr><tr><td><p>");
            out << m_labels[i] << QLatin1String("</p></td><td>") << textAt(q, m_index[i]);
        }
        out << QLatin1String("</td></tr>") << tableEnd;
    }

private:
    CatalogColumns m_columns;
    QVector<int> m_index;
    QStringList m_labels;
};

// One ticked list for the all-books report. The child tables have no index on
// the book id, so a statement per book would scan the whole table once per
// book; instead the list is read once, ordered by book, and merged with the
// books as they stream past. Each book gets exactly the rows a per-book
// statement would give it, in id order.
class SectionCursor
{
public:
    SectionCursor(RowKind kind, QSqlDatabase &db) : m_kind(kind), m_query(db), m_group(rowKindInfo(kind).textColumns)
    {
        m_query.setForwardOnly(true);
        restart();
        if (m_ok) {
            m_group.locate(m_query);
            m_bookIndex = m_query.record().indexOf(QStringLiteral("id_m"));
        }
    }

    void write(QTextStream &out, int bookId)
    {
        // A statement that cannot run leaves its section out.
        if (!m_ok)
            return;
        // The books arrive in id order; should one not, start the merge over.
        if (bookId < m_lastBook)
            restart();
        m_lastBook = bookId;
        writeSectionStart(out, m_kind);
        bool rows = false;
        for (; m_onRow; m_onRow = m_query.next()) {
            const QVariant owner = m_query.value(m_bookIndex);
            if (owner.isNull())
                continue; // sorts first, belongs to no book
            if (owner.userType() == QMetaType::QString || owner.userType() == QMetaType::QByteArray)
                break; // sorts after every number, belongs to no book
            const double ownerId = owner.toDouble();
            if (ownerId < bookId)
                continue; // a book that does not exist
            if (ownerId > bookId)
                break;
            m_group.write(out, m_query, SectionRowEnd);
            rows = true;
        }
        writeSectionEnd(out, rows);
    }

private:
    void restart()
    {
        m_ok = runStatement(m_query, CatalogSql::rowsOfAllBooks(m_kind));
        m_onRow = m_ok && m_query.next();
        m_lastBook = std::numeric_limits<int>::min();
    }

    RowKind m_kind;
    QSqlQuery m_query;
    RowGroup m_group;
    int m_bookIndex = -1;
    int m_lastBook = std::numeric_limits<int>::min();
    bool m_ok = false;
    bool m_onRow = false;
};

// The books and their sections, between the head and the tail.
class Body
{
public:
    Body(QTextStream &out, QSqlDatabase &db, const ReportChoices &choices)
        : m_out(out), m_db(db), m_choices(choices), m_book(reportBookColumns())
    {
    }

    void currentBook(int id)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!runStatement(q, CatalogSql::reportBookById(), {id}))
            return;
        locateBook(q);
        // No such book still gets its block, with an empty heading and values.
        q.next();
        writeBook(q);
        q.finish();
        writeSections(id);
    }

    void allBooks()
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!runStatement(q, CatalogSql::reportBooks()))
            return;
        locateBook(q);
        std::vector<std::unique_ptr<SectionCursor>> sections;
        for (RowKind kind : RowKinds) {
            if (ticked(m_choices, kind))
                sections.push_back(std::make_unique<SectionCursor>(kind, m_db));
        }
        const int idIndex = q.record().indexOf(QStringLiteral("id"));
        while (q.next()) {
            writeBook(q);
            const int id = q.value(idIndex).toInt();
            for (auto &section : sections)
                section->write(m_out, id);
        }
    }

private:
    void locateBook(const QSqlQuery &q)
    {
        m_titleIndex = q.record().indexOf(QStringLiteral("tytul"));
        m_book.locate(q);
    }

    void writeBook(const QSqlQuery &q)
    {
        m_out << QLatin1String("<h1>") << textAt(q, m_titleIndex);
        m_book.write(m_out, q, QLatin1String("</table >"));
    }

    // The current book's ticked lists, one statement each.
    void writeSections(int bookId)
    {
        for (RowKind kind : RowKinds) {
            if (!ticked(m_choices, kind))
                continue;
            QSqlQuery q(m_db);
            q.setForwardOnly(true);
            // A statement that cannot run leaves its section out.
            if (!runStatement(q, CatalogSql::reportRowsOfBook(kind), {bookId}))
                continue;
            RowGroup group(rowKindInfo(kind).textColumns);
            group.locate(q);
            writeSectionStart(m_out, kind);
            bool rows = false;
            for (; q.next(); rows = true)
                group.write(m_out, q, SectionRowEnd);
            writeSectionEnd(m_out, rows);
        }
    }

    QTextStream &m_out;
    QSqlDatabase &m_db;
    const ReportChoices &m_choices;
    RowGroup m_book;
    int m_titleIndex = -1;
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

bool ReportWriter::write(int recAkt)
{
    writeHead(m_out);
    CatalogDb db;
    if (!db.isOpen() && m_choices.scope == ReportChoices::CurrentBook)
        return false;
    if (db.isOpen() && recAkt != 0) {
        Body body(m_out, db.database(), m_choices);
        if (m_choices.scope == ReportChoices::CurrentBook)
            body.currentBook(recAkt);
        else
            body.allBooks();
    }
    m_out << QLatin1String("</body></html>");
    return true;
}

bool writeReportFile(const QString &fileName, const ReportChoices &choices, int recAkt)
{
    QFile::remove(fileName);
    // Truncating, and printing only a report that was written in full, keeps
    // a previous report that could not be removed from ever being printed.
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    bool written;
    {
        LocaleTextStream text(file);
        QTextStream &out = text.stream();
        written = ReportWriter(out, choices).write(recAkt);
        out.flush();
        written = written && out.status() == QTextStream::Ok;
    }
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
