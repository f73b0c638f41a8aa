#ifndef QUILLSTACK_FILEIO_INPUTFILE_H
#define QUILLSTACK_FILEIO_INPUTFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes an import reads. A regular file is mapped, not copied; standard
// input, a FIFO or a device is read a chunk at a time. Either way the input is
// held to a size limit, and one that starts with what no text file holds is
// refused at its first chunk, so that an endless or binary stream costs
// neither time nor memory.
class InputFile
{
public:
    // The most an import reads: the readers index a file with int, and every
    // real catalogue is far smaller.
    static constexpr qint64 MaxSize = qint64(1) << 30;
    // A stream's chunk, and how much of an input the first look takes in.
    static constexpr int ChunkSize = 64 << 10;

    // "-" is standard input.
    explicit InputFile(const QString &name, qint64 maxSize = MaxSize);
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Reads the whole input; false with error().
    bool read();
    // Valid while the object lives.
    const QByteArray &data() const { return m_data; }
    // Why the input cannot be imported, as a sentence naming it.
    QString error() const { return m_error; }
    // The name in messages: "<stdin>" for standard input.
    QString displayName() const;

    // A size as the messages give it: "1 GiB", "16 MiB", "1000 bytes".
    static QString sizeText(qint64 bytes);

private:
    bool readStream();
    bool fail(const QString &why);
    bool refuse(const QString &fault);
    static bool looksLikeUtf16(const char *data, qint64 size);
    bool checkStart(const char *data, qint64 size);

    QString m_name;
    qint64 m_maxSize;
    QFile m_file;
    QByteArray m_data;
    QString m_error;
};

#endif // QUILLSTACK_FILEIO_INPUTFILE_H
