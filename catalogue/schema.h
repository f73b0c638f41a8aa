#ifndef QUILLSTACK_CATALOGUE_SCHEMA_H
#define QUILLSTACK_CATALOGUE_SCHEMA_H

// The statements that create the catalogue's four tables, in the order they run.
extern const char *const CatalogSchema[4];
// The name of the table each of those statements creates, in the same order.
extern const char *const CatalogTableNames[4];

// The table of books, and the two columns every table has besides its texts:
// the row's own id and, in the three lists, its book's id.
inline constexpr char BookTable[] = "qskmain";
inline constexpr char IdColumn[] = "id";
inline constexpr char OwnerColumn[] = "id_m";

// One text column of a table: its name in the file; the stable English key
// that exported files use for it; and the label the printed report gives it:
// source text in the translation context "Drukuj", UTF-8; none for the title,
// which heads its book's block instead.
struct CatalogColumn {
    const char *name;
    const char *key;
    const char *reportLabel;
};

// A run of columns, to be walked with a range for.
struct CatalogColumns {
    const CatalogColumn *first;
    int count;

    const CatalogColumn *begin() const { return first; }
    const CatalogColumn *end() const { return first + count; }
    const CatalogColumn &operator[](int i) const { return first[i]; }
};

// The eighteen text fields of a book, in the order of the form.
enum class BookField {
    Title,
    OriginalTitle,
    Genre,
    Amount,
    PublicationDate,
    Publisher,
    PublicationLanguage,
    Description,
    OwnerName,
    OwnerAddress,
    ShopName,
    ShopAddress,
    ShopWeb,
    PageCount,
    Format,
    Binding,
    Price,
    Isbn,
};
inline constexpr int BookColumnCount = static_cast<int>(BookField::Isbn) + 1;

// The column of each field, at the field's place.
extern const CatalogColumn BookColumns[BookColumnCount];
inline const CatalogColumn &bookColumn(BookField field) { return BookColumns[static_cast<int>(field)]; }

// The columns the search offers, one per item of its field list: every book
// column but the ISBN.
CatalogColumns searchColumns();
// The labelled columns of a book in the report: every book column but the title.
CatalogColumns reportBookColumns();

// The three lists of rows a book owns; each row points at its book with id_m.
enum class RowKind { Authors = 0, Editions = 1, Borrows = 2 };
inline constexpr RowKind RowKinds[] = {RowKind::Authors, RowKind::Editions, RowKind::Borrows};

struct RowKindInfo {
    const char *table;
    const char *key;            // the list's English key in exported files
    const char *reportHeading;  // untranslated, as the report prints it, heading the list's rows
    CatalogColumns textColumns; // the columns after id and id_m
};

const RowKindInfo &rowKindInfo(RowKind kind);

#endif // QUILLSTACK_CATALOGUE_SCHEMA_H
