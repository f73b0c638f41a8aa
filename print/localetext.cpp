#include "print/localetext.h"

#include <QIODevice>
#include <QTextCodec>
#include <QtEndian>

#include <clocale>
#include <langinfo.h>

#include "platform/qtcompat.h"

QTextCodec *localeCodec()
{
    QByteArray name;
    // Read from the environment, not from the process's current locale, which
    // a library may have changed.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr))) {
        name = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    }
    QTextCodec *codec = name.isEmpty() ? nullptr : QTextCodec::codecForName(name);
    const int usAscii = 3;
    if (!codec || codec->mibEnum() == usAscii)
        codec = QTextCodec::codecForName("UTF-8");
    return codec;
}

// Passes UTF-16 little-endian bytes from the stream to the file as the codec's
// bytes, and the file's bytes back as UTF-16. Both directions keep their state
// across calls, so a character split between two calls comes through whole.
class LocaleTextStream::Converter : public QIODevice
{
public:
    Converter(QIODevice &file, QTextCodec *codec)
        : m_file(file), m_encoder(codec->makeEncoder(QTextCodec::IgnoreHeader)), m_decoder(codec->makeDecoder())
    {
        open((file.openMode() & QIODevice::ReadWrite) | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    qint64 bytesAvailable() const override
    {
        return m_utf16.size() + m_file.bytesAvailable() + QIODevice::bytesAvailable();
    }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        m_utf16.append(data, int(size));
        const int units = m_utf16.size() / 2;
        QString text(units, Qt::Uninitialized);
        qFromLittleEndian<quint16>(m_utf16.constData(), units, text.data());
        m_utf16.remove(0, units * 2);
        const QByteArray bytes = m_encoder->fromUnicode(text);
        return m_file.write(bytes) == bytes.size() ? size : -1;
    }

    qint64 readData(char *data, qint64 maxSize) override
    {
        while (m_utf16.size() < maxSize) {
            const QByteArray bytes = m_file.read(ReadChunk);
            if (bytes.isEmpty())
                break;
            const QString text = m_decoder->toUnicode(bytes);
            const int at = m_utf16.size();
            m_utf16.resize(at + text.size() * 2);
            qToLittleEndian<quint16>(text.constData(), text.size(), m_utf16.data() + at);
        }
        const int n = int(qMin<qint64>(maxSize, m_utf16.size()));
        memcpy(data, m_utf16.constData(), size_t(n));
        m_utf16.remove(0, n);
        return n;
    }

private:
    static constexpr int ReadChunk = 16 * 1024;

    QIODevice &m_file;
    std::unique_ptr<QTextEncoder> m_encoder;
    std::unique_ptr<QTextDecoder> m_decoder;
    // UTF-16 bytes on their way: an odd byte left by the stream, or decoded
    // text the stream has not read yet.
    QByteArray m_utf16;
};

LocaleTextStream::LocaleTextStream(QIODevice &file)
    : m_converter(std::make_unique<Converter>(file, localeCodec())), m_stream(m_converter.get())
{
    useUtf16LittleEndian(m_stream);
}

LocaleTextStream::~LocaleTextStream() = default;
