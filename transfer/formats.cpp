#include "transfer/formats.h"

#include <QCoreApplication>

#include "formats/calibre/calibre.h"
#include "formats/csv/csvformat.h"
#include "formats/goodreads/goodreads.h"
#include "formats/isbns/isbnlist.h"
#include "formats/json/jsonformat.h"
#include "formats/librarything/librarything.h"
#include "formats/tellico/tellicoformat.h"

namespace Formats {

namespace {

// One line per format, in the order the help lists them.
// clang-format off
const FileFormat *const Registered[] = {
    &JsonBooks::Format,
    &CsvBooks::Format,
    &Goodreads::Format,
    &LibraryThing::Format,
    &Calibre::Format,
    &TellicoBooks::Format,
    &IsbnList::Format,
};
// clang-format on

template <typename Take>
QStringList namesOf(Take take)
{
    QStringList names;
    for (const FileFormat *f : all()) {
        if (take(*f))
            names << QLatin1String(f->name);
    }
    return names;
}

QList<const FormatOption *> optionsOf(QList<const FormatOption *> FileFormat::*side)
{
    QList<const FormatOption *> options;
    for (const FileFormat *f : all()) {
        for (const FormatOption *option : f->*side) {
            if (!options.contains(option))
                options << option;
        }
    }
    return options;
}

} // namespace

const QList<const FileFormat *> &all()
{
    static const QList<const FileFormat *> formats(std::begin(Registered), std::end(Registered));
    return formats;
}

const FileFormat *named(const QString &name)
{
    for (const FileFormat *f : all()) {
        if (name == QLatin1String(f->name))
            return f;
    }
    return nullptr;
}

QStringList readNames()
{
    return namesOf([](const FileFormat &f) { return f.read != nullptr; });
}

QStringList writeNames()
{
    return namesOf([](const FileFormat &f) { return f.makeWriter != nullptr; });
}

const FileFormat &guess(const QString &fileName, const QByteArray &utf8, bool *claimed)
{
    bool told = true;
    if (!claimed)
        claimed = &told;
    *claimed = true;
    for (const FileFormat *f : all()) {
        for (const QString &suffix : f->suffixes) {
            if (f->read && fileName.endsWith(suffix, Qt::CaseInsensitive))
                return *f;
        }
    }
    for (const Evidence evidence : {Evidence::Signature, Evidence::Header, Evidence::Shape}) {
        for (const FileFormat *f : all()) {
            if (f->read && f->evidence == evidence && f->looksLike(utf8))
                return *f;
        }
    }
    for (const FileFormat *f : all()) {
        if (f->read && f->evidence == Evidence::Otherwise) {
            // Named for it ("books.csv"), the file claims it all the same.
            *claimed = fileName.endsWith(QLatin1Char('.') + QLatin1String(f->name), Qt::CaseInsensitive);
            return *f;
        }
    }
    *claimed = false;
    return *all().first();
}

QList<const FormatOption *> readOptions() { return optionsOf(&FileFormat::readOptions); }

QList<const FormatOption *> writeOptions() { return optionsOf(&FileFormat::writeOptions); }

QString packedMember(const FileFormat &format, const QString &output)
{
    if (format.packedSuffix && output.endsWith(QLatin1String(format.packedSuffix), Qt::CaseInsensitive))
        return QLatin1String(format.packedMember);
    return QString();
}

} // namespace Formats

namespace {

QString listed(const QStringList &names, const QString &beforeLast)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + beforeLast + names.last();
}

} // namespace

QString choices(const QStringList &names) { return listed(names, QCoreApplication::translate("DataTool", " or ")); }

QString allOf(const QStringList &names) { return listed(names, QCoreApplication::translate("DataTool", " and ")); }
