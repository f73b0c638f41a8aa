#include "formatfiles.h"

#include <QStringList>

#include "formats/goodreads/goodreads.h"
#include "formats/librarything/librarything.h"

namespace qstest {

QByteArray libraryThingRow(const QMap<QString, QString> &cells)
{
    QStringList row;
    for (const QString &column : QString::fromLatin1(LibraryThing::Header).split(QLatin1Char('\t')))
        row << cells.value(column);
    return row.join(QLatin1Char('\t')).toUtf8() + '\n';
}

QByteArray libraryThingFile(const QList<QMap<QString, QString>> &rows)
{
    QByteArray file = QByteArray(LibraryThing::Header) + '\n';
    for (const auto &row : rows)
        file += libraryThingRow(row);
    return file;
}

const QByteArray CalibreHeader =
    "\"author_sort\",\"authors\",\"comments\",\"cover\",\"formats\",\"id\",\"identifiers\",\"isbn\",\"languages\","
    "\"library_name\",\"pubdate\",\"publisher\",\"rating\",\"series\",\"series_index\",\"size\",\"tags\","
    "\"timestamp\",\"title\",\"title_sort\",\"uuid\"\r\n";

QByteArray calibreRow(const QString &authors, const QString &title, const QString &isbn, const QString &comments)
{
    const QStringList cells{QString(),
                            authors,
                            comments,
                            QString(),
                            QString(),
                            QStringLiteral("7"),
                            QString(),
                            isbn,
                            QStringLiteral("pol"),
                            QStringLiteral("Calibre Library"),
                            QStringLiteral("1961-01-01T00:00:00+00:00"),
                            QStringLiteral("MON"),
                            QString(),
                            QString(),
                            QStringLiteral("1.0"),
                            QString(),
                            QString(),
                            QStringLiteral("2024-01-01T00:00:00+00:00"),
                            title,
                            title,
                            QStringLiteral("u-7")};
    QStringList quoted;
    for (QString cell : cells)
        quoted << QLatin1Char('"') + cell.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QByteArray goodreadsExport()
{
    return QByteArray(Goodreads::Header)
           + "\n"
             "2767052,\"The Hunger Games (The Hunger Games, #1)\",Suzanne Collins,\"Collins, Suzanne\",,"
             "\"=\"\"0439023483\"\"\",\"=\"\"9780439023481\"\"\",4,4.32,Scholastic Press,Hardcover,374,2008,2008,"
             "2014/08/09,2014/08/01,,,read,\"Tense.\nWould read again, twice.\",,,1,2\n"
             "12067,\"Good Omens\",Terry Pratchett,\"Pratchett, Terry\",\"Neil Gaiman, Stroud "
             "Smith\",=\"\",=\"\",0,4.25,"
             "Workman,Paperback,412,2006,1990,,2015/01/02,to-read,to-read (#3),to-read,,,,0,0\n"
             "41865,Dune,Frank Herbert,\"Herbert, Frank\",,=\"0441172717\",=\"\",5,4.25,Ace,Mass Market Paperback,"
             "535,1990,1965,,2015/01/03,,,read,,,,1,1\n";
}

} // namespace qstest
