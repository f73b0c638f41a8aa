#include <QApplication>
#include <QFont>
#include <QTranslator>

#include "app/translators.h"
#include "mainwindow/quillstack.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The windows are laid out in fixed pixels for a compact 8 point font; at
    // the larger size most Linux desktops default to, labels would be cut off.
    QFont font = QApplication::font();
    font.setPointSize(8);
    QApplication::setFont(font);

    QTranslator qtTranslator;
    QTranslator appTranslator;
    installTranslators(qtTranslator, appTranslator);

    Quillstack window;
    window.show();
    return app.exec();
}
