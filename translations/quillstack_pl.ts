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
    <message>
        <source>no catalogue at %1</source>
        <translation>nie ma pliku katalogu %1</translation>
    </message>
    <message>
        <source>no catalogue at %1; name one with --catalogue FILE</source>
        <translation>nie ma pliku katalogu %1; wskaż go opcją --catalogue PATH</translation>
    </message>
    <message>
        <source>no catalogue at %1, nor at %2 where the launcher keeps it; name one with --catalogue FILE</source>
        <translation>nie ma pliku katalogu ani %1, ani %2, którego używa program uruchamiający; wskaż go opcją --catalogue PATH</translation>
    </message>
    <message>
        <source> (the default)</source>
        <translation> (domyślnie)</translation>
    </message>
    <message>
        <source>%1 takes no file; use --output FILE</source>
        <translation>%1 nie przyjmuje pliku; użyj --output FILE</translation>
    </message>
    <message>
        <source>%1 takes no file</source>
        <translation>%1 nie przyjmuje pliku</translation>
    </message>
    <message>
        <source>%1 reads %2, not &apos;%3&apos;</source>
        <translation>%1 czyta %2, a nie &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 writes %2, not &apos;%3&apos;</source>
        <translation>%1 zapisuje %2, a nie &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the catalogue file (default: qskmain.db in the working directory when there is one, else the one the launcher starts Quillstack with, in $XDG_DATA_HOME/quillstack or ~/.local/share/quillstack)</source>
        <translation>plik katalogu (domyślnie qskmain.db w bieżącym folderze, jeśli tam jest, a w przeciwnym razie ten, z którym program uruchamiający otwiera Quillstack, w $XDG_DATA_HOME/quillstack lub ~/.local/share/quillstack)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>pokaż tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokaż wersję i zakończ</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; takes no value</source>
        <translation>opcja &apos;--%1&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a value</source>
        <translation>opcja &apos;--%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>nieznana opcja &apos;%1%2&apos;</translation>
    </message>
    <message>
        <source>no command given: %1</source>
        <translation>nie podano polecenia: %1</translation>
    </message>
    <message>
        <source>--catalogue needs a file name</source>
        <translation>--catalogue wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: %2</source>
        <translation>nieznane polecenie &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>export writes every book with its authors, editions and borrows, to standard output unless --output names a file.</source>
        <translation>export zapisuje każdą książkę z jej autorami, wydaniami i wypożyczeniami na standardowe wyjście, chyba że --output podaje plik.</translation>
    </message>
    <message>
        <source>%1; see the formats below</source>
        <translation>%1; zob. formaty poniżej</translation>
    </message>
    <message>
        <source>write to FILE instead; &quot;-&quot; is standard output</source>
        <translation>zapisz zamiast tego do pliku FILE; &quot;-&quot; to standardowe wyjście</translation>
    </message>
    <message>
        <source>Formats (--format of import and export):</source>
        <translation>Formaty (--format poleceń import i export):</translation>
    </message>
    <message>
        <source>import and export</source>
        <translation>import i eksport</translation>
    </message>
    <message>
        <source>import only</source>
        <translation>tylko import</translation>
    </message>
    <message>
        <source>export only</source>
        <translation>tylko eksport</translation>
    </message>
    <message>
        <source>Takes a Quillstack catalogue out to a file, brings books into it from one, or tells who has which book and what the catalogue holds.</source>
        <translation>Zapisuje katalog książek Quillstack do pliku, dodaje do niego książki z pliku albo pokazuje, kto ma którą książkę i co zawiera katalog.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed (no catalogue, locked, cannot write), 2 bad usage or bad input (the file cannot be read or is malformed).</source>
        <translation>Kod wyjścia: 0 gotowe, 1 polecenie się nie powiodło (brak pliku katalogu, katalog zablokowany, nie można zapisać), 2 błędne użycie lub błędne dane (pliku nie można odczytać albo jest uszkodzony).</translation>
    </message>
    <message>
        <source>import needs the FILE to read</source>
        <translation>import wymaga pliku do odczytu</translation>
    </message>
    <message>
        <source>import reads one FILE</source>
        <translation>import czyta jeden plik</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the catalogue</source>
        <translation>nie można utworzyć folderu %1 na plik katalogu</translation>
    </message>
    <message>
        <source>import adds the books of FILE (&quot;-&quot; reads standard input) to the catalogue, creating it when missing. It never changes or deletes a stored book, and writes all of the books or none. Before writing it copies the catalogue to backups/ beside it.</source>
        <translation>import dodaje do katalogu książki z pliku FILE (&quot;-&quot; czyta standardowe wejście) i tworzy plik katalogu, jeśli go nie ma. Nigdy nie zmienia ani nie usuwa zapisanej książki i zapisuje wszystkie książki albo żadnej. Przed zapisem kopiuje plik katalogu do folderu backups/ obok niego.</translation>
    </message>
    <message>
        <source>%1 (see the formats below); guessed from the file&apos;s name and first bytes when not given</source>
        <translation>%1 (zob. formaty poniżej); bez tej opcji rozpoznawany po nazwie pliku i jego pierwszych bajtach</translation>
    </message>
    <message>
        <source>check the file and report what would be added; write nothing</source>
        <translation>sprawdź plik i pokaż, co zostałoby dodane; niczego nie zapisuj</translation>
    </message>
    <message>
        <source>also add books with the ISBN, or the title and first author, of a stored book or of an earlier book in the file</source>
        <translation>dodaj też książki o takim samym ISBN albo tytule i pierwszym autorze jak książka już zapisana lub wcześniejsza w pliku</translation>
    </message>
    <message>
        <source>loans lists every book lent and not given back (no date of return), oldest first, with the days it has been out when the date borrowed reads as YYYY-MM-DD, DD.MM.YYYY, DD-MM-YYYY or DD/MM/YYYY; as a table unless --format says otherwise. It only reads the catalogue.</source>
        <translation>loans wypisuje każdą książkę wypożyczoną i niezwróconą (bez daty zwrotu), od najstarszej, z liczbą dni wypożyczenia, gdy data wypożyczenia ma postać RRRR-MM-DD, DD.MM.RRRR, DD-MM-RRRR lub DD/MM/RRRR; jako tabelę, chyba że --format mówi inaczej. Tylko czyta katalog.</translation>
    </message>
    <message>
        <source>only the loans out more than DAYS days</source>
        <translation>tylko wypożyczenia trwające dłużej niż podana liczba dni</translation>
    </message>
    <message>
        <source>--older-than takes a number of days, not &apos;%1&apos;</source>
        <translation>--older-than przyjmuje liczbę dni, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output; &quot;-&quot; is standard output</source>
        <translation>zapisz do pliku FILE zamiast na standardowe wyjście; &quot;-&quot; to standardowe wyjście</translation>
    </message>
    <message>
        <source>stats counts the books, authors, editions, borrows and loans, names the most frequent authors, publishers and genres, counts the books per decade, and lists by id what is worth a look: missing or wrong ISBNs, likely duplicates, rows of deleted books and rows holding only blanks. It writes to standard output and only reads the catalogue.</source>
        <translation>stats liczy książki, autorów, wydania, wypożyczenia i książki niezwrócone, podaje najczęstszych autorów, wydawców i gatunki, liczy książki w dekadach i wypisuje według id to, co warto sprawdzić: brakujące lub błędne ISBN, prawdopodobne duplikaty, wiersze usuniętych książek i wiersze z samymi białymi znakami. Pisze na standardowe wyjście i tylko czyta katalog.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>%1 is an option of %2</source>
        <comment>several commands</comment>
        <translation>%1 to opcja poleceń %2</translation>
    </message>
    <message>
        <source>%1 is an option of %2</source>
        <comment>one command</comment>
        <translation>%1 to opcja polecenia %2</translation>
    </message>
    <message>
        <source>%1 are options of %2</source>
        <comment>several commands</comment>
        <translation>%1 to opcje poleceń %2</translation>
    </message>
    <message>
        <source>%1 are options of %2</source>
        <comment>one command</comment>
        <translation>%1 to opcje polecenia %2</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <comment>several commands</comment>
        <translation>, %1 poleceń %2</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <comment>one command</comment>
        <translation>, %1 polecenia %2</translation>
    </message>
    <message>
        <source>%1; %2 is read as %3</source>
        <translation>%1; %2 jest czytany jako %3</translation>
    </message>
    <message>
        <source>calibre&apos;s CSV catalog</source>
        <translation>katalog CSV programu calibre</translation>
    </message>
    <message>
        <source>start the CSV file with the byte order mark that spreadsheet programs need to read it as UTF-8</source>
        <translation>zacznij plik CSV znacznikiem kolejności bajtów (BOM), dzięki któremu arkusze kalkulacyjne czytają go jako UTF-8</translation>
    </message>
    <message>
        <source>--bom is for --format csv</source>
        <translation>--bom dotyczy --format csv</translation>
    </message>
    <message>
        <source>what comes between the fields of the CSV file: &quot;,&quot; (the default), &quot;;&quot; as a spreadsheet program set up for a language that writes decimals with a comma expects, or the word tab; the import tells them from the header</source>
        <translation>co rozdziela pola pliku CSV: &quot;,&quot; (domyślnie), &quot;;&quot;, którego oczekuje arkusz kalkulacyjny ustawiony na język z przecinkiem dziesiętnym, albo słowo tab; import rozpoznaje separator po nagłówku</translation>
    </message>
    <message>
        <source>--separator takes &apos;,&apos; (the default), &apos;;&apos; or tab, not &apos;%1&apos;</source>
        <translation>--separator przyjmuje &apos;,&apos; (domyślnie), &apos;;&apos; lub tab, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--separator is for --format csv</source>
        <translation>--separator dotyczy --format csv</translation>
    </message>
    <message>
        <source>a spreadsheet: one row per book with its id, the 18 fields and the authors&apos; names joined by &quot;; &quot;; read by the names of its header, in any order</source>
        <translation>arkusz: jeden wiersz na książkę z jej id, 18 polami i nazwiskami autorów połączonymi przez &quot;; &quot;; czytany według nazw z nagłówka, w dowolnej kolejności</translation>
    </message>
    <message>
        <source>a Goodreads library export</source>
        <translation>eksport biblioteki Goodreads</translation>
    </message>
    <message>
        <source>Quillstack&apos;s own file: every value exactly as stored, NULL included</source>
        <translation>własny plik Quillstack: każda wartość dokładnie tak, jak jest zapisana, łącznie z NULL</translation>
    </message>
    <message>
        <source>LibraryThing&apos;s tab-separated export</source>
        <translation>eksport LibraryThing z polami rozdzielonymi tabulatorem</translation>
    </message>
    <message>
        <source>write U+FFFD for characters XML cannot hold (tellico), which otherwise stop the export</source>
        <translation>zapisz U+FFFD zamiast znaków, których XML nie może zawierać (tellico); bez tej opcji przerywają one eksport</translation>
    </message>
    <message>
        <source>--replace-invalid is an option of export --format tellico</source>
        <translation>--replace-invalid to opcja polecenia export --format tellico</translation>
    </message>
    <message>
        <source>a Tellico book collection, every value kept: zipped as a .tc file, or plain XML</source>
        <translation>kolekcja książek Tellico, z zachowaniem każdej wartości: spakowana jako plik .tc albo jako zwykły XML</translation>
    </message>
    <message>
        <source>leave out the books on that Goodreads shelf or LibraryThing collection, such as to-read or Wishlist; may be repeated</source>
        <translation>pomiń książki z półki Goodreads lub kolekcji LibraryThing o tej nazwie, np. to-read albo Wishlist; można podać wiele razy</translation>
    </message>
    <message>
        <source>--skip-shelf needs the name of a shelf</source>
        <translation>--skip-shelf wymaga nazwy półki</translation>
    </message>
    <message>
        <source>--skip-shelf is for Goodreads and LibraryThing files</source>
        <translation>--skip-shelf dotyczy plików Goodreads i LibraryThing</translation>
    </message>
    <message>
        <source>the file&apos;s encoding when it is not UTF-8 and has no byte order mark, for example windows-1250, iso-8859-2 or windows-1252</source>
        <translation>kodowanie pliku, gdy nie jest to UTF-8 i plik nie ma znacznika kolejności bajtów, np. windows-1250, iso-8859-2 lub windows-1252</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; try windows-1250, iso-8859-2 or windows-1252</source>
        <translation>nieznane kodowanie &apos;%1&apos;; spróbuj windows-1250, iso-8859-2 lub windows-1252</translation>
    </message>
    <message numerus="yes">
        <source>%n book</source>
        <translation>
            <numerusform>%n książka</numerusform>
            <numerusform>%n książka</numerusform>
            <numerusform>%n książka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books</source>
        <translation>
            <numerusform>%n książka</numerusform>
            <numerusform>%n książki</numerusform>
            <numerusform>%n książek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n author</source>
        <translation>
            <numerusform>%n autor</numerusform>
            <numerusform>%n autor</numerusform>
            <numerusform>%n autor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n authors</source>
        <translation>
            <numerusform>%n autor</numerusform>
            <numerusform>%n autorów</numerusform>
            <numerusform>%n autorów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition</source>
        <translation>
            <numerusform>%n wydanie</numerusform>
            <numerusform>%n wydanie</numerusform>
            <numerusform>%n wydanie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n editions</source>
        <translation>
            <numerusform>%n wydanie</numerusform>
            <numerusform>%n wydania</numerusform>
            <numerusform>%n wydań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow</source>
        <translation>
            <numerusform>%n wypożyczenie</numerusform>
            <numerusform>%n wypożyczenie</numerusform>
            <numerusform>%n wypożyczenie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrows</source>
        <translation>
            <numerusform>%n wypożyczenie</numerusform>
            <numerusform>%n wypożyczenia</numerusform>
            <numerusform>%n wypożyczeń</numerusform>
        </translation>
    </message>
    <message>
        <source>Left behind, for want of a field in the catalogue:</source>
        <translation>Dane bez odpowiedniego pola w katalogu:</translation>
    </message>
    <message numerus="yes">
        <source>%n value</source>
        <translation>
            <numerusform>%n wartość</numerusform>
            <numerusform>%n wartość</numerusform>
            <numerusform>%n wartość</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n wartość</numerusform>
            <numerusform>%n wartości</numerusform>
            <numerusform>%n wartości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n book on the shelves %1.</source>
        <translation>
            <numerusform>Pominięto %n książkę (półki: %1).</numerusform>
            <numerusform>Pominięto %n książkę (półki: %1).</numerusform>
            <numerusform>Pominięto %n książkę (półki: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n books on the shelves %1.</source>
        <translation>
            <numerusform>Pominięto %n książkę (półki: %1).</numerusform>
            <numerusform>Pominięto %n książki (półki: %1).</numerusform>
            <numerusform>Pominięto %n książek (półki: %1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book stands on a to-read or wish-list shelf (%1); %2 leaves them out.</source>
        <translation>
            <numerusform>%n książka stoi na półce do przeczytania lub na liście życzeń (%1); aby ją pominąć, użyj %2.</numerusform>
            <numerusform>%n książka stoi na półce do przeczytania lub na liście życzeń (%1); aby ją pominąć, użyj %2.</numerusform>
            <numerusform>%n książka stoi na półce do przeczytania lub na liście życzeń (%1); aby ją pominąć, użyj %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books stand on a to-read or wish-list shelf (%1); %2 leaves them out.</source>
        <translation>
            <numerusform>%n książka stoi na półce do przeczytania lub na liście życzeń (%1); aby ją pominąć, użyj %2.</numerusform>
            <numerusform>%n książki stoją na półce do przeczytania lub na liście życzeń (%1); aby je pominąć, użyj %2.</numerusform>
            <numerusform>%n książek stoi na półce do przeczytania lub na liście życzeń (%1); aby je pominąć, użyj %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n of them as they would be stored:</source>
        <translation>
            <numerusform>Oto pierwsza z nich tak, jak zostałaby zapisana:</numerusform>
            <numerusform>Oto pierwsze %n z nich tak, jak zostałyby zapisane:</numerusform>
            <numerusform>Oto pierwszych %n z nich tak, jak zostałyby zapisane:</numerusform>
        </translation>
    </message>
    <message>
        <source>The book as it would be stored:</source>
        <translation>Książka tak, jak zostałaby zapisana:</translation>
    </message>
    <message numerus="yes">
        <source>The %n books as they would be stored:</source>
        <translation>
            <numerusform>Oto %n książka tak, jak zostałaby zapisana:</numerusform>
            <numerusform>Oto %n książki tak, jak zostałyby zapisane:</numerusform>
            <numerusform>Oto %n książek tak, jak zostałyby zapisane:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: title &quot;%2&quot;, first author &quot;%3&quot;, publisher &quot;%4&quot;</source>
        <translation>%1: tytuł &quot;%2&quot;, pierwszy autor &quot;%3&quot;, wydawca &quot;%4&quot;</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>Brak duplikatów.</translation>
    </message>
    <message numerus="yes">
        <source>Kept %n duplicate:</source>
        <translation>
            <numerusform>Dodano mimo to %n duplikat:</numerusform>
            <numerusform>Dodano mimo to %n duplikat:</numerusform>
            <numerusform>Dodano mimo to %n duplikat:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept %n duplicates:</source>
        <translation>
            <numerusform>Dodano mimo to %n duplikat:</numerusform>
            <numerusform>Dodano mimo to %n duplikaty:</numerusform>
            <numerusform>Dodano mimo to %n duplikatów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n duplicate:</source>
        <translation>
            <numerusform>Pominięto %n duplikat:</numerusform>
            <numerusform>Pominięto %n duplikat:</numerusform>
            <numerusform>Pominięto %n duplikat:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n duplicates:</source>
        <translation>
            <numerusform>Pominięto %n duplikat:</numerusform>
            <numerusform>Pominięto %n duplikaty:</numerusform>
            <numerusform>Pominięto %n duplikatów:</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 to %2; nothing was written.</source>
        <translation>Do zapisu w %2: %1; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>Zapisano w %2: %1.</translation>
    </message>
    <message>
        <source>The catalogue as it was is kept in %1.</source>
        <translation>Katalog sprzed zmian zachowano w pliku %1.</translation>
    </message>
    <message>
        <source>cannot create a backup in %1: %2</source>
        <translation>nie można utworzyć kopii zapasowej w %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>nie można utworzyć %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot back up %1 to %2: %3</source>
        <translation>nie można zrobić kopii zapasowej %1 w %2: %3</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <translation>nie można zrobić kopii zapasowej %1: %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: it stayed locked for two seconds</source>
        <translation>%1 jest używany przez inny program: pozostawał zablokowany przez dwie sekundy</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>nie można użyć %1: %2</translation>
    </message>
    <message>
        <source>; nothing was imported</source>
        <translation>; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>%1 is not a Quillstack catalogue: it holds the tables of another program (%2)%3</source>
        <translation>%1 nie jest plikiem katalogu Quillstack: zawiera tabele innego programu (%2)%3</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>interrupted; nothing was imported</source>
        <translation>przerwano; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>import into %1 failed: %2; nothing was imported</source>
        <translation>import do %1 nie powiódł się: %2; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>no writer for the format &apos;%1&apos;</source>
        <translation>brak modułu zapisu dla formatu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>export from %1 failed: %2</source>
        <translation>eksport z %1 nie powiódł się: %2</translation>
    </message>
    <message>
        <source>no reader for the format &apos;%1&apos;</source>
        <translation>brak modułu odczytu dla formatu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the loans from %1: %2</source>
        <translation>nie można odczytać wypożyczeń z %1: %2</translation>
    </message>
    <message>
        <source>the loans</source>
        <translation>wypożyczeń</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>statystyk</translation>
    </message>
    <message>
        <source>book %1 of the catalogue</source>
        <translation>książka %1 z katalogu</translation>
    </message>
    <message>
        <source>same ISBN as %1</source>
        <translation>ten sam ISBN co %1</translation>
    </message>
    <message>
        <source>same title and first author as %1</source>
        <translation>ten sam tytuł i pierwszy autor co %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dzień</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>No loan is out more than %1.</source>
        <translation>Żadne wypożyczenie nie trwa dłużej niż %1.</translation>
    </message>
    <message>
        <source>No book is on loan.</source>
        <translation>Żadna książka nie jest wypożyczona.</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Osoba</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Wypożyczono</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Stan</translation>
    </message>
    <message numerus="yes">
        <source>%n loan out more than %1.</source>
        <translation>
            <numerusform>%n wypożyczenie trwa dłużej niż %1.</numerusform>
            <numerusform>%n wypożyczenie trwa dłużej niż %1.</numerusform>
            <numerusform>%n wypożyczenie trwa dłużej niż %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loans out more than %1.</source>
        <translation>
            <numerusform>%n wypożyczenie trwa dłużej niż %1.</numerusform>
            <numerusform>%n wypożyczenia trwają dłużej niż %1.</numerusform>
            <numerusform>%n wypożyczeń trwa dłużej niż %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loan.</source>
        <translation>
            <numerusform>%n wypożyczenie.</numerusform>
            <numerusform>%n wypożyczenie.</numerusform>
            <numerusform>%n wypożyczenie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loans.</source>
        <translation>
            <numerusform>%n wypożyczenie.</numerusform>
            <numerusform>%n wypożyczenia.</numerusform>
            <numerusform>%n wypożyczeń.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n loan whose date does not read as a date.</source>
        <translation>
            <numerusform>Pominięto: %n wypożyczenie z datą, której nie da się odczytać.</numerusform>
            <numerusform>Pominięto: %n wypożyczenie z datą, której nie da się odczytać.</numerusform>
            <numerusform>Pominięto: %n wypożyczenie z datą, której nie da się odczytać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n loans whose date does not read as a date.</source>
        <translation>
            <numerusform>Pominięto: %n wypożyczenie z datą, której nie da się odczytać.</numerusform>
            <numerusform>Pominięto: %n wypożyczenia z datami, których nie da się odczytać.</numerusform>
            <numerusform>Pominięto: %n wypożyczeń z datami, których nie da się odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Książki</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autorzy</translation>
    </message>
    <message>
        <source>Editions</source>
        <translation>Wydania</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Wypożyczenia</translation>
    </message>
    <message>
        <source>Books on loan now</source>
        <translation>Książki teraz wypożyczone</translation>
    </message>
    <message>
        <source>Borrowers holding them</source>
        <translation>Osoby, które je mają</translation>
    </message>
    <message numerus="yes">
        <source>%n author row %1</source>
        <translation>
            <numerusform>%n wiersz autora %1</numerusform>
            <numerusform>%n wiersz autora %1</numerusform>
            <numerusform>%n wiersz autora %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n author rows %1</source>
        <translation>
            <numerusform>%n wiersz autora %1</numerusform>
            <numerusform>%n wiersze autorów %1</numerusform>
            <numerusform>%n wierszy autorów %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition row %1</source>
        <translation>
            <numerusform>%n wiersz wydania %1</numerusform>
            <numerusform>%n wiersz wydania %1</numerusform>
            <numerusform>%n wiersz wydania %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition rows %1</source>
        <translation>
            <numerusform>%n wiersz wydania %1</numerusform>
            <numerusform>%n wiersze wydań %1</numerusform>
            <numerusform>%n wierszy wydań %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow row %1</source>
        <translation>
            <numerusform>%n wiersz wypożyczenia %1</numerusform>
            <numerusform>%n wiersz wypożyczenia %1</numerusform>
            <numerusform>%n wiersz wypożyczenia %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow rows %1</source>
        <translation>
            <numerusform>%n wiersz wypożyczenia %1</numerusform>
            <numerusform>%n wiersze wypożyczeń %1</numerusform>
            <numerusform>%n wierszy wypożyczeń %1</numerusform>
        </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i jeszcze %1</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>Most frequent authors</source>
        <translation>Najczęstsi autorzy</translation>
    </message>
    <message>
        <source>Most frequent publishers</source>
        <translation>Najczęstsi wydawcy</translation>
    </message>
    <message>
        <source>Most frequent genres</source>
        <translation>Najczęstsze gatunki</translation>
    </message>
    <message>
        <source>Books per decade of publication</source>
        <translation>Książki według dekady wydania</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>a decade such as 1990s</comment>
        <translation>dekada %1</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>brak danych</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Warto sprawdzić</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message numerus="yes">
        <source>%n book without an ISBN: %1</source>
        <translation>
            <numerusform>%n książka bez ISBN: %1</numerusform>
            <numerusform>%n książka bez ISBN: %1</numerusform>
            <numerusform>%n książka bez ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books without an ISBN: %1</source>
        <translation>
            <numerusform>%n książka bez ISBN: %1</numerusform>
            <numerusform>%n książki bez ISBN: %1</numerusform>
            <numerusform>%n książek bez ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book whose ISBN has a wrong check digit: %1</source>
        <translation>
            <numerusform>%n książka z błędną cyfrą kontrolną ISBN: %1</numerusform>
            <numerusform>%n książka z błędną cyfrą kontrolną ISBN: %1</numerusform>
            <numerusform>%n książka z błędną cyfrą kontrolną ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books whose ISBN has a wrong check digit: %1</source>
        <translation>
            <numerusform>%n książka z błędną cyfrą kontrolną ISBN: %1</numerusform>
            <numerusform>%n książki z błędną cyfrą kontrolną ISBN: %1</numerusform>
            <numerusform>%n książek z błędną cyfrą kontrolną ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book whose ISBN is not the shape of one: %1</source>
        <translation>
            <numerusform>%n książka z ISBN, który nie wygląda jak ISBN: %1</numerusform>
            <numerusform>%n książka z ISBN, który nie wygląda jak ISBN: %1</numerusform>
            <numerusform>%n książka z ISBN, który nie wygląda jak ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books whose ISBN is not the shape of one: %1</source>
        <translation>
            <numerusform>%n książka z ISBN, który nie wygląda jak ISBN: %1</numerusform>
            <numerusform>%n książki z ISBN, który nie wygląda jak ISBN: %1</numerusform>
            <numerusform>%n książek z ISBN, który nie wygląda jak ISBN: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same ISBN %2</source>
        <translation>Prawdopodobne duplikaty, książki %1: ten sam ISBN %2</translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same title &quot;%2&quot; and no author</source>
        <translation>Prawdopodobne duplikaty, książki %1: ten sam tytuł &quot;%2&quot; i brak autora</translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same title &quot;%2&quot; and first author %3</source>
        <translation>Prawdopodobne duplikaty, książki %1: ten sam tytuł &quot;%2&quot; i pierwszy autor %3</translation>
    </message>
    <message>
        <source>whose book no longer exists: %1</source>
        <translation>bez książki: %1</translation>
    </message>
    <message>
        <source>holding only blanks: %1</source>
        <translation>z samymi białymi znakami: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n book holding only blanks: %1</source>
        <translation>
            <numerusform>%n książka z samymi białymi znakami: %1</numerusform>
            <numerusform>%n książka z samymi białymi znakami: %1</numerusform>
            <numerusform>%n książka z samymi białymi znakami: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books holding only blanks: %1</source>
        <translation>
            <numerusform>%n książka z samymi białymi znakami: %1</numerusform>
            <numerusform>%n książki z samymi białymi znakami: %1</numerusform>
            <numerusform>%n książek z samymi białymi znakami: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would keep %n duplicate:</source>
        <translation>
            <numerusform>Zostałby dodany mimo to %n duplikat:</numerusform>
            <numerusform>Zostałby dodany mimo to %n duplikat:</numerusform>
            <numerusform>Zostałby dodany mimo to %n duplikat:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would keep %n duplicates:</source>
        <translation>
            <numerusform>Zostałby dodany mimo to %n duplikat:</numerusform>
            <numerusform>Zostałyby dodane mimo to %n duplikaty:</numerusform>
            <numerusform>Zostałoby dodanych mimo to %n duplikatów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would skip %n duplicate:</source>
        <translation>
            <numerusform>Zostałby pominięty %n duplikat:</numerusform>
            <numerusform>Zostałby pominięty %n duplikat:</numerusform>
            <numerusform>Zostałby pominięty %n duplikat:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would skip %n duplicates:</source>
        <translation>
            <numerusform>Zostałby pominięty %n duplikat:</numerusform>
            <numerusform>Zostałyby pominięte %n duplikaty:</numerusform>
            <numerusform>Zostałoby pominiętych %n duplikatów:</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;</source>
        <translation>nieznana kolumna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; appears twice</source>
        <translation>kolumna &quot;%1&quot; występuje dwukrotnie</translation>
    </message>
    <message>
        <source>not a %1 file: &quot;format&quot; must name &quot;%1&quot;</source>
        <translation>to nie jest plik %1: &quot;format&quot; musi podawać &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a text longer than %1 MiB</source>
        <translation>tekst dłuższy niż %1 MiB</translation>
    </message>
    <message>
        <source>line %1, books[%2]</source>
        <translation>wiersz %1, books[%2]</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>the key appears twice in one object</source>
        <translation>klucz występuje dwukrotnie w jednym obiekcie</translation>
    </message>
    <message>
        <source>must be a list of books</source>
        <translation>musi być listą książek</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>głębokość zagnieżdżenia przekracza %1</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>plik nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>musi być obiektem</translation>
    </message>
    <message>
        <source>must be a text or null</source>
        <translation>musi być tekstem lub null</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>musi być listą</translation>
    </message>
    <message>
        <source>version %1 is the only one this program reads</source>
        <translation>ten program czyta tylko wersję %1</translation>
    </message>
    <message>
        <source>holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</source>
        <translation>zawiera znaki, których nie da się dokładnie zapisać w katalogu książek (niesparowany surogat, U+FFFE lub U+FFFF)</translation>
    </message>
    <message>
        <source>the file is empty: it holds no books</source>
        <translation>plik jest pusty: nie zawiera żadnych książek</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>zbędne dane na końcu dokumentu</translation>
    </message>
    <message>
        <source>the file ends inside the books list</source>
        <translation>plik kończy się w środku listy książek</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>po przecinku brakuje klucza</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>brak dwukropka po nazwie klucza</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>niezamknięty obiekt</translation>
    </message>
    <message>
        <source>a comma or the end of the books list is missing</source>
        <translation>brak przecinka albo końca listy książek</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>niezamknięta lista</translation>
    </message>
    <message>
        <source>a control character in a text must be written as an escape</source>
        <translation>znak sterujący w tekście musi być zapisany z ukośnikiem odwrotnym (np. \n)</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>błędny znak po ukośniku odwrotnym</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>niezamknięty tekst</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>tekst nie jest poprawnie zakodowany w UTF-8</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>niepoprawna liczba</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>niepoprawna wartość</translation>
    </message>
    <message>
        <source>not a Tellico file: it holds no &lt;tellico&gt; element</source>
        <translation>to nie jest plik Tellico: brak w nim elementu &lt;tellico&gt;</translation>
    </message>
    <message>
        <source>the file holds no &lt;collection&gt;</source>
        <translation>plik nie zawiera elementu &lt;collection&gt;</translation>
    </message>
    <message>
        <source>not a Tellico file: the root element is &lt;%1&gt;, not &lt;tellico&gt;</source>
        <translation>to nie jest plik Tellico: elementem głównym jest &lt;%1&gt;, a nie &lt;tellico&gt;</translation>
    </message>
    <message>
        <source>the loans could not be read ahead of the entries</source>
        <translation>nie udało się odczytać wypożyczeń przed pozycjami</translation>
    </message>
    <message>
        <source>the value of &lt;%1&gt; is larger than %2 MiB</source>
        <translation>wartość &lt;%1&gt; jest większa niż %2 MiB</translation>
    </message>
    <message>
        <source>Tellico syntax version %1; this program reads versions %2 to %3</source>
        <translation>składnia Tellico w wersji %1; ten program czyta wersje od %2 do %3</translation>
    </message>
    <message>
        <source>the file holds a second &lt;collection&gt;</source>
        <translation>plik zawiera drugi element &lt;collection&gt;</translation>
    </message>
    <message>
        <source>the collection is of type %1, not a book collection (type 2)</source>
        <translation>kolekcja jest typu %1, a nie typu 2 (kolekcja książek)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than a Tellico field can be</source>
        <translation>element &lt;%1&gt; jest zagnieżdżony głębiej, niż może być pole Tellico</translation>
    </message>
    <message>
        <source>loans of entries not in the file</source>
        <translation>wypożyczenia pozycji, których nie ma w pliku</translation>
    </message>
    <message>
        <source>%1 holds a character XML cannot hold; --replace-invalid writes U+FFFD for it</source>
        <translation>%1 zawiera znak, którego XML nie może zawierać; --replace-invalid zapisuje zamiast niego U+FFFD</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n character that XML cannot hold with U+FFFD.</source>
        <translation>
            <numerusform>Zastąpiono %n znak, którego XML nie może zawierać, znakiem U+FFFD.</numerusform>
            <numerusform>Zastąpiono %n znak, którego XML nie może zawierać, znakiem U+FFFD.</numerusform>
            <numerusform>Zastąpiono %n znak, którego XML nie może zawierać, znakiem U+FFFD.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n characters that XML cannot hold with U+FFFD.</source>
        <translation>
            <numerusform>Zastąpiono %n znak, którego XML nie może zawierać, znakiem U+FFFD.</numerusform>
            <numerusform>Zastąpiono %n znaki, których XML nie może zawierać, znakiem U+FFFD.</numerusform>
            <numerusform>Zastąpiono %n znaków, których XML nie może zawierać, znakiem U+FFFD.</numerusform>
        </translation>
    </message>
    <message>
        <source>book %1 &quot;%2&quot;, %3</source>
        <translation>książka %1 &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>pole %1</translation>
    </message>
    <message>
        <source>%1 row %2, %3</source>
        <translation>%1, wiersz %2, %3</translation>
    </message>
    <message>
        <source>a value holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</source>
        <translation>wartość zawiera znaki, których nie da się dokładnie zapisać w katalogu książek (niesparowany surogat, U+FFFE lub U+FFFF)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>brak kolumny &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>pole w cudzysłowie nie zostało zamknięte</translation>
    </message>
    <message>
        <source>the file is empty: it has no header row</source>
        <translation>plik jest pusty: nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>a field is longer than %1 MiB (%2 bytes), the most one value may hold</source>
        <translation>pole jest dłuższe niż %1 MiB (%2 B), a tyle najwyżej może mieć jedna wartość</translation>
    </message>
    <message>
        <source>malformed quoting: a quote inside an unquoted field, or text after a closing quote</source>
        <translation>błędne cudzysłowy: cudzysłów wewnątrz pola bez cudzysłowów albo tekst po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>the header has more than %1 fields</source>
        <translation>nagłówek ma więcej pól niż %1</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>tekst nie jest poprawnie zakodowany w UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n field where the header has %1</source>
        <translation>
            <numerusform>%n pole, choć nagłówek ma %1</numerusform>
            <numerusform>%n pole, choć nagłówek ma %1</numerusform>
            <numerusform>%n pole, choć nagłówek ma %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header has %1</source>
        <translation>
            <numerusform>%n pole, choć nagłówek ma %1</numerusform>
            <numerusform>%n pola, choć nagłówek ma %1</numerusform>
            <numerusform>%n pól, choć nagłówek ma %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than the %2 an import reads</source>
        <translation>plik ma %1 B, a import czyta najwyżej %2</translation>
    </message>
    <message>
        <source>the input is larger than the %1 an import reads</source>
        <translation>dane wejściowe przekraczają %1, a tyle najwyżej czyta import</translation>
    </message>
    <message>
        <source>not a text file: its first line holds NUL bytes</source>
        <translation>to nie jest plik tekstowy: jego pierwszy wiersz zawiera bajty NUL</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>tekst po cudzysłowie zamykającym pole</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not known</source>
        <translation>nieznane kodowanie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the text is not valid %1 (bytes %2)</source>
        <translation>tekst nie jest poprawnie zakodowany w %1 (zapis bajtów: %2)</translation>
    </message>
    <message>
        <source>the first line holds NUL bytes, as UTF-16 without a byte order mark does; name the encoding with --encoding UTF-16LE or --encoding UTF-16BE</source>
        <translation>pierwszy wiersz zawiera bajty NUL, jak w UTF-16 bez znacznika kolejności bajtów; podaj kodowanie opcją --encoding UTF-16LE lub --encoding UTF-16BE</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; if the file is in another encoding, name it with --encoding NAME (for example windows-1250, iso-8859-2 or windows-1252)</source>
        <translation>tekst nie jest poprawnie zakodowany w UTF-8; jeśli plik ma inne kodowanie, podaj je opcją --encoding NAME (na przykład windows-1250, iso-8859-2 lub windows-1252)</translation>
    </message>
    <message>
        <source>the file declares XML entities, which are refused</source>
        <translation>plik deklaruje encje XML, których program nie przyjmuje</translation>
    </message>
    <message>
        <source>the file refers to an entity, &amp;%1;, which is refused</source>
        <translation>plik odwołuje się do encji &amp;%1;, której program nie przyjmuje</translation>
    </message>
    <message>
        <source>the file ends before its elements are closed (%1)</source>
        <translation>plik kończy się przed zamknięciem elementów (%1)</translation>
    </message>
    <message>
        <source>the file is in %1, an encoding this program cannot read (it reads UTF-8, UTF-16 and single-byte encodings such as ISO-8859-2)</source>
        <translation>plik jest w kodowaniu %1, którego ten program nie potrafi odczytać (czyta UTF-8, UTF-16 i kodowania jednobajtowe, takie jak ISO-8859-2)</translation>
    </message>
    <message>
        <source>malformed XML: %1</source>
        <translation>błędny XML: %1</translation>
    </message>
    <message>
        <source>not a readable zip archive%1 (%2)</source>
        <translation>to nie jest poprawne archiwum zip%1 (%2)</translation>
    </message>
    <message>
        <source>: it ends before its directory, as a file cut short does</source>
        <translation>: kończy się przed spisem zawartości, jak ucięty plik</translation>
    </message>
    <message>
        <source>the zip archive holds no %1</source>
        <translation>archiwum zip nie zawiera %1</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 bytes from %3, more than %4 times its packed size; refused</source>
        <translation>%1 po rozpakowaniu miałby %2 B z %3 B, ponad %4 razy więcej niż spakowany; odrzucono</translation>
    </message>
    <message>
        <source>%1 would unpack to more than %2 bytes; refused</source>
        <translation>%1 po rozpakowaniu miałby ponad %2 B; odrzucono</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>nie można rozpakować %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than the archive says; refused</source>
        <translation>%1 jest większy, niż podaje archiwum; odrzucono</translation>
    </message>
    <message>
        <source>cannot start to pack</source>
        <translation>nie można rozpocząć pakowania</translation>
    </message>
    <message>
        <source>%1 would be larger than the 4 GiB a zip archive&apos;s member can be</source>
        <translation>%1 byłby większy niż 4 GiB, czyli najwięcej, ile może mieć plik w archiwum zip</translation>
    </message>
    <message>
        <source>database is locked</source>
        <translation>baza danych jest zablokowana</translation>
    </message>
    <message>
        <source>database table is locked</source>
        <translation>tabela bazy danych jest zablokowana</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>baza danych lub dysk są pełne</translation>
    </message>
    <message>
        <source>attempt to write a readonly database</source>
        <translation>próba zapisu do bazy danych dostępnej tylko do odczytu</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>nie można otworzyć pliku bazy danych</translation>
    </message>
    <message>
        <source>file is not a database</source>
        <translation>plik nie jest bazą danych</translation>
    </message>
    <message>
        <source>database disk image is malformed</source>
        <translation>plik bazy danych jest uszkodzony</translation>
    </message>
    <message>
        <source>--catalogue names the folder %1; name the catalogue file, such as %2</source>
        <translation>--catalogue wskazuje folder %1; wskaż plik katalogu, na przykład %2</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>nie ma takiego pliku ani folderu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>za dużo otwartych plików</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>ta nazwa wskazuje folder</translation>
    </message>
    <message>
        <source>No book stands on a shelf named %1: the file has no shelves.</source>
        <translation>Żadna książka nie stoi na półce o nazwie %1: plik nie ma półek.</translation>
    </message>
    <message>
        <source>No book stands on a shelf named %1; the file&apos;s shelves are %2.</source>
        <translation>Żadna książka nie stoi na półce o nazwie %1; półki w pliku to: %2.</translation>
    </message>
    <message>
        <source> (read as %1, since neither its name nor its contents tell its format; name it with --format)</source>
        <translation> (odczytany jako %1, bo ani nazwa, ani zawartość pliku nie wskazują jego formatu; podaj go opcją --format)</translation>
    </message>
    <message>
        <source>--source takes %1, not &apos;%2&apos;</source>
        <translation>--source przyjmuje %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--endpoint names the source &apos;%1&apos;; the sources are %2</source>
        <translation>--endpoint podaje źródło &apos;%1&apos;; źródła to %2</translation>
    </message>
    <message>
        <source>--endpoint takes [SOURCE=]URL with http or https, a host and at most a port, such as http://127.0.0.1:8080; not &apos;%1&apos;</source>
        <translation>--endpoint przyjmuje [SOURCE=]URL z http lub https, nazwą hosta i najwyżej portem, na przykład http://127.0.0.1:8080; a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the online sources to ask, in order, separated by commas: %1 (default: %2)</source>
        <translation>źródła w sieci, o które pytać, po kolei, rozdzielone przecinkami: %1 (domyślnie: %2)</translation>
    </message>
    <message>
        <source>ask URL&apos;s scheme and host (http or https) instead of the service&apos;s, for a mirror, a proxy or a test server; without SOURCE=, for every source; repeatable</source>
        <translation>pytaj pod schematem i hostem z URL (http lub https) zamiast pod adresem usługi, np. kopii lustrzanej, serwera pośredniczącego lub testowego; bez SOURCE= dla każdego źródła; można powtarzać</translation>
    </message>
    <message>
        <source>the key Google Books is asked with (default: $QUILLSTACK_GOOGLE_KEY, which keeps it out of the list of processes)</source>
        <translation>klucz, z którym pytać Google Books (domyślnie: $QUILLSTACK_GOOGLE_KEY, dzięki czemu klucz nie widnieje na liście procesów)</translation>
    </message>
    <message>
        <source>ask the sources again instead of the answers kept in the cache</source>
        <translation>pytaj źródła ponownie zamiast korzystać z odpowiedzi zachowanych w pamięci podręcznej</translation>
    </message>
    <message>
        <source>add a book holding only its ISBN for each ISBN no source knows, to fill in later</source>
        <translation>dodaj książkę z samym numerem ISBN dla każdego ISBN, którego nie zna żadne źródło, do uzupełnienia później</translation>
    </message>
    <message>
        <source>no ISBN in it</source>
        <translation>nie ma w nim numeru ISBN</translation>
    </message>
    <message>
        <source>%1: not an ISBN (%2)</source>
        <translation>%1: to nie jest ISBN (%2)</translation>
    </message>
    <message>
        <source>same ISBN as line %1</source>
        <translation>ten sam ISBN co wiersz %1</translation>
    </message>
    <message>
        <source>%1: scanned already, at line %2</source>
        <translation>%1: już zeskanowany, w wierszu %2</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>wiersz %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: would add &quot;%2&quot;, %3</source>
        <translation>%1: zostałaby dodana &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>%1: added &quot;%2&quot;, %3</source>
        <translation>%1: dodano &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>%1: not found; added holding only its ISBN</source>
        <translation>%1: nie znaleziono; dodano książkę z samym numerem ISBN</translation>
    </message>
    <message>
        <source>%1: already in the catalogue: %2</source>
        <translation>%1: już jest w katalogu: %2</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: nie znaleziono</translation>
    </message>
    <message>
        <source>Not looked up, for the services&apos; faults (scan them again):</source>
        <translation>Nie sprawdzono z powodu błędów usług (zeskanuj je ponownie):</translation>
    </message>
    <message>
        <source>scan reads ISBNs from standard input, one a line, as a barcode scanner types them, looks each up at once and adds the book found to the catalogue in a transaction of its own, so that what was scanned stays when the scan is cut short. It prints a line for each, and at the end of input (Ctrl-D) the summary. Before the first book it copies the catalogue to backups/ beside it.</source>
        <translation>scan czyta numery ISBN ze standardowego wejścia, po jednym w wierszu, tak jak wpisuje je czytnik kodów kreskowych, od razu wyszukuje każdy z nich i dodaje znalezioną książkę do katalogu w osobnej transakcji, więc to, co zeskanowano, zostaje, nawet gdy skanowanie zostanie przerwane. Dla każdego wiersza wypisuje wiersz odpowiedzi, a na końcu danych (Ctrl-D) podsumowanie. Przed pierwszą książką kopiuje plik katalogu do folderu backups/ obok niego.</translation>
    </message>
    <message>
        <source>look the books up and report what would be added; write nothing</source>
        <translation>wyszukaj książki i pokaż, co zostałoby dodane; niczego nie zapisuj</translation>
    </message>
    <message>
        <source>also add books with the ISBN, or the title and first author, of a stored book</source>
        <translation>dodaj też książki o takim samym ISBN albo tytule i pierwszym autorze jak książka już zapisana</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>Found %n book online: %1.</source>
        <translation>
            <numerusform>Znaleziono w sieci %n książkę: %1.</numerusform>
            <numerusform>Znaleziono w sieci %n książkę: %1.</numerusform>
            <numerusform>Znaleziono w sieci %n książkę: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n books online: %1.</source>
        <translation>
            <numerusform>Znaleziono w sieci %n książkę: %1.</numerusform>
            <numerusform>Znaleziono w sieci %n książki: %1.</numerusform>
            <numerusform>Znaleziono w sieci %n książek: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN; its book holds only the ISBN:</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka ma tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka ma tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka ma tylko ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs; their books hold only the ISBN:</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka ma tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN; ich książki mają tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN; ich książki mają tylko ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN (--keep-unfound adds it as a book holding only the ISBN):</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN (--keep-unfound doda go jako książkę z samym ISBN):</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN (--keep-unfound doda go jako książkę z samym ISBN):</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN (--keep-unfound doda go jako książkę z samym ISBN):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs (--keep-unfound adds them as books holding only the ISBN):</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN (--keep-unfound doda go jako książkę z samym ISBN):</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN (--keep-unfound doda je jako książki z samym ISBN):</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN (--keep-unfound doda je jako książki z samym ISBN):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line holds no ISBN (misread?):</source>
        <translation>
            <numerusform>%n wiersz bez numeru ISBN (źle odczytany?):</numerusform>
            <numerusform>%n wiersz bez numeru ISBN (źle odczytany?):</numerusform>
            <numerusform>%n wiersz bez numeru ISBN (źle odczytany?):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold no ISBN (misread?):</source>
        <translation>
            <numerusform>%n wiersz bez numeru ISBN (źle odczytany?):</numerusform>
            <numerusform>%n wiersze bez numeru ISBN (źle odczytane?):</numerusform>
            <numerusform>%n wierszy bez numeru ISBN (źle odczytanych?):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>wiersz %1: &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>holds %1 ISBNs; give one a line</source>
        <translation>zawiera %1 numery ISBN; podaj jeden w wierszu</translation>
    </message>
    <message>
        <source>a barcode that is not an ISBN (not 978 or 979)</source>
        <translation>kod kreskowy, który nie jest numerem ISBN (nie zaczyna się od 978 ani 979)</translation>
    </message>
    <message>
        <source>the check digit is wrong</source>
        <translation>cyfra kontrolna się nie zgadza</translation>
    </message>
    <message numerus="yes">
        <source>%n digit; an ISBN has 10 or 13</source>
        <translation>
            <numerusform>%n cyfra; ISBN ma 10 lub 13 cyfr</numerusform>
            <numerusform>%n cyfra; ISBN ma 10 lub 13 cyfr</numerusform>
            <numerusform>%n cyfra; ISBN ma 10 lub 13 cyfr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digits; an ISBN has 10 or 13</source>
        <translation>
            <numerusform>%n cyfra; ISBN ma 10 lub 13 cyfr</numerusform>
            <numerusform>%n cyfry; ISBN ma 10 lub 13 cyfr</numerusform>
            <numerusform>%n cyfr; ISBN ma 10 lub 13 cyfr</numerusform>
        </translation>
    </message>
    <message>
        <source>ISBNs, one a line, as a barcode scanner or a phone app leaves them; each is looked up online (see --source)</source>
        <translation>numery ISBN, po jednym w wierszu, jak zapisuje je czytnik kodów kreskowych albo aplikacja w telefonie; każdy jest wyszukiwany w sieci (zob. --source)</translation>
    </message>
    <message>
        <source>a true or false</source>
        <translation>prawda lub fałsz</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>more than %1 MiB</source>
        <translation>ponad %1 MiB</translation>
    </message>
    <message>
        <source>JSON nested deeper than %1 levels</source>
        <translation>JSON zagnieżdżony głębiej niż na %1 poziomów</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>nie JSON: %1 w bajcie %2</translation>
    </message>
    <message>
        <source>a text holds a lone surrogate</source>
        <translation>tekst zawiera niesparowany surogat</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <translation>musi być listą, a jest to: %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>musi być tekstem, a jest to: %1</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>musi być obiektem, a jest to: %1</translation>
    </message>
    <message>
        <source>a subfield code must be one letter or digit</source>
        <translation>kod podpola musi być jedną literą lub cyfrą</translation>
    </message>
    <message>
        <source>a MARC tag must be three letters or digits</source>
        <translation>znacznik MARC musi składać się z trzech liter lub cyfr</translation>
    </message>
    <message>
        <source>must be a text or an object, not %1</source>
        <translation>musi być tekstem lub obiektem, a jest to: %1</translation>
    </message>
    <message>
        <source>the answer must be an object, not %1</source>
        <translation>odpowiedź musi być obiektem, a jest to: %1</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>brak tej wartości</translation>
    </message>
    <message>
        <source>the Polish National Library&apos;s catalogue (Biblioteka Narodowa)</source>
        <translation>katalog Biblioteki Narodowej</translation>
    </message>
    <message>
        <source>%1, not an object of volumes</source>
        <translation>%1 zamiast obiektu z woluminami</translation>
    </message>
    <message>
        <source>an error: %1</source>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>Google Books, asked one ISBN at a time; an API key is optional</source>
        <translation>Google Books, pytane o jeden ISBN naraz; klucz API jest opcjonalny</translation>
    </message>
    <message>
        <source>JavaScript, not JSON: the request lacks format=json</source>
        <translation>JavaScript zamiast JSON: w zapytaniu brakuje format=json</translation>
    </message>
    <message>
        <source>%1, not an object of books</source>
        <translation>%1 zamiast obiektu z książkami</translation>
    </message>
    <message>
        <source>Open Library, the Internet Archive&apos;s open catalogue of books</source>
        <translation>Open Library, otwarty katalog książek Internet Archive</translation>
    </message>
    <message>
        <source>the endpoint &quot;%1&quot; is not a scheme and a host, such as %2</source>
        <translation>adres &quot;%1&quot; nie jest schematem z hostem, takim jak %2</translation>
    </message>
    <message>
        <source>%1 (at %2)</source>
        <translation>%1 (pod adresem %2)</translation>
    </message>
    <message>
        <source>cannot reach %1: the address %2 is not valid</source>
        <translation>nie można połączyć się z %1: adres %2 jest niepoprawny</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 s</source>
        <translation>nie można połączyć się z %1: brak odpowiedzi w ciągu %2 s</translation>
    </message>
    <message>
        <source>%1 answered more than %2 MiB</source>
        <translation>%1 odpowiedział ponad %2 MiB danych</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>nie można połączyć się z %1: %2</translation>
    </message>
    <message>
        <source>%1 answered what is not its answer: %2</source>
        <translation>%1 odpowiedział czymś, co nie jest jego odpowiedzią: %2</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 odpowiedział %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is busy: it answered %2 once</source>
        <translation>
            <numerusform>%1 jest przeciążony: raz odpowiedział %2</numerusform>
            <numerusform>%1 jest przeciążony: raz odpowiedział %2</numerusform>
            <numerusform>%1 jest przeciążony: raz odpowiedział %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is busy: it answered %2 %n times</source>
        <translation>
            <numerusform>%1 jest przeciążony: odpowiedział %2 %n raz</numerusform>
            <numerusform>%1 jest przeciążony: odpowiedział %2 %n razy</numerusform>
            <numerusform>%1 jest przeciążony: odpowiedział %2 %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>Sources (--source of import --format isbns and scan):</source>
        <translation>Źródła (--source poleceń import --format isbns i scan):</translation>
    </message>
    <message>
        <source>Looking up at %1</source>
        <translation>Wyszukiwanie w %1</translation>
    </message>
    <message>
        <source>Scan or type ISBNs, one a line; Ctrl-D ends the scan.</source>
        <translation>Skanuj lub wpisuj numery ISBN, po jednym w wierszu; Ctrl-D kończy skanowanie.</translation>
    </message>
    <message>
        <source>%1: not added: %2</source>
        <translation>%1: nie dodano: %2</translation>
    </message>
    <message>
        <source>%1: only for a list of ISBNs (--format isbns); %2 is read as %3</source>
        <translation>%1: tylko dla listy numerów ISBN (--format isbns); %2 jest czytany jako %3</translation>
    </message>
    <message>
        <source> (most of its lines hold an ISBN: a list of ISBNs to look up is read with --format isbns)</source>
        <translation> (większość jego wierszy zawiera numer ISBN: listę numerów ISBN do wyszukania czyta się z --format isbns)</translation>
    </message>
    <message>
        <source>%1: ISBN %2 alone, to fill in later</source>
        <translation>%1: sam ISBN %2, do uzupełnienia później</translation>
    </message>
    <message>
        <source>%1: not found; would add it holding only its ISBN</source>
        <translation>%1: nie znaleziono; zostałaby dodana książka z samym numerem ISBN</translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN; its book would hold only the ISBN:</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka miałaby tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka miałaby tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka miałaby tylko ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs; their books would hold only the ISBN:</source>
        <translation>
            <numerusform>Żadne źródło nie zna %n numeru ISBN; jego książka miałaby tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN; ich książki miałyby tylko ISBN:</numerusform>
            <numerusform>Żadne źródło nie zna %n numerów ISBN; ich książki miałyby tylko ISBN:</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>połączenie zamknięte</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>sieć nieosiągalna</translation>
    </message>
    <message>
        <source>Socket operation timed out</source>
        <translation>przekroczono czas oczekiwania na połączenie</translation>
    </message>
    <message>
        <source>%1 answered %2: --endpoint names another server</source>
        <translation>%1 odpowiedział %2: --endpoint wskazuje inny serwer</translation>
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
