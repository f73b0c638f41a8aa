#include "transfer/formats.h"

#include "transfer/calibre.h"
#include "transfer/exportformat.h"
#include "transfer/jsonformat.h"
#include "transfer/librarything.h"
#include "transfer/shelves.h"
#include "transfer/tablefiles.h"

namespace {

struct ImportFormat {
    const char *name;
    ReadResult (*read)(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves);
    bool hasShelves;
};

const ImportFormat Readers[] = {
    {"json", [](const QByteArray &d, const BookSink &s, ShelfFilter &) { return JsonBooks::read(d, s); }, false},
    {"csv", [](const QByteArray &d, const BookSink &s, ShelfFilter &) { return TableFiles::readCsv(d, s); }, false},
    {"goodreads",
     [](const QByteArray &d, const BookSink &s, ShelfFilter &f) { return TableFiles::readGoodreads(d, s, f); }, true},
    {"librarything", LibraryThing::read, true},
    {"calibre", [](const QByteArray &d, const BookSink &s, ShelfFilter &) { return Calibre::read(d, s); }, false},
};

struct ExportWriter {
    const char *name;
    std::unique_ptr<ExportFormat> (*make)(bool bom);
};

const ExportWriter Writers[] = {
    {"json", [](bool) { return std::unique_ptr<ExportFormat>(new JsonWriter); }},
    {"csv", [](bool bom) { return std::unique_ptr<ExportFormat>(new CsvWriter(bom)); }},
};

template <typename Table>
QStringList namesOf(const Table &table)
{
    QStringList names;
    for (const auto &entry : table)
        names << QLatin1String(entry.name);
    return names;
}

} // namespace

namespace ImportFormats {

QStringList names() { return namesOf(Readers); }

QString guess(const QString &fileName, const QByteArray &data)
{
    if (fileName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return QStringLiteral("json");
    if (TableFiles::looksLikeGoodreads(data))
        return QStringLiteral("goodreads");
    if (LibraryThing::looksLike(data))
        return QStringLiteral("librarything");
    if (Calibre::looksLike(data))
        return QStringLiteral("calibre");
    for (const char c : data) {
        if (c == '{')
            return QStringLiteral("json");
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
    }
    return QStringLiteral("csv");
}

ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink, ShelfFilter &shelves)
{
    for (const ImportFormat &f : Readers) {
        if (format == QLatin1String(f.name))
            return f.read(data, sink, shelves);
    }
    return InputError{0, QString(), QStringLiteral("no reader for the format '%1'").arg(format)};
}

bool hasShelves(const QString &format)
{
    for (const ImportFormat &f : Readers) {
        if (format == QLatin1String(f.name))
            return f.hasShelves;
    }
    return false;
}

} // namespace ImportFormats

namespace ExportFormats {

QStringList names() { return namesOf(Writers); }

std::unique_ptr<ExportFormat> make(const QString &format, bool bom)
{
    for (const ExportWriter &w : Writers) {
        if (format == QLatin1String(w.name))
            return w.make(bom);
    }
    return nullptr;
}

} // namespace ExportFormats

QString choices(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + names.last();
}
