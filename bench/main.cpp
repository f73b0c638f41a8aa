// quillstack_bench: how the catalogue editor's costs grow with the catalogue.
//
// For catalogues of 1,000, 10,000 and 100,000 generated books it times the
// program's own operations (start-up, a move, Save, a title search, the
// all-books report) and, in the same run, the least work each could do: the
// same rows read straight through the SQLite C library. It prints the medians,
// each operation's ratio to its floor and whether the targets hold.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "bench/catalogue.h"
#include "bench/floors.h"
#include "bench/importfiles.h"
#include "bench/isbnimport.h"
#include "catalogue/catalogdb.h"
#include "mainwindow/quillstack.h"
#include "search/wyszukaj.h"

#include "print/drukuj.h"
#include "print/report.h"
#include "printdriver.h"

namespace {

constexpr int LargeSize = 100000;
constexpr int ReportSize = 10000;

struct Options {
    std::vector<int> sizes{1000, 10000, 100000};
    int reps = 7;
    bool printOnly = false;   // only the Print press rows
    bool importsOnly = false; // only the imports of other programs' files against the CSV import
    bool readsOnly = false;   // only the loans and stats commands
    bool windowOnly = false;  // only the main window's rows and its memory
    bool isbnsOnly = false;   // only the import of a list of ISBNs looked up online
};

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The processor time of the whole process so far, every thread of it, in ms:
// unlike the wall time, not stretched by other programs that share the machine.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Median wall time in milliseconds of `reps` runs of `op`, after one run that
// is not counted (it warms the file cache and Qt's lazily built state); the
// median processor time goes to `cpuMedian` when given. `undo`, if any, runs
// after each run, untimed.
double medianMs(int reps, const std::function<void()> &op, double *cpuMedian = nullptr,
                const std::function<void()> &undo = {})
{
    op();
    if (undo)
        undo();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = 0; i < reps; ++i) {
        const double cpuBefore = cpuMs();
        QElapsedTimer timer;
        timer.start();
        op();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        cpuTimes.push_back(cpuMs() - cpuBefore);
        if (undo)
            undo();
    }
    if (cpuMedian)
        *cpuMedian = medianOf(cpuTimes);
    return medianOf(times);
}

// Lets Qt deliver what the operation posted (layout, expose, paint), as the
// event loop would before the user sees the result.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

long rssKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void warn(const QString &what) { std::fprintf(stdout, "  !! %s\n", qPrintable(what)); }

// Writes the all-books report with all three lists ticked into "wydruk.html",
// as a Print press does before its print step; no print dialog is shown.
void writeAllBooksReport(int recAkt)
{
    ReportChoices choices;
    choices.scope = ReportChoices::AllBooks;
    choices.authors = choices.editions = choices.borrows = true;
    silently(writeReportFile(QString::fromLatin1(ReportFileName), choices, recAkt));
}

// One Print press in the print dialog, with every list ticked, answered in the
// platform print dialog with a PDF file: from the press until the PDF is
// written. False unless the PDF was written.
bool pressPrint(int recAkt, bool allBooks)
{
    const QString pdf = QDir::current().filePath(QStringLiteral("report.pdf"));
    QFile::remove(pdf);
    qstest::PrintDialogDriver printing;
    printing.printTo(pdf);
    Drukuj dialog(nullptr, Qt::WindowFlags(), recAkt);
    dialog.show();
    settle();
    (allBooks ? dialog.ui.radioButton_ALL : dialog.ui.radioButton_CUR)->setChecked(true);
    for (QCheckBox *list : {dialog.ui.checkBox_AUTHORS, dialog.ui.checkBox_PUBS, dialog.ui.checkBox_BORROWS})
        list->setChecked(true);
    dialog.ui.pushButton_PRINT->click();
    return printing.shown() == 1 && QFileInfo(pdf).size() > 0;
}

// Lets the kernel start counting the peak resident memory afresh.
void resetPeakRss()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Row {
    int size;
    QString operation;
    double ms;
    double floorMs; // < 0: no floor
    QString target; // empty: no target at this size
    std::optional<bool> pass;
    QString note;
    // Median processor time of the operation and of its floor; < 0: not taken.
    double cpuMs = -1;
    double cpuFloorMs = -1;
};

class Bench
{
public:
    explicit Bench(const Options &options) : m_options(options) {}
    int run();
    static int rssChild(const QString &dir);
    static int printChild(const QString &dir);

private:
    int repsFor(int size) const { return size >= LargeSize ? std::max(3, (m_options.reps + 1) / 2) : m_options.reps; }
    bool measureSize(int size);
    bool measurePrinting();
    std::optional<double> timePrint(const QString &what, int books, int longListEvery, int longListBorrows,
                                    bool allBooks, int reps, long *peakKb = nullptr, double *cpu = nullptr);
    void measureTransfer(int size, int reps, const QString &dir);
    bool measureImports(int size, int reps);
    void measureReads(int size, int reps);
    void measureIsbns();
    std::optional<QString> runChild(const QString &mode, const QString &dir);
    std::optional<long> childRss(const QString &dir);
    std::optional<double> childPrint(const QString &dir, long *peakKb, double *cpu);
    void add(int size, const QString &op, double ms, double floorMs, double maxRatio = 0);
    // The processor times of the row added last.
    void addCpu(double cpu, double cpuFloor);
    void print();

    Options m_options;
    std::vector<Row> m_rows;
    std::map<int, double> m_reportMs;
    std::map<int, double> m_printMs;
    std::map<int, double> m_printCpuMs;
    long m_printPeakKb = -1;
    std::map<int, long> m_rssKb;
    std::map<int, long> m_exportPeakKb;
    // Peak memory of each whole command at the largest size, by its name.
    std::map<QString, long> m_transferPeakKb;
    // The import of a list of ISBNs looked up in Open Library.
    std::optional<bench::IsbnImportCost> m_isbns;
    std::map<int, long> m_statsPeakKb; // 0: the empty catalogue
    long m_emptyRssKb = -1;
};

void Bench::add(int size, const QString &op, double ms, double floorMs, double maxRatio)
{
    Row row{size, op, ms, floorMs, QString(), std::nullopt, QString()};
    if (maxRatio > 0) {
        row.target = QStringLiteral("<= %1x floor").arg(maxRatio);
        row.pass = ms <= maxRatio * floorMs;
    }
    m_rows.push_back(row);
}

void Bench::addCpu(double cpu, double cpuFloor)
{
    m_rows.back().cpuMs = cpu;
    m_rows.back().cpuFloorMs = cpuFloor;
}

bool Bench::measureSize(int size)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        warn(QStringLiteral("no temporary directory"));
        return false;
    }
    QElapsedTimer gen;
    gen.start();
    std::string error;
    if (!bench::generateCatalogue(dir.path().toStdString(), size, error)) {
        warn(QStringLiteral("generating %1 books failed: %2").arg(size).arg(QString::fromStdString(error)));
        return false;
    }
    const double genSeconds = static_cast<double>(gen.elapsed()) / 1000.0;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const int matches = bench::countTitlesLike(bench::SearchPhrase);
    std::fprintf(stdout, "%d books generated in %.2f s (%.1f MB); \"%s\" is in %d titles\n", size, genSeconds,
                 static_cast<double>(QFileInfo(QString::fromLatin1(CatalogDb::FileName)).size()) / 1e6,
                 bench::SearchPhrase, matches);
    std::fflush(stdout);

    const int reps = repsFor(size);
    auto at100k = [size](double ratio) { return size == LargeSize ? ratio : 0.0; };

    // 1. Start-up: constructing the window until the first book and the list
    // are shown; closing it again is not part of it.
    {
        bool ok = true;
        double cpu = -1;
        double cpuFloor = -1;
        Quillstack *w = nullptr;
        const double ms = medianMs(
            reps,
            [&] {
                w = new Quillstack();
                w->show();
                settle();
                ok = ok && w->form().tableWidget_BooksList->rowCount() == size
                     && !w->form().lineEdit_Tytul->text().isEmpty();
            },
            &cpu, [&] { delete w; });
        if (!ok)
            warn(QStringLiteral("start-up did not show the first book and %1 listed books").arg(size));
        const double floorMs = medianMs(
            reps, [] { bench::floorStartup(); }, &cpuFloor);
        add(size, QStringLiteral("start-up"), ms, floorMs, at100k(2));
        addCpu(cpu, cpuFloor);
    }

    Quillstack window;
    window.show();
    settle();

    // 2. A move from a book in the middle to the next one.
    {
        const int movesReps = std::max(reps, m_options.reps);
        const int middle = size / 2;
        std::vector<int> ids;
        for (int i = 0; i <= movesReps + 1; ++i)
            ids.push_back(bench::bookIdAt(middle + i));
        window.SetRecAkt(QString::number(ids[0]));
        settle();
        size_t step = 0;
        bool ok = true;
        const double ms = medianMs(movesReps, [&] {
            window.BTN_NEXT_CLICKED();
            settle();
            ++step;
            ok = ok && step < ids.size() && window.recAkt() == ids[step];
        });
        if (!ok)
            warn(QStringLiteral("a move did not reach the next book"));
        step = 0;
        const double floorMs = medianMs(movesReps, [&] { bench::floorMove(ids[++step % ids.size()]); });
        add(size, QStringLiteral("move (next)"), ms, floorMs, at100k(1.5));
    }

    // 3. Save of the shown book.
    {
        bool ok = true;
        double cpu = -1;
        double cpuFloor = -1;
        const double ms = medianMs(
            reps,
            [&] {
                window.BTN_SAVE_CLICKED();
                settle();
                ok = ok && window.form().tableWidget_BooksList->rowCount() == size;
            },
            &cpu);
        if (!ok)
            warn(QStringLiteral("Save did not refill the list"));
        const double floorMs = medianMs(
            reps, [] { bench::floorSave(); }, &cpuFloor);
        add(size, QStringLiteral("Save"), ms, floorMs, at100k(2));
        addCpu(cpu, cpuFloor);
    }

    // 4. A title search that finds about one book in ten.
    {
        Wyszukaj search;
        search.show();
        search.ui.lineEdit_SzFraza->setText(QString::fromLatin1(bench::SearchPhrase));
        search.ui.comboBox_SzPole->setCurrentIndex(0);
        settle();
        bool ok = true;
        double cpu = -1;
        double cpuFloor = -1;
        const double ms = medianMs(
            m_options.reps,
            [&] {
                search.BTN_SEARCH_CLICKED();
                settle();
                ok = ok && search.ui.tableWidget_Wyniki->rowCount() == matches && search.wynikiId.size() == matches;
            },
            &cpu);
        if (!ok)
            warn(QStringLiteral("the search did not list the %1 matching books").arg(matches));
        const double floorMs = medianMs(
            m_options.reps, [] { bench::floorSearch(bench::SearchPhrase); }, &cpuFloor);
        add(size, QStringLiteral("search \"%1\" (title)").arg(QLatin1String(bench::SearchPhrase)), ms, floorMs,
            at100k(1.5));
        addCpu(cpu, cpuFloor);
    }

    // 5. The all-books report with every list, at the sizes it is judged at.
    if (size <= ReportSize && !m_options.windowOnly) {
        const double floorMs = medianMs(reps, [] { bench::floorReport(); });
        const int first = bench::bookIdAt(0);
        const double ms = medianMs(reps, [&] { writeAllBooksReport(first); });
        m_reportMs[size] = ms;
        add(size, QStringLiteral("all-books report"), ms, floorMs, size == ReportSize ? 4 : 0);
    }

    // 6. The whole quillstack-data command: export to JSON, and that file
    // imported into a new catalogue.
    if (!m_options.windowOnly) {
        measureTransfer(size, reps, dir.path());
        if (!measureImports(size, reps))
            return false;
        measureReads(size, reps);
    }

    // 7. Memory after start-up, in a fresh process.
    if (const auto kb = childRss(dir.path()))
        m_rssKb[size] = *kb;

    QDir::setCurrent(previous);
    return true;
}

// The high-water mark of the resident memory of the running command, in kB;
// 0 once it has ended, and before it has replaced the forked bench.
long peakRssOf(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != "Name:\tquillstack-data")
        return 0;
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Runs quillstack-data to its end, its output thrown away; false when it
// fails. Its peak resident memory goes to `peakKb`, sampled while it runs:
// the rusage of a forked child would count the bench's own memory, which the
// child holds until it execs.
bool runDataTool(const std::vector<std::string> &arguments, long *peakKb)
{
    std::vector<char *> argv{const_cast<char *>(QUILLSTACK_DATA_EXE)};
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!freopen("/dev/null", "w", stdout))
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (pid < 0)
        return false;
    int status = 0;
    *peakKb = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return false;
        *peakKb = std::max(*peakKb, peakRssOf(pid));
        usleep(2000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Bench::measureTransfer(int size, int reps, const QString &dir)
{
    const std::string json = (dir + QStringLiteral("/books.json")).toStdString();
    const std::string imported = (dir + QStringLiteral("/imported.db")).toStdString();
    const std::string floorFile = (dir + QStringLiteral("/floor.db")).toStdString();
    bool ok = true;
    long peakKb = 0;
    const double exportMs = medianMs(reps, [&] {
        long kb = 0;
        ok = runDataTool({"export", "--output", json}, &kb) && ok;
        peakKb = std::max(peakKb, kb);
    });
    m_exportPeakKb[size] = peakKb;
    add(size, QStringLiteral("export (JSON)"), exportMs, medianMs(reps, [] { bench::floorExport(); }),
        size == LargeSize ? 3 : 0);

    long importPeakKb = 0;
    const double importMs = medianMs(reps, [&] {
        std::remove(imported.c_str());
        long kb = 0;
        ok = runDataTool({"--catalogue", imported, "import", "--keep-duplicates", json}, &kb) && ok;
        importPeakKb = std::max(importPeakKb, kb);
    });
    bench::CatalogueValues values;
    ok = bench::loadCatalogueValues(values) && ok;
    const double floorMs = medianMs(reps, [&] {
        std::remove(floorFile.c_str());
        ok = bench::floorImport(values, floorFile.c_str()) > 0 && ok;
    });
    add(size, QStringLiteral("import (JSON)"), importMs, floorMs, size == LargeSize ? 3 : 0);

    // Tellico's file, zipped, judged against the JSON file of the same books:
    // its "floor" is the JSON command's time.
    const std::string tellico = (dir + QStringLiteral("/books.tc")).toStdString();
    long tellicoExportPeakKb = 0;
    const double tellicoExportMs = medianMs(reps, [&] {
        long kb = 0;
        ok = runDataTool({"export", "--format", "tellico", "--output", tellico}, &kb) && ok;
        tellicoExportPeakKb = std::max(tellicoExportPeakKb, kb);
    });
    add(size, QStringLiteral("export (Tellico) vs JSON"), tellicoExportMs, exportMs, size == LargeSize ? 2 : 0);
    long tellicoImportPeakKb = 0;
    const double tellicoImportMs = medianMs(reps, [&] {
        std::remove(imported.c_str());
        long kb = 0;
        ok = runDataTool({"--catalogue", imported, "import", "--keep-duplicates", tellico}, &kb) && ok;
        tellicoImportPeakKb = std::max(tellicoImportPeakKb, kb);
    });
    add(size, QStringLiteral("import (Tellico) vs JSON"), tellicoImportMs, importMs, size == LargeSize ? 2 : 0);
    if (size == LargeSize) {
        m_transferPeakKb[QStringLiteral("export (JSON)")] = peakKb;
        m_transferPeakKb[QStringLiteral("import (JSON)")] = importPeakKb;
        m_transferPeakKb[QStringLiteral("export (Tellico)")] = tellicoExportPeakKb;
        m_transferPeakKb[QStringLiteral("import (Tellico)")] = tellicoImportPeakKb;
    }
    std::remove(tellico.c_str());
    if (!ok)
        warn(QStringLiteral("an export or import of %1 books failed").arg(size));
    std::remove(json.c_str());
    std::remove(imported.c_str());
    std::remove(floorFile.c_str());
}

// The same books, each with two authors, imported from LibraryThing's export
// (with a loan each) and from calibre's catalog, against our own CSV file,
// which is the floor of those rows: the target is at most twice its time.
bool Bench::measureImports(int size, int reps)
{
    QTemporaryDir dir;
    std::string error;
    if (!dir.isValid() || !bench::writeImportFiles(dir.path().toStdString(), size, error)) {
        warn(QStringLiteral("writing the files to import failed: %1").arg(QString::fromStdString(error)));
        return false;
    }
    const std::string imported = (dir.path() + QStringLiteral("/imported.db")).toStdString();
    bool ok = true;
    auto timeImport = [&](const char *file) {
        const std::string path = (dir.path() + QLatin1Char('/') + QLatin1String(file)).toStdString();
        return medianMs(reps, [&] {
            std::remove(imported.c_str());
            long kb = 0;
            ok = runDataTool({"--catalogue", imported, "import", "--keep-duplicates", path}, &kb) && ok;
        });
    };
    const double csvMs = timeImport(bench::ImportCsv);
    add(size, QStringLiteral("import (CSV)"), csvMs, -1);
    add(size, QStringLiteral("import (LibraryThing)"), timeImport(bench::ImportLibraryThing), csvMs,
        size == LargeSize ? 2 : 0);
    add(size, QStringLiteral("import (calibre)"), timeImport(bench::ImportCalibre), csvMs, size == LargeSize ? 2 : 0);
    if (!ok)
        warn(QStringLiteral("an import of %1 books failed").arg(size));
    std::remove(imported.c_str());
    return true;
}

// A thousand ISBNs looked up in Open Library, replayed on this machine
// without delay: the whole import against the time the service's rate limit
// alone requires, the requests it takes, and its peak memory against a JSON
// import of the same books.
void Bench::measureIsbns()
{
    constexpr int Isbns = 1000;
    m_isbns = bench::measureIsbnImport(Isbns, std::min(m_options.reps, 3), runDataTool);
    if (!m_isbns->error.isEmpty()) {
        warn(QStringLiteral("the import of a list of ISBNs: %1").arg(m_isbns->error));
        return;
    }
    add(Isbns, QStringLiteral("import (ISBNs) vs rate"), m_isbns->ms, m_isbns->floorMs, 1.1);
}

// The whole loans and stats commands, on a catalogue whose every other
// borrow is still out, beside the same reads through SQLite; and the peak
// memory of stats, against a run on an empty catalogue.
void Bench::measureReads(int size, int reps)
{
    QTemporaryDir dir;
    QTemporaryDir empty;
    std::string error;
    if (!dir.isValid() || !empty.isValid()
        || !bench::generateCatalogue(dir.path().toStdString(), size, error, 0, 1, true)
        || !bench::generateCatalogue(empty.path().toStdString(), 0, error)) {
        warn(QStringLiteral("generating %1 books on loan failed: %2").arg(size).arg(QString::fromStdString(error)));
        return;
    }
    const std::string file = (dir.path() + QLatin1Char('/') + QLatin1String(CatalogDb::FileName)).toStdString();
    bool ok = true;
    if (!m_statsPeakKb.count(0)) {
        long kb = 0;
        const std::string none = (empty.path() + QLatin1Char('/') + QLatin1String(CatalogDb::FileName)).toStdString();
        ok = runDataTool({"--catalogue", none, "stats"}, &kb) && ok;
        m_statsPeakKb[0] = kb;
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const double loansMs = medianMs(reps, [&] {
        long kb = 0;
        ok = runDataTool({"--catalogue", file, "loans"}, &kb) && ok;
    });
    add(size, QStringLiteral("loans (text)"), loansMs, medianMs(reps, [] { bench::floorLoans(); }),
        size == LargeSize ? 2 : 0);
    long peakKb = 0;
    const double statsMs = medianMs(reps, [&] {
        long kb = 0;
        ok = runDataTool({"--catalogue", file, "stats"}, &kb) && ok;
        peakKb = std::max(peakKb, kb);
    });
    m_statsPeakKb[size] = peakKb;
    add(size, QStringLiteral("stats (text)"), statsMs, medianMs(reps, [] { bench::floorStats(); }),
        size == LargeSize ? 2 : 0);
    if (!ok)
        warn(QStringLiteral("loans or stats on %1 books failed").arg(size));
    QDir::setCurrent(previous);
}

// Median of `reps` Print presses on a catalogue of that shape, after one
// uncounted press when there are several. With `peakKb`, the one press runs
// in a fresh process, so that the memory it takes is not hidden by what
// earlier measurements left in the heap.
std::optional<double> Bench::timePrint(const QString &what, int books, int longListEvery, int longListBorrows,
                                       bool allBooks, int reps, long *peakKb, double *cpu)
{
    QTemporaryDir dir;
    std::string error;
    if (!dir.isValid()
        || !bench::generateCatalogue(dir.path().toStdString(), books, error, longListEvery, longListBorrows)) {
        warn(QStringLiteral("generating %1 failed: %2").arg(what, QString::fromStdString(error)));
        return std::nullopt;
    }
    if (peakKb)
        return childPrint(dir.path(), peakKb, cpu);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const int first = bench::bookIdAt(0);
    bool ok = true;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int i = reps > 1 ? -1 : 0; i < reps; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuMs();
        ok = pressPrint(first, allBooks) && ok;
        if (i >= 0) {
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            cpuTimes.push_back(cpuMs() - cpuBefore);
        }
    }
    if (cpu)
        *cpu = medianOf(cpuTimes);
    QDir::setCurrent(previous);
    if (!ok) {
        warn(QStringLiteral("printing %1 wrote no PDF").arg(what));
        return std::nullopt;
    }
    return medianOf(times);
}

std::optional<double> Bench::childPrint(const QString &dir, long *peakKb, double *cpu)
{
    const auto out = runChild(QStringLiteral("--print-child"), dir);
    if (!out)
        return std::nullopt;
    const QStringList fields = out->split(QLatin1Char(' '));
    *peakKb = fields.value(1).trimmed().toLong();
    if (cpu)
        *cpu = fields.value(2).trimmed().toDouble();
    return fields.value(0).toDouble();
}

// In a fresh process: one press printing every book in `dir`; writes its time
// in ms and the peak resident memory above that before the press, in kB.
int Bench::printChild(const QString &dir)
{
    QDir::setCurrent(dir);
    const int first = bench::bookIdAt(0);
    settle();
    resetPeakRss();
    const long before = rssKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    const bool ok = pressPrint(first, true);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::fprintf(stdout, "%.1f %ld %.1f\n", ms, rssKb("VmHWM") - before, cpuMs() - cpuBefore);
    return ok ? 0 : 1;
}

// The whole Print press, the report written, read back, laid out and printed
// into a PDF: one book with 200 borrows, and every book of catalogues whose
// every 20th book has 30 borrows.
bool Bench::measurePrinting()
{
    const auto one = timePrint(QStringLiteral("one book with 200 borrows"), 1, 1, 200, false, m_options.reps);
    if (!one)
        return false;
    Row row{1,        QStringLiteral("print book, 200 borrows"), *one, -1, QStringLiteral("<= 1000 ms"), *one <= 1000,
            QString()};
    m_rows.push_back(row);
    for (int size : {1000, ReportSize}) {
        if (!std::count(m_options.sizes.begin(), m_options.sizes.end(), size))
            continue;
        const bool large = size == ReportSize;
        double cpu = -1;
        const auto ms = timePrint(QStringLiteral("%1 books").arg(size), size, 20, 30, true,
                                  large ? 1 : std::min(3, m_options.reps), large ? &m_printPeakKb : nullptr, &cpu);
        if (!ms)
            return false;
        m_printMs[size] = *ms;
        Row r{size,
              QStringLiteral("print all books"),
              *ms,
              -1,
              large ? QStringLiteral("<= 60000 ms") : QString(),
              large ? std::optional<bool>(*ms <= 60000) : std::nullopt,
              QString()};
        m_rows.push_back(r);
        m_printCpuMs[size] = cpu;
        m_rows.push_back({size, QStringLiteral("print all books, CPU"), cpu, -1, QString(), std::nullopt, QString()});
    }
    return true;
}

// Runs this program again with `mode` in `dir`; what it wrote, unless it failed.
std::optional<QString> Bench::runChild(const QString &mode, const QString &dir)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, dir});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        warn(QStringLiteral("%1 failed for %2").arg(mode, dir));
        return std::nullopt;
    }
    return QString::fromLatin1(child.readAllStandardOutput());
}

std::optional<long> Bench::childRss(const QString &dir)
{
    const auto out = runChild(QStringLiteral("--rss-child"), dir);
    if (!out)
        return std::nullopt;
    bool ok = false;
    const long kb = out->trimmed().toLong(&ok);
    if (!ok)
        return std::nullopt;
    return kb;
}

int Bench::rssChild(const QString &dir)
{
    QDir::setCurrent(dir);
    Quillstack window;
    window.show();
    settle();
    std::fprintf(stdout, "%ld\n", rssKb("VmRSS"));
    return 0;
}

int Bench::run()
{
    std::fprintf(stdout, "quillstack_bench: medians of %d runs (%d at %d books), after one uncounted run\n",
                 m_options.reps, repsFor(LargeSize), LargeSize);
    std::fflush(stdout);
    if (m_options.isbnsOnly) {
        measureIsbns();
        print();
        return 0;
    }
    if (!m_options.printOnly) {
        QTemporaryDir empty;
        std::string error;
        if (empty.isValid() && bench::generateCatalogue(empty.path().toStdString(), 0, error))
            if (const auto kb = childRss(empty.path()))
                m_emptyRssKb = *kb;
        for (int size : m_options.sizes)
            if (m_options.readsOnly)
                measureReads(size, repsFor(size));
            else if (!(m_options.importsOnly ? measureImports(size, repsFor(size)) : measureSize(size)))
                return 1;
    }
    if (!m_options.importsOnly && !m_options.readsOnly && !m_options.windowOnly && !measurePrinting())
        return 1;
    if (!m_options.printOnly && !m_options.readsOnly && !m_options.windowOnly)
        measureIsbns();
    print();
    return 0;
}

QString verdict(const std::optional<bool> &pass)
{
    return pass ? (*pass ? QStringLiteral("PASS") : QStringLiteral("MISS")) : QString();
}

void Bench::print()
{
    auto line = [](const QString &size, const QString &op, const QString &ms, const QString &floorMs,
                   const QString &ratio, const QString &target, const QString &result) {
        std::fprintf(stdout, "%-8s %-24s %12s %12s %8s  %-22s %s\n", qPrintable(size), qPrintable(op), qPrintable(ms),
                     qPrintable(floorMs), qPrintable(ratio), qPrintable(target), qPrintable(result));
    };
    auto num = [](double v) { return v < 0 ? QStringLiteral("-") : QString::number(v, 'f', v < 10 ? 2 : 1); };
    std::fprintf(stdout, "\n");
    line(QStringLiteral("books"), QStringLiteral("operation"), QStringLiteral("median ms"), QStringLiteral("floor ms"),
         QStringLiteral("ratio"), QStringLiteral("target"), QStringLiteral("result"));
    for (const Row &r : m_rows) {
        const QString ratio = r.ms < 0 || r.floorMs <= 0 ? QStringLiteral("-")
                                                         : QString::number(r.ms / r.floorMs, 'f', 2) + QLatin1Char('x');
        QString result = r.pass ? verdict(r.pass) : (r.note.isEmpty() ? QString() : QStringLiteral("n/a: ") + r.note);
        // Processor time, which a busy machine does not stretch as it does the wall time.
        if (r.cpuMs >= 0 && r.cpuFloorMs > 0)
            result += QStringLiteral("  (cpu %1 ms, floor %2 ms, %3x)")
                          .arg(num(r.cpuMs), num(r.cpuFloorMs), QString::number(r.cpuMs / r.cpuFloorMs, 'f', 2));
        line(QString::number(r.size), r.operation, r.ms < 0 ? QStringLiteral("n/a") : num(r.ms), num(r.floorMs), ratio,
             r.target, result);
    }

    // The report must grow no faster than the catalogue, give or take.
    if (m_reportMs.count(1000) && m_reportMs.count(ReportSize)) {
        const double growth = m_reportMs[ReportSize] / m_reportMs[1000];
        line(QStringLiteral("1k->10k"), QStringLiteral("report time growth"),
             QString::number(growth, 'f', 2) + QLatin1Char('x'), QString(), QString(),
             QStringLiteral("<= 12x for 10x books"), verdict(growth <= 12));
    } else if (!m_options.printOnly && !m_options.isbnsOnly
               && std::count(m_options.sizes.begin(), m_options.sizes.end(), 1000)
               && std::count(m_options.sizes.begin(), m_options.sizes.end(), ReportSize)) {
        line(QStringLiteral("1k->10k"), QStringLiteral("report time growth"), QStringLiteral("n/a"), QString(),
             QString(), QStringLiteral("<= 12x for 10x books"), QStringLiteral("n/a: no report writer in this build"));
    }

    if (m_printMs.count(1000) && m_printMs.count(ReportSize)) {
        const double growth = m_printMs[ReportSize] / m_printMs[1000];
        line(QStringLiteral("1k->10k"), QStringLiteral("print time growth"),
             QString::number(growth, 'f', 2) + QLatin1Char('x'), QString(), QString(),
             QStringLiteral("<= 12x for 10x books"), verdict(growth <= 12));
    }
    if (m_printCpuMs.count(1000) && m_printCpuMs.count(ReportSize) && m_printCpuMs[1000] > 0) {
        const double growth = m_printCpuMs[ReportSize] / m_printCpuMs[1000];
        line(QStringLiteral("1k->10k"), QStringLiteral("print CPU time growth"),
             QString::number(growth, 'f', 2) + QLatin1Char('x'), QString(), QString(),
             QStringLiteral("<= 12x for 10x books"), verdict(growth <= 12));
    }
    if (m_printPeakKb >= 0) {
        const double mb = m_printPeakKb / 1024.0;
        line(QString::number(ReportSize), QStringLiteral("peak RSS while printing"),
             QStringLiteral("+%1 MB").arg(mb, 0, 'f', 1), QString(), QString(),
             QStringLiteral("<= 200 MB above before"), verdict(mb <= 200));
    }

    // Export streams: its memory must not grow with the catalogue.
    if (m_exportPeakKb.count(1000) && m_exportPeakKb.count(LargeSize)) {
        const double mb = (m_exportPeakKb[LargeSize] - m_exportPeakKb[1000]) / 1024.0;
        line(QStringLiteral("1k->100k"), QStringLiteral("export peak RSS growth"),
             QStringLiteral("%1 MB").arg(mb, 0, 'f', 1), QString(), QString(), QStringLiteral("<= 32 MB"),
             verdict(mb <= 32));
    }

    // Tellico's file streams as the JSON file does.
    for (const char *command : {"export", "import"}) {
        const QString json = QStringLiteral("%1 (JSON)").arg(QLatin1String(command));
        const QString tellico = QStringLiteral("%1 (Tellico)").arg(QLatin1String(command));
        if (!m_transferPeakKb.count(json) || !m_transferPeakKb.count(tellico) || m_transferPeakKb[json] <= 0)
            continue;
        const double ratio = double(m_transferPeakKb[tellico]) / double(m_transferPeakKb[json]);
        line(QString::number(LargeSize), QStringLiteral("peak RSS %1 vs JSON").arg(tellico),
             QStringLiteral("%1 MB").arg(m_transferPeakKb[tellico] / 1024.0, 0, 'f', 1),
             QStringLiteral("%1 MB").arg(m_transferPeakKb[json] / 1024.0, 0, 'f', 1), QString::number(ratio, 'f', 2),
             QStringLiteral("<= 1.5x JSON"), verdict(ratio <= 1.5));
    }
    if (m_isbns && m_isbns->error.isEmpty()) {
        line(QStringLiteral("1000"), QStringLiteral("ISBN import requests"), QString::number(m_isbns->requests),
             QString(), QString(), QStringLiteral("<= 45"), verdict(m_isbns->requests <= 45));
        const double ratio = m_isbns->jsonPeakKb > 0 ? double(m_isbns->peakKb) / double(m_isbns->jsonPeakKb) : -1;
        line(QStringLiteral("1000"), QStringLiteral("peak RSS ISBNs vs JSON"),
             QStringLiteral("%1 MB").arg(m_isbns->peakKb / 1024.0, 0, 'f', 1),
             QStringLiteral("%1 MB").arg(m_isbns->jsonPeakKb / 1024.0, 0, 'f', 1), QString::number(ratio, 'f', 2),
             QStringLiteral("<= 1.5x JSON"), verdict(ratio > 0 && ratio <= 1.5));
    }
    // Stats keeps counts, not rows.
    if (m_statsPeakKb.count(0) && m_statsPeakKb.count(LargeSize)) {
        const double mb = (m_statsPeakKb[LargeSize] - m_statsPeakKb[0]) / 1024.0;
        line(QString::number(LargeSize), QStringLiteral("stats peak RSS"), QStringLiteral("+%1 MB").arg(mb, 0, 'f', 1),
             QString(), QString(), QStringLiteral("<= 64 MB above empty"), verdict(mb <= 64));
    }

    if (m_options.isbnsOnly) {
        std::fflush(stdout);
        return;
    }
    std::fprintf(stdout, "\nresident memory after start-up (fresh process), empty catalogue: %s MB\n",
                 m_emptyRssKb < 0 ? "?" : qPrintable(QString::number(m_emptyRssKb / 1024.0, 'f', 1)));
    for (const auto &[size, kb] : m_rssKb) {
        const double above = m_emptyRssKb < 0 ? -1 : (kb - m_emptyRssKb) / 1024.0;
        std::optional<bool> pass;
        QString target;
        if (size == LargeSize && above >= 0) {
            target = QStringLiteral("<= 70 MB above empty");
            pass = above <= 70;
        }
        line(QString::number(size), QStringLiteral("RSS after start-up"),
             QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MB"), QString(),
             above < 0 ? QStringLiteral("-") : QStringLiteral("+%1 MB").arg(above, 0, 'f', 1), target, verdict(pass));
    }
    std::fflush(stdout);
}

std::optional<std::vector<int>> parseSizes(const QString &text)
{
    std::vector<int> sizes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 1)
            return std::nullopt;
        sizes.push_back(n);
    }
    if (sizes.empty())
        return std::nullopt;
    return sizes;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: quillstack_bench [--sizes N,N,...] [--reps N] [--print-only | --imports-only | --reads-only | "
                 "--window-only | --isbns-only]\n");
}

// Qt warns on stderr when it has no private runtime directory; give it one.
void prepareEnvironment(QByteArray &runtimeDir)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = QByteArray("/tmp/quillstack-bench-runtime-") + QByteArray::number(getuid());
        mkdir(runtimeDir.constData(), 0700);
        chmod(runtimeDir.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtimeDir);
    }
}

// The offscreen platform says this for every window of fixed size; it is
// noise of the platform plugin, not of the program.
QtMessageHandler previousHandler = nullptr;
void quietSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()") && previousHandler)
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    QByteArray runtimeDir;
    prepareEnvironment(runtimeDir);
    previousHandler = qInstallMessageHandler(quietSizeHints);
    QApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--rss-child"))
        return Bench::rssChild(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("--print-child"))
        return Bench::printChild(args[1]);

    Options options;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--sizes") && i + 1 < args.size()) {
            const auto sizes = parseSizes(args[++i]);
            if (!sizes) {
                usage();
                return 2;
            }
            options.sizes = *sizes;
        } else if (a == QLatin1String("--reads-only")) {
            options.readsOnly = true;
        } else if (a == QLatin1String("--reps") && i + 1 < args.size()) {
            bool ok = false;
            options.reps = args[++i].toInt(&ok);
            if (!ok || options.reps < 1) {
                usage();
                return 2;
            }
        } else if (a == QLatin1String("--print-only")) {
            options.printOnly = true;
        } else if (a == QLatin1String("--imports-only")) {
            options.importsOnly = true;
        } else if (a == QLatin1String("--window-only")) {
            options.windowOnly = true;
        } else if (a == QLatin1String("--isbns-only")) {
            options.isbnsOnly = true;
        } else {
            usage();
            return 2;
        }
    }
    return Bench(options).run();
}
