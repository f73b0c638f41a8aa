#include "transfer/sources.h"

#include "sources/bn/nationallibrary.h"
#include "sources/google/googlebooks.h"
#include "sources/openlibrary/openlibrary.h"

namespace Sources {

namespace {

// One line per source, in the order the help lists them.
// clang-format off
const BookSource *const Registered[] = {
    &NationalLibrary::Source,
    &OpenLibrary::Source,
    &GoogleBooks::Source,
};
// clang-format on

} // namespace

const QList<const BookSource *> &all()
{
    static const QList<const BookSource *> sources(std::begin(Registered), std::end(Registered));
    return sources;
}

const BookSource *named(const QString &name)
{
    for (const BookSource *s : all()) {
        if (name == QLatin1String(s->name))
            return s;
    }
    return nullptr;
}

QStringList names()
{
    QStringList list;
    for (const BookSource *s : all())
        list << QLatin1String(s->name);
    return list;
}

// Polish books are best described by the National Library; Open Library
// knows most of the rest. Google Books is asked only when named.
QStringList defaultChain() { return {QStringLiteral("bn"), QStringLiteral("openlibrary")}; }

} // namespace Sources
