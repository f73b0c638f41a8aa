#include <QCoreApplication>

#include "datatool/datatool.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillstack-data"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLSTACK_VERSION));
    return DataTool::run(QCoreApplication::arguments());
}
