#ifndef QUILLSTACK_WIDGETS_RETURNONCELL_H
#define QUILLSTACK_WIDGETS_RETURNONCELL_H

#include <QObject>

class QEvent;
class QTableWidget;
class QTableWidgetItem;

// Reports Return or Enter pressed on a table, with the table's current cell,
// so that the keyboard can do what a click on that cell does. The key goes no
// further: a dialog would take it for its default button.
class ReturnOnCell : public QObject
{
    Q_OBJECT

public:
    // Watches `table`, which owns it.
    explicit ReturnOnCell(QTableWidget *table);

signals:
    // Not emitted when the table has no current cell.
    void pressedOn(QTableWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableWidget *m_table;
};

#endif // QUILLSTACK_WIDGETS_RETURNONCELL_H
