#include "transfer/formats.h"

#include "transfer/exportformat.h"
#include "transfer/jsonformat.h"
#include "transfer/leftbehind.h"
#include "transfer/tablefiles.h"
#include "transfer/tellicoformat.h"

namespace {

struct ImportFormat {
    const char *name;
    ReadResult (*read)(const QByteArray &data, const BookSink &sink, LeftBehind &left);
};

const ImportFormat Readers[] = {
    {"json", [](const QByteArray &data, const BookSink &sink, LeftBehind &) { return JsonBooks::read(data, sink); }},
    {"csv", [](const QByteArray &data, const BookSink &sink, LeftBehind &) { return TableFiles::readCsv(data, sink); }},
    {"goodreads",
     [](const QByteArray &data, const BookSink &sink, LeftBehind &) { return TableFiles::readGoodreads(data, sink); }},
    {"tellico", TellicoBooks::read},
};

struct ExportWriter {
    const char *name;
    std::unique_ptr<ExportFormat> (*make)();
};

const ExportWriter Writers[] = {
    {"json", [] { return std::unique_ptr<ExportFormat>(new JsonWriter); }},
    {"csv", [] { return std::unique_ptr<ExportFormat>(new CsvWriter); }},
    {"tellico", [] { return std::unique_ptr<ExportFormat>(new TellicoWriter(false)); }},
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
    for (const char c : data) {
        if (c == '{')
            return QStringLiteral("json");
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            break;
    }
    return QStringLiteral("csv");
}

ReadResult read(const QString &format, const QByteArray &data, const BookSink &sink, LeftBehind *left)
{
    LeftBehind unused;
    for (const ImportFormat &f : Readers) {
        if (format == QLatin1String(f.name))
            return f.read(data, sink, left ? *left : unused);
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
