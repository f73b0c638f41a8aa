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
    <message numerus="yes">
        <source>Would keep %n duplicate:</source>
        <translation>
            <numerusform>Would keep %n duplicate:</numerusform>
            <numerusform>Would keep %n duplicate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would keep %n duplicates:</source>
        <translation>
            <numerusform>Would keep %n duplicates:</numerusform>
            <numerusform>Would keep %n duplicates:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would skip %n duplicate:</source>
        <translation>
            <numerusform>Would skip %n duplicate:</numerusform>
            <numerusform>Would skip %n duplicate:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Would skip %n duplicates:</source>
        <translation>
            <numerusform>Would skip %n duplicates:</numerusform>
            <numerusform>Would skip %n duplicates:</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;</source>
        <translation>unknown column &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; appears twice</source>
        <translation>the column &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>not a %1 file: &quot;format&quot; must name &quot;%1&quot;</source>
        <translation>not a %1 file: &quot;format&quot; must name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a text longer than %1 MiB</source>
        <translation>a text longer than %1 MiB</translation>
    </message>
    <message>
        <source>line %1, books[%2]</source>
        <translation>line %1, books[%2]</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>the key appears twice in one object</source>
        <translation>the key appears twice in one object</translation>
    </message>
    <message>
        <source>must be a list of books</source>
        <translation>must be a list of books</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>the file is not a JSON object</source>
        <translation>the file is not a JSON object</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>must be a text or null</source>
        <translation>must be a text or null</translation>
    </message>
    <message>
        <source>must be a list</source>
        <translation>must be a list</translation>
    </message>
    <message>
        <source>version %1 is the only one this program reads</source>
        <translation>version %1 is the only one this program reads</translation>
    </message>
    <message>
        <source>holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</source>
        <translation>holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</translation>
    </message>
    <message>
        <source>the file is empty: it holds no books</source>
        <translation>the file is empty: it holds no books</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>garbage at the end of the document</translation>
    </message>
    <message>
        <source>the file ends inside the books list</source>
        <translation>the file ends inside the books list</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>object is missing after a comma</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>missing name separator</translation>
    </message>
    <message>
        <source>unterminated object</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>a comma or the end of the books list is missing</source>
        <translation>a comma or the end of the books list is missing</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>unterminated array</translation>
    </message>
    <message>
        <source>a control character in a text must be written as an escape</source>
        <translation>a control character in a text must be written as an escape</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>invalid escape sequence</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>invalid UTF8 string</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>illegal number</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>illegal value</translation>
    </message>
    <message>
        <source>not a Tellico file: it holds no &lt;tellico&gt; element</source>
        <translation>not a Tellico file: it holds no &lt;tellico&gt; element</translation>
    </message>
    <message>
        <source>the file holds no &lt;collection&gt;</source>
        <translation>the file holds no &lt;collection&gt;</translation>
    </message>
    <message>
        <source>not a Tellico file: the root element is &lt;%1&gt;, not &lt;tellico&gt;</source>
        <translation>not a Tellico file: the root element is &lt;%1&gt;, not &lt;tellico&gt;</translation>
    </message>
    <message>
        <source>the loans could not be read ahead of the entries</source>
        <translation>the loans could not be read ahead of the entries</translation>
    </message>
    <message>
        <source>the value of &lt;%1&gt; is larger than %2 MiB</source>
        <translation>the value of &lt;%1&gt; is larger than %2 MiB</translation>
    </message>
    <message>
        <source>Tellico syntax version %1; this program reads versions %2 to %3</source>
        <translation>Tellico syntax version %1; this program reads versions %2 to %3</translation>
    </message>
    <message>
        <source>the file holds a second &lt;collection&gt;</source>
        <translation>the file holds a second &lt;collection&gt;</translation>
    </message>
    <message>
        <source>the collection is of type %1, not a book collection (type 2)</source>
        <translation>the collection is of type %1, not a book collection (type 2)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than a Tellico field can be</source>
        <translation>&lt;%1&gt; is nested deeper than a Tellico field can be</translation>
    </message>
    <message>
        <source>loans of entries not in the file</source>
        <translation>loans of entries not in the file</translation>
    </message>
    <message>
        <source>%1 holds a character XML cannot hold; --replace-invalid writes U+FFFD for it</source>
        <translation>%1 holds a character XML cannot hold; --replace-invalid writes U+FFFD for it</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n character that XML cannot hold with U+FFFD.</source>
        <translation>
            <numerusform>Replaced %n character that XML cannot hold with U+FFFD.</numerusform>
            <numerusform>Replaced %n character that XML cannot hold with U+FFFD.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n characters that XML cannot hold with U+FFFD.</source>
        <translation>
            <numerusform>Replaced %n characters that XML cannot hold with U+FFFD.</numerusform>
            <numerusform>Replaced %n characters that XML cannot hold with U+FFFD.</numerusform>
        </translation>
    </message>
    <message>
        <source>book %1 &quot;%2&quot;, %3</source>
        <translation>book %1 &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>%1 row %2, %3</source>
        <translation>%1 row %2, %3</translation>
    </message>
    <message>
        <source>a value holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</source>
        <translation>a value holds characters the catalogue cannot store exactly (an unpaired surrogate, U+FFFE or U+FFFF)</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>the column &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>a quoted field is never closed</translation>
    </message>
    <message>
        <source>the file is empty: it has no header row</source>
        <translation>the file is empty: it has no header row</translation>
    </message>
    <message>
        <source>a field is longer than %1 MiB (%2 bytes), the most one value may hold</source>
        <translation>a field is longer than %1 MiB (%2 bytes), the most one value may hold</translation>
    </message>
    <message>
        <source>malformed quoting: a quote inside an unquoted field, or text after a closing quote</source>
        <translation>malformed quoting: a quote inside an unquoted field, or text after a closing quote</translation>
    </message>
    <message>
        <source>the header has more than %1 fields</source>
        <translation>the header has more than %1 fields</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message numerus="yes">
        <source>%n field where the header has %1</source>
        <translation>
            <numerusform>%n field where the header has %1</numerusform>
            <numerusform>%n field where the header has %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields where the header has %1</source>
        <translation>
            <numerusform>%n fields where the header has %1</numerusform>
            <numerusform>%n fields where the header has %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; nothing was imported</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>it is a directory</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than the %2 an import reads</source>
        <translation>the file holds %1 bytes, more than the %2 an import reads</translation>
    </message>
    <message>
        <source>the input is larger than the %1 an import reads</source>
        <translation>the input is larger than the %1 an import reads</translation>
    </message>
    <message>
        <source>not a text file: its first line holds NUL bytes</source>
        <translation>not a text file: its first line holds NUL bytes</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>text after the closing quote of a field</translation>
    </message>
    <message>
        <source>the encoding &quot;%1&quot; is not known</source>
        <translation>the encoding &quot;%1&quot; is not known</translation>
    </message>
    <message>
        <source>the text is not valid %1 (bytes %2)</source>
        <translation>the text is not valid %1 (bytes %2)</translation>
    </message>
    <message>
        <source>the first line holds NUL bytes, as UTF-16 without a byte order mark does; name the encoding with --encoding UTF-16LE or --encoding UTF-16BE</source>
        <translation>the first line holds NUL bytes, as UTF-16 without a byte order mark does; name the encoding with --encoding UTF-16LE or --encoding UTF-16BE</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8; if the file is in another encoding, name it with --encoding NAME (for example windows-1250, iso-8859-2 or windows-1252)</source>
        <translation>the text is not valid UTF-8; if the file is in another encoding, name it with --encoding NAME (for example windows-1250, iso-8859-2 or windows-1252)</translation>
    </message>
    <message>
        <source>the file declares XML entities, which are refused</source>
        <translation>the file declares XML entities, which are refused</translation>
    </message>
    <message>
        <source>the file refers to an entity, &amp;%1;, which is refused</source>
        <translation>the file refers to an entity, &amp;%1;, which is refused</translation>
    </message>
    <message>
        <source>the file ends before its elements are closed (%1)</source>
        <translation>the file ends before its elements are closed (%1)</translation>
    </message>
    <message>
        <source>the file is in %1, an encoding this program cannot read (it reads UTF-8, UTF-16 and single-byte encodings such as ISO-8859-2)</source>
        <translation>the file is in %1, an encoding this program cannot read (it reads UTF-8, UTF-16 and single-byte encodings such as ISO-8859-2)</translation>
    </message>
    <message>
        <source>malformed XML: %1</source>
        <translation>malformed XML: %1</translation>
    </message>
    <message>
        <source>not a readable zip archive%1 (%2)</source>
        <translation>not a readable zip archive%1 (%2)</translation>
    </message>
    <message>
        <source>: it ends before its directory, as a file cut short does</source>
        <translation>: it ends before its directory, as a file cut short does</translation>
    </message>
    <message>
        <source>the zip archive holds no %1</source>
        <translation>the zip archive holds no %1</translation>
    </message>
    <message>
        <source>%1 would unpack to %2 bytes from %3, more than %4 times its packed size; refused</source>
        <translation>%1 would unpack to %2 bytes from %3, more than %4 times its packed size; refused</translation>
    </message>
    <message>
        <source>%1 would unpack to more than %2 bytes; refused</source>
        <translation>%1 would unpack to more than %2 bytes; refused</translation>
    </message>
    <message>
        <source>cannot unpack %1: %2</source>
        <translation>cannot unpack %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than the archive says; refused</source>
        <translation>%1 is larger than the archive says; refused</translation>
    </message>
    <message>
        <source>cannot start to pack</source>
        <translation>cannot start to pack</translation>
    </message>
    <message>
        <source>%1 would be larger than the 4 GiB a zip archive&apos;s member can be</source>
        <translation>%1 would be larger than the 4 GiB a zip archive&apos;s member can be</translation>
    </message>
    <message>
        <source>database is locked</source>
        <translation>database is locked</translation>
    </message>
    <message>
        <source>database table is locked</source>
        <translation>database table is locked</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>database or disk is full</translation>
    </message>
    <message>
        <source>attempt to write a readonly database</source>
        <translation>attempt to write a readonly database</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>unable to open database file</translation>
    </message>
    <message>
        <source>file is not a database</source>
        <translation>file is not a database</translation>
    </message>
    <message>
        <source>database disk image is malformed</source>
        <translation>database disk image is malformed</translation>
    </message>
    <message>
        <source>--catalogue names the folder %1; name the catalogue file, such as %2</source>
        <translation>--catalogue names the folder %1; name the catalogue file, such as %2</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Filename refers to a directory</translation>
    </message>
    <message>
        <source>No book stands on a shelf named %1: the file has no shelves.</source>
        <translation>No book stands on a shelf named %1: the file has no shelves.</translation>
    </message>
    <message>
        <source>No book stands on a shelf named %1; the file&apos;s shelves are %2.</source>
        <translation>No book stands on a shelf named %1; the file&apos;s shelves are %2.</translation>
    </message>
    <message>
        <source> (read as %1, since neither its name nor its contents tell its format; name it with --format)</source>
        <translation> (read as %1, since neither its name nor its contents tell its format; name it with --format)</translation>
    </message>
    <message>
        <source>--source takes %1, not &apos;%2&apos;</source>
        <translation>--source takes %1, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--endpoint names the source &apos;%1&apos;; the sources are %2</source>
        <translation>--endpoint names the source &apos;%1&apos;; the sources are %2</translation>
    </message>
    <message>
        <source>--endpoint takes [SOURCE=]URL with http or https, a host and at most a port, such as http://127.0.0.1:8080; not &apos;%1&apos;</source>
        <translation>--endpoint takes [SOURCE=]URL with http or https, a host and at most a port, such as http://127.0.0.1:8080; not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the online sources to ask, in order, separated by commas: %1 (default: %2)</source>
        <translation>the online sources to ask, in order, separated by commas: %1 (default: %2)</translation>
    </message>
    <message>
        <source>ask URL&apos;s scheme and host (http or https) instead of the service&apos;s, for a mirror, a proxy or a test server; without SOURCE=, for every source; repeatable</source>
        <translation>ask URL&apos;s scheme and host (http or https) instead of the service&apos;s, for a mirror, a proxy or a test server; without SOURCE=, for every source; repeatable</translation>
    </message>
    <message>
        <source>the key Google Books is asked with (default: $QUILLSTACK_GOOGLE_KEY, which keeps it out of the list of processes)</source>
        <translation>the key Google Books is asked with (default: $QUILLSTACK_GOOGLE_KEY, which keeps it out of the list of processes)</translation>
    </message>
    <message>
        <source>ask the sources again instead of the answers kept in the cache</source>
        <translation>ask the sources again instead of the answers kept in the cache</translation>
    </message>
    <message>
        <source>add a book holding only its ISBN for each ISBN no source knows, to fill in later</source>
        <translation>add a book holding only its ISBN for each ISBN no source knows, to fill in later</translation>
    </message>
    <message>
        <source>no ISBN in it</source>
        <translation>no ISBN in it</translation>
    </message>
    <message>
        <source>%1: not an ISBN (%2)</source>
        <translation>%1: not an ISBN (%2)</translation>
    </message>
    <message>
        <source>same ISBN as line %1</source>
        <translation>same ISBN as line %1</translation>
    </message>
    <message>
        <source>%1: scanned already, at line %2</source>
        <translation>%1: scanned already, at line %2</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <translation>line %1: %2: %3</translation>
    </message>
    <message>
        <source>%1: would add &quot;%2&quot;, %3</source>
        <translation>%1: would add &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>%1: added &quot;%2&quot;, %3</source>
        <translation>%1: added &quot;%2&quot;, %3</translation>
    </message>
    <message>
        <source>%1: not found; added holding only its ISBN</source>
        <translation>%1: not found; added holding only its ISBN</translation>
    </message>
    <message>
        <source>%1: already in the catalogue: %2</source>
        <translation>%1: already in the catalogue: %2</translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: not found</translation>
    </message>
    <message>
        <source>Not looked up, for the services&apos; faults (scan them again):</source>
        <translation>Not looked up, for the services&apos; faults (scan them again):</translation>
    </message>
    <message>
        <source>scan reads ISBNs from standard input, one a line, as a barcode scanner types them, looks each up at once and adds the book found to the catalogue in a transaction of its own, so that what was scanned stays when the scan is cut short. It prints a line for each, and at the end of input (Ctrl-D) the summary. Before the first book it copies the catalogue to backups/ beside it.</source>
        <translation>scan reads ISBNs from standard input, one a line, as a barcode scanner types them, looks each up at once and adds the book found to the catalogue in a transaction of its own, so that what was scanned stays when the scan is cut short. It prints a line for each, and at the end of input (Ctrl-D) the summary. Before the first book it copies the catalogue to backups/ beside it.</translation>
    </message>
    <message>
        <source>look the books up and report what would be added; write nothing</source>
        <translation>look the books up and report what would be added; write nothing</translation>
    </message>
    <message>
        <source>also add books with the ISBN, or the title and first author, of a stored book</source>
        <translation>also add books with the ISBN, or the title and first author, of a stored book</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message numerus="yes">
        <source>Found %n book online: %1.</source>
        <translation>
            <numerusform>Found %n book online: %1.</numerusform>
            <numerusform>Found %n book online: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n books online: %1.</source>
        <translation>
            <numerusform>Found %n books online: %1.</numerusform>
            <numerusform>Found %n books online: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN; its book holds only the ISBN:</source>
        <translation>
            <numerusform>No source knows %n ISBN; its book holds only the ISBN:</numerusform>
            <numerusform>No source knows %n ISBN; its book holds only the ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs; their books hold only the ISBN:</source>
        <translation>
            <numerusform>No source knows %n ISBNs; their books hold only the ISBN:</numerusform>
            <numerusform>No source knows %n ISBNs; their books hold only the ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN (--keep-unfound adds it as a book holding only the ISBN):</source>
        <translation>
            <numerusform>No source knows %n ISBN (--keep-unfound adds it as a book holding only the ISBN):</numerusform>
            <numerusform>No source knows %n ISBN (--keep-unfound adds it as a book holding only the ISBN):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs (--keep-unfound adds them as books holding only the ISBN):</source>
        <translation>
            <numerusform>No source knows %n ISBNs (--keep-unfound adds them as books holding only the ISBN):</numerusform>
            <numerusform>No source knows %n ISBNs (--keep-unfound adds them as books holding only the ISBN):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line holds no ISBN (misread?):</source>
        <translation>
            <numerusform>%n line holds no ISBN (misread?):</numerusform>
            <numerusform>%n line holds no ISBN (misread?):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines hold no ISBN (misread?):</source>
        <translation>
            <numerusform>%n lines hold no ISBN (misread?):</numerusform>
            <numerusform>%n lines hold no ISBN (misread?):</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>line %1: &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>holds %1 ISBNs; give one a line</source>
        <translation>holds %1 ISBNs; give one a line</translation>
    </message>
    <message>
        <source>a barcode that is not an ISBN (not 978 or 979)</source>
        <translation>a barcode that is not an ISBN (not 978 or 979)</translation>
    </message>
    <message>
        <source>the check digit is wrong</source>
        <translation>the check digit is wrong</translation>
    </message>
    <message numerus="yes">
        <source>%n digit; an ISBN has 10 or 13</source>
        <translation>
            <numerusform>%n digit; an ISBN has 10 or 13</numerusform>
            <numerusform>%n digit; an ISBN has 10 or 13</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n digits; an ISBN has 10 or 13</source>
        <translation>
            <numerusform>%n digits; an ISBN has 10 or 13</numerusform>
            <numerusform>%n digits; an ISBN has 10 or 13</numerusform>
        </translation>
    </message>
    <message>
        <source>ISBNs, one a line, as a barcode scanner or a phone app leaves them; each is looked up online (see --source)</source>
        <translation>ISBNs, one a line, as a barcode scanner or a phone app leaves them; each is looked up online (see --source)</translation>
    </message>
    <message>
        <source>a true or false</source>
        <translation>a true or false</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>more than %1 MiB</source>
        <translation>more than %1 MiB</translation>
    </message>
    <message>
        <source>JSON nested deeper than %1 levels</source>
        <translation>JSON nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <translation>not JSON: %1 at byte %2</translation>
    </message>
    <message>
        <source>a text holds a lone surrogate</source>
        <translation>a text holds a lone surrogate</translation>
    </message>
    <message>
        <source>must be a list, not %1</source>
        <translation>must be a list, not %1</translation>
    </message>
    <message>
        <source>must be a text, not %1</source>
        <translation>must be a text, not %1</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>must be a whole number</translation>
    </message>
    <message>
        <source>must be an object, not %1</source>
        <translation>must be an object, not %1</translation>
    </message>
    <message>
        <source>a subfield code must be one letter or digit</source>
        <translation>a subfield code must be one letter or digit</translation>
    </message>
    <message>
        <source>a MARC tag must be three letters or digits</source>
        <translation>a MARC tag must be three letters or digits</translation>
    </message>
    <message>
        <source>must be a text or an object, not %1</source>
        <translation>must be a text or an object, not %1</translation>
    </message>
    <message>
        <source>the answer must be an object, not %1</source>
        <translation>the answer must be an object, not %1</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>the Polish National Library&apos;s catalogue (Biblioteka Narodowa)</source>
        <translation>the Polish National Library&apos;s catalogue (Biblioteka Narodowa)</translation>
    </message>
    <message>
        <source>%1, not an object of volumes</source>
        <translation>%1, not an object of volumes</translation>
    </message>
    <message>
        <source>an error: %1</source>
        <translation>an error: %1</translation>
    </message>
    <message>
        <source>Google Books, asked one ISBN at a time; an API key is optional</source>
        <translation>Google Books, asked one ISBN at a time; an API key is optional</translation>
    </message>
    <message>
        <source>JavaScript, not JSON: the request lacks format=json</source>
        <translation>JavaScript, not JSON: the request lacks format=json</translation>
    </message>
    <message>
        <source>%1, not an object of books</source>
        <translation>%1, not an object of books</translation>
    </message>
    <message>
        <source>Open Library, the Internet Archive&apos;s open catalogue of books</source>
        <translation>Open Library, the Internet Archive&apos;s open catalogue of books</translation>
    </message>
    <message>
        <source>the endpoint &quot;%1&quot; is not a scheme and a host, such as %2</source>
        <translation>the endpoint &quot;%1&quot; is not a scheme and a host, such as %2</translation>
    </message>
    <message>
        <source>%1 (at %2)</source>
        <translation>%1 (at %2)</translation>
    </message>
    <message>
        <source>cannot reach %1: the address %2 is not valid</source>
        <translation>cannot reach %1: the address %2 is not valid</translation>
    </message>
    <message>
        <source>cannot reach %1: no answer within %2 s</source>
        <translation>cannot reach %1: no answer within %2 s</translation>
    </message>
    <message>
        <source>%1 answered more than %2 MiB</source>
        <translation>%1 answered more than %2 MiB</translation>
    </message>
    <message>
        <source>cannot reach %1: %2</source>
        <translation>cannot reach %1: %2</translation>
    </message>
    <message>
        <source>%1 answered what is not its answer: %2</source>
        <translation>%1 answered what is not its answer: %2</translation>
    </message>
    <message>
        <source>%1 answered %2</source>
        <translation>%1 answered %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 is busy: it answered %2 once</source>
        <translation>
            <numerusform>%1 is busy: it answered %2 once</numerusform>
            <numerusform>%1 is busy: it answered %2 once</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is busy: it answered %2 %n times</source>
        <translation>
            <numerusform>%1 is busy: it answered %2 %n times</numerusform>
            <numerusform>%1 is busy: it answered %2 %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Sources (--source of import --format isbns and scan):</source>
        <translation>Sources (--source of import --format isbns and scan):</translation>
    </message>
    <message>
        <source>Looking up at %1</source>
        <translation>Looking up at %1</translation>
    </message>
    <message>
        <source>Scan or type ISBNs, one a line; Ctrl-D ends the scan.</source>
        <translation>Scan or type ISBNs, one a line; Ctrl-D ends the scan.</translation>
    </message>
    <message>
        <source>%1: not added: %2</source>
        <translation>%1: not added: %2</translation>
    </message>
    <message>
        <source>%1: only for a list of ISBNs (--format isbns); %2 is read as %3</source>
        <translation>%1: only for a list of ISBNs (--format isbns); %2 is read as %3</translation>
    </message>
    <message>
        <source> (most of its lines hold an ISBN: a list of ISBNs to look up is read with --format isbns)</source>
        <translation> (most of its lines hold an ISBN: a list of ISBNs to look up is read with --format isbns)</translation>
    </message>
    <message>
        <source>%1: ISBN %2 alone, to fill in later</source>
        <translation>%1: ISBN %2 alone, to fill in later</translation>
    </message>
    <message>
        <source>%1: not found; would add it holding only its ISBN</source>
        <translation>%1: not found; would add it holding only its ISBN</translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBN; its book would hold only the ISBN:</source>
        <translation>
            <numerusform>No source knows %n ISBN; its book would hold only the ISBN:</numerusform>
            <numerusform>No source knows %n ISBN; its book would hold only the ISBN:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No source knows %n ISBNs; their books would hold only the ISBN:</source>
        <translation>
            <numerusform>No source knows %n ISBNs; their books would hold only the ISBN:</numerusform>
            <numerusform>No source knows %n ISBNs; their books would hold only the ISBN:</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Network unreachable</translation>
    </message>
    <message>
        <source>Socket operation timed out</source>
        <translation>Socket operation timed out</translation>
    </message>
    <message>
        <source>%1 answered %2: --endpoint names another server</source>
        <translation>%1 answered %2: --endpoint names another server</translation>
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
