/*
 * Watches the application object for message boxes and works the main window's widgets by object
 * name on behalf of the window tests. A BoxRecorder filters the application's events, notes a box
 * as it is shown and closes it from the box's own event loop; TestCase gives each test function a
 * new one. The form helpers all take their order from bookFieldNames(), so a list from
 * formValues() can go straight into fillForm().
 */
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace qstest {

// The core instance: a test without widgets records no boxes, but must not
// take its application object for a QApplication.
BoxRecorder::BoxRecorder() { QCoreApplication::instance()->installEventFilter(this); }

BoxRecorder::~BoxRecorder() { QCoreApplication::instance()->removeEventFilter(this); }

QStringList BoxRecorder::titles() const
{
    QStringList t;
    for (const Box &b : m_boxes)
        t << b.title;
    return t;
}

QString BoxRecorder::listed() const
{
    QStringList out;
    for (const Box &b : m_boxes)
        out << b.title + QStringLiteral(": ") + b.text;
    return out.join(QStringLiteral("; "));
}

bool BoxRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // Each path returns false: the filter watches without swallowing, so the box is still shown as
    // usual.
    if (event->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return false;
    // Copied at once, since the box may be destroyed before the test looks at the list.
    Box b;
    b.parentAtShow = box->parentWidget();
    b.title = box->windowTitle();
    b.text = box->text();
    b.buttons = box->standardButtons();
    m_boxes << b;
    // Close it from the box's own event loop, once it is running.
    QTimer::singleShot(0, box, [box] {
        // Clicking OK gives the caller the answer OK; a box without that button, such as a Yes/No
        // question, is rejected instead. With the box as the timer's context, nothing runs if it
        // is destroyed first.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    return false;
}

void TestCase::init()
{
    CoreTestCase::init();
    m_recorder = std::make_unique<BoxRecorder>();
}

void TestCase::cleanup()
{
    // The reverse of init(): the filter goes before the working directory does.
    m_recorder.reset();
    CoreTestCase::cleanup();
}

QStringList bookFieldNames()
{
    return {"lineEdit_Tytul",       "lineEdit_TytulOryg",      "lineEdit_Gatunek",
            "lineEdit_Count",       "lineEdit_DatePub",        "lineEdit_Publisher",
            "lineEdit_PubLang",     "textEdit_Opis",           "lineEdit_WL_Imienazw",
            "lineEdit_WL_Adres",    "lineEdit_MZ_Nazwa",       "lineEdit__MZ_Adres",
            "lineEdit_MZ_WWW",      "lineEdit_INFO_PageCount", "lineEdit_INFO_Format",
            "lineEdit_INFO_Oprawa", "lineEdit_INFO_Cena",      "lineEdit_ISBN"};
}

QList<QWidget *> bookFields(const QWidget &window)
{
    QList<QWidget *> fields;
    for (const QString &name : bookFieldNames())
        fields << child<QWidget>(window, name);
    return fields;
}

QStringList formValues(const QWidget &window)
{
    QStringList values;
    for (QWidget *field : bookFields(window)) {
        if (auto *edit = qobject_cast<QTextEdit *>(field))
            values << edit->toPlainText();
        else
            values << qobject_cast<QLineEdit *>(field)->text();
    }
    return values;
}

void fillForm(QWidget &window, const QStringList &values)
{
    // A name that is no text edit must be a line edit, or child() ends the run. value(i) is empty
    // past the end of the list, so a short list clears the remaining fields.
    const QStringList names = bookFieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (auto *edit = window.findChild<QTextEdit *>(names[i]))
            edit->setPlainText(values.value(i));
        else
            child<QLineEdit>(window, names[i])->setText(values.value(i));
    }
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

void clickButton(const QWidget &window, const QString &name) { child<QPushButton>(window, name)->click(); }

void clickCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = table->model()->index(row, column);
    // Scroll before asking for visualRect(), which is in viewport coordinates and changes with the
    // scroll position.
    table->scrollTo(index);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, table->visualRect(index).center());
}

} // namespace qstest
