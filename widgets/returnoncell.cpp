/*
 * Turns a plain Return or Enter press on a table into a signal, through an event filter installed
 * on that table.
 */
#include "widgets/returnoncell.h"

#include <QKeyEvent>
#include <QTableWidget>

ReturnOnCell::ReturnOnCell(QTableWidget *table) : QObject(table), m_table(table) { table->installEventFilter(this); }

bool ReturnOnCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_table || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter on the keypad comes with the keypad modifier.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return false;
    if (QTableWidgetItem *item = m_table->currentItem())
        emit pressedOn(item);
    // Consumes the key even when there is no current cell and nothing was emitted.
    return true;
}
