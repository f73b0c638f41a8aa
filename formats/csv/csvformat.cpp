/*
 * Reads and writes books as a plain CSV table. Reading matches the header's names to book columns,
 * in any order, and passes a book for each further record to the sink. Writing goes the other way
 * through CsvWriter: begin() writes the header, then each book takes beginBook(), a row() for each
 * of its rows, and endBook(). Authors share one cell, so the writer gathers them in m_authors
 * until the book ends. Both directions use the same column names and author separator.
 */
#include "formats/csv/csvformat.h"

#include <QCoreApplication>

#include "bookrules/bookbuilder.h"
#include "catalogue/catalogdb.h"
#include "fileio/csvtext.h"
#include "fileio/textencoding.h"

#include <optional>
#include <utility>

namespace CsvBooks {

// Shared by read() and CsvWriter::row(), so the names an export joins are divided again at the
// same places.
const QString AuthorSeparator = QStringLiteral("; ");
const char IdColumn[] = "id";
const char AuthorsColumn[] = "authors";

// The first record fills columnOfField, and later ones are read by it. No column is required: a
// field the header does not name stays as blank() made it.
Outcome read(const QByteArray &data, const BookSink &sink)
{
    QVector<int> columnOfField; // the book column of each field, -1 for id, -2 for authors
    // A spreadsheet saves the file again with the separator it was given.
    const char separator = Csv::headerSeparator(data);
    return Csv::read(
        data,
        [&](const QStringList &fields, int line, qint64 offset) -> Outcome {
            // Still empty only before the header has been read.
            if (columnOfField.isEmpty()) {
                for (const QString &name : fields) {
                    // Spreadsheets like capitals in headers; names are matched in any case.
                    auto is = [&name](const char *key) {
                        return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
                    };
                    // -3 means not found so far, and the search below stops as soon as it changes.
                    // The header "Title,ID,authors" gives the index of the title column, then -1,
                    // then -2.
                    int column = is(IdColumn) ? -1 : is(AuthorsColumn) ? -2 : -3;
                    for (int c = 0; column == -3 && c < BookColumnCount; ++c) {
                        if (is(BookColumns[c].key))
                            column = c;
                    }
                    // An unknown name ends the import, so a misspelt header cannot lose a column's
                    // values unnoticed.
                    if (column == -3)
                        return Outcome::badInput(
                            line, QString(),
                            QCoreApplication::translate("DataTool", "unknown column \"%1\"").arg(name));
                    // Otherwise the later of two columns would overwrite the earlier. Since case
                    // is ignored, "Title" beside "title" counts as twice; id and authors are
                    // covered too, by their negative numbers.
                    if (columnOfField.contains(column))
                        return Outcome::badInput(
                            line, QString(),
                            QCoreApplication::translate("DataTool", "the column \"%1\" appears twice").arg(name));
                    columnOfField << column;
                }
                return Outcome::done();
            }
            if (Outcome fault = BookBuilder::unstorable(fields, line); !fault.ok())
                return fault;
            BookRecord book = BookBuilder::blank(line, offset);
            for (int i = 0; i < fields.size(); ++i) {
                // Relies on no record being longer than the header. An id, at -1, fits neither
                // branch below and is passed over.
                const int column = columnOfField[i];
                if (column >= 0) {
                    book.fields[column] = textValue(fields[i]);
                } else if (column == -2 && !fields[i].isEmpty()) {
                    // "Ann Lee; Bo Ray" adds two authors in that order. An empty cell is kept out
                    // by the test above, since splitting it would still give one empty name.
                    for (const QString &name : fields[i].split(AuthorSeparator))
                        BookBuilder::addAuthor(book, name);
                }
            }
            return handOver(sink, book);
        },
        Csv::Dialect::Strict, separator);
}

const FormatOption BomOption = {
    "bom",
    nullptr,
    QT_TRANSLATE_NOOP("DataTool",
                      "start the CSV file with the byte order mark that spreadsheet programs need to read it as UTF-8"),
    false,
    nullptr,
    QT_TRANSLATE_NOOP("DataTool", "--bom is for --format csv")};

namespace {

// What --separator takes, and the character each names.
const std::pair<const char *, char> Separators[] = {{",", ','}, {";", ';'}, {"tab", '\t'}, {"\t", '\t'}};

// Accepts the word tab as well as the character itself. The match is exact, so "TAB" names
// nothing.
std::optional<char> separatorNamed(const QString &value)
{
    for (const auto &[name, character] : Separators) {
        if (value == QLatin1String(name))
            return character;
    }
    return std::nullopt;
}

} // namespace

// Falls back to a comma for whatever the table does not hold, an empty value included; it reports
// no error, which is left to the check in SeparatorOption.
char separator(const QString &value) { return separatorNamed(value).value_or(','); }

const FormatOption SeparatorOption = {
    "separator",
    "SEP",
    QT_TRANSLATE_NOOP("DataTool",
                      "what comes between the fields of the CSV file: \",\" (the default), \";\" as a spreadsheet "
                      "program set up for a language that writes decimals with a comma expects, or the "
                      "word tab; the import tells them from the header"),
    false,
    [](const QString &value) {
        // An empty string means the value is accepted; anything else is the message for the user.
        if (separatorNamed(value))
            return QString();
        return QCoreApplication::translate("DataTool", "--separator takes ',' (the default), ';' or tab, not '%1'")
            .arg(value);
    },
    QT_TRANSLATE_NOOP("DataTool", "--separator is for --format csv")};

// Gives no looksLike function, unlike a format known by its header.
const FileFormat Format = [] {
    FileFormat f;
    f.name = "csv";
    f.help =
        QT_TRANSLATE_NOOP("DataTool", "a spreadsheet: one row per book with its id, the 18 fields and the "
                                      "authors' names joined by \"; \"; read by the names of its header, in any order");
    f.evidence = Evidence::Otherwise;
    f.read = [](const QByteArray &data, const BookSink &sink, ReadContext &) { return read(data, sink); };
    f.readOptions = {&TextEncoding::Option};
    // Each call makes a new writer, with the options fixed for its lifetime.
    f.makeWriter = [](const FormatOptions &options) -> std::unique_ptr<ExportFormat> {
        return std::make_unique<CsvWriter>(options.isSet(BomOption), separator(options.value(SeparatorOption)));
    };
    f.writeOptions = {&BomOption, &SeparatorOption};
    return f;
}();

} // namespace CsvBooks

// This order is the order of the cells: beginBook() writes the id and the book columns, endBook()
// the authors. A change here needs the same change there.
QStringList CsvWriter::header()
{
    QStringList names{QLatin1String(CsvBooks::IdColumn)};
    for (const CatalogColumn &c : CatalogColumns{BookColumns, BookColumnCount})
        names << QLatin1String(c.key);
    return names << QLatin1String(CsvBooks::AuthorsColumn);
}

// The byte order mark has to be the very first bytes of the file, so it goes out before any name.
void CsvWriter::begin(QByteArray &out)
{
    if (m_bom)
        out += "\xEF\xBB\xBF";
    const QStringList names = header();
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names[i].toUtf8();
        Csv::appendField(out, name.constData(), int(name.size()), i == 0, m_separator);
    }
    Csv::endRecord(out);
}

// Leaves the record open for endBook() to complete. `fields` must hold BookColumnCount values in
// the order of BookColumns. The authors of the book before are cleared here.
void CsvWriter::beginBook(QByteArray &out, qint64 id, const TextView *fields)
{
    const QByteArray number = QByteArray::number(id);
    Csv::appendField(out, number.constData(), int(number.size()), true, m_separator);
    for (int c = 0; c < BookColumnCount; ++c)
        Csv::appendField(out, fields[c].data, fields[c].size, false, m_separator);
    m_authors.clear();
    m_hasAuthor = false;
}

// Writes nothing itself: names are only collected, because their cell comes last. Rows of other
// kinds have no place in this table and are skipped.
void CsvWriter::row(QByteArray &, RowKind kind, const TextView *values)
{
    // A row without a name adds no name, as the form shows no name for it.
    if (kind != RowKind::Authors || values[0].null)
        return;
    // A flag rather than a look at m_authors, since a first name may be empty without being null:
    // "" followed by "Ann Lee" gives "; Ann Lee".
    if (m_hasAuthor)
        m_authors += CsvBooks::AuthorSeparator.toUtf8();
    m_authors.append(values[0].data, values[0].size);
    m_hasAuthor = true;
}

// The authors' cell is written even when there are none, so that each record has as many fields as
// the header.
void CsvWriter::endBook(QByteArray &out)
{
    Csv::appendField(out, m_authors.constData(), int(m_authors.size()), false, m_separator);
    Csv::endRecord(out);
}
