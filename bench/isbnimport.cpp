#include "bench/isbnimport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <algorithm>

#include "bookrules/isbn.h"
#include "replayserver.h"

namespace bench {

namespace {

// The n-th ISBN-13 under a Polish publisher's prefix, with its check digit.
QString isbnNumber(int n)
{
    const QString twelve = QStringLiteral("97883%1").arg(n, 7, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += twelve[i].digitValue() * (i % 2 ? 3 : 1);
    return twelve + QString::number((10 - sum % 10) % 10);
}

const char *const Adjectives[] = {"Zielony", "Cichy", "Ostatni", "Złoty", "Żelazny", "Nocny", "Daleki", "Stary"};
const char *const Nouns[] = {"ogród", "brzeg", "dom", "las", "wiatr", "zegar", "sąd", "świat", "most"};
const char *const Names[] = {"Stanisław Lem",         "Olga Tokarczuk",  "Wisława Szymborska",  "Bolesław Prus",
                             "Jarosław Iwaszkiewicz", "Zofia Nałkowska", "Ryszard Kapuściński", "Marek Hłasko"};

// One book of Open Library's answer with jscmd=data, in the shape of its
// documentation's example (openlibrary.org/dev/docs/api/books).
QJsonObject book(int n)
{
    QJsonArray authors;
    // Every fiftieth book is an anthology with dozens of authors.
    const int count = n % 50 == 0 ? 36 : 1 + n % 3;
    for (int a = 0; a < count; ++a)
        authors.append(QJsonObject{{"url", QStringLiteral("https://openlibrary.org/authors/OL%1A").arg(n * 40 + a)},
                                   {"name", QString::fromUtf8(Names[(n + a) % 8])}});
    QJsonArray subjects;
    for (int s = 0; s < 6; ++s)
        subjects.append(QJsonObject{{"name", QStringLiteral("Temat %1").arg((n + s) % 40)},
                                    {"url", QStringLiteral("https://openlibrary.org/subjects/t%1").arg(s)}});
    const QString isbn = isbnNumber(n);
    return QJsonObject{
        {"url", QStringLiteral("https://openlibrary.org/books/OL%1M").arg(n)},
        {"key", QStringLiteral("/books/OL%1M").arg(n)},
        {"title", QStringLiteral("%1 %2, tom %3")
                      .arg(QString::fromUtf8(Adjectives[n % 8]), QString::fromUtf8(Nouns[n % 9]))
                      .arg(n)},
        {"subtitle", QStringLiteral("powieść")},
        {"authors", authors},
        {"number_of_pages", 120 + n % 500},
        {"pagination", QStringLiteral("%1 s.").arg(120 + n % 500)},
        {"identifiers", QJsonObject{{"isbn_13", QJsonArray{isbn}}, {"openlibrary", QJsonArray{"OL1M"}}}},
        {"classifications", QJsonObject{{"lc_classifications", QJsonArray{"PG7158.L39"}}}},
        {"publishers", QJsonArray{QJsonObject{{"name", QStringLiteral("Wydawnictwo Literackie")}}}},
        {"publish_places", QJsonArray{QJsonObject{{"name", QStringLiteral("Kraków")}}}},
        {"publish_date", QString::number(1950 + n % 70)},
        {"subjects", subjects},
        {"cover", QJsonObject{{"small", QStringLiteral("https://covers.openlibrary.org/b/id/%1-S.jpg").arg(n)},
                              {"large", QStringLiteral("https://covers.openlibrary.org/b/id/%1-L.jpg").arg(n)}}},
    };
}

qstest::ReplayServer::Reply openLibrary(const qstest::ReplayServer::Request &r)
{
    QJsonObject answer;
    for (const QString &key :
         r.query.queryItemValue(QStringLiteral("bibkeys"), QUrl::FullyDecoded).split(QLatin1Char(','))) {
        const int n = key.mid(10, 7).toInt(); // ISBN:97883NNNNNNNC
        answer.insert(key, book(n));
    }
    qstest::ReplayServer::Reply reply;
    reply.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    reply.headers << qstest::ReplayServer::Header{"Content-Type", "application/json"};
    return reply;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

IsbnImportCost measureIsbnImport(int isbns, int reps, const DataToolRun &run)
{
    IsbnImportCost cost;
    QTemporaryDir dir;
    qstest::ReplayServer server;
    if (!dir.isValid() || server.port() == 0) {
        cost.error = QStringLiteral("no folder or no server");
        return cost;
    }
    server.route(QStringLiteral("/api/books"), openLibrary);
    QFile list(dir.filePath(QStringLiteral("scans.txt")));
    if (!list.open(QIODevice::WriteOnly)) {
        cost.error = list.errorString();
        return cost;
    }
    for (int n = 1; n <= isbns; ++n)
        list.write(isbnNumber(n).toLatin1() + '\n');
    list.close();

    const std::string catalogue = dir.filePath(QStringLiteral("isbns.db")).toStdString();
    const std::string origin = server.origin().toStdString();
    const QByteArray previousCache = qgetenv("XDG_CACHE_HOME");
    std::vector<double> times;
    for (int rep = 0; rep < reps && cost.error.isEmpty(); ++rep) {
        // A cold cache each time: every ISBN is asked.
        QTemporaryDir cache;
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        std::remove(catalogue.c_str());
        server.clearRequests();
        long kb = 0;
        QElapsedTimer timer;
        timer.start();
        if (!run({"--catalogue", catalogue, "import", "--format", "isbns", "--source", "openlibrary", "--endpoint",
                  origin, list.fileName().toStdString()},
                 &kb))
            cost.error = QStringLiteral("the import failed");
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        cost.peakKb = std::max(cost.peakKb, kb);
        cost.requests = int(server.requests().size());
    }
    qputenv("XDG_CACHE_HOME", previousCache);
    cost.ms = median(times);
    // The first request goes at once, each later one a third of a second after the one before.
    cost.floorMs = std::max(0, cost.requests - 1) * 1000.0 / 3;

    // The same books as a JSON file, imported into a catalogue of their own.
    const std::string json = dir.filePath(QStringLiteral("books.json")).toStdString();
    const std::string fromJson = dir.filePath(QStringLiteral("json.db")).toStdString();
    long kb = 0;
    if (cost.error.isEmpty()
        && !(run({"--catalogue", catalogue, "export", "--output", json}, &kb)
             && run({"--catalogue", fromJson, "import", json}, &cost.jsonPeakKb)))
        cost.error = QStringLiteral("the JSON export or import failed");
    return cost;
}

} // namespace bench
