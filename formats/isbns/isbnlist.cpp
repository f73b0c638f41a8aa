#include "formats/isbns/isbnlist.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

#include "bookrules/bookbuilder.h"
#include "bookrules/isbn.h"

namespace IsbnList {

namespace {

bool isbnCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('X') || c == QLatin1Char('x')
           || c == QLatin1Char('-') || c == QLatin1Char(' ');
}

int digitCount(const QString &compact)
{
    int n = 0;
    for (const QChar c : compact)
        n += c.isDigit() ? 1 : 0;
    return n;
}

// Ten or thirteen characters that could be an ISBN by their shape alone.
bool shaped(const QString &compact)
{
    if (compact.size() == 13)
        return digitCount(compact) == 13;
    if (compact.size() == 10)
        return digitCount(compact.left(9)) == 9 && (compact[9].isDigit() || compact[9] == QLatin1Char('X'));
    return false;
}

} // namespace

LineIsbn classify(const QString &text)
{
    LineIsbn result;
    bool anyDigit = false;
    for (const QChar c : text)
        anyDigit = anyDigit || c.isDigit();
    if (!anyDigit)
        return result;
    // A barcode app writes the date and hour of each scan beside it, whose
    // digits may happen to make an ISBN-10 that checks: they are no candidates.
    // Only a whole date, with a year of this or the last centuries, apart
    // from the hyphenated groups of an ISBN.
    static const QRegularExpression dateOrTime(QStringLiteral(
        "(?<![\\d-])((1[89]|20)\\d\\d[-/.]\\d{1,2}[-/.]\\d{1,2}|\\d{1,2}[-/.]\\d{1,2}[-/.](1[89]|20)\\d\\d"
        "|\\d{1,2}:\\d\\d(:\\d\\d([.,]\\d+)?)?)(?![\\d-])"));
    const QString line = QString(text).replace(dateOrTime, QStringLiteral(","));

    // The runs of characters an ISBN is written with, and within a run the
    // parts between spaces, since a space may part two ISBNs as well as the
    // groups of one.
    QStringList candidates;
    int longestRun = 0;
    for (int i = 0; i < line.size();) {
        if (!isbnCharacter(line[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < line.size() && isbnCharacter(line[end]))
            ++end;
        const QString run = line.mid(i, end - i);
        const QString compact = Isbn::compact(run);
        if (digitCount(compact) > longestRun) {
            longestRun = digitCount(compact);
            result.shown = run.trimmed();
        }
        if (shaped(compact))
            candidates << compact;
        else
            for (const QString &part : run.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (shaped(Isbn::compact(part)))
                    candidates << Isbn::compact(part);
            }
        i = end;
    }

    QStringList valid;
    QStringList keys;
    bool wrongPrefix = false;
    for (const QString &c : candidates) {
        if (!Isbn::isValid(c))
            continue;
        // An EAN-13 is an ISBN only under the book prefixes.
        if (c.size() == 13 && !c.startsWith(QLatin1String("978")) && !c.startsWith(QLatin1String("979"))) {
            wrongPrefix = true;
            continue;
        }
        const QString key = Isbn::matchKey(c);
        if (!keys.contains(key)) {
            keys << key;
            valid << c;
        }
    }
    // A barcode is an ISBN-13: next to one, ten digits that happen to check
    // (a date and an hour, say) are no second book.
    const bool anyThirteen =
        std::any_of(valid.cbegin(), valid.cend(), [](const QString &isbn) { return isbn.size() == 13; });
    if (anyThirteen && valid.size() > 1)
        valid.erase(std::remove_if(valid.begin(), valid.end(), [](const QString &isbn) { return isbn.size() != 13; }),
                    valid.end());
    if (valid.size() == 1) {
        result.kind = LineIsbn::Found;
        result.isbn = valid.first();
        return result;
    }
    result.kind = LineIsbn::Misread;
    // A row of other text shows the digits that failed, unless the whole of
    // it is what is wrong.
    if (valid.size() > 1 || result.shown.size() < 8)
        result.shown.clear();
    if (valid.size() > 1)
        result.why = QCoreApplication::translate("DataTool", "holds %1 ISBNs; give one a line").arg(valid.size());
    else if (wrongPrefix)
        result.why = QCoreApplication::translate("DataTool", "a barcode that is not an ISBN (not 978 or 979)");
    else if (!candidates.isEmpty())
        result.why = QCoreApplication::translate("DataTool", "the check digit is wrong");
    else if (longestRun > 0)
        result.why = QCoreApplication::translate(
            "DataTool",
            longestRun == 1 ? QT_TRANSLATE_N_NOOP("DataTool", "%n digit; an ISBN has 10 or 13")
                            : QT_TRANSLATE_N_NOOP("DataTool", "%n digits; an ISBN has 10 or 13"),
            nullptr, longestRun);
    else
        result.why = QCoreApplication::translate("DataTool", "no ISBN in it");
    return result;
}

QString quoted(const QString &line)
{
    constexpr int Longest = 60;
    const QString text = line.trimmed();
    return text.size() > Longest ? text.left(Longest) + QStringLiteral("\u2026") : text;
}

namespace {

// Each line with its number and the byte it starts at.
template <typename Take>
bool forEachLine(const QByteArray &utf8, Take take)
{
    int line = 0;
    for (qsizetype start = 0; start < utf8.size();) {
        qsizetype end = utf8.indexOf('\n', start);
        if (end < 0)
            end = utf8.size();
        ++line;
        const QString text = QString::fromUtf8(utf8.constData() + start, int(end - start));
        if (!take(line, start, text))
            return false;
        start = end + 1;
    }
    return true;
}

Outcome read(const QByteArray &data, const BookSink &sink, ReadContext &context)
{
    Outcome status = Outcome::done();
    forEachLine(data, [&](int line, qint64 offset, const QString &text) {
        const LineIsbn found = classify(text);
        if (found.kind == LineIsbn::Misread && context.unread)
            context.unread->append({line, found.shown.isEmpty() ? quoted(text) : found.shown, found.why});
        if (found.kind != LineIsbn::Found)
            return true;
        BookRecord book = BookBuilder::blank(line, offset);
        book.field(BookField::Isbn) = found.isbn;
        status = handOver(sink, book);
        return status.ok();
    });
    return status;
}

} // namespace

bool looksLike(const QByteArray &utf8)
{
    bool any = false;
    const bool all = forEachLine(utf8, [&any](int, qint64, const QString &text) {
        if (text.trimmed().isEmpty())
            return true;
        any = true;
        return classify(text).kind == LineIsbn::Found;
    });
    return all && any;
}

bool mostLinesHoldAnIsbn(const QByteArray &utf8)
{
    // The start tells, and a line of a list is short: a file that failed as
    // another format may be huge, or one huge line.
    constexpr int Looked = 64 * 1024;
    constexpr int LongestLine = 512;
    const QByteArray start = QByteArray::fromRawData(utf8.constData(), std::min(int(utf8.size()), Looked));
    int lines = 0;
    int found = 0;
    for (int at = 0; at < start.size();) {
        int end = start.indexOf('\n', at);
        if (end < 0)
            end = start.size();
        const int length = end - at;
        if (length > LongestLine) {
            ++lines;
        } else {
            const QString text = QString::fromUtf8(start.constData() + at, length);
            if (!text.trimmed().isEmpty()) {
                ++lines;
                found += classify(text).kind == LineIsbn::Found ? 1 : 0;
            }
        }
        at = end + 1;
    }
    return found > 0 && found * 2 > lines;
}

const FileFormat Format = [] {
    FileFormat f;
    f.name = "isbns";
    f.help = QT_TRANSLATE_NOOP("DataTool", "ISBNs, one a line, as a barcode scanner or a phone app leaves them; each "
                                           "is looked up online (see --source)");
    f.evidence = Evidence::Shape;
    f.looksLike = looksLike;
    f.read = read;
    f.lookedUp = true;
    return f;
}();

} // namespace IsbnList
