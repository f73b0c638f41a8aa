// The About dialog: its form, and that it opens, stacks and goes away cleanly.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "about/about.h"
#include "mainwindow/quillstack.h"
#include "platform/formfont.h"
#include "platform/maker.h"
#include "testsupport.h"

using namespace qstest;

// The first three tests build an About directly and measure it; the last two open it through
// Quillstack::ActionAbout() and find it among the top-level windows, as it has no parent to look
// under.
class AboutTest : public TestCase
{
    Q_OBJECT

private slots:
    void form_data();
    void form();
    void dialogItself();
    void qtNoticeWrapsInsideItsLabel();
    void okClosesAndFrees();
    void severalOpenAtOnce();
};

// A row for each child widget: object name, exact class, geometry in the dialog's coordinates and
// text.
void AboutTest::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("label") << "label"
                           << "QLabel" << QRect(160, 12, 225, 33) << "Quillstack";
    QTest::newRow("label_2") << "label_2"
                             << "QLabel" << QRect(160, 52, 217, 16) << "© 2026 Quillstack developers";
    QTest::newRow("label_3") << "label_3"
                             << "QLabel" << QRect(160, 88, 285, 45)
                             << "This program uses Qt 5 Library licensed under terms of GNU LGPL 2.1 License";
    QTest::newRow("label_4") << "label_4"
                             << "QLabel" << QRect(160, 72, 89, 16) << QString(Maker::WebAddress);
    QTest::newRow("pushButton_OK") << "pushButton_OK"
                                   << "QPushButton" << QRect(236, 224, 75, 23) << "OK";
}

void AboutTest::form()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    About about;
    auto *w = about.findChild<QWidget *>(name);
    QVERIFY(w);
    // className() names the exact class, so a subclass fails here where qobject_cast would accept
    // it.
    QCOMPARE(w->metaObject()->className(), qPrintable(className));
    QCOMPARE(w->parentWidget(), &about);
    QCOMPARE(w->geometry(), geometry);
    // The cast to QPushButton rests on the class check above: a failed QCOMPARE has already left
    // the function, and the rows name no third class.
    const QString actual =
        qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text() : static_cast<QPushButton *>(w)->text();
    QCOMPARE(actual, text);
    // For the row "label" the right side is false, so a style sheet must be set; for the other
    // rows it must be empty.
    QCOMPARE(w->styleSheet().isEmpty(), name != "label");
}

void AboutTest::dialogItself()
{
    About about;
    QCOMPARE(about.objectName(), QString("About"));
    QCOMPARE(about.windowTitle(), QString("QSK - About"));
    QCOMPARE(about.size(), QSize(488, 277));
    // Qt's default limits, which leave the dialog free to be resized.
    QCOMPARE(about.minimumSize(), QSize(0, 0));
    QCOMPARE(about.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!about.isModal());
    QCOMPARE(about.ui.label->styleSheet(), QString("color: rgb(255, 170, 0);\nfont: 14pt \"MS Shell Dlg 2\";"));
    QVERIFY(about.ui.label_3->wordWrap());
    // The form record in creation order.
    const QList<QWidget *> children = about.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList names;
    for (QWidget *c : children)
        names << c->objectName();
    QCOMPARE(names, (QStringList{"label", "label_2", "label_3", "label_4", "pushButton_OK"}));
}

void AboutTest::qtNoticeWrapsInsideItsLabel()
{
    // Comes before the dialog is built, because the measurements below depend on the font the
    // label ends up with.
    useFormFont();
    About about;
    about.show();
    QLabel *notice = about.ui.label_3;
    const QFontMetrics fm(notice->font());
    // If the notice fitted on one line, the two checks after this one would prove nothing about
    // wrapping.
    QVERIFY2(fm.horizontalAdvance(notice->text()) > notice->width(), "the notice should need more than one line");
    // The height of 1000 leaves ample room, so the result is what the text needs at the label's
    // width. Wrapping breaks between words, so a single word wider than the label makes the
    // rectangle wider than it.
    const QRect needed = fm.boundingRect(QRect(0, 0, notice->width(), 1000), Qt::TextWordWrap, notice->text());
    QVERIFY2(needed.width() <= notice->width(), "a word sticks out of the label");
    QVERIFY2(needed.height() <= notice->height(), "the wrapped notice is cut at the bottom");
}

void AboutTest::okClosesAndFrees()
{
    QVERIFY(makeCatalogue());
    {
        // The inner scope ends CheckDb before the program's window is built, with the book already
        // stored.
        CheckDb db;
        QVERIFY(addBook(db, 4));
    }
    Quillstack w;
    // Serves as a witness: reloading the record while the dialog opens or closes would wipe this
    // text and fail the last comparison.
    w.form().lineEdit_Tytul->setText("typed, not saved");
    w.ActionAbout();
    QPointer<About> about = openDialog<About>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->parentWidget());
    QTest::mouseClick(about->ui.pushButton_OK, Qt::LeftButton);
    // The pointer turns null when the dialog is destroyed, not when it is merely hidden.
    // QTRY_VERIFY keeps the event loop running meanwhile, which a deferred deletion needs.
    QTRY_VERIFY(about.isNull());
    QCOMPARE(w.recAkt(), 4);
    QCOMPARE(w.form().lineEdit_Tytul->text(), QString("typed, not saved"));
}

void AboutTest::severalOpenAtOnce()
{
    Quillstack w;
    w.ActionAbout();
    w.ActionAbout();
    // Guarded pointers, since a dialog deletes itself after closing and the list is still read
    // then.
    QList<QPointer<About>> open;
    for (About *a : openDialogs<About>())
        open << a;
    QCOMPARE(open.size(), 2);
    QVERIFY(open[0]->isVisible() && open[1]->isVisible());
    open[0]->close();
    QTRY_VERIFY(open[0].isNull());
    // Closing one dialog must leave the other alone.
    QVERIFY(open[1]->isVisible());
    open[1]->close();
    QTRY_VERIFY(open[1].isNull());
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
