#include "transfer/matchkey.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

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
        icu::UnicodeString u(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
        t->transliterate(u);
        folded = QString(reinterpret_cast<const QChar *>(u.getBuffer()), u.length());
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
