// The one way printing differs between the Qt 5 and the Qt 6 build. The same
// report prints the same words, each at the same place across the page, but
// each version lays lines out with its own font metrics: on a 96 dpi desktop a
// row of the book table is 12.75 pt high on Qt 5 and 12 pt on Qt 6, so a long
// report breaks its pages at other rows.
//
// The print runs on a real X server set to 96 dpi, in a child process of this
// test, as on a user's desktop. Elsewhere the versions part further: Qt 5
// takes its dpi from the X screen's size when no Xft.dpi is set, Qt 6 keeps 96,
// and Qt 5's offscreen platform reports 100.

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include "platform/qtcompat.h"
#include "print/drukuj.h"
#include "printdriver.h"
#include "testsupport.h"
#include "xsession.h"

using namespace qstest;

namespace {

const char ChildOption[] = "--print-current-book";

// In the child: prints the current book with its authors into the PDF, through the print dialog.
int printCurrentBook(const QString &pdf)
{
    PrintDialogDriver printing;
    printing.printTo(pdf);
    Drukuj d(nullptr, Qt::WindowFlags(), 1);
    d.show();
    d.ui.radioButton_CUR->setChecked(true);
    d.ui.checkBox_AUTHORS->setChecked(true);
    d.ui.pushButton_PRINT->click();
    return printing.shown() == 1 ? 0 : 1;
}

struct Word {
    QString text;
    double x;
    double y;
};

QList<Word> wordsOfFirstPage(const QString &pdf)
{
    const QList<QStringList> pages = pdfWords(pdf);
    QList<Word> words;
    const QRegularExpression parts(QStringLiteral("^(.*)@([0-9.]+),([0-9.]+)$"));
    for (const QString &w : pages.value(0)) {
        const QRegularExpressionMatch m = parts.match(w);
        words.append({m.captured(1), m.captured(2).toDouble(), m.captured(3).toDouble()});
    }
    // Top to bottom, then left to right: pdftotext's own order is not the page's.
    std::sort(words.begin(), words.end(),
              [](const Word &a, const Word &b) { return qAbs(a.y - b.y) > 0.05 ? a.y < b.y : a.x < b.x; });
    return words;
}

} // namespace

class PrintLayoutTest : public TestCase
{
    Q_OBJECT

private slots:
    void rowsAreQtsOwnHeight();
};

void PrintLayoutTest::rowsAreQtsOwnHeight()
{
    QVERIFY(makeCatalogue());
    {
        CheckDb db;
        QVERIFY(addBook(db, 1));
        QVERIFY(addRow(db, "qska", 1));
    }
    XServer x;
    QVERIFY(x.isRunning());
    // A desktop at 1x, as most are: both versions then take 96 dpi.
    Display *dpy = XOpenDisplay(x.display().constData());
    QVERIFY(dpy);
    setXftDpi(dpy, 96);
    QProcess child;
    QProcessEnvironment env = x.environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {ChildOption, dir().file("report.pdf")});
    QVERIFY(child.waitForFinished(120000));
    // Its stderr holds Qt's notes on an X server without a window manager.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    XCloseDisplay(dpy);

    const QList<Word> words = wordsOfFirstPage(dir().file("report.pdf"));
    QStringList texts;
    for (const Word &w : words)
        texts << w.text;
    // The same on both versions: every word, in reading order.
    const QStringList expected{"tytul-1", "Oryginalny", "tytuł", "tytul_oryg-1", "Gatunek",   "gatunek-1",
                               "Ilość",   "ilosc-1",    "Rok",   "wydania",      "rok_wyd-1", "Wydawnictwo"};
    QVERIFY2(texts.mid(0, expected.size()) == expected, qPrintable(texts.join(QLatin1Char(' '))));

    // The same on both: the label and the value columns ("Oryginalny", "tytul_oryg-1").
    QCOMPARE(QString::number(words[1].x, 'f', 1), QStringLiteral("67.5"));
    QCOMPARE(QString::number(words[3].x, 'f', 1), QStringLiteral("191.3"));
    // The version's own: the distance from one row of the book table to the next.
    const double pitch = words[4].y - words[1].y; // "Gatunek" below "Oryginalny"
    const double expectedPitch = QT_VERSION_MAJOR == 5 ? 12.75 : 12.0;
    QVERIFY2(qAbs(pitch - expectedPitch) < 0.1, qPrintable(QStringLiteral("rows %1 pt apart").arg(pitch)));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], ChildOption) == 0) {
        // As the program starts.
        enableHighDpiScaling();
        QApplication app(argc, argv);
        return printCurrentBook(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    PrintLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printlayout.moc"
