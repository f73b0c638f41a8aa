#include "bench/catalogue.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/catalogdb.h"
#include "catalogue/schema.h"
#include "catalogue/statements.h"

namespace bench {

const char *const SearchPhrase = "xy";

namespace {

// Deterministic, so every run measures the same catalogue.
class Rng
{
public:
    explicit Rng(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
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
const char *const TitleTails[] = {
    "",          "",         "",           " of the North",  " and Other Stories", ": A Novel",    " in Kraków",
    " at Dawn",  " of Łódź", " Revisited", " for Beginners", ", Volume II",        " and the Sea", " under Glass",
    " of Memory"};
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
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld", v);
    s += buf;
}

std::string date(Rng &rng)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%d", 1 + rng.below(28), 1 + rng.below(12), 1950 + rng.below(74));
    return buf;
}

std::string person(Rng &rng) { return std::string(rng.pick(FirstNames)) + " " + rng.pick(LastNames); }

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

struct Statement {
    sqlite3_stmt *stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool exec(sqlite3 *db, const char *sql, std::string &error)
{
    char *msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "sqlite3_exec failed";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

// Binds the texts in order, runs the statement once and resets it.
bool insert(sqlite3 *db, sqlite3_stmt *stmt, std::initializer_list<const std::string *> texts, long idM,
            std::string &error)
{
    int i = 1;
    if (idM > 0)
        sqlite3_bind_int64(stmt, i++, idM);
    for (const std::string *t : texts)
        sqlite3_bind_text(stmt, i++, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

} // namespace

bool generateCatalogue(const std::string &dir, int books, std::string &error, int longListEvery, int longListBorrows,
                       bool halfOnLoan)
{
    const std::string path = dir + "/" + CatalogDb::FileName;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "sqlite3_open_v2 failed";
        sqlite3_close(db);
        return false;
    }
    struct Closer {
        sqlite3 *db;
        ~Closer() { sqlite3_close(db); }
    } closer{db};

    // Settings of this connection only; the file itself stays an ordinary one.
    if (!exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", error))
        return false;
    for (const char *statement : CatalogSchema)
        if (!exec(db, statement, error))
            return false;
    if (!exec(db, "BEGIN", error))
        return false;

    // The program's own inserts.
    Statement book, author, edition, borrow;
    for (auto [stmt, sql] :
         {std::pair{&book, CatalogSql::insertBook()}, std::pair{&author, CatalogSql::insertRow(RowKind::Authors)},
          std::pair{&edition, CatalogSql::insertRow(RowKind::Editions)},
          std::pair{&borrow, CatalogSql::insertRow(RowKind::Borrows)}}) {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt->stmt, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }

    Rng rng(static_cast<uint64_t>(books));
    std::string f[18];
    for (int i = 0; i < books; ++i) {
        const long id = i + 1;
        const bool marked = i % 10 == 7;
        f[0] = title(rng, marked);
        f[1] = rng.below(3) ? title(rng, false) : f[0];
        f[2] = rng.pick(Genres);
        f[3].clear();
        appendNumber(f[3], 1 + rng.below(3));
        f[4].clear();
        appendNumber(f[4], 1950 + rng.below(74));
        f[5] = rng.pick(Publishers);
        f[6] = rng.pick(Languages);
        f[7].clear();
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
        appendNumber(f[12], id);
        f[13].clear();
        appendNumber(f[13], 48 + rng.below(900));
        f[14] = rng.pick(Formats);
        f[15] = rng.pick(Bindings);
        f[16].clear();
        appendNumber(f[16], 9 + rng.below(90));
        f[16] += rng.below(2) ? ",90 zł" : ",00 zł";
        f[17] = "978-83-";
        appendNumber(f[17], 1000 + rng.below(9000));
        f[17] += '-';
        appendNumber(f[17], 100 + rng.below(900));
        f[17] += '-';
        appendNumber(f[17], rng.below(10));
        if (!insert(db, book.stmt,
                    {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12],
                     &f[13], &f[14], &f[15], &f[16], &f[17]},
                    0, error))
            return false;

        std::string a[4];
        for (int n = 0; n < 2; ++n) {
            a[0] = person(rng);
            a[1] = rng.pick(Nations);
            a[2] = rng.pick(Interests);
            a[3] = n == 0 ? "1-" : "";
            appendNumber(a[3], 2 + rng.below(20));
            if (!insert(db, author.stmt, {&a[0], &a[1], &a[2], &a[3]}, id, error))
                return false;
        }
        std::string e[5] = {date(rng), rng.pick(Publishers), rng.pick(Languages), "", rng.pick(Countries)};
        appendNumber(e[3], 1 + rng.below(12));
        if (!insert(db, edition.stmt, {&e[0], &e[1], &e[2], &e[3], &e[4]}, id, error))
            return false;
        const bool longList = longListEvery > 0 && id % longListEvery == 0;
        for (int n = longList ? longListBorrows : 1; n > 0; --n) {
            std::string b[5] = {person(rng), date(rng), rng.below(5) ? date(rng) : std::string(), rng.pick(Conditions),
                                rng.pick(Conditions)};
            if (halfOnLoan)
                b[2] = id % 2 ? b[1] : std::string();
            if (!insert(db, borrow.stmt, {&b[0], &b[1], &b[2], &b[3], &b[4]}, id, error))
                return false;
        }
    }
    return exec(db, "COMMIT", error);
}

} // namespace bench
