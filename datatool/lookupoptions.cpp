#include "datatool/lookupoptions.h"

#include <QCoreApplication>
#include <QUrl>

#include "transfer/formats.h"
#include "transfer/sources.h"

namespace DataTool {

namespace {

// What names no source, of the comma-separated list.
QString unknownSource(const QString &list)
{
    for (const QString &name : list.split(QLatin1Char(','))) {
        if (!Sources::named(name.trimmed()))
            return QCoreApplication::translate("DataTool", "--source takes %1, not '%2'")
                .arg(choices(Sources::names()), name.trimmed());
    }
    return QString();
}

// "[SOURCE=]URL": the source's name, or empty for every source, and the URL.
void splitEndpoint(const QString &value, QString &source, QString &url)
{
    const int equals = value.indexOf(QLatin1Char('='));
    const int scheme = value.indexOf(QLatin1String("://"));
    if (equals > 0 && (scheme < 0 || equals < scheme)) {
        source = value.left(equals);
        url = value.mid(equals + 1);
    } else {
        source.clear();
        url = value;
    }
}

// Only a scheme and a host (and port) replace a service's: the request's
// path and query stay its own, and nothing else rides along.
QString badEndpoint(const QString &value)
{
    QString source;
    QString url;
    splitEndpoint(value, source, url);
    if (!source.isEmpty() && !Sources::named(source))
        return QCoreApplication::translate("DataTool", "--endpoint names the source '%1'; the sources are %2")
            .arg(source, allOf(Sources::names()));
    const QUrl parsed(url, QUrl::StrictMode);
    const bool plain = parsed.isValid() && !parsed.host().isEmpty()
                       && (parsed.scheme() == QLatin1String("http") || parsed.scheme() == QLatin1String("https"))
                       && (parsed.path().isEmpty() || parsed.path() == QLatin1String("/")) && !parsed.hasQuery()
                       && !parsed.hasFragment() && parsed.userInfo().isEmpty();
    if (!plain)
        return QCoreApplication::translate("DataTool",
                                           "--endpoint takes [SOURCE=]URL with http or https, a host and at most a "
                                           "port, such as http://127.0.0.1:8080; not '%1'")
            .arg(value);
    return QString();
}

} // namespace

QList<Option> lookupOptions()
{
    Option source = valueOption(
        "source", "NAMES",
        QCoreApplication::translate("DataTool", "the online sources to ask, in order, separated by commas: %1 "
                                                "(default: %2)")
            .arg(allOf(Sources::names()), Sources::defaultChain().join(QLatin1Char(','))));
    source.check = unknownSource;
    Option endpoint = valueOption(
        "endpoint", "[SOURCE=]URL",
        QCoreApplication::translate("DataTool", "ask URL's scheme and host (http or https) instead of the "
                                                "service's, for a mirror, a proxy or a test server; without "
                                                "SOURCE=, for every source; repeatable"));
    endpoint.repeatable = true;
    endpoint.emptyIsDefault = false;
    endpoint.check = badEndpoint;
    return {source, endpoint,
            valueOption("google-key", "KEY",
                        QCoreApplication::translate("DataTool", "the key Google Books is asked with (default: "
                                                                "$QUILLSTACK_GOOGLE_KEY, which keeps it out of "
                                                                "the list of processes)")),
            switchOption("refresh", QCoreApplication::translate(
                                        "DataTool", "ask the sources again instead of the answers kept in the cache")),
            switchOption("keep-unfound",
                         QCoreApplication::translate("DataTool", "add a book holding only its ISBN for each ISBN "
                                                                 "no source knows, to fill in later"))};
}

QString lookupOptionsGiven(const Given &given, const Command &command)
{
    QStringList names;
    for (const char *name : {"source", "endpoint", "google-key", "refresh", "keep-unfound"}) {
        if (given.has(command.option(name)))
            names << QLatin1String("--") + QLatin1String(name);
    }
    return allOf(names);
}

LookupOptions lookupFrom(const Given &given, const Command &command)
{
    LookupOptions options;
    const QString chain = given.value(command.option("source"));
    for (const QString &name : chain.isEmpty() ? Sources::defaultChain() : chain.split(QLatin1Char(','))) {
        const BookSource *source = Sources::named(name.trimmed());
        if (source && !options.sources.contains(source))
            options.sources << source;
    }
    for (const QString &value : given.values(command.option("endpoint"))) {
        QString source;
        QString url;
        splitEndpoint(value, source, url);
        options.endpoints.insert(source, url);
    }
    options.key = given.value(command.option("google-key"));
    if (options.key.isEmpty())
        options.key = qEnvironmentVariable("QUILLSTACK_GOOGLE_KEY");
    options.refresh = given.has(command.option("refresh"));
    options.cacheDir = defaultCacheDir();
    options.userAgent = QByteArrayLiteral("Quillstack/" QUILLSTACK_VERSION " (quillstack-data)");
    return options;
}

} // namespace DataTool
