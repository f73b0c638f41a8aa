/*
 * Input text is brought to UTF-8 along one of two paths: ICU decodes it chunk by chunk through
 * UTF-16, or it is checked in place and passed on without a copy. A byte order mark decides first,
 * then a named encoding, and only then is the text taken for UTF-8. Either path stops at the first
 * bytes that do not fit and reports their line. The option's check and the decoder open converters
 * through the same helper, so they accept the same names.
 */
#include "fileio/textencoding.h"

#include <QCoreApplication>

#include <unicode/ucnv.h>
#include <unicode/utf16.h>

#include <cstring>
#include <memory>
#include <vector>

namespace TextEncoding {

namespace {

const char Utf8Bom[] = "\xEF\xBB\xBF";
const char Utf16LeBom[] = "\xFF\xFE";
const char Utf16BeBom[] = "\xFE\xFF";

// Lets a unique_ptr own the ICU converter, so that each way out of a function closes it.
struct ConverterCloser {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter open(const QString &name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter c(ucnv_open(name.toLatin1().constData(), &status));
    return U_SUCCESS(status) ? std::move(c) : nullptr;
}

// Case, hyphens and underscores do not count: UTF-8, utf_8 and Utf8 all become utf8. Such a name
// keeps the text on the checking path instead of sending it through ICU.
bool isUtf8Name(const QString &name)
{
    QString n = name.toLower();
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('_'));
    return n == QLatin1String("utf8");
}

int lineAt(const char *data, qint64 offset)
{
    int line = 1;
    for (const char *p = data, *end = data + offset;
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
        ++line;
    return line;
}

QString hexBytes(const char *bytes, int count)
{
    QStringList out;
    // The cast to uchar keeps a byte from 0x80 up from being sign-extended into a long number
    // where char is signed.
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("0x")
                   + QStringLiteral("%1").arg(uint(uchar(bytes[i])), 2, 16, QLatin1Char('0')).toUpper();
    return out.join(QLatin1Char(' '));
}

// Decodes through ICU, a stretch at a time, into UTF-8; the first byte ICU
// cannot turn into a character stops it, with the line it is on.
Outcome decode(const char *from, qint64 size, const QString &encoding, QByteArray &out)
{
    const Converter converter = open(encoding);
    if (!converter)
        return Outcome::badInput(
            0, QString(), QCoreApplication::translate("DataTool", "the encoding \"%1\" is not known").arg(encoding));
    UErrorCode status = U_ZERO_ERROR;
    // By default ICU puts a substitute character in place of bad bytes and goes on; this callback
    // makes it stop with an error instead.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    out.clear();
    out.reserve(int(size + size / 4));
    std::vector<UChar> chunk(1 << 16);
    const char *source = from;
    const char *const end = from + size;
    int line = 1;
    UChar pending = 0; // a lead surrogate whose trail comes with the next stretch
    for (;;) {
        UChar *target = chunk.data();
        if (pending) {
            *target++ = pending;
            pending = 0;
        }
        // ICU functions return at once when handed a failing status, so the overflow of the last
        // round has to be cleared.
        status = U_ZERO_ERROR;
        // All the remaining input is offered each round with flush set, so a character cut off at
        // the end of the data is an error. `source` moves on by what was consumed, and a full
        // chunk shows as an overflow.
        ucnv_toUnicode(converter.get(), &target, chunk.data() + chunk.size(), &source, end, nullptr, true, &status);
        int count = int(target - chunk.data());
        for (int i = 0; i < count; ++i)
            line += chunk[size_t(i)] == u'\n';
        const bool more = status == U_BUFFER_OVERFLOW_ERROR;
        // Half a surrogate pair cannot be written as UTF-8. If D83D of the pair D83D DE00 falls on
        // the chunk's last unit, it is taken off the count and put first in the next round, where
        // its trail follows it.
        if (more && count > 0 && U16_IS_LEAD(chunk[size_t(count - 1)]))
            pending = chunk[size_t(--count)];
        out += QString::fromRawData(reinterpret_cast<const QChar *>(chunk.data()), count).toUtf8();
        if (more)
            continue;
        // By now `out` already holds the text decoded before the fault.
        if (U_FAILURE(status)) {
            char bad[32];
            // Goes in as the room in `bad` and comes back as the number of bytes ICU stopped at.
            // The call needs a status of its own, since `status` already holds a failure.
            int8_t length = sizeof bad;
            UErrorCode ignored = U_ZERO_ERROR;
            ucnv_getInvalidChars(converter.get(), bad, &length, &ignored);
            return Outcome::badInput(line, QString(),
                                     QCoreApplication::translate("DataTool", "the text is not valid %1 (bytes %2)")
                                         .arg(encoding, hexBytes(bad, U_SUCCESS(ignored) ? length : 0)));
        }
        return Outcome::done();
    }
}

} // namespace

// An empty name is answered here and never reaches ICU.
bool isKnown(const QString &name) { return !name.isEmpty() && open(name) != nullptr; }

const FormatOption Option = {
    "encoding",
    "NAME",
    QT_TRANSLATE_NOOP("DataTool", "the file's encoding when it is not UTF-8 and has no byte order mark, for example "
                                  "windows-1250, iso-8859-2 or windows-1252"),
    false,
    [](const QString &name) {
        // An empty name passes, as toUtf8 takes it to mean that none was given.
        if (!name.isEmpty() && !isKnown(name))
            return QCoreApplication::translate("DataTool",
                                               "unknown encoding '%1'; try windows-1250, iso-8859-2 or windows-1252")
                .arg(name);
        return QString();
    },
    nullptr};

bool decodesItself(const QByteArray &data)
{
    if (data.startsWith("PK\x03\x04"))
        return true;
    // Looks for the first byte that is not blank, past a UTF-8 mark. Empty or all-blank data gives
    // false.
    for (int i = data.startsWith(Utf8Bom) ? 3 : 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '<';
    }
    return false;
}

qint64 firstInvalidUtf8(const char *data, qint64 size)
{
    const auto *s = reinterpret_cast<const unsigned char *>(data);
    qint64 i = 0;
    while (i < size) {
        // Most text is ASCII: eight bytes at a time while it lasts.
        if (i + 8 <= size) {
            quint64 word;
            std::memcpy(&word, s + i, 8);
            // The mask picks the top bit of each of the eight bytes, so byte order does not
            // matter. memcpy allows the load at an offset that is not aligned.
            if (!(word & 0x8080808080808080ULL)) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte settles how many bytes follow and, for some leads, a narrower range for
        // the first of them: E0 80 80 would be an overlong form and ED A0 80 the surrogate D800.
        // Leads that fit no case, such as C0, C1 and F5 upwards, are invalid themselves.
        int follow = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF)
            follow = 1;
        else if (c == 0xE0)
            follow = 2, low = 0xA0; // overlong below
        else if (c == 0xED)
            follow = 2, high = 0x9F; // surrogates above
        else if (c >= 0xE1 && c <= 0xEF)
            follow = 2;
        else if (c == 0xF0)
            follow = 3, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3)
            follow = 3;
        else if (c == 0xF4)
            follow = 3, high = 0x8F; // past U+10FFFF above
        else
            return i;
        // The last byte needed is at i + follow. With a size of 10, a three-byte lead at 8 would
        // need byte 10, so the sequence is cut off and 8 is returned: the offset is that of the
        // lead, not of the byte that failed.
        if (i + follow >= size)
            return i;
        if (s[i + 1] < low || s[i + 1] > high)
            return i;
        for (int k = 2; k <= follow; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += follow + 1;
    }
    return -1;
}

Outcome toUtf8(const QByteArray &data, const QString &encoding, QByteArray &out)
{
    // A mark outranks a named encoding, both here and for UTF-8 below.
    if (data.startsWith(Utf16LeBom) || data.startsWith(Utf16BeBom))
        return decode(data.constData() + 2, data.size() - 2,
                      QLatin1String(data.startsWith(Utf16LeBom) ? "UTF-16LE" : "UTF-16BE"), out);
    const bool utf8Bom = data.startsWith(Utf8Bom);
    if (!utf8Bom && !encoding.isEmpty() && !isUtf8Name(encoding))
        return decode(data.constData(), data.size(), encoding, out);
    const int skip = utf8Bom ? 3 : 0;
    // UTF-16 without its mark would pass as UTF-8 full of NULs, which no header holds.
    const int firstLine = data.indexOf('\n');
    // In UTF-16LE, "a" and a line feed are the bytes 61 00 0A 00, so the part before 0A already
    // holds a NUL. Naming any encoding, UTF-8 included, skips this test.
    if (!utf8Bom && encoding.isEmpty() && data.left(firstLine < 0 ? data.size() : firstLine).contains('\0'))
        return Outcome::badInput(
            1, QString(),
            QCoreApplication::translate("DataTool",
                                        "the first line holds NUL bytes, as UTF-16 without a byte order mark does; "
                                        "name the encoding with --encoding UTF-16LE or --encoding UTF-16BE"));
    // The offset returned counts from after the mark, so `skip` is added back before the line is
    // looked up.
    const qint64 bad = firstInvalidUtf8(data.constData() + skip, data.size() - skip);
    if (bad >= 0)
        return Outcome::badInput(lineAt(data.constData(), skip + bad), QString(),
                                 QCoreApplication::translate(
                                     "DataTool", "the text is not valid UTF-8; if the file is in another encoding, "
                                                 "name it with --encoding NAME (for example windows-1250, iso-8859-2 "
                                                 "or windows-1252)"));
    // Behind a mark, `out` is a bare view into the bytes of `data` and keeps no reference to them;
    // without one it is an ordinary implicitly shared QByteArray.
    out = skip ? QByteArray::fromRawData(data.constData() + skip, data.size() - skip) : data;
    return Outcome::done();
}

} // namespace TextEncoding
