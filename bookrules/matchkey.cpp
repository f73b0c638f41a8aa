#include "bookrules/matchkey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// Made once: building a transliterator parses its rules, which costs far more
// than running it.
icu::Transliterator *latinToAscii()
{
    static const std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    return instance.get();
}

bool isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

} // namespace

QString matchKey(const QString &text)
{
    if (isAscii(text))
        return text.toLower().simplified();
    QString folded = text;
    if (icu::Transliterator *t = latinToAscii()) {
        // A replacement moves the rest of the text along, so a long text goes
        // through in pieces ended at white space, where no rule looks across.
        folded.clear();
        constexpr int Piece = 512;
        for (int from = 0; from < text.size();) {
            int to = std::min<int>(text.size(), from + Piece);
            const int space = text.lastIndexOf(QLatin1Char(' '), to - 1);
            if (to < text.size() && space > from)
                to = space + 1;
            icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16() + from), int32_t(to - from));
            t->transliterate(u);
            folded += QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
            from = to;
        }
    }
    // Whatever Latin-ASCII leaves (Greek, Cyrillic) still loses its accents.
    folded = folded.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out.toCaseFolded().simplified();
}
