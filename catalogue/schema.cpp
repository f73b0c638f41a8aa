/*
 * Holds the catalogue's layout as constant arrays: the text that creates the tables, and
 * descriptors of their columns from which the SQL statements, the export keys and the report's
 * labels are taken. Position is what links them: a BookField is an index into BookColumns and a
 * RowKind an index into RowKindInfos. searchColumns() and reportBookColumns() hand out parts of
 * the one book array without copying it. The descriptors repeat column names from the CREATE TABLE
 * texts, so a change to one has to be made in the other too.
 */
#include "catalogue/schema.h"

#include <QtGlobal>

#include <iterator>

// Kept as written: SQLite stores each statement's text in the file.
const char *const CatalogSchema[4] = {
    "CREATE TABLE qskmain (id integer primary key autoincrement, tytul varchar (1024), tytul_oryg varchar (1024), "
    "gatunek varchar (1024), ilosc varchar (1024), rok_wyd varchar (1024), wydawnictwo varchar (1024), "
    "jezyk_wydania varchar (1024), opis varchar (1024), WL_ImieNazw varchar (1024), WL_Adres varchar (1024), "
    "MZ_Nazwa varchar (1024), MZ_Adres varchar (1024), MZ_WWW varchar (1024), INFO_IloscStr varchar (1024), "
    "INFO_Format varchar (1024),  INFO_Oprawa varchar (1024), INFO_Ocena varchar (1024), ISBN varchar(1024))",
    "CREATE TABLE qska (id integer primary key autoincrement, id_m integer, imie_nazw varchar (1024), "
    "narod varchar (1024), spec varchar (1024), rozdz varchar (1024))",
    "CREATE TABLE qskp (id integer primary key autoincrement, id_m integer, data_wyd varchar (1024), "
    "wyd varchar (1024), jezyk varchar (1024), numer_wyd varchar (1024), kraj_wyd varchar (1024))",
    "CREATE TABLE qskb (id integer primary key autoincrement, id_m integer, osoba varchar (1024), "
    "data_wyp varchar (1024), data_odd varchar (1024), stan_wyp varchar (1024), stan_odd varchar (1024))",
};

namespace {

// These names stay inside this unit; code elsewhere gets them through rowKindInfo() or
// CatalogTableNames.
constexpr char AuthorTable[] = "qska";
constexpr char EditionTable[] = "qskp";
constexpr char BorrowTable[] = "qskb";

} // namespace

const char *const CatalogTableNames[4] = {BookTable, AuthorTable, EditionTable, BorrowTable};

// Entry n belongs to the BookField of value n: Genre is 2, and BookColumns[2] is "gatunek". Moving
// an entry without its enumerator would make statements read and write the wrong column, and
// leaving one out would end the array in null names. QT_TRANSLATE_NOOP only marks a label for
// translation and leaves the source text here, so whoever prints it has to translate it.
const CatalogColumn BookColumns[BookColumnCount] = {
    {"tytul", "title", nullptr},
    {"tytul_oryg", "original_title", QT_TRANSLATE_NOOP("Drukuj", "Oryginalny tytuł")},
    {"gatunek", "genre", QT_TRANSLATE_NOOP("Drukuj", "Gatunek")},
    {"ilosc", "amount", QT_TRANSLATE_NOOP("Drukuj", "Ilość")},
    {"rok_wyd", "publication_date", QT_TRANSLATE_NOOP("Drukuj", "Rok wydania")},
    {"wydawnictwo", "publisher", QT_TRANSLATE_NOOP("Drukuj", "Wydawnictwo")},
    {"jezyk_wydania", "publication_language", QT_TRANSLATE_NOOP("Drukuj", "Język wydania")},
    {"opis", "description", QT_TRANSLATE_NOOP("Drukuj", "Opis")},
    {"WL_ImieNazw", "owner_name", QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Imię i nazwisko")},
    {"WL_Adres", "owner_address", QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Adres")},
    {"MZ_Nazwa", "shop_name", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Nazwa")},
    {"MZ_Adres", "shop_address", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Adres")},
    {"MZ_WWW", "shop_web", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - WWW")},
    {"INFO_IloscStr", "page_count", QT_TRANSLATE_NOOP("Drukuj", "Ilość stron")},
    {"INFO_Format", "format", QT_TRANSLATE_NOOP("Drukuj", "Format")},
    {"INFO_Oprawa", "binding", QT_TRANSLATE_NOOP("Drukuj", "Oprawa")},
    {"INFO_Ocena", "price", QT_TRANSLATE_NOOP("Drukuj", "Ocena książki")},
    {"ISBN", "isbn", QT_TRANSLATE_NOOP("Drukuj", "ISBN")},
};

// The ISBN comes last, so the search's columns are those before it.
CatalogColumns searchColumns() { return {BookColumns, static_cast<int>(BookField::Isbn)}; }

// The title comes first, so the report's labelled columns are those after it.
CatalogColumns reportBookColumns()
{
    // Title is 0, so the run starts at 1 and has 18 - 1 = 17 columns, from the original title to
    // the ISBN.
    const int first = static_cast<int>(BookField::Title) + 1;
    return {BookColumns + first, BookColumnCount - first};
}

namespace {

// The order counts here: the firstAuthors() statement takes entry 0 as the author's name.
const CatalogColumn AuthorColumns[] = {
    {"imie_nazw", "name", QT_TRANSLATE_NOOP("Drukuj", "Imie i Nazwisko")},
    {"narod", "nationality", QT_TRANSLATE_NOOP("Drukuj", "Narodowość")},
    {"spec", "specialty", QT_TRANSLATE_NOOP("Drukuj", "Specjalność")},
    {"rozdz", "chapters", QT_TRANSLATE_NOOP("Drukuj", "Napisane rozdziały")},
};

// Statements list the columns in this order, so texts bound to an insert or update must follow it.
const CatalogColumn EditionColumns[] = {
    {"data_wyd", "date", QT_TRANSLATE_NOOP("Drukuj", "Data Wydania")},
    {"wyd", "publisher", QT_TRANSLATE_NOOP("Drukuj", "Wydawca")},
    {"jezyk", "language", QT_TRANSLATE_NOOP("Drukuj", "Język wydania")},
    {"numer_wyd", "number", QT_TRANSLATE_NOOP("Drukuj", "Numer Wydania")},
    {"kraj_wyd", "country", QT_TRANSLATE_NOOP("Drukuj", "Kraj Wydania")},
};

// openLoans() picks these columns by number, 0 to 3, so a new column is best added at the end.
const CatalogColumn BorrowColumns[] = {
    {"osoba", "person", QT_TRANSLATE_NOOP("Drukuj", "Osoba wypożyczająca")},
    {"data_wyp", "borrowed_on", QT_TRANSLATE_NOOP("Drukuj", "Data wypożyczenia")},
    {"data_odd", "returned_on", QT_TRANSLATE_NOOP("Drukuj", "Data oddania")},
    {"stan_wyp", "condition_before", QT_TRANSLATE_NOOP("Drukuj", "Stan przed wypożyczeniem")},
    {"stan_odd", "condition_after", QT_TRANSLATE_NOOP("Drukuj", "Stan po oddaniu")},
};

// In the order of RowKind.
const RowKindInfo RowKindInfos[] = {
    {AuthorTable, "authors", "Autorzy", {AuthorColumns, int(std::size(AuthorColumns))}},
    {EditionTable, "editions", "Wydawcy", {EditionColumns, int(std::size(EditionColumns))}},
    {BorrowTable, "borrows", "Bibliotekarz", {BorrowColumns, int(std::size(BorrowColumns))}},
};

} // namespace

// The kind is used as an index with no range check. A new kind needs its entry in RowKindInfos at
// the same place as its value, and one more statement in perKind().
const RowKindInfo &rowKindInfo(RowKind kind) { return RowKindInfos[static_cast<int>(kind)]; }
