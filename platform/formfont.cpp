/*
 * Changes only the point size, keeping the application font's other properties.
 */
#include "platform/formfont.h"

#include <QApplication>
#include <QFont>

void useFormFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);
}
