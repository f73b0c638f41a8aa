#include "transfer/formats.h"

#include "transfer/calibre.h"
#include "transfer/exportformat.h"
#include "transfer/jsonformat.h"
#include "transfer/leftbehind.h"
#include "transfer/librarything.h"
#include "transfer/shelves.h"
#include "transfer/tablefiles.h"
#include "transfer/tellicoformat.h"

namespace {

struct ImportFormat {
    const char *name;
    ReadResult (*read)(const QByteArray &data, const BookSink &sink, ShelfFilter &shelves, LeftBehind &left);
    bool hasShelves;
};

const ImportFormat Readers[] = {
    {"json", [](const QByteArray &d, const BookSink &s, ShelfFilter &, LeftBehind &) { return JsonBooks::read(d, s); },
     false},
    {"csv",
     [](const QByteArray &d, const BookSink &s, ShelfFilter &, LeftBehind &) { return TableFiles::readCsv(d, s); },
     false},
    {"goodreads",
     [](const QByteArray &d, const BookSink &s, ShelfFilter &f, LeftBehind &) {
         return TableFiles::readGoodreads(d, s, f);
     },
     true},
    {"librarything",
     [](const QByteArray &d, const BookSink &s, ShelfFilter &f, LeftBehind &) { return LibraryThing::read(d, s, f); },
     true},
    {"calibre", [](const QByteArray &d, const BookSink &s, ShelfFilter &, LeftBehind &) { return Calibre::read(d, s); },
     false},
    {"tellico",
     [](const QByteArray &d, const BookSink &s, ShelfFilter &, LeftBehind &l) { return TellicoBooks::read(d, s, l); },
     false},
};

struct ExportWriter {
    const char *name;
    std::unique_ptr<ExportFormat> (*make)(bool bom);
};

const ExportWriter Writers[] = {
    {"json", [](bool) { return std::unique_ptr<ExportFormat>(new JsonWriter); }},
    {"csv", [](bool bom) { return std::unique_ptr<ExportFormat>(new CsvWriter(bom)); }},
    {"tellico", [](bool) { return std::unique_ptr<ExportFormat>(new TellicoWriter(false)); }},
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
    if (fileName.endsWith(QLatin1String(".tc"), Qt::CaseInsensitive) || TellicoBooks::looksLikeTellico(data))
        return QStringLiteral("tellico");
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

ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink, ShelfFilter &shelves,
                LeftBehind &left)
{
    for (const ImportFormat &f : Readers) {
        if (format == QLatin1String(f.name))
            return f.read(data, sink, shelves, left);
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
