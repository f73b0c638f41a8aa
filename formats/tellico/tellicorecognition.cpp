/*
 * Guesses whether data may be a Tellico collection: anything looksLikeZip accepts passes without
 * its members being checked, and other data passes when its root element is named tellico.
 */
#include <cstring>

#include "fileio/zipfile.h"
#include "formats/tellico/tellicoformat.h"

namespace TellicoBooks {

namespace {

// Skips what may stand before the root element: a byte order mark, the XML
// declaration, comments, processing instructions and a DOCTYPE.
int rootElementAt(const QByteArray &head)
{
    int i = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (i < head.size() && (head[i] == ' ' || head[i] == '\n' || head[i] == '\r' || head[i] == '\t'))
            ++i;
        if (i >= head.size() || head[i] != '<')
            return -1;
        if (head.mid(i, 2) == "<?") {
            i = head.indexOf("?>", i);
            if (i < 0)
                return -1;
            i += 2;
        } else if (head.mid(i, 4) == "<!--") {
            // Tested before the plain "<!" below, which would match a comment too and end it at
            // its first '>'.
            i = head.indexOf("-->", i);
            if (i < 0)
                return -1;
            i += 3;
        } else if (head.mid(i, 2) == "<!") {
            const int subset = head.indexOf('[', i);
            const int close = head.indexOf('>', i);
            // In <!DOCTYPE t [<!ENTITY a "b">]> the first '>' closes the entity, so a '[' before
            // it moves the search to "]>".
            i = subset >= 0 && subset < close ? head.indexOf("]>", subset) : close;
            if (i < 0)
                return -1;
            i += head[i] == ']' ? 2 : 1;
        } else {
            return i + 1;
        }
    }
}

} // namespace

bool looksLikeTellico(const QByteArray &data)
{
    if (looksLikeZip(data))
        return true;
    // A root element starting beyond these 8192 bytes is not found, and the answer is false.
    const QByteArray head = data.left(8192);
    const int at = rootElementAt(head);
    if (at < 0)
        return false;
    int end = at;
    while (end < head.size() && !strchr(" \t\r\n/>", head[end]))
        ++end;
    const QByteArray name = head.mid(at, end - at);
    // A prefixed name such as x:tellico passes, mytellico does not.
    return name == "tellico" || name.endsWith(":tellico");
}

} // namespace TellicoBooks
