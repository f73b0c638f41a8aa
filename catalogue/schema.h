#ifndef QUILLSTACK_CATALOGUE_SCHEMA_H
#define QUILLSTACK_CATALOGUE_SCHEMA_H

#include <optional>

// The statements that create the catalogue's four tables, in the order they run.
extern const char *const CatalogSchema[4];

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

// The eighteen text columns of a book, in the order of the form.
inline constexpr int BookColumnCount = 18;
extern const CatalogColumn BookColumns[BookColumnCount];

// The columns the search offers, one per item of its field list: every book
// column but the ISBN.
CatalogColumns searchColumns();
// The labelled columns of a book in the report: every book column but the title.
CatalogColumns reportBookColumns();

// The three lists of rows a book owns; each row points at its book with id_m.
enum class RowKind { Authors = 0, Editions = 1, Borrows = 2 };
inline constexpr RowKind RowKinds[] = {RowKind::Authors, RowKind::Editions, RowKind::Borrows};

// The kind a number names (0, 1 or 2), where the number comes through an int.
std::optional<RowKind> rowKindAt(int number);

struct RowKindInfo {
    const char *table;
    const char *key;            // the list's English key in exported files
    const char *reportHeading;  // untranslated, as the report prints it
    CatalogColumns textColumns; // the columns after id and id_m
};

const RowKindInfo &rowKindInfo(RowKind kind);

#endif // QUILLSTACK_CATALOGUE_SCHEMA_H
