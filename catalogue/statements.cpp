#include "catalogue/statements.h"

#include <QStringList>

#include <array>

namespace CatalogSql {

namespace {

QString names(CatalogColumns columns, const QString &after = QString())
{
    QStringList list;
    for (const CatalogColumn &c : columns)
        list << QLatin1String(c.name) + after;
    return list.join(QStringLiteral(", "));
}

QString marks(int count) { return QStringLiteral("?") + QStringLiteral(", ?").repeated(count - 1); }

const CatalogColumns Book{BookColumns, BookColumnCount};

// The statement of each kind, built once: every call site passes its own
// lambda, so each has its own three statements.
template <typename Build>
const QString &perKind(RowKind kind, Build build)
{
    static const std::array<QString, 3> built{build(rowKindInfo(RowKind::Authors)),
                                              build(rowKindInfo(RowKind::Editions)),
                                              build(rowKindInfo(RowKind::Borrows))};
    return built[static_cast<size_t>(kind)];
}

QString rowsOf(const RowKindInfo &k)
{
    return QLatin1String("SELECT id, id_m, ") + names(k.textColumns) + QLatin1String(" FROM ") + QLatin1String(k.table);
}

} // namespace

const QString &allBooks()
{
    static const QString sql = QLatin1String("SELECT id, ") + names(Book) + QLatin1String(" FROM qskmain");
    return sql;
}

const QString &bookById()
{
    static const QString sql = allBooks() + QLatin1String(" WHERE id = ?");
    return sql;
}

const QString &rowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) { return rowsOf(k) + QLatin1String(" WHERE id_m = ? ORDER BY id"); });
}

const QString &rowsOfAllBooks(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) { return rowsOf(k) + QLatin1String(" ORDER BY id_m, id"); });
}

const QString &reportBooks()
{
    static const QString sql = QStringLiteral(
        "SELECT id, tytul, tytul_oryg, gatunek, ilosc, rok_wyd, wydawnictwo, jezyk_wydania, opis, WL_ImieNazw, "
        "WL_Adres, MZ_Nazwa, MZ_Adres, MZ_WWW, INFO_IloscStr, INFO_Format,  INFO_Oprawa, INFO_Ocena, ISBN FROM "
        "qskmain");
    return sql;
}

const QString &reportBookById()
{
    static const QString sql = reportBooks() + QLatin1String(" WHERE id = ?");
    return sql;
}

const QString &reportRowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) { return rowsOf(k) + QLatin1String(" WHERE id_m = ?"); });
}

const QString &bookList()
{
    static const QString sql = QStringLiteral("SELECT id, tytul, gatunek, rok_wyd FROM qskmain ORDER BY id");
    return sql;
}

QString search(int field)
{
    return QLatin1String("SELECT id, tytul, tytul_oryg, gatunek, rok_wyd FROM qskmain WHERE ")
           + QLatin1String(searchColumns()[field].name) + QLatin1String(" LIKE ?");
}

const QString &insertBook()
{
    static const QString sql = QLatin1String("INSERT INTO qskmain (") + names(Book) + QLatin1String(") VALUES (")
                               + marks(BookColumnCount) + QLatin1String(")");
    return sql;
}

const QString &updateBook()
{
    static const QString sql =
        QLatin1String("UPDATE qskmain SET ") + names(Book, QStringLiteral(" = ?")) + QLatin1String(" WHERE id = ?");
    return sql;
}

const QString &insertRow(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("INSERT INTO ") + QLatin1String(k.table) + QLatin1String(" (id_m, ") + names(k.textColumns)
               + QLatin1String(") VALUES (") + marks(k.textColumns.count + 1) + QLatin1String(")");
    });
}

const QString &updateRow(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("UPDATE ") + QLatin1String(k.table) + QLatin1String(" SET ")
               + names(k.textColumns, QStringLiteral(" = ?")) + QLatin1String(" WHERE id = ?");
    });
}

const QString &deleteRow(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("DELETE FROM ") + QLatin1String(k.table) + QLatin1String(" WHERE id = ?");
    });
}

const QString &deleteRowsOfBook(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) {
        return QLatin1String("DELETE FROM ") + QLatin1String(k.table) + QLatin1String(" WHERE id_m = ?");
    });
}

const QString &bookIds()
{
    static const QString sql = QStringLiteral("SELECT id FROM qskmain ORDER BY id");
    return sql;
}

const QString &rowsInIdOrder(RowKind kind)
{
    return perKind(kind, [](const RowKindInfo &k) { return rowsOf(k) + QLatin1String(" ORDER BY id"); });
}

const QString &openLoans()
{
    // trim() takes spaces only, as a blank cell holds them. The book is
    // looked up by its key, so only the open loans cost a look-up.
    static const QString sql =
        QStringLiteral("SELECT b.id, b.id_m, b.osoba, b.data_wyp, b.stan_wyp, m.tytul, m.ISBN FROM qskb b "
                       "JOIN qskmain m ON m.id = b.id_m "
                       "WHERE trim(coalesce(b.data_odd, '')) = '' AND trim(coalesce(b.osoba, '')) <> '' "
                       "ORDER BY b.id");
    return sql;
}

} // namespace CatalogSql
