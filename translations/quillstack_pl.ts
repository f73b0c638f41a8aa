<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>About</name>
    <message>
        <source>QSK - About</source>
        <translation>QSK - O programie</translation>
    </message>
    <message>
        <source>Quillstack</source>
        <translation>Quillstack</translation>
    </message>
    <message>
        <source>© 2026 Quillstack developers</source>
        <translation>© 2026 Twórcy programu Quillstack</translation>
    </message>
    <message>
        <source>This program uses Qt 5 Library licensed under terms of GNU LGPL 2.1 License</source>
        <translation>Ten program używa biblioteki Qt 5 udostępnianej na warunkach licencji GNU LGPL 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>qsk.example</source>
        <translation>qsk.example</translation>
    </message>
</context>
<context>
    <name>DataTool</name>
    <message>
        <source>Try &apos;quillstack-data --help&apos; for more information.</source>
        <translation>Więcej informacji: &apos;quillstack-data --help&apos;.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
</context>
<context>
    <name>Drukuj</name>
    <message>
        <source>QSK - Drukuj</source>
        <translation>QSK - Drukuj</translation>
    </message>
    <message>
        <source>Select how many book records to print</source>
        <translation>Wybierz, ile rekordów wydrukować</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Current record</source>
        <translation>Bieżący rekord</translation>
    </message>
    <message>
        <source>Select what data to print</source>
        <translation>Wybierz dane do wydruku</translation>
    </message>
    <message>
        <source>Basic information</source>
        <translation>Podstawowe informacje</translation>
    </message>
    <message>
        <source>Borrows register</source>
        <translation>Wypożyczenia</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Publishings</source>
        <translation>Wydania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Oryginalny tytuł</source>
        <translation>Oryginalny tytuł</translation>
    </message>
    <message>
        <source>Gatunek</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Rok wydania</source>
        <translation>Rok wydania</translation>
    </message>
    <message>
        <source>Wydawnictwo</source>
        <translation>Wydawnictwo</translation>
    </message>
    <message>
        <source>Język wydania</source>
        <translation>Język wydania</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Właściciel - Imię i nazwisko</source>
        <translation>Właściciel - Imię i nazwisko</translation>
    </message>
    <message>
        <source>Właściciel - Adres</source>
        <translation>Właściciel - Adres</translation>
    </message>
    <message>
        <source>Miejsce zakupu - Nazwa</source>
        <translation>Miejsce zakupu - Nazwa</translation>
    </message>
    <message>
        <source>Miejsce zakupu - Adres</source>
        <translation>Miejsce zakupu - Adres</translation>
    </message>
    <message>
        <source>Miejsce zakupu - WWW</source>
        <translation>Miejsce zakupu - WWW</translation>
    </message>
    <message>
        <source>Ilość stron</source>
        <translation>Ilość stron</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Oprawa</source>
        <translation>Oprawa</translation>
    </message>
    <message>
        <source>Ocena książki</source>
        <translation>Ocena książki</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Imie i Nazwisko</source>
        <translation>Imie i Nazwisko</translation>
    </message>
    <message>
        <source>Narodowość</source>
        <translation>Narodowość</translation>
    </message>
    <message>
        <source>Specjalność</source>
        <translation>Specjalność</translation>
    </message>
    <message>
        <source>Napisane rozdziały</source>
        <translation>Napisane rozdziały</translation>
    </message>
    <message>
        <source>Data Wydania</source>
        <translation>Data Wydania</translation>
    </message>
    <message>
        <source>Wydawca</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Numer Wydania</source>
        <translation>Numer Wydania</translation>
    </message>
    <message>
        <source>Kraj Wydania</source>
        <translation>Kraj Wydania</translation>
    </message>
    <message>
        <source>Osoba wypożyczająca</source>
        <translation>Osoba wypożyczająca</translation>
    </message>
    <message>
        <source>Data wypożyczenia</source>
        <translation>Data wypożyczenia</translation>
    </message>
    <message>
        <source>Data oddania</source>
        <translation>Data oddania</translation>
    </message>
    <message>
        <source>Stan przed wypożyczeniem</source>
        <translation>Stan przed wypożyczeniem</translation>
    </message>
    <message>
        <source>Stan po oddaniu</source>
        <translation>Stan po oddaniu</translation>
    </message>
    <message>
        <source>Quillstack Printing from database - </source>
        <translation>Quillstack - wydruk z bazy danych - </translation>
    </message>
    <message>
        <source>Printing book %1 of %2</source>
        <translation>Drukowanie książki %1 z %2</translation>
    </message>
</context>
<context>
    <name>Quillstack</name>
    <message>
        <source>Quillstack</source>
        <translation>Quillstack</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Orig. title</source>
        <translation>Tytuł oryg.</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Date Pub.</source>
        <translation>Data wyd.</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawca</translation>
    </message>
    <message>
        <source>Pub. Lang.</source>
        <translation>Język wyd.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Decription</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>IDM</source>
        <translation>IDM</translation>
    </message>
    <message>
        <source>Name &amp; Lastname</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Narodowość</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Zainteresowania</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Editions</source>
        <translation>Wydania</translation>
    </message>
    <message>
        <source>Edition No.</source>
        <translation>Nr wydania</translation>
    </message>
    <message>
        <source>Edition Country</source>
        <translation>Kraj wydania</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Owner Data</source>
        <translation>Dane właściciela</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Shop Data</source>
        <translation>Dane sklepu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Dodatkowe informacje</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Pages count</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Oprawa</translation>
    </message>
    <message>
        <source>Librarian</source>
        <translation>Wypożyczenia</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Wypożyczenia</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Date borrowed</source>
        <translation>Data wypożyczenia</translation>
    </message>
    <message>
        <source>Date of return</source>
        <translation>Data zwrotu</translation>
    </message>
    <message>
        <source>Condition before borrowing</source>
        <translation>Stan przed wypożyczeniem</translation>
    </message>
    <message>
        <source>Condition after return</source>
        <translation>Stan po zwrocie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <comment>|&lt;</comment>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Lista książek</source>
        <translation>Lista książek</translation>
    </message>
    <message>
        <source>Gatunek</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Premiera</source>
        <translation>Premiera</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Deletes the selected row of the authors list</source>
        <translation>Usuwa zaznaczony wiersz z listy autorów</translation>
    </message>
    <message>
        <source>Adds a row to the authors list</source>
        <translation>Dodaje wiersz do listy autorów</translation>
    </message>
    <message>
        <source>Adds a row to the editions list</source>
        <translation>Dodaje wiersz do listy wydań</translation>
    </message>
    <message>
        <source>Deletes the selected row of the editions list</source>
        <translation>Usuwa zaznaczony wiersz z listy wydań</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the authors)</source>
        <translation>Zapisuje listy autorów, wydań i wypożyczeń (przy autorach)</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the editions)</source>
        <translation>Zapisuje listy autorów, wydań i wypożyczeń (przy wydaniach)</translation>
    </message>
    <message>
        <source>Adds a row to the borrows list</source>
        <translation>Dodaje wiersz do listy wypożyczeń</translation>
    </message>
    <message>
        <source>Deletes the selected row of the borrows list</source>
        <translation>Usuwa zaznaczony wiersz z listy wypożyczeń</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the borrows)</source>
        <translation>Zapisuje listy autorów, wydań i wypożyczeń (przy wypożyczeniach)</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Numer rekordu</translation>
    </message>
    <message>
        <source>Record count</source>
        <translation>Liczba rekordów</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Pierwszy rekord</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Poprzedni rekord</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Następny rekord</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Ostatni rekord</translation>
    </message>
    <message>
        <source>Starts a new book</source>
        <translation>Zaczyna nową książkę</translation>
    </message>
    <message>
        <source>Saves the book</source>
        <translation>Zapisuje książkę</translation>
    </message>
    <message>
        <source>Deletes the book shown</source>
        <translation>Usuwa pokazaną książkę</translation>
    </message>
</context>
<context>
    <name>Wyszukaj</name>
    <message>
        <source>QSK - Search</source>
        <translation>QSK - Szukaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Original Title</source>
        <translation>Tytuł oryginalny</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Date Published</source>
        <translation>Data wydania</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Wydawnictwo</translation>
    </message>
    <message>
        <source>Published in Language</source>
        <translation>Język wydania</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Owner - Name &amp; Lastname</source>
        <translation>Właściciel - Imię i nazwisko</translation>
    </message>
    <message>
        <source>Owner - Adress</source>
        <translation>Właściciel - Adres</translation>
    </message>
    <message>
        <source>Shop - Name</source>
        <translation>Sklep - Nazwa</translation>
    </message>
    <message>
        <source>Shop - Adress</source>
        <translation>Sklep - Adres</translation>
    </message>
    <message>
        <source>Shop - WWW</source>
        <translation>Sklep - WWW</translation>
    </message>
    <message>
        <source>Pages Count</source>
        <translation>Liczba stron</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Oprawa</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Search in field</source>
        <translation>Szukaj w polu</translation>
    </message>
    <message>
        <source>Orig. Title</source>
        <translation>Tytuł oryg.</translation>
    </message>
    <message>
        <source>Date Pub.</source>
        <translation>Data wyd.</translation>
    </message>
    <message>
        <source>S E A R C H</source>
        <translation>S Z U K A J</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
</context>
</TS>
