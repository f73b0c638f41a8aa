/*
 * Starts timing at construction and creates the dialog at the first update made after the delay,
 * reusing it from then on.
 */
#include "print/printprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

PrintProgress::PrintProgress(QWidget *over) : m_over(over) { m_clock.start(); }

PrintProgress::~PrintProgress() = default;

bool PrintProgress::update(int done, int total)
{
    if (!m_dialog) {
        if (m_clock.elapsed() < delayMs)
            return true;
        m_dialog = std::make_unique<QProgressDialog>(m_over);
        m_dialog->setObjectName(QStringLiteral("printProgress"));
        m_dialog->setWindowTitle(m_over->windowTitle());
        m_dialog->setCancelButtonText(QCoreApplication::translate("Drukuj", "Cancel"));
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // Without these two calls, reaching the total would reset and hide the dialog.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(0);
        m_dialog->setRange(0, total);
        m_dialog->show();
    }
    m_dialog->setLabelText(QCoreApplication::translate("Drukuj", "Printing book %1 of %2").arg(done).arg(total));
    // A done of 6 with a total of 5 leaves the bar at 5, since a progress bar ignores values
    // beyond its range.
    m_dialog->setValue(qMin(done, total));
    // Lets the windows repaint and the Cancel button be pressed.
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
