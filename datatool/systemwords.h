#ifndef QUILLSTACK_DATATOOL_SYSTEMWORDS_H
#define QUILLSTACK_DATATOOL_SYSTEMWORDS_H

#include <QString>

namespace DataTool {

// Qt words a file's or a connection's fault in English whatever the language
// ("No such file or directory", "Connection refused"); the messages that
// quote them get them in the tool's language.
// Any other text stays as it was.
QString systemWordsTranslated(const QString &message);

} // namespace DataTool

#endif // QUILLSTACK_DATATOOL_SYSTEMWORDS_H
