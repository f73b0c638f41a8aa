#include "lookup/isbnlookup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <map>
#include <utility>

#include "lookup/answercache.h"
#include "lookup/httpget.h"
#include "lookup/ratelimit.h"
#include "sources/answerjson.h"

namespace {

constexpr qint64 NotFoundKeptSeconds = 7 * 24 * 3600;
// A service that asks for a longer pause is waited for no longer than this.
constexpr qint64 LongestPauseMs = 120 * 1000;

// Where a source is asked, and how messages name it: its own host, and the
// endpoint that stands in for it when one does.
struct Target {
    QString base;
    QString label;
};

// The status words HTTP/2 no longer sends, for the messages.
QByteArray reasonFor(int status)
{
    switch (status) {
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    }
    return QByteArray();
}

QString statusText(int status, const QByteArray &reason)
{
    const QByteArray words = reason.isEmpty() ? reasonFor(status) : reason;
    return words.isEmpty() ? QString::number(status)
                           : QString::number(status) + QLatin1Char(' ') + QString::fromLatin1(words);
}

// Retry-After in milliseconds, from seconds or an HTTP date; -1 when it names no pause.
qint64 retryAfterMs(const QByteArray &header)
{
    const QByteArray value = header.trimmed();
    if (value.isEmpty())
        return -1;
    bool number = false;
    const qlonglong seconds = value.toLongLong(&number);
    if (number)
        return seconds < 0 ? -1 : std::min<qint64>(seconds, LongestPauseMs / 1000) * 1000;
    const QDateTime read =
        QLocale::c().toDateTime(QString::fromLatin1(value), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!read.isValid())
        return -1;
    const QDateTime when(read.date(), read.time(), QTimeZone::utc());
    return std::clamp<qint64>(QDateTime::currentDateTimeUtc().msecsTo(when), 0, LongestPauseMs);
}

// scheme://host[:port], with no path; empty when the text is anything else.
QUrl endpointUrl(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || !url.path().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

} // namespace

struct IsbnLookup::Private {
    explicit Private(const LookupOptions &o) : options(o), cache(o.cacheDir) {}

    bool stopNow() const { return options.stopRequested && options.stopRequested(); }
    Outcome target(const BookSource *source, Target &out) const;
    // One request for the batch, with its retries: Ok with what the source knows.
    Outcome ask(const BookSource *source, const Target &target, const QStringList &batch, SourceAnswer &answer);

    LookupOptions options;
    AnswerCache cache;
    HttpGet http;
    std::map<const BookSource *, RateLimit> rates;
    int requests = 0;
};

Outcome IsbnLookup::Private::target(const BookSource *source, Target &out) const
{
    const QString host = QString::fromLatin1(source->host);
    QString endpoint = options.endpoints.value(QString::fromLatin1(source->name));
    if (endpoint.isEmpty())
        endpoint = options.endpoints.value(QString());
    out.label = host;
    if (endpoint.isEmpty()) {
        out.base = QString::fromLatin1(source->origin);
        return Outcome::done();
    }
    const QUrl url = endpointUrl(endpoint);
    if (url.isEmpty())
        return Outcome::failure(
            QCoreApplication::translate("DataTool", "the endpoint \"%1\" is not a scheme and a host, such as %2")
                .arg(endpoint, QString::fromLatin1(source->origin)));
    out.base = url.toString(QUrl::FullyEncoded);
    const QString authority = url.authority(QUrl::FullyEncoded);
    if (authority != host)
        out.label = QCoreApplication::translate("DataTool", "%1 (at %2)").arg(host, authority);
    return Outcome::done();
}

Outcome IsbnLookup::Private::ask(const BookSource *source, const Target &target, const QStringList &batch,
                                 SourceAnswer &answer)
{
    const QByteArray path = source->request(batch, options.key);
    const QUrl url = QUrl::fromEncoded(target.base.toUtf8() + path, QUrl::StrictMode);
    if (!url.isValid())
        return Outcome::failure(QCoreApplication::translate("DataTool", "cannot reach %1: the address %2 is not valid")
                                    .arg(target.label, target.base));
    if (!QCoreApplication::instance())
        return Outcome::failure(QStringLiteral("IsbnLookup needs a QCoreApplication"));
    RateLimit &rate = rates.try_emplace(source, source->perSecond).first->second;

    for (int attempt = 0;; ++attempt) {
        if (!rate.awaitTurn(options.stopRequested))
            return Outcome::stopped();
        ++requests;
        HttpAnswer got =
            http.get(url, options.userAgent, options.timeout, AnswerJson::MaxAnswerBytes, options.stopRequested);
        // Some of Qt's words quote the address, which may hold the user's key.
        if (!options.key.isEmpty()) {
            got.error.replace(QString::fromLatin1(QUrl::toPercentEncoding(options.key)), QStringLiteral("KEY"));
            got.error.replace(options.key, QStringLiteral("KEY"));
        }
        const bool mayRetry = attempt < options.retries;
        const qint64 doubled =
            std::min<qint64>(qint64(options.firstPause.count()) << std::min(attempt, 20), LongestPauseMs);
        qint64 pause = -1;
        switch (got.kind) {
        case HttpAnswer::Stopped:
            return Outcome::stopped();
        case HttpAnswer::TimedOut:
            return Outcome::failure(QCoreApplication::translate("DataTool", "cannot reach %1: no answer within %2 s")
                                        .arg(target.label, QString::number(options.timeout.count() / 1000.0)));
        case HttpAnswer::TooBig:
            return Outcome::failure(QCoreApplication::translate("DataTool", "%1 answered more than %2 MiB")
                                        .arg(target.label)
                                        .arg(AnswerJson::MaxAnswerBytes / (1024 * 1024)));
        case HttpAnswer::Unreachable:
            return Outcome::failure(
                QCoreApplication::translate("DataTool", "cannot reach %1: %2").arg(target.label, got.error));
        case HttpAnswer::Dropped:
            if (!mayRetry)
                return Outcome::failure(
                    QCoreApplication::translate("DataTool", "cannot reach %1: %2").arg(target.label, got.error));
            pause = doubled;
            break;
        case HttpAnswer::Answered:
            if (got.status == 200) {
                const Outcome read = readAnswer(*source, got.body, batch, answer);
                if (read.ok())
                    return read;
                answer = SourceAnswer();
                const QString where = read.path.isEmpty() ? read.error : read.path + QStringLiteral(": ") + read.error;
                return Outcome::failure(
                    QCoreApplication::translate("DataTool", "%1 answered what is not its answer: %2")
                        .arg(target.label, where));
            }
            // Every service says "no such book" in an answer of its own; a 404
            // is a wrong address (an --endpoint that is another web server),
            // whose misses must not be kept as the service's for a week.
            if (got.status == 404 && target.base != QLatin1String(source->origin))
                return Outcome::failure(
                    QCoreApplication::translate("DataTool", "%1 answered %2: --endpoint names another server")
                        .arg(target.label, statusText(got.status, got.reason)));
            if (got.status != 429 && got.status != 503)
                return Outcome::failure(QCoreApplication::translate("DataTool", "%1 answered %2")
                                            .arg(target.label, statusText(got.status, got.reason)));
            if (!mayRetry)
                return Outcome::failure(
                    QCoreApplication::translate(
                        "DataTool",
                        attempt == 0 ? QT_TRANSLATE_N_NOOP("DataTool", "%1 is busy: it answered %2 once")
                                     : QT_TRANSLATE_N_NOOP("DataTool", "%1 is busy: it answered %2 %n times"),
                        nullptr, attempt + 1)
                        .arg(target.label, statusText(got.status, got.reason)));
            pause = retryAfterMs(got.retryAfter);
            if (pause < 0)
                pause = doubled;
            break;
        }
        if (!pauseFor(std::chrono::milliseconds(pause), options.stopRequested))
            return Outcome::stopped();
    }
}

IsbnLookup::IsbnLookup(const LookupOptions &options) : d(std::make_unique<Private>(options)) {}

IsbnLookup::~IsbnLookup() = default;

int IsbnLookup::requests() const { return d->requests; }

Outcome IsbnLookup::find(const QStringList &isbns, QHash<QString, FoundBook> &found)
{
    QStringList pending;
    QSet<QString> seen;
    for (const QString &isbn : isbns) {
        if (!seen.contains(isbn)) {
            seen.insert(isbn);
            pending << isbn;
        }
    }
    const int total = pending.size();
    int settled = 0;
    auto report = [&] {
        if (d->options.progress)
            d->options.progress(settled, total);
    };
    report();

    const QList<const BookSource *> &sources = d->options.sources;
    for (int i = 0; i < sources.size() && !pending.isEmpty(); ++i) {
        const BookSource *source = sources[i];
        const bool last = i + 1 == sources.size();
        const QString name = QString::fromLatin1(source->name);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QSet<QString> unknown; // to the next source
        QStringList ask;
        const int before = settled;
        for (const QString &isbn : std::as_const(pending)) {
            if (!d->options.refresh) {
                const AnswerCache::Entry entry = d->cache.entry(name, isbn);
                if (entry.kind == AnswerCache::Found) {
                    // An entry the source no longer reads is asked again.
                    SourceAnswer kept;
                    if (readAnswer(*source, entry.part, {isbn}, kept).ok() && kept.books.contains(isbn)) {
                        found.insert(isbn, FoundBook{kept.books.value(isbn), source});
                        ++settled;
                        continue;
                    }
                } else if (entry.kind == AnswerCache::NotFound) {
                    const qint64 age = entry.asked.secsTo(now);
                    if (age >= 0 && age < NotFoundKeptSeconds) {
                        unknown.insert(isbn);
                        if (last)
                            ++settled;
                        continue;
                    }
                }
            }
            ask << isbn;
        }
        if (settled != before)
            report();

        Target target;
        if (!ask.isEmpty()) {
            const Outcome where = d->target(source, target);
            if (!where.ok())
                return where;
        }
        const int batch = std::max(1, source->batch);
        if (d->options.asking && !ask.isEmpty())
            d->options.asking(*source, 0, ask.size());
        for (int at = 0; at < ask.size(); at += batch) {
            const QStringList asked = ask.mid(at, batch);
            SourceAnswer answer;
            const Outcome outcome = d->ask(source, target, asked, answer);
            if (!outcome.ok())
                return outcome;
            // Kept at once, so what was fetched outlasts a later failure.
            const QDateTime answered = QDateTime::currentDateTimeUtc();
            for (const QString &isbn : asked) {
                const auto book = answer.books.constFind(isbn);
                if (book != answer.books.constEnd()) {
                    found.insert(isbn, FoundBook{*book, source});
                    d->cache.keepFound(name, isbn, answer.parts.value(isbn));
                    ++settled;
                } else {
                    d->cache.keepNotFound(name, isbn, answered);
                    unknown.insert(isbn);
                    if (last)
                        ++settled;
                }
            }
            report();
            if (d->options.asking)
                d->options.asking(*source, std::min(at + batch, int(ask.size())), ask.size());
        }

        QStringList next;
        for (const QString &isbn : std::as_const(pending))
            if (unknown.contains(isbn))
                next << isbn;
        pending = next;
    }
    if (settled != total) {
        settled = total;
        report();
    }
    return Outcome::done();
}

QString defaultCacheDir()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/quillstack");
}
