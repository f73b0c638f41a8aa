#include <QApplication>
#include <QTranslator>

#include "app/formfont.h"
#include "app/qtcompat.h"
#include "app/translators.h"
#include "mainwindow/quillstack.h"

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
