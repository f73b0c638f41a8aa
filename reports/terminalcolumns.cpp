#include "reports/terminalcolumns.h"

#include <QChar>

#include <algorithm>
#include <iterator>

#include "fileio/utf8.h"

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The East Asian Wide and Fullwidth blocks, and the emoji that terminals show wide.
constexpr Range Wide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

} // namespace

int terminalColumns(char32_t c)
{
    if (c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF)
        return 0;
    const QChar::Category category = QChar::category(uint(c));
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
        return 0;
    const auto wide = std::upper_bound(std::begin(Wide), std::end(Wide), c,
                                       [](char32_t value, const Range &r) { return value < r.first; });
    return wide != std::begin(Wide) && c <= std::prev(wide)->last ? 2 : 1;
}

char32_t utf8CharAt(const char *data, int length, int at, int &size)
{
    int next = at;
    const int32_t c = decodeUtf8(reinterpret_cast<const unsigned char *>(data), length, next);
    size = c < 0 ? 1 : next - at;
    return c < 0 ? 0xFFFD : char32_t(c);
}

namespace {

// The character at `text[at]`, a surrogate pair taken whole, and in `size` how many QChars it takes.
char32_t charAt(const QString &text, int at, int &size)
{
    const QChar c = text.at(at);
    size = 1;
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        size = 2;
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    }
    return c.unicode();
}

} // namespace

int terminalColumns(const QString &text)
{
    int columns = 0;
    for (int at = 0, size = 0; at < text.size(); at += size)
        columns += terminalColumns(charAt(text, at, size));
    return columns;
}

QString cutToColumns(const QString &text, int width)
{
    if (terminalColumns(text) <= width)
        return text;
    int shown = 0;
    int end = 0;
    // The last column goes to the ellipsis.
    for (int size = 0; end < text.size(); end += size) {
        const int columns = terminalColumns(charAt(text, end, size));
        if (shown + columns > width - 1)
            break;
        shown += columns;
    }
    return text.left(end) + QChar(0x2026);
}
