// Asking the sources over the network: batches, the chain of sources, the
// rate limit, retries and failures, the cache, endpoints and stopping. Every
// service is the replay server on 127.0.0.1, and every source a small fake
// whose answers are {"<isbn>": {"title": ...}}.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <atomic>
#include <memory>

#include "datatoolrun.h"
#include "lookup/isbnlookup.h"
#include "replayserver.h"
#include "testcore.h"

using qstest::ReplayServer;

namespace {

using Titles = QHash<QString, QString>;

// The fake sources' answer: the books of `isbns` that `titles` knows.
QByteArray answerFor(const Titles &titles, const QStringList &isbns)
{
    QJsonObject root;
    for (const QString &isbn : isbns)
        if (titles.contains(isbn))
            root.insert(isbn, QJsonObject{{QStringLiteral("title"), titles.value(isbn)}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

Outcome readFake(const QByteArray &answer, const QStringList &isbns, SourceAnswer &found)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Outcome::badInput(0, QString(), QStringLiteral("not a JSON object"));
    const QJsonObject root = doc.object();
    for (const QString &isbn : isbns) {
        const QJsonValue value = root.value(isbn);
        if (value.isUndefined())
            continue;
        if (!value.isObject())
            return Outcome::badInput(0, isbn, QStringLiteral("not an object"));
        BookRecord book;
        book.field(BookField::Title) = value.toObject().value(QStringLiteral("title")).toString();
        book.field(BookField::Isbn) = isbn;
        found.books.insert(isbn, book);
        found.parts.insert(isbn, QJsonDocument(QJsonObject{{isbn, value}}).toJson(QJsonDocument::Compact));
    }
    return Outcome::done();
}

QByteArray requestBatch(const QStringList &isbns, const QString &key)
{
    QByteArray request = "/books?isbns=" + isbns.join(QLatin1Char(',')).toLatin1();
    if (!key.isEmpty())
        request += "&key=" + QUrl::toPercentEncoding(key);
    return request;
}

QByteArray requestOne(const QStringList &isbns, const QString &) { return "/isbn/" + isbns.value(0).toLatin1(); }

// Asks 25 ISBNs at a time, as Open Library does.
BookSource alphaSource()
{
    BookSource s{"alpha", "alpha.example", "https://alpha.example", "", 25, 50, requestBatch, readFake};
    return s;
}

// Asks one ISBN at a time, and answers an empty object for a book it does not know.
BookSource betaSource()
{
    BookSource s{"beta", "beta.example", "https://beta.example", "", 1, 50, requestOne, readFake};
    return s;
}

// Answers both sources' requests from the titles.
void serveTitles(ReplayServer &server, const Titles &titles)
{
    server.route(QStringLiteral("/books"), [titles](const ReplayServer::Request &request) {
        ReplayServer::Reply reply;
        reply.body = answerFor(titles, request.query.queryItemValue(QStringLiteral("isbns")).split(QLatin1Char(',')));
        return reply;
    });
    server.route(QStringLiteral("/isbn/"), [titles](const ReplayServer::Request &request) {
        const QString isbn = QString::fromLatin1(request.path.mid(int(qstrlen("/isbn/"))));
        ReplayServer::Reply reply;
        reply.body = answerFor(titles, {isbn});
        return reply;
    });
}

QStringList isbnRange(int count, int first = 1000)
{
    QStringList isbns;
    for (int i = 0; i < count; ++i)
        isbns << QStringLiteral("978%1").arg(first + i, 10, 10, QLatin1Char('0'));
    return isbns;
}

Titles titlesOf(const QStringList &isbns)
{
    Titles titles;
    for (const QString &isbn : isbns)
        titles.insert(isbn, QStringLiteral("Title of ") + isbn);
    return titles;
}

// A port nothing listens on: taken from the system, then let go.
quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QString titleOf(const QHash<QString, FoundBook> &found, const QString &isbn)
{
    return fieldText(found.value(isbn).book.field(BookField::Title));
}

} // namespace

class LookupTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<qstest::MessageTrap> m_warnings;
    std::unique_ptr<QTemporaryDir> m_cache;
    BookSource m_alpha = alphaSource();
    BookSource m_beta = betaSource();

    // Options for the sources, every one of them sent to the server.
    LookupOptions options(const ReplayServer &server, QList<const BookSource *> sources = {}) const
    {
        LookupOptions o;
        o.sources = sources.isEmpty() ? QList<const BookSource *>{&m_alpha} : sources;
        o.endpoints.insert(QString(), server.origin());
        o.cacheDir = m_cache->path();
        o.userAgent = "Quillstack/1.0.0 (tst_lookup)";
        o.timeout = std::chrono::milliseconds(10000);
        o.firstPause = std::chrono::milliseconds(20);
        return o;
    }
    QString cacheFile(const QString &source, const QString &name) const
    {
        return m_cache->path() + QLatin1Char('/') + source + QLatin1Char('/') + name;
    }

private slots:
    void init()
    {
        m_warnings = std::make_unique<qstest::MessageTrap>();
        m_cache = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cache->isValid());
    }
    void cleanup()
    {
        const QStringList messages = m_warnings->messages();
        m_warnings.reset();
        m_cache.reset();
        QCOMPARE(messages, QStringList());
    }

    // --- Asking ---

    void batches_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("batch");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("60 by 25") << 60 << 25 << QList<int>{25, 25, 10};
        QTest::newRow("25 by 25") << 25 << 25 << QList<int>{25};
        QTest::newRow("26 by 25") << 26 << 25 << QList<int>{25, 1};
        QTest::newRow("3 by 1") << 3 << 1 << QList<int>{1, 1, 1};
        QTest::newRow("none") << 0 << 25 << QList<int>{};
    }
    void batches()
    {
        QFETCH(int, count);
        QFETCH(int, batch);
        QFETCH(QList<int>, sizes);
        ReplayServer server;
        const QStringList isbns = isbnRange(count);
        serveTitles(server, titlesOf(isbns));
        BookSource source = alphaSource();
        source.batch = batch;
        LookupOptions o = options(server, {&source});
        QList<QPair<int, int>> progress;
        o.progress = [&progress](int done, int total) { progress.append({done, total}); };
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find(isbns, found).ok());

        QCOMPARE(found.size(), count);
        for (const QString &isbn : isbns) {
            QCOMPARE(titleOf(found, isbn), QStringLiteral("Title of ") + isbn);
            QCOMPARE(found.value(isbn).source, &source);
        }
        QCOMPARE(lookup.requests(), sizes.size());
        const QList<ReplayServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), sizes.size());
        int at = 0;
        for (int i = 0; i < requests.size(); ++i) {
            QCOMPARE(requests[i].method, QByteArray("GET"));
            QCOMPARE(requests[i].path, QByteArray("/books"));
            // Each batch carries its own ISBNs, in the order given.
            QCOMPARE(requests[i].query.queryItemValue(QStringLiteral("isbns")),
                     isbns.mid(at, sizes[i]).join(QLatin1Char(',')));
            at += sizes[i];
        }
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(count, count));
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress[i].first >= progress[i - 1].first);
    }

    void duplicatesAskedOnce()
    {
        ReplayServer server;
        serveTitles(server, titlesOf({QStringLiteral("9780306406157")}));
        IsbnLookup lookup(options(server));
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({QStringLiteral("9780306406157"), QStringLiteral("9780306406157")}, found).ok());
        QCOMPARE(found.size(), 1);
        QCOMPARE(server.requests().value(0).query.queryItemValue(QStringLiteral("isbns")),
                 QStringLiteral("9780306406157"));
    }

    void chain_data()
    {
        QTest::addColumn<bool>("betaFirst");
        QTest::newRow("alpha, then beta") << false;
        QTest::newRow("beta, then alpha") << true;
    }
    void chain()
    {
        QFETCH(bool, betaFirst);
        // Alpha knows A and C, beta knows B and C; nobody knows D.
        const QString a = QStringLiteral("9780000000001"), b = QStringLiteral("9780000000002"),
                      c = QStringLiteral("9780000000003"), dd = QStringLiteral("9780000000004");
        ReplayServer alphaServer, betaServer;
        serveTitles(alphaServer, {{a, QStringLiteral("A")}, {c, QStringLiteral("C at alpha")}});
        serveTitles(betaServer, {{b, QStringLiteral("B")}, {c, QStringLiteral("C at beta")}});
        LookupOptions o = options(alphaServer, betaFirst ? QList<const BookSource *>{&m_beta, &m_alpha}
                                                         : QList<const BookSource *>{&m_alpha, &m_beta});
        o.endpoints.insert(QStringLiteral("beta"), betaServer.origin());
        QList<QPair<int, int>> progress;
        o.progress = [&progress](int done, int total) { progress.append({done, total}); };
        QStringList asking;
        o.asking = [&asking](const BookSource &source, int asked, int toAsk) {
            asking << QStringLiteral("%1 %2/%3").arg(QLatin1String(source.name)).arg(asked).arg(toAsk);
        };
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({a, b, c, dd}, found).ok());
        // A source at a time, each with what it is asked: all of the first's
        // in one batch or one by one, then the two it did not know.
        QCOMPARE(asking, betaFirst ? (QStringList{"beta 0/4", "beta 1/4", "beta 2/4", "beta 3/4", "beta 4/4",
                                                  "alpha 0/2", "alpha 2/2"})
                                   : (QStringList{"alpha 0/4", "alpha 4/4", "beta 0/2", "beta 1/2", "beta 2/2"}));

        QCOMPARE(found.size(), 3);
        QCOMPARE(titleOf(found, a), QStringLiteral("A"));
        QCOMPARE(found.value(a).source, &m_alpha);
        QCOMPARE(titleOf(found, b), QStringLiteral("B"));
        QCOMPARE(found.value(b).source, &m_beta);
        // The first source that knows a book is the one it comes from.
        QCOMPARE(titleOf(found, c), betaFirst ? QStringLiteral("C at beta") : QStringLiteral("C at alpha"));
        QCOMPARE(found.value(c).source, betaFirst ? &m_beta : &m_alpha);
        QVERIFY(!found.contains(dd));

        // Only what the first source did not know is asked of the second.
        QStringList alphaAsked, betaAsked;
        for (const ReplayServer::Request &r : alphaServer.requests())
            alphaAsked << r.query.queryItemValue(QStringLiteral("isbns"));
        for (const ReplayServer::Request &r : betaServer.requests())
            betaAsked << QString::fromLatin1(r.path.mid(6));
        if (betaFirst) {
            QCOMPARE(betaAsked, (QStringList{a, b, c, dd}));
            QCOMPARE(alphaAsked, QStringList{a + QLatin1Char(',') + dd});
        } else {
            QCOMPARE(alphaAsked, QStringList(QStringList({a, b, c, dd}).join(QLatin1Char(','))));
            QCOMPARE(betaAsked, (QStringList{b, dd}));
        }
        QCOMPARE(progress.last(), qMakePair(4, 4));
    }

    void headersAndKey()
    {
        ReplayServer server;
        serveTitles(server, {});
        LookupOptions o = options(server);
        o.key = QStringLiteral("k&y");
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({QStringLiteral("9780306406157")}, found).ok());
        QCOMPARE(server.requests().size(), 1);
        const ReplayServer::Request request = server.requests().first();
        QCOMPARE(request.header("user-agent"), QByteArray("Quillstack/1.0.0 (tst_lookup)"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), QStringLiteral("k&y"));
    }

    void redirectFollowed()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("Moved")}});
        const QByteArray target = server.origin().toLatin1() + "/books?isbns=" + isbn.toLatin1();
        server.route(QStringLiteral("/old"), ReplayServer::answer("", 301, {{"Location", target}}));
        BookSource source = alphaSource();
        source.request = [](const QStringList &isbns, const QString &) { return "/old/" + isbns.value(0).toLatin1(); };
        IsbnLookup lookup(options(server, {&source}));
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(titleOf(found, isbn), QStringLiteral("Moved"));
        QCOMPARE(server.requests().size(), 2);
    }

    // --- Where the sources are asked ---

    void endpoints_data()
    {
        QTest::addColumn<QString>("forAll");   // "first", "second" or "" for none
        QTest::addColumn<QString>("forAlpha"); // the same, "second/" with a trailing slash
        QTest::addColumn<QString>("expected"); // the server asked: "first", "second" or "origin"
        QTest::newRow("for all") << "first"
                                 << ""
                                 << "first";
        QTest::newRow("for the source") << ""
                                        << "second"
                                        << "second";
        QTest::newRow("the source's wins") << "first"
                                           << "second"
                                           << "second";
        QTest::newRow("trailing slash") << ""
                                        << "second/"
                                        << "second";
        QTest::newRow("none: the origin") << ""
                                          << ""
                                          << "origin";
    }
    void endpoints()
    {
        QFETCH(QString, forAll);
        QFETCH(QString, forAlpha);
        QFETCH(QString, expected);
        ReplayServer first, second, origin;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(first, {{isbn, QStringLiteral("first")}});
        serveTitles(second, {{isbn, QStringLiteral("second")}});
        serveTitles(origin, {{isbn, QStringLiteral("origin")}});
        auto originOf = [&](QString name) {
            const bool slash = name.endsWith(QLatin1Char('/'));
            name.remove(QLatin1Char('/'));
            return (name == QLatin1String("first") ? first.origin() : second.origin())
                   + (slash ? QStringLiteral("/") : QString());
        };
        // Its origin is the third server, so not even the fallback leaves the machine.
        const QByteArray originText = origin.origin().toLatin1();
        BookSource source = alphaSource();
        source.origin = originText.constData();
        LookupOptions o = options(first, {&source});
        o.endpoints.clear();
        if (!forAll.isEmpty())
            o.endpoints.insert(QString(), originOf(forAll));
        if (!forAlpha.isEmpty())
            o.endpoints.insert(QStringLiteral("alpha"), originOf(forAlpha));
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(titleOf(found, isbn), expected);
        QCOMPARE(first.requests().size() + second.requests().size() + origin.requests().size(), 1);
    }

    void badEndpoint_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("ftp") << "ftp://127.0.0.1:1";
        QTest::newRow("a path") << "http://127.0.0.1:1/api";
        QTest::newRow("no scheme") << "127.0.0.1:1";
        QTest::newRow("a query") << "http://127.0.0.1:1?x=1";
    }
    void badEndpoint()
    {
        QFETCH(QString, endpoint);
        LookupOptions o;
        o.sources = {&m_alpha};
        o.endpoints.insert(QString(), endpoint);
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        QVERIFY2(outcome.error.contains(endpoint), qPrintable(outcome.error));
        QCOMPARE(lookup.requests(), 0);
    }

    // --- The rate limit ---

    void rateSpacing_data()
    {
        QTest::addColumn<int>("perSecond");
        QTest::addColumn<int>("count");
        QTest::newRow("3 a second, 4 requests") << 3 << 4;
        QTest::newRow("10 a second, 11 requests") << 10 << 11;
    }
    void rateSpacing()
    {
        QFETCH(int, perSecond);
        QFETCH(int, count);
        ReplayServer server;
        const QStringList isbns = isbnRange(count);
        serveTitles(server, titlesOf(isbns));
        BookSource source = betaSource();
        source.perSecond = perSecond;
        IsbnLookup lookup(options(server, {&source}));
        QHash<QString, FoundBook> found;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(lookup.find(isbns, found).ok());
        const qint64 took = clock.elapsed();
        QCOMPARE(found.size(), count);

        const QList<ReplayServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), count);
        const qint64 expected = (count - 1) * 1000 / perSecond;
        // The client's clock sees the starts themselves: the last starts no
        // sooner than (count - 1) gaps after the first.
        QVERIFY2(took >= expected, qPrintable(QStringLiteral("took %1 ms").arg(took)));
        // The server sees each a connection later, which varies on a busy
        // machine (the first pays for setting up the network): so a margin,
        // still far below what a broken limit shows.
        const qint64 gap = 1000 / perSecond;
        for (int i = 2; i < requests.size(); ++i)
            QVERIFY2(requests[i].ms - requests[i - 1].ms >= gap - 80,
                     qPrintable(QStringLiteral("request %1 came %2 ms after the one before")
                                    .arg(i)
                                    .arg(requests[i].ms - requests[i - 1].ms)));
        for (int i = perSecond; i < requests.size(); ++i)
            QVERIFY2(requests[i].ms - requests[i - perSecond].ms >= 1000 - 150,
                     qPrintable(QStringLiteral("%1 requests within %2 ms")
                                    .arg(perSecond + 1)
                                    .arg(requests[i].ms - requests[i - perSecond].ms)));
        // No more than the limit asks: within 10% (and a little for a busy machine).
        QVERIFY2(took <= expected * 11 / 10 + 100, qPrintable(QStringLiteral("took %1 ms").arg(took)));
    }

    void rateKeptAcrossLookups()
    {
        ReplayServer server;
        serveTitles(server, {});
        BookSource source = betaSource();
        source.perSecond = 4;
        IsbnLookup lookup(options(server, {&source}));
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({QStringLiteral("9780000000001")}, found).ok());
        QVERIFY(lookup.find({QStringLiteral("9780000000002")}, found).ok());
        const QList<ReplayServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY2(requests[1].ms - requests[0].ms >= 250 - 80,
                 qPrintable(QString::number(requests[1].ms - requests[0].ms)));
    }

    // --- Busy services, retries and failures ---

    void busyThenAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("retryAfter"); // empty: none sent
        QTest::addColumn<int>("busyTimes");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("429, Retry-After 1") << 429 << QByteArray("1") << 1 << 950;
        QTest::newRow("503, Retry-After 0") << 503 << QByteArray("0") << 2 << 0;
        // 100 ms, then 200: the pause doubles.
        QTest::newRow("429, no Retry-After") << 429 << QByteArray() << 2 << 290;
        QTest::newRow("503, Retry-After a date") << 503 << QByteArray("date") << 1 << 0;
        QTest::newRow("429, Retry-After nonsense") << 429 << QByteArray("soon") << 1 << 90;
    }
    void busyThenAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, retryAfter);
        QFETCH(int, busyTimes);
        QFETCH(int, atLeastMs);
        if (retryAfter == "date")
            retryAfter = QLocale::c()
                             .toString(QDateTime::currentDateTimeUtc().addSecs(1),
                                       QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"))
                             .toLatin1();
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        const QByteArray body = answerFor({{isbn, QStringLiteral("At last")}}, {isbn});
        auto asked = std::make_shared<std::atomic<int>>(0);
        server.route(QStringLiteral("/books"), [=](const ReplayServer::Request &) {
            ReplayServer::Reply reply;
            if (asked->fetch_add(1) < busyTimes) {
                reply.status = status;
                if (!retryAfter.isEmpty())
                    reply.headers.append({"Retry-After", retryAfter});
            } else {
                reply.body = body;
            }
            return reply;
        });
        LookupOptions o = options(server);
        o.firstPause = std::chrono::milliseconds(100);
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = lookup.find({isbn}, found);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QVERIFY2(clock.elapsed() >= atLeastMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(titleOf(found, isbn), QStringLiteral("At last"));
        QCOMPARE(lookup.requests(), busyTimes + 1);
        QCOMPARE(server.requests().size(), busyTimes + 1);
    }

    void busyForever_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("retries");
        QTest::newRow("429, 2 retries") << 429 << 2;
        QTest::newRow("503, 4 retries") << 503 << 4;
        QTest::newRow("429, 1 retry") << 429 << 1;
    }
    void busyForever()
    {
        QFETCH(int, status);
        QFETCH(int, retries);
        ReplayServer server;
        server.route(QStringLiteral("/"), ReplayServer::answer("slow down", status, {{"Retry-After", "0"}}));
        LookupOptions o = options(server);
        o.retries = retries;
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        const QString reason =
            status == 429 ? QStringLiteral("429 Too Many Requests") : QStringLiteral("503 Service Unavailable");
        QCOMPARE(outcome.error, QStringLiteral("alpha.example (at 127.0.0.1:%1) is busy: it answered %2 %3 times")
                                    .arg(server.port())
                                    .arg(reason)
                                    .arg(retries + 1));
        QCOMPARE(lookup.requests(), retries + 1);
        QCOMPARE(server.requests().size(), retries + 1);
        QVERIFY(found.isEmpty());
    }

    void answeredError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("batchOfOne");
        QTest::addColumn<QString>("message"); // after the host
        QTest::newRow("500") << 500 << QByteArray() << false << "answered 500 Internal Server Error";
        QTest::newRow("403") << 403 << QByteArray() << true << "answered 403 Forbidden";
        QTest::newRow("404 to a batch") << 404 << QByteArray() << false
                                        << "answered 404 Not Found: --endpoint names another server";
        // Another web server at a wrong --endpoint: no miss of the service's.
        QTest::newRow("404 to one ISBN") << 404 << QByteArray() << true
                                         << "answered 404 Not Found: --endpoint names another server";
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << false
                                  << "answered what is not its answer: not a JSON object";
        QTest::newRow("wrong type") << 200 << QByteArray("{\"9780306406157\": 5}") << true
                                    << "answered what is not its answer: 9780306406157: not an object";
    }
    void answeredError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, batchOfOne);
        QFETCH(QString, message);
        ReplayServer server;
        server.route(QStringLiteral("/"), ReplayServer::answer(body, status));
        const BookSource *source = batchOfOne ? &m_beta : &m_alpha;
        IsbnLookup lookup(options(server, {source}));
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        QCOMPARE(outcome.error, QStringLiteral("%1 (at 127.0.0.1:%2) %3")
                                    .arg(QString::fromLatin1(source->host))
                                    .arg(server.port())
                                    .arg(message));
        QCOMPARE(lookup.requests(), 1);
        // A fault is not a book the source does not know.
        QVERIFY(!QFileInfo::exists(cacheFile(QString::fromLatin1(source->name), QStringLiteral("9780306406157.none"))));
    }

    void unreachable()
    {
        const quint16 port = closedPort();
        QVERIFY(port);
        LookupOptions o;
        o.sources = {&m_alpha};
        o.endpoints.insert(QString(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        QCOMPARE(outcome.error,
                 QStringLiteral("cannot reach alpha.example (at 127.0.0.1:%1): Connection refused").arg(port));
        QCOMPARE(lookup.requests(), 1);
    }

    void timeout()
    {
        ReplayServer server;
        ReplayServer::Reply late;
        late.body = "{}";
        late.delayMs = 5000;
        server.route(QStringLiteral("/"), [late](const ReplayServer::Request &) { return late; });
        LookupOptions o = options(server);
        o.timeout = std::chrono::milliseconds(500);
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QElapsedTimer clock;
        clock.start();
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        QVERIFY2(outcome.error.startsWith(QStringLiteral("cannot reach alpha.example (at 127.0.0.1:")),
                 qPrintable(outcome.error));
        QVERIFY(clock.elapsed() >= 450);
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    }

    void droppedConnection_data()
    {
        QTest::addColumn<int>("dropTimes");
        QTest::addColumn<bool>("ok");
        QTest::newRow("dropped once") << 1 << true;
        QTest::newRow("dropped always") << 1000 << false;
    }
    void droppedConnection()
    {
        QFETCH(int, dropTimes);
        QFETCH(bool, ok);
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        const QByteArray body = answerFor({{isbn, QStringLiteral("Kept")}}, {isbn});
        auto asked = std::make_shared<std::atomic<int>>(0);
        server.route(QStringLiteral("/"), [=](const ReplayServer::Request &) {
            ReplayServer::Reply reply;
            reply.body = body;
            reply.dropConnection = asked->fetch_add(1) < dropTimes;
            return reply;
        });
        LookupOptions o = options(server);
        o.retries = 1;
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({isbn}, found);
        QCOMPARE(outcome.ok(), ok);
        if (ok) {
            QCOMPARE(titleOf(found, isbn), QStringLiteral("Kept"));
        } else {
            QVERIFY2(outcome.error.startsWith(QStringLiteral("cannot reach alpha.example (at 127.0.0.1:")),
                     qPrintable(outcome.error));
            QCOMPARE(lookup.requests(), 2);
        }
    }

    void oversized_data()
    {
        QTest::addColumn<bool>("withoutLength");
        QTest::newRow("declared") << false;
        QTest::newRow("read to the close") << true;
    }
    void oversized()
    {
        QFETCH(bool, withoutLength);
        ReplayServer server;
        ReplayServer::Reply big;
        big.body = QByteArray(32 * 1024 * 1024 + 1, ' ');
        big.withoutLength = withoutLength;
        server.route(QStringLiteral("/"), [big](const ReplayServer::Request &) { return big; });
        IsbnLookup lookup(options(server));
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({QStringLiteral("9780306406157")}, found);
        QVERIFY(outcome.failed());
        QCOMPARE(outcome.error,
                 QStringLiteral("alpha.example (at 127.0.0.1:%1) answered more than 32 MiB").arg(server.port()));
    }

    void justUnderTheLimit()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        QByteArray body = answerFor({{isbn, QStringLiteral("Padded")}}, {isbn});
        body += QByteArray(32 * 1024 * 1024 - body.size(), ' ');
        ReplayServer::Reply reply;
        reply.body = body;
        reply.withoutLength = true;
        server.route(QStringLiteral("/"), [reply](const ReplayServer::Request &) { return reply; });
        IsbnLookup lookup(options(server));
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find({isbn}, found);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(titleOf(found, isbn), QStringLiteral("Padded"));
    }

    // --- Stopping ---

    void stopWhileWaiting_data()
    {
        QTest::addColumn<QString>("waitingFor");
        QTest::newRow("the rate limit") << "rate";
        QTest::newRow("a retry") << "retry";
        QTest::newRow("an answer") << "answer";
        QTest::newRow("before the first request") << "start";
    }
    void stopWhileWaiting()
    {
        QFETCH(QString, waitingFor);
        ReplayServer server;
        const QStringList isbns = isbnRange(3);
        serveTitles(server, titlesOf(isbns));
        BookSource source = betaSource();
        if (waitingFor == QLatin1String("rate")) {
            source.perSecond = 1;
        } else if (waitingFor == QLatin1String("retry")) {
            server.route(QStringLiteral("/isbn/"), ReplayServer::answer("", 503, {{"Retry-After", "60"}}));
        } else if (waitingFor == QLatin1String("answer")) {
            ReplayServer::Reply late;
            late.delayMs = 10000;
            server.route(QStringLiteral("/isbn/"), [late](const ReplayServer::Request &) { return late; });
        }
        LookupOptions o = options(server, {&source});
        QElapsedTimer clock;
        clock.start();
        const qint64 stopAt = waitingFor == QLatin1String("start") ? 0 : 300;
        o.stopRequested = [&clock, stopAt] { return clock.elapsed() >= stopAt; };
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find(isbns, found);
        QVERIFY(outcome.isStopped());
        // Heard within 100 ms, with some room for a busy machine.
        QVERIFY2(clock.elapsed() < stopAt + 400, qPrintable(QString::number(clock.elapsed())));
        if (waitingFor == QLatin1String("rate")) {
            QCOMPARE(lookup.requests(), 1);
            QCOMPARE(found.size(), 1);
        } else if (waitingFor == QLatin1String("start")) {
            QCOMPARE(lookup.requests(), 0);
        }
    }

    // --- The cache ---

    void cacheSecondRun()
    {
        ReplayServer server;
        const QString known = QStringLiteral("9780306406157"), unknown = QStringLiteral("080442957X");
        serveTitles(server, {{known, QStringLiteral("Kept")}});
        {
            IsbnLookup lookup(options(server));
            QHash<QString, FoundBook> found;
            QVERIFY(lookup.find({known, unknown}, found).ok());
            QCOMPARE(lookup.requests(), 1);
        }
        QVERIFY(QFileInfo::exists(cacheFile(QStringLiteral("alpha"), known + QStringLiteral(".json"))));
        QVERIFY(QFileInfo::exists(cacheFile(QStringLiteral("alpha"), unknown + QStringLiteral(".none"))));
        // What was looked for is the user's alone.
        QCOMPARE(QFileInfo(m_cache->path() + QStringLiteral("/alpha")).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                     | QFile::ExeUser);
        const QDateTime asked = QDateTime::fromString(
            QString::fromLatin1(
                qstest::readFile(cacheFile(QStringLiteral("alpha"), unknown + QStringLiteral(".none"))).trimmed()),
            Qt::ISODate);
        QVERIFY(asked.isValid());
        QVERIFY(qAbs(asked.secsTo(QDateTime::currentDateTimeUtc())) < 60);

        QHash<QString, FoundBook> found;
        QList<QPair<int, int>> progress;
        LookupOptions o = options(server);
        o.progress = [&progress](int done, int total) { progress.append({done, total}); };
        IsbnLookup second(o);
        QVERIFY(second.find({known, unknown}, found).ok());
        QCOMPARE(second.requests(), 0);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(titleOf(found, known), QStringLiteral("Kept"));
        QCOMPARE(found.value(known).source, &m_alpha);
        QVERIFY(!found.contains(unknown));
        QCOMPARE(progress.last(), qMakePair(2, 2));
    }

    void cacheRefresh()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("Old")}});
        QHash<QString, FoundBook> found;
        QVERIFY(IsbnLookup(options(server)).find({isbn}, found).ok());
        serveTitles(server, {{isbn, QStringLiteral("New")}});
        LookupOptions o = options(server);
        o.refresh = true;
        IsbnLookup lookup(o);
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(lookup.requests(), 1);
        QCOMPARE(titleOf(found, isbn), QStringLiteral("New"));
        // The new answer is kept.
        IsbnLookup later(options(server));
        found.clear();
        QVERIFY(later.find({isbn}, found).ok());
        QCOMPARE(later.requests(), 0);
        QCOMPARE(titleOf(found, isbn), QStringLiteral("New"));
    }

    void cacheNotFoundAge_data()
    {
        QTest::addColumn<int>("ageDays");
        QTest::addColumn<QByteArray>("content"); // empty: the time ageDays back
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("6 days") << 6 << QByteArray() << false;
        QTest::newRow("8 days") << 8 << QByteArray() << true;
        QTest::newRow("in the future") << -2 << QByteArray() << true;
        QTest::newRow("not a time") << 0 << QByteArray("yesterday") << true;
        QTest::newRow("empty") << 0 << QByteArray("\n") << true;
    }
    void cacheNotFoundAge()
    {
        QFETCH(int, ageDays);
        QFETCH(QByteArray, content);
        QFETCH(bool, askedAgain);
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {});
        QHash<QString, FoundBook> found;
        QVERIFY(IsbnLookup(options(server)).find({isbn}, found).ok());
        const QString none = cacheFile(QStringLiteral("alpha"), isbn + QStringLiteral(".none"));
        QVERIFY(QFileInfo::exists(none));
        if (content.isEmpty())
            content = QDateTime::currentDateTimeUtc().addDays(-ageDays).toString(Qt::ISODate).toLatin1();
        QVERIFY(qstest::writeFile(none, content));

        IsbnLookup lookup(options(server));
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(lookup.requests(), askedAgain ? 1 : 0);
        if (askedAgain) {
            // Asked anew, so the entry is young again.
            IsbnLookup third(options(server));
            QVERIFY(third.find({isbn}, found).ok());
            QCOMPARE(third.requests(), 0);
        }
    }

    void cacheNotFoundSendsOnToTheNextSource()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("At beta")}});
        QVERIFY(QDir().mkpath(m_cache->path() + QStringLiteral("/alpha")));
        QVERIFY(qstest::writeFile(cacheFile(QStringLiteral("alpha"), isbn + QStringLiteral(".none")),
                                  QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1()));
        IsbnLookup lookup(options(server, {&m_alpha, &m_beta}));
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(found.value(isbn).source, &m_beta);
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().path, QByteArray("/isbn/") + isbn.toLatin1());
    }

    void cacheCorrupt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"9780306406157\": ");
        QTest::newRow("another book") << QByteArray("{\"9780804429573\": {\"title\": \"Other\"}}");
        QTest::newRow("empty") << QByteArray();
    }
    void cacheCorrupt()
    {
        QFETCH(QByteArray, content);
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("Fresh")}});
        QVERIFY(QDir().mkpath(m_cache->path() + QStringLiteral("/alpha")));
        const QString json = cacheFile(QStringLiteral("alpha"), isbn + QStringLiteral(".json"));
        QVERIFY(qstest::writeFile(json, content));
        IsbnLookup lookup(options(server));
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(lookup.requests(), 1);
        QCOMPARE(titleOf(found, isbn), QStringLiteral("Fresh"));
        // And the entry is whole again.
        SourceAnswer kept;
        QVERIFY(readFake(qstest::readFile(json), {isbn}, kept).ok());
        QCOMPARE(fieldText(kept.books.value(isbn).field(BookField::Title)), QStringLiteral("Fresh"));
    }

    void cacheFoundReplacesNotFound()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {});
        QHash<QString, FoundBook> found;
        QVERIFY(IsbnLookup(options(server)).find({isbn}, found).ok());
        serveTitles(server, {{isbn, QStringLiteral("Now known")}});
        LookupOptions o = options(server);
        o.refresh = true;
        QVERIFY(IsbnLookup(o).find({isbn}, found).ok());
        QVERIFY(QFileInfo::exists(cacheFile(QStringLiteral("alpha"), isbn + QStringLiteral(".json"))));
        QVERIFY(!QFileInfo::exists(cacheFile(QStringLiteral("alpha"), isbn + QStringLiteral(".none"))));
    }

    void failureKeepsEarlierAnswers()
    {
        ReplayServer server;
        const QStringList isbns = isbnRange(3);
        serveTitles(server, titlesOf(isbns.mid(0, 2)));
        // The third ISBN breaks the service.
        server.route(QStringLiteral("/isbn/") + isbns[2], ReplayServer::answer("", 500));
        IsbnLookup lookup(options(server, {&m_beta}));
        QHash<QString, FoundBook> found;
        const Outcome outcome = lookup.find(isbns, found);
        QVERIFY(outcome.failed());
        QCOMPARE(found.size(), 2);
        QVERIFY(QFileInfo::exists(cacheFile(QStringLiteral("beta"), isbns[0] + QStringLiteral(".json"))));
        QVERIFY(QFileInfo::exists(cacheFile(QStringLiteral("beta"), isbns[1] + QStringLiteral(".json"))));

        serveTitles(server, titlesOf(isbns));
        server.route(QStringLiteral("/isbn/") + isbns[2], ReplayServer::answer(answerFor(titlesOf(isbns), {isbns[2]})));
        IsbnLookup again(options(server, {&m_beta}));
        found.clear();
        QVERIFY(again.find(isbns, found).ok());
        QCOMPARE(found.size(), 3);
        QCOMPARE(again.requests(), 1);
    }

    void unfitIsbnNeverNamesAFile_data()
    {
        QTest::addColumn<QString>("isbn");
        QTest::newRow("parent folder") << "../../escaped";
        QTest::newRow("slash") << "978/0306406157";
        QTest::newRow("lower x") << "080442957x";
        QTest::newRow("empty") << "";
    }
    void unfitIsbnNeverNamesAFile()
    {
        QFETCH(QString, isbn);
        ReplayServer server;
        serveTitles(server, {});
        QTemporaryDir outer;
        LookupOptions o = options(server);
        o.cacheDir = outer.path() + QStringLiteral("/a/b");
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(lookup.requests(), 1);
        QDirIterator files(outer.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }

    void unwritableCacheIsPassedOver()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("Still found")}});
        // A file where the cache's folder would be.
        const QString blocked = m_cache->path() + QStringLiteral("/file");
        QVERIFY(qstest::writeFile(blocked, "x"));
        LookupOptions o = options(server);
        o.cacheDir = blocked;
        IsbnLookup lookup(o);
        QHash<QString, FoundBook> found;
        QVERIFY(lookup.find({isbn}, found).ok());
        QCOMPARE(titleOf(found, isbn), QStringLiteral("Still found"));
    }

    void noCacheDir()
    {
        ReplayServer server;
        const QString isbn = QStringLiteral("9780306406157");
        serveTitles(server, {{isbn, QStringLiteral("T")}});
        LookupOptions o = options(server);
        o.cacheDir.clear();
        QHash<QString, FoundBook> found;
        QVERIFY(IsbnLookup(o).find({isbn}, found).ok());
        IsbnLookup again(o);
        QVERIFY(again.find({isbn}, found).ok());
        QCOMPARE(again.requests(), 1);
    }

    void defaultCacheDirFollowsXdg_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << QByteArray("/tmp/xdg-cache") << "/tmp/xdg-cache/quillstack";
        QTest::newRow("relative") << QByteArray("relative/cache") << QDir::homePath() + "/.cache/quillstack";
        QTest::newRow("empty") << QByteArray() << QDir::homePath() + "/.cache/quillstack";
    }
    void defaultCacheDirFollowsXdg()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        const QByteArray before = qgetenv("XDG_CACHE_HOME");
        const bool had = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        if (xdg.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", xdg);
        const QString dir = defaultCacheDir();
        if (had)
            qputenv("XDG_CACHE_HOME", before);
        else
            qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(dir, expected);
    }
};

QTEST_GUILESS_MAIN(LookupTest)
#include "tst_lookup.moc"
