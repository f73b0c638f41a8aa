/*
 * Builds the application, its font, its translators and the window in that order; destruction runs
 * backwards, so the translators outlive the window.
 */
#include <QApplication>
#include <QTranslator>

#include "mainwindow/quillstack.h"
#include "platform/formfont.h"
#include "platform/qtcompat.h"
#include "platform/translators.h"

int main(int argc, char *argv[])
{
    enableHighDpiScaling();
    QApplication app(argc, argv);
    useFormFont();
    QTranslator qtTranslator;
    QTranslator appTranslator;
    installTranslators(qtTranslator, appTranslator);

    Quillstack window;
    window.show();
    return app.exec();
}
