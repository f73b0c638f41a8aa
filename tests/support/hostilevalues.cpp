#include "hostilevalues.h"

#include "testcore.h"

namespace qstest {

QString megabyte()
{
    QString text;
    for (int line = 0; text.size() < (1 << 20); ++line)
        text += QStringLiteral("line %1: 'quoted' \"double\" \\ back ").arg(line, 6, 10, QLatin1Char('0'))
                + QString::fromUtf8("\u017c\u00f3\u0142\u0107 \u05e9\u05dc\u05d5\u05dd \U0001F600\n");
    return text;
}

const Values &storableValues()
{
    static const Values values = {
        {"sql fragment", QStringLiteral("'); DROP TABLE qskmain;--")},
        {"sql fragment double", QStringLiteral("\" OR 1=1; DELETE FROM qska; --")},
        {"quotes", QStringLiteral("it's \"quoted\" `ticked` ''")},
        {"backslashes", QStringLiteral("C:\\dir\\ \\' \\\" \\\\ \\n \\0 \\")},
        {"like wildcards", QStringLiteral("100% _under_ %_% [a-z]* ?")},
        {"nul inside", QStringLiteral("before") + QChar(0) + QStringLiteral("after")},
        {"nul alone", QString(QChar(0))},
        {"right to left",
         QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u202eevil\u202c \u0645\u0631\u062d\u0628\u0627 123")},
        {"emoji", QString::fromUtf8("\U0001F600 \U0001F44D\U0001F3FD \U0001F468\u200d\U0001F469\u200d\U0001F467 "
                                    "\U0001F1F5\U0001F1F1 \U0010FFFF \U0001FFFE")},
        {"polish",
         QString::fromUtf8("Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144 \u0141\u00d3D\u0179")},
        {"markup", QStringLiteral("<b>bold</b> &amp; <i>x</i> <!-- c --> <br>")},
        {"whitespace", QStringLiteral("  tab\there\nnext line\n  ")},
        {"combining and zero width", QString::fromUtf8("e\u0301 a\u200db \ufeff\u200b")},
        {"1 MB", megabyte()},
    };
    return values;
}

const Values &unstorableValues()
{
    static const Values values = {
        {"lone high surrogate", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")},
        {"lone low surrogate", QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")},
        {"swapped pair", QString(QChar(0xDE00)) + QChar(0xD83D)},
        {"high surrogate at end", QStringLiteral("abc") + QChar(0xD83D)},
        {"U+FFFE", QStringLiteral("a") + QChar(0xFFFE)},
        {"U+FFFF", QString(QChar(0xFFFF)) + QStringLiteral("b")},
    };
    return values;
}

bool makeHostileCatalogue(const Values &values, bool borrowsOut)
{
    if (!makeCatalogue())
        return false;
    CheckDb db;
    int id = 0;
    for (const auto &[name, value] : values) {
        ++id;
        // The megabyte goes into one field and one row, not fifty.
        const bool huge = value.size() > 100000;
        QVariantMap fields;
        for (const QString &c : bookColumns())
            fields[c] = huge ? QStringLiteral("short") : value;
        fields[QStringLiteral("tytul")] = value;
        if (!addBook(db, id, fields))
            return false;
        for (const QString &table : rowTables()) {
            QStringList texts;
            for (int i = 0; i < rowColumns(table).size(); ++i)
                texts << value;
            if (borrowsOut && table == QLatin1String("qskb"))
                texts[2] = QString();
            if (!addRow(db, table, id, huge ? QStringList{value} : texts))
                return false;
        }
    }
    QVariantMap nulls;
    for (const QString &c : bookColumns())
        nulls[c] = QVariant();
    if (!addBook(db, ++id, nulls))
        return false;
    for (const QString &table : rowTables()) {
        if (!db.exec("INSERT INTO " + table + " (id_m) VALUES (?)", {id}))
            return false;
    }
    return addBook(db, ++id, {{QStringLiteral("tytul"), QStringLiteral("")}});
}

} // namespace qstest
