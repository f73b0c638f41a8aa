#ifndef QUILLSTACK_TESTCORE_H
#define QUILLSTACK_TESTCORE_H

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

// What every test shares, windows or none: a working directory of its own,
// Qt's messages kept from QtTest, and the catalogue made and read through a
// connection of the test's own. Links no GUI library.
namespace qstest {

// Makes a fresh temporary directory the working directory for its lifetime,
// because the program keeps its files relative to the working directory. It
// is the launcher's data directory, quillstack/ in XDG_DATA_HOME, as for a
// person who works where the launcher keeps the catalogue; nothing run
// meanwhile reaches the real home's.
class WorkDir
{
public:
    WorkDir();
    ~WorkDir();
    QString path() const { return m_path; }
    QString file(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // XDG_DATA_HOME meanwhile: the working directory's parent.
    QString dataHome() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_previous;
    QByteArray m_previousDataHome;
    bool m_hadDataHome;
};

// Takes Qt's messages away from QtTest while it lives. By default it keeps
// warnings and worse, which must never reach stderr, and passes the rest on;
// with Everything it keeps every message and passes none on. The offscreen
// platform's note that it cannot pass a window's size limits on is dropped:
// it gives it for every such window, a real platform does not.
class MessageTrap
{
public:
    enum Keep { Warnings, Everything };
    explicit MessageTrap(Keep keep = Warnings);
    ~MessageTrap();
    MessageTrap(const MessageTrap &) = delete;
    MessageTrap &operator=(const MessageTrap &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // Keeps the message, or hands it to the trap it was set inside, or to Qt.
    void take(QtMsgType type, const QMessageLogContext &context, const QString &message);

    Keep m_keep;
    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
    MessageTrap *m_outer = nullptr;
};

// Base of the test classes whose every test function starts in a fresh
// working directory.
class CoreTestCase : public QObject
{
    Q_OBJECT

protected:
    // Valid from init() to cleanup().
    WorkDir &dir() const { return *m_dir; }

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<WorkDir> m_dir;
};

// A separate, named connection to the catalogue in the working directory, so
// tests read what is stored without touching the program's own connection.
// A statement that fails fails the test that runs it.
class CheckDb
{
public:
    explicit CheckDb(const QString &file = QStringLiteral("qskmain.db"));
    ~CheckDb();
    CheckDb(const CheckDb &) = delete;
    CheckDb &operator=(const CheckDb &) = delete;

    // Runs a statement with positional bind values; false after a failure.
    bool exec(const QString &sql, const QVariantList &binds = {});
    // All rows of a query, each as a list of values.
    QList<QVariantList> rows(const QString &sql, const QVariantList &binds = {});
    QVariant value(const QString &sql, const QVariantList &binds = {});
    int count(const QString &table);
    QSqlDatabase &database() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Creates the catalogue with its four tables in the working directory, then
// runs each fixture line (plain SQL) in order. False after a failure.
bool makeCatalogue(const QStringList &lines = {});

// Inserts a book with the given id whose eighteen columns are "<column>-<id>",
// overridden by `fields` (column name -> value). Returns the id, 0 after a failure.
int addBook(CheckDb &db, int id, const QVariantMap &fields = {});

// The eighteen text columns of a book, in form order.
QStringList bookColumns();

// The three tables of a book's lists: authors, editions, borrows.
QStringList rowTables();
// The text columns of the author ("qska"), edition ("qskp") and borrow ("qskb") tables.
QStringList rowColumns(const QString &table);
// Inserts a row of that table for the book and returns its id, 0 after a
// failure. Missing texts are "<column> of <book>".
int addRow(CheckDb &db, const QString &table, int bookId, const QStringList &texts = {});
// Inserts a book as addBook does with `rows` rows of addRow's texts in each of
// its three lists. Returns the id, 0 after a failure.
int addBookWithRows(CheckDb &db, int id, int rows = 1);

// Books as a catalogue kept for years has them: `id` with 24 authors, and
// `id` + 1 with 36 borrows and 3 editions, all with addRow's texts. False
// after a failure.
bool addBooksWithLongLists(CheckDb &db, int id);

// The eighteen stored texts of a book, in form order; empty when it is not stored.
QStringList storedBook(CheckDb &db, int id);

// The seed the environment variable names, or a fresh one when it names none;
// printed, so that a failing run can be repeated.
quint32 seedFrom(const char *variable);
// The positive count the environment variable names, or `otherwise`; printed.
int countFrom(const char *variable, int otherwise);

} // namespace qstest

#endif
