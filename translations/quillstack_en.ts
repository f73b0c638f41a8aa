<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message>
        <source>QSK - About</source>
        <translation>QSK - About</translation>
    </message>
    <message>
        <source>Quillstack</source>
        <translation>Quillstack</translation>
    </message>
    <message>
        <source>© 2026 Quillstack developers</source>
        <translation>© 2026 Quillstack developers</translation>
    </message>
    <message>
        <source>This program uses Qt 5 Library licensed under terms of GNU LGPL 2.1 License</source>
        <translation>This program uses Qt 5 Library licensed under terms of GNU LGPL 2.1 License</translation>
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
        <translation>Try &apos;quillstack-data --help&apos; for more information.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Usage:</translation>
    </message>
</context>
<context>
    <name>Drukuj</name>
    <message>
        <source>QSK - Drukuj</source>
        <translation>QSK - Print</translation>
    </message>
    <message>
        <source>Select how many book records to print</source>
        <translation>Select how many book records to print</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Current record</source>
        <translation>Current record</translation>
    </message>
    <message>
        <source>Select what data to print</source>
        <translation>Select what data to print</translation>
    </message>
    <message>
        <source>Basic information</source>
        <translation>Basic information</translation>
    </message>
    <message>
        <source>Borrows register</source>
        <translation>Borrows register</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Publishings</source>
        <translation>Publishings</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Oryginalny tytuł</source>
        <translation>Original title</translation>
    </message>
    <message>
        <source>Gatunek</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Rok wydania</source>
        <translation>Publication date</translation>
    </message>
    <message>
        <source>Wydawnictwo</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Język wydania</source>
        <translation>Language of publication</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Właściciel - Imię i nazwisko</source>
        <translation>Owner - Name and surname</translation>
    </message>
    <message>
        <source>Właściciel - Adres</source>
        <translation>Owner - Address</translation>
    </message>
    <message>
        <source>Miejsce zakupu - Nazwa</source>
        <translation>Place of purchase - Name</translation>
    </message>
    <message>
        <source>Miejsce zakupu - Adres</source>
        <translation>Place of purchase - Address</translation>
    </message>
    <message>
        <source>Miejsce zakupu - WWW</source>
        <translation>Place of purchase - WWW</translation>
    </message>
    <message>
        <source>Ilość stron</source>
        <translation>Page count</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Oprawa</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>Ocena książki</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Imie i Nazwisko</source>
        <translation>Name and surname</translation>
    </message>
    <message>
        <source>Narodowość</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Specjalność</source>
        <translation>Speciality</translation>
    </message>
    <message>
        <source>Napisane rozdziały</source>
        <translation>Chapters written</translation>
    </message>
    <message>
        <source>Data Wydania</source>
        <translation>Edition date</translation>
    </message>
    <message>
        <source>Wydawca</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Numer Wydania</source>
        <translation>Edition number</translation>
    </message>
    <message>
        <source>Kraj Wydania</source>
        <translation>Country of edition</translation>
    </message>
    <message>
        <source>Osoba wypożyczająca</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Data wypożyczenia</source>
        <translation>Date borrowed</translation>
    </message>
    <message>
        <source>Data oddania</source>
        <translation>Date returned</translation>
    </message>
    <message>
        <source>Stan przed wypożyczeniem</source>
        <translation>Condition before borrowing</translation>
    </message>
    <message>
        <source>Stan po oddaniu</source>
        <translation>Condition after return</translation>
    </message>
    <message>
        <source>Quillstack Printing from database - </source>
        <translation>Quillstack Printing from database - </translation>
    </message>
    <message>
        <source>Printing book %1 of %2</source>
        <translation>Printing book %1 of %2</translation>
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
        <translation>Title</translation>
    </message>
    <message>
        <source>Orig. title</source>
        <translation>Orig. title</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Date Pub.</source>
        <translation>Date Pub.</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Pub. Lang.</source>
        <translation>Pub. Lang.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Decription</source>
        <translation>Decription</translation>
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
        <translation>Name &amp; Lastname</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Interests</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapters</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editions</source>
        <translation>Editions</translation>
    </message>
    <message>
        <source>Edition No.</source>
        <translation>Edition No.</translation>
    </message>
    <message>
        <source>Edition Country</source>
        <translation>Edition Country</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Owner Data</source>
        <translation>Owner Data</translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Shop Data</source>
        <translation>Shop Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Additional Info</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Pages count</source>
        <translation>Pages count</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>Librarian</source>
        <translation>Librarian</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Borrows</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Date borrowed</source>
        <translation>Date borrowed</translation>
    </message>
    <message>
        <source>Date of return</source>
        <translation>Date of return</translation>
    </message>
    <message>
        <source>Condition before borrowing</source>
        <translation>Condition before borrowing</translation>
    </message>
    <message>
        <source>Condition after return</source>
        <translation>Condition after return</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>of</source>
        <translation>of</translation>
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
        <translation>Book list</translation>
    </message>
    <message>
        <source>Gatunek</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Premiera</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Deletes the selected row of the authors list</source>
        <translation>Deletes the selected row of the authors list</translation>
    </message>
    <message>
        <source>Adds a row to the authors list</source>
        <translation>Adds a row to the authors list</translation>
    </message>
    <message>
        <source>Adds a row to the editions list</source>
        <translation>Adds a row to the editions list</translation>
    </message>
    <message>
        <source>Deletes the selected row of the editions list</source>
        <translation>Deletes the selected row of the editions list</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the authors)</source>
        <translation>Saves the authors, editions and borrows lists (beside the authors)</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the editions)</source>
        <translation>Saves the authors, editions and borrows lists (beside the editions)</translation>
    </message>
    <message>
        <source>Adds a row to the borrows list</source>
        <translation>Adds a row to the borrows list</translation>
    </message>
    <message>
        <source>Deletes the selected row of the borrows list</source>
        <translation>Deletes the selected row of the borrows list</translation>
    </message>
    <message>
        <source>Saves the authors, editions and borrows lists (beside the borrows)</source>
        <translation>Saves the authors, editions and borrows lists (beside the borrows)</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>Record count</source>
        <translation>Record count</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Starts a new book</source>
        <translation>Starts a new book</translation>
    </message>
    <message>
        <source>Saves the book</source>
        <translation>Saves the book</translation>
    </message>
    <message>
        <source>Deletes the book shown</source>
        <translation>Deletes the book shown</translation>
    </message>
</context>
<context>
    <name>Wyszukaj</name>
    <message>
        <source>QSK - Search</source>
        <translation>QSK - Search</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Original Title</source>
        <translation>Original Title</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Date Published</source>
        <translation>Date Published</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Publisher</translation>
    </message>
    <message>
        <source>Published in Language</source>
        <translation>Published in Language</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Owner - Name &amp; Lastname</source>
        <translation>Owner - Name &amp; Lastname</translation>
    </message>
    <message>
        <source>Owner - Adress</source>
        <translation>Owner - Adress</translation>
    </message>
    <message>
        <source>Shop - Name</source>
        <translation>Shop - Name</translation>
    </message>
    <message>
        <source>Shop - Adress</source>
        <translation>Shop - Adress</translation>
    </message>
    <message>
        <source>Shop - WWW</source>
        <translation>Shop - WWW</translation>
    </message>
    <message>
        <source>Pages Count</source>
        <translation>Pages Count</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Binding</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Search in field</source>
        <translation>Search in field</translation>
    </message>
    <message>
        <source>Orig. Title</source>
        <translation>Orig. Title</translation>
    </message>
    <message>
        <source>Date Pub.</source>
        <translation>Date Pub.</translation>
    </message>
    <message>
        <source>S E A R C H</source>
        <translation>S E A R C H</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
</context>
</TS>
