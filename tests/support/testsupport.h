#ifndef QUILLSTACK_TESTSUPPORT_H
#define QUILLSTACK_TESTSUPPORT_H

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <memory>

#include "testcore.h"

class QTableWidget;

namespace qstest {

struct Box {
    const QWidget *parentAtShow = nullptr;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Records every message box that is shown while it lives, and closes it at
// once so no modal box can block a test.
class BoxRecorder : public QObject
{
public:
    BoxRecorder();
    ~BoxRecorder() override;
    const QList<Box> &boxes() const { return m_boxes; }
    QStringList titles() const;
    // Every box as "title: text", for a failure message.
    QString listed() const;
    void clear() { m_boxes.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Box> m_boxes;
};

// Base of the test classes of the windows: every test function starts in a
// fresh working directory with a recorder of message boxes.
class TestCase : public CoreTestCase
{
    Q_OBJECT

protected:
    // Valid from init() to cleanup().
    BoxRecorder &recorder() const { return *m_recorder; }

protected slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<BoxRecorder> m_recorder;
};

// Object names of the main window's eighteen book fields, in form order.
QStringList bookFieldNames();
// The eighteen book fields of a main window, in form order.
QList<QWidget *> bookFields(const QWidget &window);
// The texts of the eighteen book fields of a main window, in form order.
QStringList formValues(const QWidget &window);
// Puts one text into each book field, as if typed.
void fillForm(QWidget &window, const QStringList &values);

// The texts of one row of a table widget; a cell without an item gives a null string.
QStringList rowTexts(const QTableWidget *table, int row);

// The child widget of that object name; fails the test when there is none.
template <typename T>
T *child(const QWidget &window, const QString &name)
{
    T *w = window.findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

// Clicks the push button of that object name.
void clickButton(const QWidget &window, const QString &name);
// Clicks a cell with the mouse, scrolled into view first.
void clickCell(QTableWidget *table, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The top-level windows of that class that are shown.
template <typename T>
QList<T *> openDialogs()
{
    QList<T *> open;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(top); t && t->isVisible())
            open << t;
    }
    return open;
}

// The shown top-level window of that class; nullptr when there is none.
template <typename T>
T *openDialog()
{
    const QList<T *> open = openDialogs<T>();
    return open.isEmpty() ? nullptr : open.last();
}

} // namespace qstest

#endif
