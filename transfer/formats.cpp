#include "transfer/formats.h"

#include "transfer/exportformat.h"
#include "transfer/jsonformat.h"
#include "transfer/tablefiles.h"

namespace {

struct ImportFormat {
    const char *name;
    ReadResult (*read)(const QByteArray &data, const BookSink &sink);
};

const ImportFormat Readers[] = {
    {"json", JsonBooks::read},
    {"csv", TableFiles::readCsv},
    {"goodreads", TableFiles::readGoodreads},
};

struct ExportWriter {
    const char *name;
    std::unique_ptr<ExportFormat> (*make)();
};

const ExportWriter Writers[] = {
    {"json", [] { return std::unique_ptr<ExportFormat>(new JsonWriter); }},
    {"csv", [] { return std::unique_ptr<ExportFormat>(new CsvWriter); }},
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
    for (const char c : data) {
        if (c == '{')
            return QStringLiteral("json");
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
    }
    return QStringLiteral("csv");
}

ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink)
{
    for (const ImportFormat &f : Readers) {
        if (format == QLatin1String(f.name))
            return f.read(data, sink);
    }
    return InputError{0, QString(), QStringLiteral("no reader for the format '%1'").arg(format)};
}

} // namespace ImportFormats

namespace ExportFormats {

QStringList names() { return namesOf(Writers); }

std::unique_ptr<ExportFormat> make(const QString &format)
{
    for (const ExportWriter &w : Writers) {
        if (format == QLatin1String(w.name))
            return w.make();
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
