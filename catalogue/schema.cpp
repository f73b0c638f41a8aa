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

const CatalogColumn BookColumns[BookColumnCount] = {
    {"tytul", nullptr},
    {"tytul_oryg", QT_TRANSLATE_NOOP("Drukuj", "Oryginalny tytuł")},
    {"gatunek", QT_TRANSLATE_NOOP("Drukuj", "Gatunek")},
    {"ilosc", QT_TRANSLATE_NOOP("Drukuj", "Ilość")},
    {"rok_wyd", QT_TRANSLATE_NOOP("Drukuj", "Rok wydania")},
    {"wydawnictwo", QT_TRANSLATE_NOOP("Drukuj", "Wydawnictwo")},
    {"jezyk_wydania", QT_TRANSLATE_NOOP("Drukuj", "Język wydania")},
    {"opis", QT_TRANSLATE_NOOP("Drukuj", "Opis")},
    {"WL_ImieNazw", QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Imię i nazwisko")},
    {"WL_Adres", QT_TRANSLATE_NOOP("Drukuj", "Właściciel - Adres")},
    {"MZ_Nazwa", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Nazwa")},
    {"MZ_Adres", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - Adres")},
    {"MZ_WWW", QT_TRANSLATE_NOOP("Drukuj", "Miejsce zakupu - WWW")},
    {"INFO_IloscStr", QT_TRANSLATE_NOOP("Drukuj", "Ilość stron")},
    {"INFO_Format", QT_TRANSLATE_NOOP("Drukuj", "Format")},
    {"INFO_Oprawa", QT_TRANSLATE_NOOP("Drukuj", "Oprawa")},
    {"INFO_Ocena", QT_TRANSLATE_NOOP("Drukuj", "Ocena książki")},
    {"ISBN", QT_TRANSLATE_NOOP("Drukuj", "ISBN")},
};

CatalogColumns searchColumns() { return {BookColumns, BookColumnCount - 1}; }

CatalogColumns reportBookColumns() { return {BookColumns + 1, BookColumnCount - 1}; }

namespace {

const CatalogColumn AuthorColumns[] = {
    {"imie_nazw", QT_TRANSLATE_NOOP("Drukuj", "Imie i Nazwisko")},
    {"narod", QT_TRANSLATE_NOOP("Drukuj", "Narodowość")},
    {"spec", QT_TRANSLATE_NOOP("Drukuj", "Specjalność")},
    {"rozdz", QT_TRANSLATE_NOOP("Drukuj", "Napisane rozdziały")},
};

const CatalogColumn EditionColumns[] = {
    {"data_wyd", QT_TRANSLATE_NOOP("Drukuj", "Data Wydania")},
    {"wyd", QT_TRANSLATE_NOOP("Drukuj", "Wydawca")},
    {"jezyk", QT_TRANSLATE_NOOP("Drukuj", "Język wydania")},
    {"numer_wyd", QT_TRANSLATE_NOOP("Drukuj", "Numer Wydania")},
    {"kraj_wyd", QT_TRANSLATE_NOOP("Drukuj", "Kraj Wydania")},
};

const CatalogColumn BorrowColumns[] = {
    {"osoba", QT_TRANSLATE_NOOP("Drukuj", "Osoba wypożyczająca")},
    {"data_wyp", QT_TRANSLATE_NOOP("Drukuj", "Data wypożyczenia")},
    {"data_odd", QT_TRANSLATE_NOOP("Drukuj", "Data oddania")},
    {"stan_wyp", QT_TRANSLATE_NOOP("Drukuj", "Stan przed wypożyczeniem")},
    {"stan_odd", QT_TRANSLATE_NOOP("Drukuj", "Stan po oddaniu")},
};

// In the order of RowKind.
const RowKindInfo RowKindInfos[] = {
    {"qska", "Autorzy", {AuthorColumns, int(std::size(AuthorColumns))}},
    {"qskp", "Wydawcy", {EditionColumns, int(std::size(EditionColumns))}},
    {"qskb", "Bibliotekarz", {BorrowColumns, int(std::size(BorrowColumns))}},
};

} // namespace

std::optional<RowKind> rowKindAt(int number)
{
    if (number < 0 || number >= int(std::size(RowKindInfos)))
        return std::nullopt;
    return static_cast<RowKind>(number);
}

const RowKindInfo &rowKindInfo(RowKind kind) { return RowKindInfos[static_cast<int>(kind)]; }
