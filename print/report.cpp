#include "print/report.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QVector>

#include <iterator>
#include <vector>

#include "app/maker.h"
#include "mainwindow/catalogdb.h"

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
    const char *select;
    const Field *fields;
    int fieldCount;
};

// In the order the sections follow their book.
const SectionKind SectionKinds[] = {
    {&ReportChoices::authors, "<h1>Autorzy", "SELECT id, id_m, imie_nazw, narod, spec, rozdz FROM qska WHERE id_m = ?",
     AuthorFields, int(std::size(AuthorFields))},
    {&ReportChoices::editions, "<h1>Wydawcy",
     "SELECT id, id_m, data_wyd, wyd, jezyk, numer_wyd, kraj_wyd FROM qskp WHERE id_m = ?", EditionFields,
     int(std::size(EditionFields))},
    {&ReportChoices::borrows, "<h1>Bibliotekarz",
     "SELECT id, id_m, osoba, data_wyp, data_odd, stan_wyp, stan_odd FROM qskb WHERE id_m = ?", BorrowFields,
     int(std::size(BorrowFields))},
};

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

    void write(QTextStream &out, const QSqlQuery &q) const
    {
        out << QLatin1String("</h1><table ><tr><td><p>");
        for (int i = 0; i < m_labels.size(); ++i) {
            if (i > 0)
                out << QLatin1String("</td></tr><tr><td><p>");
            out << m_labels[i] << QLatin1String("</p></td><td>") << textAt(q, m_index[i]);
        }
        out << QLatin1String("</td></tr>");
    }

private:
    const Field *m_fields;
    QVector<int> m_index;
    QStringList m_labels;
};

// The ticked sections' statements, prepared once and re-bound for each book.
struct SectionQuery {
    SectionQuery(const SectionKind &k, QSqlDatabase &db)
        : kind(&k), query(db), group(k.fields, k.fieldCount)
    {
        query.setForwardOnly(true);
        prepared = query.prepare(QLatin1String(k.select));
    }

    const SectionKind *kind;
    QSqlQuery query;
    RowGroup group;
    bool prepared = false;
    bool located = false;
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
        const int idIndex = q.record().indexOf(QStringLiteral("id"));
        while (q.next()) {
            writeBook(q);
            writeSections(q.value(idIndex).toInt());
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
        m_book.write(m_out, q);
        m_out << QLatin1String("</table >");
    }

    void writeSections(int bookId)
    {
        if (!m_sectionsPrepared) {
            m_sections.reserve(std::size(SectionKinds));
            for (const SectionKind &kind : SectionKinds) {
                if (m_choices.*kind.ticked)
                    m_sections.emplace_back(kind, m_db);
            }
            m_sectionsPrepared = true;
        }
        for (SectionQuery &s : m_sections) {
            // A statement that cannot run leaves its section out.
            if (!s.prepared)
                continue;
            s.query.bindValue(0, bookId);
            if (!s.query.exec())
                continue;
            if (!s.located) {
                s.group.locate(s.query);
                s.located = true;
            }
            m_out << QLatin1String(s.kind->opening);
            bool rows = false;
            for (; s.query.next(); rows = true)
                s.group.write(m_out, s.query);
            // Row groups close the heading; left open, it would make
            // everything printed after it a heading too.
            if (!rows)
                m_out << QLatin1String("</h1>");
            m_out << QLatin1String("</table>");
            s.query.finish();
        }
    }

    QTextStream &m_out;
    QSqlDatabase &m_db;
    const ReportChoices &m_choices;
    RowGroup m_book;
    int m_titleIndex = -1;
    std::vector<SectionQuery> m_sections;
    bool m_sectionsPrepared = false;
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
