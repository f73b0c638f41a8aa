#include <QCoreApplication>

#include "transfer/datacommand.h"

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillstack-data"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLSTACK_VERSION));
    return DataCommand::run(QCoreApplication::arguments().mid(1));
}
