// The program killed at any moment of an editing session leaves a sound
// catalogue: the file passes SQLite's integrity check, every book stored and
// not deleted is there as it was, and no row belongs to a book that is gone.
//
// The test binary runs the session itself when started with "--editing-session SEED",
// in a child process that the test kills with SIGKILL at random moments.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <csignal>
#include <cstdio>

#include "mainwindow/quillstack.h"
#include "testsupport.h"

using namespace qstest;

namespace {

const int FixtureBooks = 3;
const char *const ChildTables[] = {"qska", "qskp", "qskb"};

// The session's own record of what it has done, one line per step:
// "begin OP ID TITLE" before the step and "end OP ID TITLE" once it is done.
class Journal
{
public:
    Journal() : m_file(QStringLiteral("journal.txt"))
    {
        // Unbuffered, so every line has reached the kernel before the next step.
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    void write(const QString &line) { m_file.write((line + '\n').toUtf8()); }

private:
    QFile m_file;
};

// The books of the session, those after the fixture, as the book list shows them.
QList<int> ownBooks(Quillstack &w)
{
    QList<int> ids;
    QTableWidget *list = w.form().tableWidget_BooksList;
    for (int r = 0; r < list->rowCount(); ++r)
        if (const int id = list->item(r, 0)->text().toInt(); id > FixtureBooks)
            ids << id;
    return ids;
}

int runSession(quint32 seed)
{
    QRandomGenerator random(seed);
    Journal journal;
    Quillstack w;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);

    QTableWidget *const rowTables[] = {w.form().tableWidget_Autorzy, w.form().tableWidget_Wydania,
                                       w.form().tableWidget_BIBLIO_WypoIN};
    for (int step = 0;; ++step) {
        const QString title = QStringLiteral("own-%1-%2").arg(seed).arg(step);
        const QList<int> own = ownBooks(w);
        const int pick = random.bounded(100);
        if (own.isEmpty() || pick < 25) {
            w.BTN_NEW_CLICKED();
            w.form().lineEdit_Tytul->setText(title);
            w.form().lineEdit_ISBN->setText(QString::number(step));
            journal.write("begin new 0 " + title);
            w.BTN_SAVE_CLICKED();
            journal.write(QStringLiteral("end new %1 ").arg(w.recAkt()) + title);
            continue;
        }
        const int id = own.at(random.bounded(own.size()));
        w.SetRecAkt(QString::number(id));
        if (pick < 40) {
            journal.write(QStringLiteral("begin edit %1 ").arg(id) + title);
            w.form().lineEdit_Tytul->setText(title);
            w.BTN_SAVE_CLICKED();
            journal.write(QStringLiteral("end edit %1 ").arg(id) + title);
        } else if (pick < 60) {
            switch (random.bounded(3)) {
            case 0:
                w.BTN_A_NEW_CLICKED();
                break;
            case 1:
                w.BTN_W_NEW_CLICKED();
                break;
            default:
                w.BTN_B_NEW_CLICKED();
                break;
            }
            QTableWidget *table = rowTables[random.bounded(3)];
            if (table->rowCount() > 0 && table->item(0, 2))
                table->item(0, 2)->setText(title);
            w.BTN_A_SAVE_CLICKED();
        } else if (pick < 70) {
            const int kind = random.bounded(3);
            if (rowTables[kind]->rowCount() > 0)
                rowTables[kind]->selectRow(0);
            switch (kind) {
            case 0:
                w.BTN_A_DEL_CLICKED();
                break;
            case 1:
                w.BTN_W_DEL_CLICKED();
                break;
            default:
                w.BTN_B_DEL_CLICKED();
                break;
            }
        } else {
            journal.write(QStringLiteral("begin delete %1 -").arg(id));
            w.BTN_DEL_CLICKED();
            journal.write(QStringLiteral("end delete %1 -").arg(id));
        }
    }
}

// Every row of the fixture books and of their rows.
QStringList fixtureRows(CheckDb &db)
{
    QStringList out;
    const auto add = [&out](const QString &table, const QList<QVariantList> &rows) {
        for (const QVariantList &r : rows) {
            QStringList cells{table};
            for (const QVariant &v : r)
                cells << v.toString();
            out << cells.join(QStringLiteral(" | "));
        }
    };
    add("qskmain", db.rows("SELECT * FROM qskmain WHERE id <= ? ORDER BY id", {FixtureBooks}));
    for (const char *t : ChildTables)
        add(t, db.rows(QStringLiteral("SELECT * FROM %1 WHERE id_m <= ? ORDER BY id").arg(t), {FixtureBooks}));
    return out;
}

} // namespace

class CrashTest : public TestCase
{
    Q_OBJECT

private slots:
    void killedSessionsLeaveSoundCatalogue();
};

void CrashTest::killedSessionsLeaveSoundCatalogue()
{
    const quint32 seed = seedFrom("QUILLSTACK_CRASH_SEED");
    const int kills = countFrom("QUILLSTACK_CRASH_KILLS", 80);
    QRandomGenerator random(seed);

    QVERIFY(makeCatalogue());
    QStringList fixture;
    {
        CheckDb db;
        for (int id = 1; id <= FixtureBooks; ++id)
            QVERIFY(addBookWithRows(db, id));
        fixture = fixtureRows(db);
    }

    // Titles of the session's books as the journal says they were stored.
    QMap<int, QString> stored;
    qint64 journalRead = 0;
    int deletesDone = 0;
    for (int round = 0; round < kills; ++round) {
        QProcess child;
        child.setWorkingDirectory(dir().path());
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--editing-session"), QString::number(random.generate())});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(30000), child.readAllStandardError().constData());
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        QTest::qSleep(int(random.bounded(20, 400)));
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        CheckDb db;
        QCOMPARE(db.value("PRAGMA integrity_check").toString(), QString("ok"));
        QCOMPARE(fixtureRows(db), fixture);
        for (const char *t : ChildTables)
            QVERIFY2(
                db.value(QStringLiteral("SELECT count(*) FROM %1 WHERE id_m NOT IN (SELECT id FROM qskmain)").arg(t))
                        .toInt()
                    == 0,
                qPrintable(QStringLiteral("round %1: rows of a deleted book left in %2").arg(round).arg(t)));

        // Replay this round's journal; only its last step can have been cut short.
        QFile journal(dir().file("journal.txt"));
        QVERIFY(journal.open(QIODevice::ReadOnly));
        journal.seek(journalRead);
        const QList<QByteArray> lines = journal.readAll().split('\n');
        journalRead = journal.pos();
        QStringList pending;
        for (const QByteArray &raw : lines) {
            const QStringList f = QString::fromUtf8(raw).split(' ');
            if (f.size() < 4)
                continue;
            const int id = f[2].toInt();
            if (f[0] == "begin") {
                pending = f;
                continue;
            }
            pending.clear();
            if (f[1] == "delete") {
                stored.remove(id);
                ++deletesDone;
            } else {
                stored[id] = f[3];
            }
        }
        auto title = [&db](int id) {
            const QList<QVariantList> r = db.rows("SELECT tytul FROM qskmain WHERE id = ?", {id});
            return r.isEmpty() ? QVariant() : r.first().first();
        };
        if (!pending.isEmpty() && pending[1] != "new") {
            const int id = pending[2].toInt();
            const QVariant now = title(id);
            // A book left over from a cut-short "new" has no known title yet.
            const bool known = stored.contains(id);
            if (pending[1] == "edit")
                QVERIFY2(!known || now == stored.value(id) || now == pending[3], qPrintable(pending.join(' ')));
            else
                QVERIFY2(!known || now.isNull() || now == stored.value(id), qPrintable(pending.join(' ')));
            if (now.isNull())
                stored.remove(id);
            else
                stored[id] = now.toString();
        }
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QVERIFY2(
                title(it.key()) == it.value(),
                qPrintable(
                    QStringLiteral("round %1: book %2 is not stored as %3").arg(round).arg(it.key()).arg(it.value())));
    }
    qInfo("%d kills, %d books of the session stored, %d deletes completed", kills, int(stored.size()), deletesDone);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Not "-session": QApplication takes that one for X11 session management.
    if (argc == 3 && qstrcmp(argv[1], "--editing-session") == 0)
        return runSession(QByteArray(argv[2]).toUInt());
    CrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
