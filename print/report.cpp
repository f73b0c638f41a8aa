#include "print/report.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVector>

#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "app/maker.h"
#include "catalogue/catalogdb.h"

namespace {

struct Field {
    const char *label;  // source text in the context "Drukuj", UTF-8
    const char *column;
};

const Field BookFields[] = {
    {QT_TRANSLATE_NOOP("Drukuj", "Oryginalny tytuł"), "tytul_oryg"},
    {QT_TRANSLATE_NOOP("Drukuj", "Gatunek"), "gatunek"},
    {QT_TRANSLATE_NOOP("Drukuj", "Ilość"), "ilosc"},
    {QT_TRANSLATE_NOOP("Drukuj", "Rok wydania"), "rok_wyd"},
    {QT_TRANSLATE_NOOP("Drukuj", "Wydawnictwo"), "wydawnictwo"},
    {QT_TRANSLATE_NOOP("Drukuj", "Język wydania"), "jezyk_wydania"},
    {QT_TRANSLATE_NOOP("Drukuj", "Opis"), "opis"},
    {QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Imię i nazwisko"), "WL_ImieNazw"},
    {QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Adres"), "WL_Adres"},
    {QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Nazwa"), "MZ_Nazwa"},
    {QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Adres"), "MZ_Adres"},
    {QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - WWW"), "MZ_WWW"},
    {QT_TRANSLATE_NOOP("Drukuj", "Ilość stron"), "INFO_IloscStr"},
    {QT_TRANSLATE_NOOP("Drukuj", "Format"), "INFO_Format"},
    {QT_TRANSLATE_NOOP("Drukuj", "Oprawa"), "INFO_Oprawa"},
    {QT_TRANSLATE_NOOP("Drukuj", "Ocena książki"), "INFO_Ocena"},
    {QT_TRANSLATE_NOOP("Drukuj", "ISBN"), "ISBN"},
};

const Field AuthorFields[] = {
    {QT_TRANSLATE_NOOP("Drukuj", "Imie i Nazwisko"), "imie_nazw"},
    {QT_TRANSLATE_NOOP("Drukuj", "Narodowość"), "narod"},
    {QT_TRANSLATE_NOOP("Drukuj", "Specjalność"), "spec"},
    {QT_TRANSLATE_NOOP("Drukuj", "Napisane rozdziały"), "rozdz"},
};

const Field EditionFields[] = {
    {QT_TRANSLATE_NOOP("Drukuj", "Data Wydania"), "data_wyd"},
    {QT_TRANSLATE_NOOP("Drukuj", "Wydawca"), "wyd"},
    {QT_TRANSLATE_NOOP("Drukuj", "Język wydania"), "jezyk"},
    {QT_TRANSLATE_NOOP("Drukuj", "Numer Wydania"), "numer_wyd"},
    {QT_TRANSLATE_NOOP("Drukuj", "Kraj Wydania"), "kraj_wyd"},
};

const Field BorrowFields[] = {
    {QT_TRANSLATE_NOOP("Drukuj", "Osoba wypożyczająca"), "osoba"},
    {QT_TRANSLATE_NOOP("Drukuj", "Data wypożyczenia"), "data_wyp"},
    {QT_TRANSLATE_NOOP("Drukuj", "Data oddania"), "data_odd"},
    {QT_TRANSLATE_NOOP("Drukuj", "Stan przed wypożyczeniem"), "stan_wyp"},
    {QT_TRANSLATE_NOOP("Drukuj", "Stan po oddaniu"), "stan_odd"},
};

struct SectionKind {
    bool ReportChoices::*ticked;
    const char *opening;
    const char *select;     // one book's rows
    const char *selectAll;  // every book's rows, grouped by book in id order
    const Field *fields;
    int fieldCount;
};

// In the order the sections follow their book.
const SectionKind SectionKinds[] = {
    {&ReportChoices::authors, "<h1>Autorzy", "SELECT id, id_m, imie_nazw, narod, spec, rozdz FROM qska WHERE id_m = ?",
     "SELECT id, id_m, imie_nazw, narod, spec, rozdz FROM qska ORDER BY id_m, id", AuthorFields,
     int(std::size(AuthorFields))},
    {&ReportChoices::editions, "<h1>Wydawcy",
     "SELECT id, id_m, data_wyd, wyd, jezyk, numer_wyd, kraj_wyd FROM qskp WHERE id_m = ?",
     "SELECT id, id_m, data_wyd, wyd, jezyk, numer_wyd, kraj_wyd FROM qskp ORDER BY id_m, id", EditionFields,
     int(std::size(EditionFields))},
    {&ReportChoices::borrows, "<h1>Bibliotekarz",
     "SELECT id, id_m, osoba, data_wyp, data_odd, stan_wyp, stan_odd FROM qskb WHERE id_m = ?",
     "SELECT id, id_m, osoba, data_wyp, data_odd, stan_wyp, stan_odd FROM qskb ORDER BY id_m, id", BorrowFields,
     int(std::size(BorrowFields))},
};

const QLatin1String SectionRowEnd("</table>");

void writeSectionEnd(QTextStream &out, bool hadRows)
{
    // Row groups close the heading; left open, it would make everything
    // printed after it a heading too.
    if (!hadRows)
        out << QLatin1String("</h1>");
}

const char BookSelect[] =
    "SELECT id, tytul, tytul_oryg, gatunek, ilosc, rok_wyd, wydawnictwo, jezyk_wydania, opis, WL_ImieNazw, "
    "WL_Adres, MZ_Nazwa, MZ_Adres, MZ_WWW, INFO_IloscStr, INFO_Format,  INFO_Oprawa, INFO_Ocena, ISBN FROM qskmain";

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
    RowGroup(const Field *fields, int count)
        : m_fields(fields), m_index(count, -1)
    {
        m_labels.reserve(count);
        for (int i = 0; i < count; ++i)
            m_labels << QCoreApplication::translate("Drukuj", fields[i].label);
    }

    void locate(const QSqlQuery &q)
    {
        const QSqlRecord record = q.record();
        for (int i = 0; i < m_index.size(); ++i)
            m_index[i] = record.indexOf(QLatin1String(m_fields[i].column));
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
    const Field *m_fields;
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
    SectionCursor(const SectionKind &k, QSqlDatabase &db)
        : m_kind(&k), m_query(db), m_group(k.fields, k.fieldCount)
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
        out << QLatin1String(m_kind->opening);
        bool rows = false;
        for (; m_onRow; m_onRow = m_query.next()) {
            const QVariant owner = m_query.value(m_bookIndex);
            if (owner.isNull())
                continue;  // sorts first, belongs to no book
            if (owner.type() == QVariant::String || owner.type() == QVariant::ByteArray)
                break;     // sorts after every number, belongs to no book
            const double ownerId = owner.toDouble();
            if (ownerId < bookId)
                continue;  // a book that does not exist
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
        m_ok = m_query.exec(QLatin1String(m_kind->selectAll));
        m_onRow = m_ok && m_query.next();
        m_lastBook = std::numeric_limits<int>::min();
    }

    const SectionKind *m_kind;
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
        : m_out(out), m_db(db), m_choices(choices), m_book(BookFields, int(std::size(BookFields)))
    {
    }

    void currentBook(int id)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QLatin1String(BookSelect) + QLatin1String(" WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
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
        if (!q.exec(QLatin1String(BookSelect)))
            return;
        locateBook(q);
        std::vector<std::unique_ptr<SectionCursor>> sections;
        for (const SectionKind &kind : SectionKinds) {
            if (m_choices.*kind.ticked)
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
        for (const SectionKind &kind : SectionKinds) {
            if (!(m_choices.*kind.ticked))
                continue;
            QSqlQuery q(m_db);
            q.setForwardOnly(true);
            q.prepare(QLatin1String(kind.select));
            q.addBindValue(bookId);
            // A statement that cannot run leaves its section out.
            if (!q.exec())
                continue;
            RowGroup group(kind.fields, kind.fieldCount);
            group.locate(q);
            m_out << QLatin1String(kind.opening);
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

ReportWriter::ReportWriter(QTextStream &out, const ReportChoices &choices)
    : m_out(out), m_choices(choices)
{
}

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
