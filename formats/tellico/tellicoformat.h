#ifndef QUILLSTACK_FORMATS_TELLICO_TELLICOFORMAT_H
#define QUILLSTACK_FORMATS_TELLICO_TELLICOFORMAT_H

#include <QByteArray>
#include <QString>

#include <memory>

#include "formats/exportformat.h"
#include "formats/fileformat.h"

class LeftBehind;

// The file of Tellico, the KDE collection manager: a book collection in XML,
// plain or as "tellico.xml" inside a zip archive (the ".tc" file).
namespace TellicoBooks {

inline constexpr char MemberName[] = "tellico.xml";
inline constexpr char Namespace[] = "http://periapsis.org/tellico/";
// The syntax versions read; the writer writes the one Tellico 3.4 writes.
inline constexpr int OldestSyntax = 9;
inline constexpr int NewestSyntax = 12;
inline constexpr int WrittenSyntax = 11;
// No single value may be larger than this.
inline constexpr int MaxValueBytes = 16 << 20;

// Zip archives, and XML whose root element is <tellico>.
bool looksLikeTellico(const QByteArray &data);

// Reads the books of a Tellico file, zipped or not, with their loans;
// fields that held values the catalogue has no place for are counted in
// `left`. A fault inside a zip archive names the member and its line.
Outcome read(const QByteArray &data, const BookSink &sink, LeftBehind &left);

// --replace-invalid, which has the writer put U+FFFD for what XML cannot hold.
extern const FormatOption ReplaceInvalidOption;

// Read and written: zipped when the output's name ends in ".tc".
extern const FileFormat Format;

} // namespace TellicoBooks

// Writes the catalogue as a Tellico book collection: Tellico's own fields
// where it has them, every other value in fields of its own declared in
// <fields>, and the three lists in table fields, so that reading the file
// back gives every value as it was, NULL included; borrows not yet returned
// are Tellico loans too. A value with a character XML 1.0 cannot hold stops
// the writing (see error()), unless the writer replaces such characters with
// U+FFFD.
class TellicoWriter : public ExportFormat
{
public:
    explicit TellicoWriter(bool replaceInvalid);
    ~TellicoWriter() override;

    void begin(QByteArray &out) override;
    void beginBook(QByteArray &out, qint64 id, const TextView *fields) override;
    void row(QByteArray &out, RowKind kind, const TextView *values) override;
    void endBook(QByteArray &out) override;
    void end(QByteArray &out) override;

    // The book and field of a value XML cannot hold, and how to write it anyway.
    QString fault() const override;
    // How many characters were replaced with U+FFFD, if any were.
    QString note() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
    qint64 m_replaced = 0;
};

#endif // QUILLSTACK_FORMATS_TELLICO_TELLICOFORMAT_H
