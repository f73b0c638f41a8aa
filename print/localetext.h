#ifndef QUILLSTACK_LOCALETEXT_H
#define QUILLSTACK_LOCALETEXT_H

#include <QTextStream>

#include <memory>

class QIODevice;
class QTextCodec;

// The codec of the encoding that the user's locale names (LC_ALL, LC_CTYPE,
// LANG). Qt's own default is no guide: Qt 6 takes every Unix locale for UTF-8,
// and Qt 5 built with ICU, as Debian's is, takes ICU's default, UTF-8 too. A
// locale that names no codec Qt knows, or plain ASCII as the C locale does,
// gives UTF-8, which is how Qt treats those.
QTextCodec *localeCodec();

// A text stream on an open file whose bytes are in the locale's codec, the
// same on every Qt version: the stream itself carries UTF-16, and a converter
// between it and the file does the encoding, with the codec's substitutes.
class LocaleTextStream
{
public:
    explicit LocaleTextStream(QIODevice &file);
    ~LocaleTextStream();
    LocaleTextStream(const LocaleTextStream &) = delete;
    LocaleTextStream &operator=(const LocaleTextStream &) = delete;

    QTextStream &stream() { return m_stream; }

private:
    class Converter;
    // Declared before the stream, so that the stream flushes into it on destruction.
    std::unique_ptr<Converter> m_converter;
    QTextStream m_stream;
};

#endif // QUILLSTACK_LOCALETEXT_H
