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
    <message>
        <source>no catalogue at %1</source>
        <translation>no catalogue at %1</translation>
    </message>
    <message>
        <source>no catalogue at %1; name one with --catalogue FILE</source>
        <translation>no catalogue at %1; name one with --catalogue FILE</translation>
    </message>
    <message>
        <source>no catalogue at %1, nor at %2 where the launcher keeps it; name one with --catalogue FILE</source>
        <translation>no catalogue at %1, nor at %2 where the launcher keeps it; name one with --catalogue FILE</translation>
    </message>
    <message>
        <source> (the default)</source>
        <translation> (the default)</translation>
    </message>
    <message>
        <source>%1 takes no file; use --output FILE</source>
        <translation>%1 takes no file; use --output FILE</translation>
    </message>
    <message>
        <source>%1 takes no file</source>
        <translation>%1 takes no file</translation>
    </message>
    <message>
        <source>%1 reads %2, not &apos;%3&apos;</source>
        <translation>%1 reads %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 writes %2, not &apos;%3&apos;</source>
        <translation>%1 writes %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>the catalogue file (default: qskmain.db in the working directory when there is one, else the one the launcher starts Quillstack with, in $XDG_DATA_HOME/quillstack or ~/.local/share/quillstack)</source>
        <translation>the catalogue file (default: qskmain.db in the working directory when there is one, else the one the launcher starts Quillstack with, in $XDG_DATA_HOME/quillstack or ~/.local/share/quillstack)</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>show this help and exit</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>show the version and exit</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; takes no value</source>
        <translation>option &apos;--%1&apos; takes no value</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a value</source>
        <translation>option &apos;--%1&apos; needs a value</translation>
    </message>
    <message>
        <source>unknown option &apos;%1%2&apos;</source>
        <translation>unknown option &apos;%1%2&apos;</translation>
    </message>
    <message>
        <source>no command given: %1</source>
        <translation>no command given: %1</translation>
    </message>
    <message>
        <source>--catalogue needs a file name</source>
        <translation>--catalogue needs a file name</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: %2</source>
        <translation>unknown command &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>export writes every book with its authors, editions and borrows, to standard output unless --output names a file.</source>
        <translation>export writes every book with its authors, editions and borrows, to standard output unless --output names a file.</translation>
    </message>
    <message>
        <source>%1; see the formats below</source>
        <translation>%1; see the formats below</translation>
    </message>
    <message>
        <source>write to FILE instead; &quot;-&quot; is standard output</source>
        <translation>write to FILE instead; &quot;-&quot; is standard output</translation>
    </message>
    <message>
        <source>Formats (--format of import and export):</source>
        <translation>Formats (--format of import and export):</translation>
    </message>
    <message>
        <source>import and export</source>
        <translation>import and export</translation>
    </message>
    <message>
        <source>import only</source>
        <translation>import only</translation>
    </message>
    <message>
        <source>export only</source>
        <translation>export only</translation>
    </message>
    <message>
        <source>Takes a Quillstack catalogue out to a file, brings books into it from one, or tells who has which book and what the catalogue holds.</source>
        <translation>Takes a Quillstack catalogue out to a file, brings books into it from one, or tells who has which book and what the catalogue holds.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed (no catalogue, locked, cannot write), 2 bad usage or bad input (the file cannot be read or is malformed).</source>
        <translation>Exit status: 0 done, 1 the command failed (no catalogue, locked, cannot write), 2 bad usage or bad input (the file cannot be read or is malformed).</translation>
    </message>
    <message>
        <source>import needs the FILE to read</source>
        <translation>import needs the FILE to read</translation>
    </message>
    <message>
        <source>import reads one FILE</source>
        <translation>import reads one FILE</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the catalogue</source>
        <translation>cannot create the folder %1 for the catalogue</translation>
    </message>
    <message>
        <source>import adds the books of FILE (&quot;-&quot; reads standard input) to the catalogue, creating it when missing. It never changes or deletes a stored book, and writes all of the books or none. Before writing it copies the catalogue to backups/ beside it.</source>
        <translation>import adds the books of FILE (&quot;-&quot; reads standard input) to the catalogue, creating it when missing. It never changes or deletes a stored book, and writes all of the books or none. Before writing it copies the catalogue to backups/ beside it.</translation>
    </message>
    <message>
        <source>%1 (see the formats below); guessed from the file&apos;s name and first bytes when not given</source>
        <translation>%1 (see the formats below); guessed from the file&apos;s name and first bytes when not given</translation>
    </message>
    <message>
        <source>check the file and report what would be added; write nothing</source>
        <translation>check the file and report what would be added; write nothing</translation>
    </message>
    <message>
        <source>also add books with the ISBN, or the title and first author, of a stored book or of an earlier book in the file</source>
        <translation>also add books with the ISBN, or the title and first author, of a stored book or of an earlier book in the file</translation>
    </message>
    <message>
        <source>loans lists every book lent and not given back (no date of return), oldest first, with the days it has been out when the date borrowed reads as YYYY-MM-DD, DD.MM.YYYY, DD-MM-YYYY or DD/MM/YYYY; as a table unless --format says otherwise. It only reads the catalogue.</source>
        <translation>loans lists every book lent and not given back (no date of return), oldest first, with the days it has been out when the date borrowed reads as YYYY-MM-DD, DD.MM.YYYY, DD-MM-YYYY or DD/MM/YYYY; as a table unless --format says otherwise. It only reads the catalogue.</translation>
    </message>
    <message>
        <source>only the loans out more than DAYS days</source>
        <translation>only the loans out more than DAYS days</translation>
    </message>
    <message>
        <source>--older-than takes a number of days, not &apos;%1&apos;</source>
        <translation>--older-than takes a number of days, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>write to FILE instead of standard output; &quot;-&quot; is standard output</source>
        <translation>write to FILE instead of standard output; &quot;-&quot; is standard output</translation>
    </message>
    <message>
        <source>stats counts the books, authors, editions, borrows and loans, names the most frequent authors, publishers and genres, counts the books per decade, and lists by id what is worth a look: missing or wrong ISBNs, likely duplicates, rows of deleted books and rows holding only blanks. It writes to standard output and only reads the catalogue.</source>
        <translation>stats counts the books, authors, editions, borrows and loans, names the most frequent authors, publishers and genres, counts the books per decade, and lists by id what is worth a look: missing or wrong ISBNs, likely duplicates, rows of deleted books and rows holding only blanks. It writes to standard output and only reads the catalogue.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> or </translation>
    </message>
    <message>
        <source> and </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 is an option of %2</source>
        <comment>several commands</comment>
        <translation>%1 is an option of %2</translation>
    </message>
    <message>
        <source>%1 is an option of %2</source>
        <comment>one command</comment>
        <translation>%1 is an option of %2</translation>
    </message>
    <message>
        <source>%1 are options of %2</source>
        <comment>several commands</comment>
        <translation>%1 are options of %2</translation>
    </message>
    <message>
        <source>%1 are options of %2</source>
        <comment>one command</comment>
        <translation>%1 are options of %2</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <comment>several commands</comment>
        <translation>, %1 of %2</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <comment>one command</comment>
        <translation>, %1 of %2</translation>
    </message>
    <message>
        <source>%1; %2 is read as %3</source>
        <translation>%1; %2 is read as %3</translation>
    </message>
    <message>
        <source>calibre&apos;s CSV catalog</source>
        <translation>calibre&apos;s CSV catalog</translation>
    </message>
    <message>
        <source>start the CSV file with the byte order mark that spreadsheet programs need to read it as UTF-8</source>
        <translation>start the CSV file with the byte order mark that spreadsheet programs need to read it as UTF-8</translation>
    </message>
    <message>
        <source>--bom is for --format csv</source>
        <translation>--bom is for --format csv</translation>
    </message>
    <message>
        <source>what comes between the fields of the CSV file: &quot;,&quot; (the default), &quot;;&quot; as a spreadsheet program set up for a language that writes decimals with a comma expects, or the word tab; the import tells them from the header</source>
        <translation>what comes between the fields of the CSV file: &quot;,&quot; (the default), &quot;;&quot; as a spreadsheet program set up for a language that writes decimals with a comma expects, or the word tab; the import tells them from the header</translation>
    </message>
    <message>
        <source>--separator takes &apos;,&apos; (the default), &apos;;&apos; or tab, not &apos;%1&apos;</source>
        <translation>--separator takes &apos;,&apos; (the default), &apos;;&apos; or tab, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--separator is for --format csv</source>
        <translation>--separator is for --format csv</translation>
    </message>
    <message>
        <source>a spreadsheet: one row per book with its id, the 18 fields and the authors&apos; names joined by &quot;; &quot;; read by the names of its header, in any order</source>
        <translation>a spreadsheet: one row per book with its id, the 18 fields and the authors&apos; names joined by &quot;; &quot;; read by the names of its header, in any order</translation>
    </message>
    <message>
        <source>a Goodreads library export</source>
        <translation>a Goodreads library export</translation>
    </message>
    <message>
        <source>Quillstack&apos;s own file: every value exactly as stored, NULL included</source>
        <translation>Quillstack&apos;s own file: every value exactly as stored, NULL included</translation>
    </message>
    <message>
        <source>LibraryThing&apos;s tab-separated export</source>
        <translation>LibraryThing&apos;s tab-separated export</translation>
    </message>
    <message>
        <source>write U+FFFD for characters XML cannot hold (tellico), which otherwise stop the export</source>
        <translation>write U+FFFD for characters XML cannot hold (tellico), which otherwise stop the export</translation>
    </message>
    <message>
        <source>--replace-invalid is an option of export --format tellico</source>
        <translation>--replace-invalid is an option of export --format tellico</translation>
    </message>
    <message>
        <source>a Tellico book collection, every value kept: zipped as a .tc file, or plain XML</source>
        <translation>a Tellico book collection, every value kept: zipped as a .tc file, or plain XML</translation>
    </message>
    <message>
        <source>leave out the books on that Goodreads shelf or LibraryThing collection, such as to-read or Wishlist; may be repeated</source>
        <translation>leave out the books on that Goodreads shelf or LibraryThing collection, such as to-read or Wishlist; may be repeated</translation>
    </message>
    <message>
        <source>--skip-shelf needs the name of a shelf</source>
        <translation>--skip-shelf needs the name of a shelf</translation>
    </message>
    <message>
        <source>--skip-shelf is for Goodreads and LibraryThing files</source>
        <translation>--skip-shelf is for Goodreads and LibraryThing files</translation>
    </message>
    <message>
        <source>the file&apos;s encoding when it is not UTF-8 and has no byte order mark, for example windows-1250, iso-8859-2 or windows-1252</source>
        <translation>the file&apos;s encoding when it is not UTF-8 and has no byte order mark, for example windows-1250, iso-8859-2 or windows-1252</translation>
    </message>
    <message>
        <source>unknown encoding &apos;%1&apos;; try windows-1250, iso-8859-2 or windows-1252</source>
        <translation>unknown encoding &apos;%1&apos;; try windows-1250, iso-8859-2 or windows-1252</translation>
    </message>
    <message numerus="yes">
        <source>%n book</source>
        <translation>
            <numerusform>%n book</numerusform>
            <numerusform>%n book</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books</source>
        <translation>
            <numerusform>%n books</numerusform>
            <numerusform>%n books</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n author</source>
        <translation>
            <numerusform>%n author</numerusform>
            <numerusform>%n author</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n authors</source>
        <translation>
            <numerusform>%n authors</numerusform>
            <numerusform>%n authors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition</source>
        <translation>
            <numerusform>%n edition</numerusform>
            <numerusform>%n edition</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n editions</source>
        <translation>
            <numerusform>%n editions</numerusform>
            <numerusform>%n editions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow</source>
        <translation>
            <numerusform>%n borrow</numerusform>
            <numerusform>%n borrow</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrows</source>
        <translation>
            <numerusform>%n borrows</numerusform>
            <numerusform>%n borrows</numerusform>
        </translation>
    </message>
    <message>
        <source>Left behind, for want of a field in the catalogue:</source>
        <translation>Left behind, for want of a field in the catalogue:</translation>
    </message>
    <message numerus="yes">
        <source>%n value</source>
        <translation>
            <numerusform>%n value</numerusform>
            <numerusform>%n value</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n values</numerusform>
            <numerusform>%n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n book on the shelves %1.</source>
        <translation>
            <numerusform>Left out %n book on the shelves %1.</numerusform>
            <numerusform>Left out %n book on the shelves %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %n books on the shelves %1.</source>
        <translation>
            <numerusform>Left out %n books on the shelves %1.</numerusform>
            <numerusform>Left out %n books on the shelves %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book stands on a to-read or wish-list shelf (%1); %2 leaves them out.</source>
        <translation>
            <numerusform>%n book stands on a to-read or wish-list shelf (%1); %2 leaves them out.</numerusform>
            <numerusform>%n book stands on a to-read or wish-list shelf (%1); %2 leaves them out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books stand on a to-read or wish-list shelf (%1); %2 leaves them out.</source>
        <translation>
            <numerusform>%n books stand on a to-read or wish-list shelf (%1); %2 leaves them out.</numerusform>
            <numerusform>%n books stand on a to-read or wish-list shelf (%1); %2 leaves them out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n of them as they would be stored:</source>
        <translation>
            <numerusform>The first %n of them as they would be stored:</numerusform>
            <numerusform>The first %n of them as they would be stored:</numerusform>
        </translation>
    </message>
    <message>
        <source>The book as it would be stored:</source>
        <translation>The book as it would be stored:</translation>
    </message>
    <message numerus="yes">
        <source>The %n books as they would be stored:</source>
        <translation>
            <numerusform>The %n books as they would be stored:</numerusform>
            <numerusform>The %n books as they would be stored:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: title &quot;%2&quot;, first author &quot;%3&quot;, publisher &quot;%4&quot;</source>
        <translation>%1: title &quot;%2&quot;, first author &quot;%3&quot;, publisher &quot;%4&quot;</translation>
    </message>
    <message>
        <source>No duplicates.</source>
        <translation>No duplicates.</translation>
    </message>
    <message numerus="yes">
        <source>Kept %n duplicate:</source>
        <translation>
            <numerusform>Kept %n duplicate:</numerusform>
            <numerusform>Kept %n duplicate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Kept %n duplicates:</source>
        <translation>
            <numerusform>Kept %n duplicates:</numerusform>
            <numerusform>Kept %n duplicates:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n duplicate:</source>
        <translation>
            <numerusform>Skipped %n duplicate:</numerusform>
            <numerusform>Skipped %n duplicate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n duplicates:</source>
        <translation>
            <numerusform>Skipped %n duplicates:</numerusform>
            <numerusform>Skipped %n duplicates:</numerusform>
        </translation>
    </message>
    <message>
        <source>Would add %1 to %2; nothing was written.</source>
        <translation>Would add %1 to %2; nothing was written.</translation>
    </message>
    <message>
        <source>Added %1 to %2.</source>
        <translation>Added %1 to %2.</translation>
    </message>
    <message>
        <source>The catalogue as it was is kept in %1.</source>
        <translation>The catalogue as it was is kept in %1.</translation>
    </message>
    <message>
        <source>cannot create a backup in %1: %2</source>
        <translation>cannot create a backup in %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <translation>cannot create %1</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>cannot back up %1 to %2: %3</source>
        <translation>cannot back up %1 to %2: %3</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <translation>cannot back up %1: %2</translation>
    </message>
    <message>
        <source>%1 is in use by another program: it stayed locked for two seconds</source>
        <translation>%1 is in use by another program: it stayed locked for two seconds</translation>
    </message>
    <message>
        <source>cannot use %1: %2</source>
        <translation>cannot use %1: %2</translation>
    </message>
    <message>
        <source>; nothing was imported</source>
        <translation>; nothing was imported</translation>
    </message>
    <message>
        <source>%1 is not a Quillstack catalogue: it holds the tables of another program (%2)%3</source>
        <translation>%1 is not a Quillstack catalogue: it holds the tables of another program (%2)%3</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>interrupted; nothing was imported</source>
        <translation>interrupted; nothing was imported</translation>
    </message>
    <message>
        <source>import into %1 failed: %2; nothing was imported</source>
        <translation>import into %1 failed: %2; nothing was imported</translation>
    </message>
    <message>
        <source>no writer for the format &apos;%1&apos;</source>
        <translation>no writer for the format &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>cannot write: %1</translation>
    </message>
    <message>
        <source>export from %1 failed: %2</source>
        <translation>export from %1 failed: %2</translation>
    </message>
    <message>
        <source>no reader for the format &apos;%1&apos;</source>
        <translation>no reader for the format &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot read the loans from %1: %2</source>
        <translation>cannot read the loans from %1: %2</translation>
    </message>
    <message>
        <source>the loans</source>
        <translation>the loans</translation>
    </message>
    <message>
        <source>the statistics</source>
        <translation>the statistics</translation>
    </message>
    <message>
        <source>book %1 of the catalogue</source>
        <translation>book %1 of the catalogue</translation>
    </message>
    <message>
        <source>same ISBN as %1</source>
        <translation>same ISBN as %1</translation>
    </message>
    <message>
        <source>same title and first author as %1</source>
        <translation>same title and first author as %1</translation>
    </message>
    <message numerus="yes">
        <source>%n day</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n days</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>No loan is out more than %1.</source>
        <translation>No loan is out more than %1.</translation>
    </message>
    <message>
        <source>No book is on loan.</source>
        <translation>No book is on loan.</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN</translation>
    </message>
    <message>
        <source>Borrowed</source>
        <translation>Borrowed</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message numerus="yes">
        <source>%n loan out more than %1.</source>
        <translation>
            <numerusform>%n loan out more than %1.</numerusform>
            <numerusform>%n loan out more than %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loans out more than %1.</source>
        <translation>
            <numerusform>%n loans out more than %1.</numerusform>
            <numerusform>%n loans out more than %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loan.</source>
        <translation>
            <numerusform>%n loan.</numerusform>
            <numerusform>%n loan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n loans.</source>
        <translation>
            <numerusform>%n loans.</numerusform>
            <numerusform>%n loans.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n loan whose date does not read as a date.</source>
        <translation>
            <numerusform>Left out: %n loan whose date does not read as a date.</numerusform>
            <numerusform>Left out: %n loan whose date does not read as a date.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out: %n loans whose date does not read as a date.</source>
        <translation>
            <numerusform>Left out: %n loans whose date does not read as a date.</numerusform>
            <numerusform>Left out: %n loans whose date does not read as a date.</numerusform>
        </translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Books</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Authors</translation>
    </message>
    <message>
        <source>Editions</source>
        <translation>Editions</translation>
    </message>
    <message>
        <source>Borrows</source>
        <translation>Borrows</translation>
    </message>
    <message>
        <source>Books on loan now</source>
        <translation>Books on loan now</translation>
    </message>
    <message>
        <source>Borrowers holding them</source>
        <translation>Borrowers holding them</translation>
    </message>
    <message numerus="yes">
        <source>%n author row %1</source>
        <translation>
            <numerusform>%n author row %1</numerusform>
            <numerusform>%n author row %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n author rows %1</source>
        <translation>
            <numerusform>%n author rows %1</numerusform>
            <numerusform>%n author rows %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition row %1</source>
        <translation>
            <numerusform>%n edition row %1</numerusform>
            <numerusform>%n edition row %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n edition rows %1</source>
        <translation>
            <numerusform>%n edition rows %1</numerusform>
            <numerusform>%n edition rows %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow row %1</source>
        <translation>
            <numerusform>%n borrow row %1</numerusform>
            <numerusform>%n borrow row %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n borrow rows %1</source>
        <translation>
            <numerusform>%n borrow rows %1</numerusform>
            <numerusform>%n borrow rows %1</numerusform>
        </translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Most frequent authors</source>
        <translation>Most frequent authors</translation>
    </message>
    <message>
        <source>Most frequent publishers</source>
        <translation>Most frequent publishers</translation>
    </message>
    <message>
        <source>Most frequent genres</source>
        <translation>Most frequent genres</translation>
    </message>
    <message>
        <source>Books per decade of publication</source>
        <translation>Books per decade of publication</translation>
    </message>
    <message>
        <source>%1s</source>
        <comment>a decade such as 1990s</comment>
        <translation>%1s</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>no year</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Worth a look</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message numerus="yes">
        <source>%n book without an ISBN: %1</source>
        <translation>
            <numerusform>%n book without an ISBN: %1</numerusform>
            <numerusform>%n book without an ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books without an ISBN: %1</source>
        <translation>
            <numerusform>%n books without an ISBN: %1</numerusform>
            <numerusform>%n books without an ISBN: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book whose ISBN has a wrong check digit: %1</source>
        <translation>
            <numerusform>%n book whose ISBN has a wrong check digit: %1</numerusform>
            <numerusform>%n book whose ISBN has a wrong check digit: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books whose ISBN has a wrong check digit: %1</source>
        <translation>
            <numerusform>%n books whose ISBN has a wrong check digit: %1</numerusform>
            <numerusform>%n books whose ISBN has a wrong check digit: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n book whose ISBN is not the shape of one: %1</source>
        <translation>
            <numerusform>%n book whose ISBN is not the shape of one: %1</numerusform>
            <numerusform>%n book whose ISBN is not the shape of one: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books whose ISBN is not the shape of one: %1</source>
        <translation>
            <numerusform>%n books whose ISBN is not the shape of one: %1</numerusform>
            <numerusform>%n books whose ISBN is not the shape of one: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same ISBN %2</source>
        <translation>Likely duplicates, books %1: same ISBN %2</translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same title &quot;%2&quot; and no author</source>
        <translation>Likely duplicates, books %1: same title &quot;%2&quot; and no author</translation>
    </message>
    <message>
        <source>Likely duplicates, books %1: same title &quot;%2&quot; and first author %3</source>
        <translation>Likely duplicates, books %1: same title &quot;%2&quot; and first author %3</translation>
    </message>
    <message>
        <source>whose book no longer exists: %1</source>
        <translation>whose book no longer exists: %1</translation>
    </message>
    <message>
        <source>holding only blanks: %1</source>
        <translation>holding only blanks: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n book holding only blanks: %1</source>
        <translation>
            <numerusform>%n book holding only blanks: %1</numerusform>
            <numerusform>%n book holding only blanks: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n books holding only blanks: %1</source>
        <translation>
            <numerusform>%n books holding only blanks: %1</numerusform>
            <numerusform>%n books holding only blanks: %1</numerusform>
        </translation>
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
