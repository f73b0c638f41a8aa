/*
 * Fills a new catalogue with invented but plausible books for the benchmarks to read. One
 * generator, seeded with the number of books, drives each choice, so the order of the draws is
 * part of the result: adding, removing or moving a draw changes what follows it. The small helpers
 * turn draws into dates, people, addresses and titles; the main function collects these in column
 * order, adds the list rows and hands each finished record to the catalogue's writer. Nothing is
 * committed until the last book has been added.
 */
#include "bench/catalogue.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "catalogue/bookwriter.h"
#include "catalogue/catalogdb.h"
#include "catalogue/connection.h"

namespace bench {

// Lower case here, while one marker word carries it with a capital X, so a count that matches the
// marked titles needs a comparison that ignores ASCII case.
const char *const SearchPhrase = "xy";

namespace {

// Deterministic, so every run measures the same catalogue.
class Rng
{
public:
    // The added 1 lets seed 0 start from state 1; from state 0 the shifts and xors in next() would
    // give 0 for ever.
    explicit Rng(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // Gives 0 to n - 1, so callers add their own lower bound. n must be positive, since 0 would
    // divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    // The length comes from the array's type, so a list can grow without a count to update, though
    // that alters the catalogue generated from a given seed.
    template <size_t N>
    const char *pick(const char *const (&list)[N])
    {
        return list[below(static_cast<int>(N))];
    }

private:
    uint64_t m_state;
};

// No word below contains the search phrase, except those in TitleMarkers.
const char *const TitleAdjectives[] = {
    "Silent",  "Hidden", "Last",   "Forgotten", "Golden",  "Broken",  "Northern",  "Secret", "Distant", "Quiet",
    "Burning", "Lost",   "Winter", "Summer",    "Crimson", "Ancient", "Wandering", "Bitter", "Little",  "Endless",
    "Cold",    "Wild",   "Pale",   "Iron",      "Glass",   "Stone",   "Hollow",    "Velvet", "Scarlet", "Midnight"};
const char *const TitleNouns[] = {"River",      "Garden",    "Kingdom",   "Letters", "Harbour",  "Orchard",
                                  "Lighthouse", "Mountain",  "Station",   "Library", "Empire",   "Window",
                                  "Forest",     "Voyage",    "Island",    "Promise", "Shadow",   "Tower",
                                  "Bridge",     "Archive",   "Cathedral", "Journey", "Frontier", "Silence",
                                  "Machine",    "Chronicle", "Village",   "Meadow",  "Storm",    "Atlas"};
// Each tail brings its own leading space or punctuation, because title() appends it directly.
// Three of the fifteen are empty, so about one title in five has no tail.
const char *const TitleTails[] = {
    "",          "",         "",           " of the North",  " and Other Stories", ": A Novel",    " in Kraków",
    " at Dawn",  " of Łódź", " Revisited", " for Beginners", ", Volume II",        " and the Sea", " under Glass",
    " of Memory"};
// Each of these holds the search phrase. A word added to any other title list must not, or the
// one-in-ten share breaks.
const char *const TitleMarkers[] = {"Galaxy", "Oxygen", "Proxy", "Epoxy", "Xylophone", "Paradoxy"};
const char *const Genres[] = {"novel",      "crime",   "fantasy",    "science fiction", "poetry",
                              "biography",  "history", "travel",     "essay",           "reportage",
                              "children's", "drama",   "philosophy", "cookery",         "thriller",
                              "romance",    "horror",  "classic",    "short stories",   "popular science"};
const char *const Publishers[] = {"Znak",
                                  "Wydawnictwo Literackie",
                                  "Czytelnik",
                                  "PIW",
                                  "Penguin Books",
                                  "Vintage",
                                  "Albatros",
                                  "Rebis",
                                  "Prószyński i S-ka",
                                  "Marginesy",
                                  "Czarne",
                                  "W.A.B.",
                                  "Faber & Faber",
                                  "HarperCollins",
                                  "Nasza Księgarnia"};
const char *const Languages[] = {"polski", "angielski", "niemiecki", "francuski", "czeski", "rosyjski", "hiszpański"};
const char *const FirstNames[] = {"Anna",     "Piotr",     "Katarzyna", "Michał", "Małgorzata",
                                  "Tomasz",   "Agnieszka", "Paweł",     "Joanna", "Łukasz",
                                  "Zofia",    "Krzysztof", "Ewa",       "Jerzy",  "Magdalena",
                                  "Grzegorz", "Barbara",   "Andrzej",   "Olga",   "Stanisław"};
const char *const LastNames[] = {"Nowak",     "Kowalski",  "Wiśniewska", "Wójcik",    "Kamińska",  "Lewandowski",
                                 "Zieliński", "Szymańska", "Woźniak",    "Dąbrowski", "Kozłowska", "Jankowski",
                                 "Mazur",     "Krawczyk",  "Piotrowska", "Grabowski", "Pawlak",    "Michalska"};
const char *const Streets[] = {"ul. Długa",        "ul. Floriańska",  "al. Jerozolimskie", "ul. Piotrkowska",
                               "ul. Świętojańska", "ul. Mickiewicza", "ul. Kościuszki",    "pl. Solny",
                               "ul. Zielona",      "ul. Ogrodowa",    "ul. Słoneczna",     "ul. Lipowa"};
const char *const Cities[] = {"00-950 Warszawa", "31-019 Kraków",  "90-001 Łódź",   "50-101 Wrocław",
                              "80-831 Gdańsk",   "61-701 Poznań",  "81-301 Gdynia", "20-002 Lublin",
                              "40-001 Katowice", "70-001 Szczecin"};
const char *const Shops[] = {"Księgarnia Pod Globusem",
                             "Empik",
                             "Antykwariat Rara Avis",
                             "Matras",
                             "Księgarnia Bonito",
                             "Tania Książka",
                             "Antykwariat Lamus",
                             "Księgarnia Hobbit",
                             "Dom Książki",
                             "Book Corner"};
const char *const Formats[] = {"A5", "B5", "125x195 mm", "145x205 mm", "165x235 mm", "kieszonkowy"};
const char *const Bindings[] = {"twarda", "miękka", "miękka ze skrzydełkami", "płócienna", "zintegrowana"};
const char *const Nations[] = {"polska", "angielska", "amerykańska", "niemiecka", "francuska", "czeska", "rosyjska"};
const char *const Interests[] = {
    "historia XIX wieku", "literatura faktu", "poezja współczesna", "kryminalistyka", "podróże",
    "filozofia",          "astronomia",       "botanika",           "muzyka dawna",   "architektura"};
const char *const Countries[] = {"Polska", "Wielka Brytania", "USA", "Niemcy", "Francja", "Czechy", "Kanada"};
const char *const Conditions[] = {"bardzo dobry",     "dobry",    "zagięty róg",
                                  "plama na okładce", "jak nowa", "podniszczona"};
const char *const Sentences[] = {"A story told across three generations of one family.",
                                 "The narrator returns to the town of his childhood after forty years.",
                                 "Bought at a second-hand market, with a dedication on the first page.",
                                 "Rozdziały przeplatają się z listami bohaterki do siostry.",
                                 "Won a national prize the year it appeared.",
                                 "Some pages carry pencil notes by a previous owner.",
                                 "A slow, careful book about memory and loss.",
                                 "Akcja toczy się w latach trzydziestych na Pomorzu.",
                                 "Includes maps, a chronology and an index of names.",
                                 "Translated from the original with a new afterword.",
                                 "The second half is far darker than the first.",
                                 "Recommended by a friend; read twice."};

void appendNumber(std::string &s, long v)
{
    // The longest 64-bit value takes 20 characters with its sign, plus the terminator.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld", v);
    s += buf;
}

std::string date(Rng &rng)
{
    char buf[48];
    // Days stop at 28 so that the date exists in every month; years run from 1950 to 2023.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%d", 1 + rng.below(28), 1 + rng.below(12), 1950 + rng.below(74));
    return buf;
}

std::string person(Rng &rng) { return std::string(rng.pick(FirstNames)) + " " + rng.pick(LastNames); }

// Half the addresses get a flat number after a slash, as in "ul. Lipowa 12/3, 20-002 Lublin".
std::string address(Rng &rng)
{
    std::string s = rng.pick(Streets);
    s += ' ';
    appendNumber(s, 1 + rng.below(120));
    if (rng.below(2)) {
        s += '/';
        appendNumber(s, 1 + rng.below(40));
    }
    s += ", ";
    s += rng.pick(Cities);
    return s;
}

// A marked title takes its main word from the marker list instead of the nouns, and half the time
// a noun follows it. The test of `marked` comes first, so unmarked titles do not spend that extra
// draw.
std::string title(Rng &rng, bool marked)
{
    std::string s;
    if (rng.below(3) == 0)
        s += "The ";
    s += rng.pick(TitleAdjectives);
    s += ' ';
    s += marked ? rng.pick(TitleMarkers) : rng.pick(TitleNouns);
    if (marked && rng.below(2))
        s += std::string(" ") + rng.pick(TitleNouns);
    s += rng.pick(TitleTails);
    return s;
}

// fromStdString reads the bytes as UTF-8, so the Polish literals need this source compiled with a
// UTF-8 execution character set.
QVariant text(const std::string &s) { return QString::fromStdString(s); }

// Takes pointers to avoid copying the strings into the list; they need to live only for the call.
// The order of the pointers becomes the order of the row's columns.
RowValues texts(std::initializer_list<const std::string *> values)
{
    RowValues row;
    for (const std::string *v : values)
        row << text(*v);
    return row;
}

} // namespace

bool generateCatalogue(const std::string &dir, int books, std::string &error, int longListEvery, int longListBorrows,
                       bool halfOnLoan)
{
    // Written by the catalogue's own writer, in one transaction.
    CatalogueConnection db(QString::fromStdString(dir + "/" + CatalogDb::FileName), CatalogueConnection::Access::Write,
                           std::chrono::milliseconds(0));
    // Copies the message out and yields false, so each failing step can report and return in one
    // statement.
    const auto failed = [&error](const Outcome &outcome) {
        error = outcome.error.toStdString();
        return false;
    };
    // Begun before the tables are created, so that they belong to the same transaction as the
    // books. Every early return below leaves without a commit.
    const Outcome begun = db.begin();
    if (!begun.ok())
        return failed(begun);
    const Result<int> tables = createMissingTables(db);
    if (!tables.ok())
        return failed(tables);
    BookWriter writer(db);
    if (!writer.outcome().ok())
        return failed(writer.outcome());

    // Seeding with the size makes equal sizes repeat exactly, but a catalogue of 1000 books is not
    // the beginning of one of 2000.
    Rng rng(static_cast<uint64_t>(books));
    // One book's texts in column order, reused for the next book. Slots built with appendNumber
    // must therefore be cleared or assigned first, or they would keep the previous book's text.
    // BookColumnCount must not exceed 18.
    std::string f[18];
    for (int i = 0; i < books; ++i) {
        const long id = i + 1;
        // Picks i = 7, 17, 27, which are the books with id 8, 18 and 28. The share is exactly a
        // tenth when the size is a multiple of ten.
        const bool marked = i % 10 == 7;
        f[0] = title(rng, marked);
        // One time in three this repeats the title, marker word included, so the search phrase can
        // turn up in this column as well.
        f[1] = rng.below(3) ? title(rng, false) : f[0];
        f[2] = rng.pick(Genres);
        f[3].clear();
        appendNumber(f[3], 1 + rng.below(3));
        f[4].clear();
        appendNumber(f[4], 1950 + rng.below(74));
        f[5] = rng.pick(Publishers);
        f[6] = rng.pick(Languages);
        f[7].clear();
        // Two to six sentences, joined by a space three times in four and otherwise by a line
        // break, so that multi-line text occurs too.
        for (int s = 2 + rng.below(5); s > 0; --s) {
            if (!f[7].empty())
                f[7] += rng.below(4) ? " " : "\n";
            f[7] += rng.pick(Sentences);
        }
        f[8] = person(rng);
        f[9] = address(rng);
        f[10] = rng.pick(Shops);
        f[11] = address(rng);
        f[12] = "https://www.ksiegarnia-";
        appendNumber(f[12], rng.below(500));
        f[12] += ".pl/ksiazka/";
        // Ending in the id keeps the address different for every book, although the shop number
        // repeats.
        appendNumber(f[12], id);
        f[13].clear();
        appendNumber(f[13], 48 + rng.below(900));
        f[14] = rng.pick(Formats);
        f[15] = rng.pick(Bindings);
        f[16].clear();
        // Whole amounts from 9 to 98, then one of two endings, such as "45,90 zł".
        appendNumber(f[16], 9 + rng.below(90));
        f[16] += rng.below(2) ? ",90 zł" : ",00 zł";
        f[17] = "978-83-";
        appendNumber(f[17], 1000 + rng.below(9000));
        f[17] += '-';
        appendNumber(f[17], 100 + rng.below(900));
        f[17] += '-';
        // The last digit is drawn like the rest, not computed from the digits before it.
        appendNumber(f[17], rng.below(10));
        BookRecord book;
        for (int c = 0; c < BookColumnCount; ++c)
            book.fields[size_t(c)] = text(f[c]);

        std::string a[4];
        for (int n = 0; n < 2; ++n) {
            a[0] = person(rng);
            a[1] = rng.pick(Nations);
            a[2] = rng.pick(Interests);
            // The first author's text gets the prefix "1-" and the second's does not, giving for
            // example "1-7" and "12".
            a[3] = n == 0 ? "1-" : "";
            appendNumber(a[3], 2 + rng.below(20));
            book.rowsOf(RowKind::Authors) << texts({&a[0], &a[1], &a[2], &a[3]});
        }
        // Braced initialisers are evaluated from left to right, which fixes the order of these
        // draws. The empty slot is filled on the next line.
        std::string e[5] = {date(rng), rng.pick(Publishers), rng.pick(Languages), "", rng.pick(Countries)};
        appendNumber(e[3], 1 + rng.below(12));
        book.rowsOf(RowKind::Editions) << texts({&e[0], &e[1], &e[2], &e[3], &e[4]});
        // The test for a positive interval also guards the remainder against division by zero.
        // With an interval of 100, books 100, 200 and so on get the long list.
        const bool longList = longListEvery > 0 && id % longListEvery == 0;
        for (int n = longList ? longListBorrows : 1; n > 0; --n) {
            std::string b[5] = {person(rng), date(rng), rng.below(5) ? date(rng) : std::string(), rng.pick(Conditions),
                                rng.pick(Conditions)};
            // Overwrites the date after it was drawn, so the generator advances equally with or
            // without this option and the other values stay the same. The choice goes by book, not
            // by borrow: odd ids are returned on the day they were taken, even ids stay out.
            if (halfOnLoan)
                b[2] = id % 2 ? b[1] : std::string();
            book.rowsOf(RowKind::Borrows) << texts({&b[0], &b[1], &b[2], &b[3], &b[4]});
        }
        if (!writer.add(book))
            return failed(writer.outcome());
    }
    const Outcome committed = db.commit();
    // The failure helper runs only when the commit did not succeed, and its false becomes the
    // result.
    return committed.ok() || failed(committed);
}

} // namespace bench
