#include "testcore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

#include "catalogue/schema.h"

namespace qstest {

WorkDir::WorkDir()
    : m_path(m_dir.filePath(QStringLiteral("quillstack"))),
      m_previous(QDir::currentPath()),
      m_previousDataHome(qgetenv("XDG_DATA_HOME")),
      m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    QDir().mkdir(m_path);
    QDir::setCurrent(m_path);
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
}

WorkDir::~WorkDir()
{
    QDir::setCurrent(m_previous);
    if (m_hadDataHome)
        qputenv("XDG_DATA_HOME", m_previousDataHome);
    else
        qunsetenv("XDG_DATA_HOME");
}

namespace {
MessageTrap *s_activeTrap = nullptr;
} // namespace

MessageTrap::MessageTrap(Keep keep) : m_keep(keep), m_outer(s_activeTrap)
{
    s_activeTrap = this;
    m_previous = qInstallMessageHandler(&MessageTrap::handle);
}

MessageTrap::~MessageTrap()
{
    qInstallMessageHandler(m_previous);
    s_activeTrap = m_outer;
}

void MessageTrap::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_activeTrap->take(type, context, message);
}

void MessageTrap::take(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (m_keep == Everything || (type != QtDebugMsg && type != QtInfoMsg))
        m_messages << message;
    else if (m_outer)
        m_outer->take(type, context, message);
    else if (m_previous)
        m_previous(type, context, message);
}

void CoreTestCase::init() { m_dir = std::make_unique<WorkDir>(); }

void CoreTestCase::cleanup() { m_dir.reset(); }

CheckDb::CheckDb(const QString &file)
{
    static int serial = 0;
    m_name = QStringLiteral("qstest_check_%1").arg(++serial);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(QDir::current().absoluteFilePath(file));
    if (!m_db.open())
        QTest::qFail(qPrintable(QStringLiteral("check connection: ") + m_db.lastError().text()), __FILE__, __LINE__);
}

CheckDb::~CheckDb()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

namespace {
bool run(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (const QVariant &v : binds)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        QTest::qFail(qPrintable(QStringLiteral("check query failed: %1: %2").arg(sql, q.lastError().text())), __FILE__,
                     __LINE__);
    return ok;
}
} // namespace

bool CheckDb::exec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(m_db);
    return run(q, sql, binds);
}

QList<QVariantList> CheckDb::rows(const QString &sql, const QVariantList &binds)
{
    QList<QVariantList> out;
    QSqlQuery q(m_db);
    if (!run(q, sql, binds))
        return out;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.record().count(); ++c)
            row << q.value(c);
        out << row;
    }
    return out;
}

QVariant CheckDb::value(const QString &sql, const QVariantList &binds)
{
    const QList<QVariantList> r = rows(sql, binds);
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

int CheckDb::count(const QString &table) { return value(QStringLiteral("SELECT count(*) FROM ") + table).toInt(); }

QStringList bookColumns()
{
    return {"tytul",         "tytul_oryg",    "gatunek",     "ilosc",       "rok_wyd",    "wydawnictwo",
            "jezyk_wydania", "opis",          "WL_ImieNazw", "WL_Adres",    "MZ_Nazwa",   "MZ_Adres",
            "MZ_WWW",        "INFO_IloscStr", "INFO_Format", "INFO_Oprawa", "INFO_Ocena", "ISBN"};
}

bool makeCatalogue(const QStringList &lines)
{
    CheckDb db;
    for (const char *statement : CatalogSchema) {
        if (!db.exec(QLatin1String(statement)))
            return false;
    }
    for (const QString &line : lines) {
        if (!db.exec(line))
            return false;
    }
    return true;
}

int addBook(CheckDb &db, int id, const QVariantMap &fields)
{
    QStringList cols{QStringLiteral("id")};
    QVariantList values{id};
    for (const QString &c : bookColumns()) {
        cols << c;
        values << fields.value(c, QStringLiteral("%1-%2").arg(c).arg(id));
    }
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i)
        marks << QStringLiteral("?");
    return db.exec(QStringLiteral("INSERT INTO qskmain (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", ")),
                   values)
               ? id
               : 0;
}

QStringList rowTables() { return {QStringLiteral("qska"), QStringLiteral("qskp"), QStringLiteral("qskb")}; }

QStringList rowColumns(const QString &table)
{
    static const QMap<QString, QStringList> columns{
        {"qska", {"imie_nazw", "narod", "spec", "rozdz"}},
        {"qskp", {"data_wyd", "wyd", "jezyk", "numer_wyd", "kraj_wyd"}},
        {"qskb", {"osoba", "data_wyp", "data_odd", "stan_wyp", "stan_odd"}},
    };
    return columns.value(table);
}

int addRow(CheckDb &db, const QString &table, int bookId, const QStringList &texts)
{
    const QStringList cols = rowColumns(table);
    QVariantList values{bookId};
    QStringList marks{QStringLiteral("?")};
    for (int i = 0; i < cols.size(); ++i) {
        values << (i < texts.size() ? texts[i] : QStringLiteral("%1 of %2").arg(cols[i]).arg(bookId));
        marks << QStringLiteral("?");
    }
    if (!db.exec(QStringLiteral("INSERT INTO %1 (id_m, %2) VALUES (%3)").arg(table, cols.join(", "), marks.join(", ")),
                 values))
        return 0;
    return db.value(QStringLiteral("SELECT last_insert_rowid()")).toInt();
}

namespace {
bool addRows(CheckDb &db, const QString &table, int bookId, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!addRow(db, table, bookId))
            return false;
    }
    return true;
}
} // namespace

int addBookWithRows(CheckDb &db, int id, int rows)
{
    if (!addBook(db, id))
        return 0;
    for (const QString &table : rowTables()) {
        if (!addRows(db, table, id, rows))
            return 0;
    }
    return id;
}

bool addBooksWithLongLists(CheckDb &db, int id)
{
    return addBook(db, id) && addRows(db, QStringLiteral("qska"), id, 24) && addBook(db, id + 1)
           && addRows(db, QStringLiteral("qskb"), id + 1, 36) && addRows(db, QStringLiteral("qskp"), id + 1, 3);
}

QStringList storedBook(CheckDb &db, int id)
{
    QStringList values;
    const QList<QVariantList> r = db.rows(
        QStringLiteral("SELECT %1 FROM qskmain WHERE id = ?").arg(bookColumns().join(QStringLiteral(", "))), {id});
    if (!r.isEmpty())
        for (const QVariant &v : r.first())
            values << v.toString();
    return values;
}

quint32 seedFrom(const char *variable)
{
    bool ok = false;
    quint32 seed = qEnvironmentVariable(variable).toUInt(&ok);
    if (!ok)
        seed = QRandomGenerator::system()->generate();
    qInfo("%s=%u", variable, seed);
    return seed;
}

int countFrom(const char *variable, int otherwise)
{
    bool ok = false;
    int count = qEnvironmentVariableIntValue(variable, &ok);
    if (!ok || count <= 0)
        count = otherwise;
    qInfo("%s=%d", variable, count);
    return count;
}

} // namespace qstest
