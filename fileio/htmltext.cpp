#include "fileio/htmltext.h"

#include <QHash>

namespace {

bool isBlock(const QString &tag)
{
    static const QStringList blocks{QStringLiteral("p"),  QStringLiteral("div"),   QStringLiteral("li"),
                                    QStringLiteral("ul"), QStringLiteral("ol"),    QStringLiteral("h1"),
                                    QStringLiteral("h2"), QStringLiteral("h3"),    QStringLiteral("h4"),
                                    QStringLiteral("h5"), QStringLiteral("h6"),    QStringLiteral("blockquote"),
                                    QStringLiteral("tr"), QStringLiteral("table"), QStringLiteral("pre")};
    return blocks.contains(tag);
}

// The character a reference at `at` ("&amp;", "&#261;", "&#x105;") stands
// for, with its length; nothing when it is not one.
bool reference(const QString &s, int at, QString &text, int &length)
{
    const int semicolon = s.indexOf(QLatin1Char(';'), at);
    if (semicolon < 0 || semicolon - at > 10)
        return false;
    const QString name = s.mid(at + 1, semicolon - at - 1);
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},      {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},       {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},     {QStringLiteral("nbsp"), QString(QChar(0xA0))},
        {QStringLiteral("ndash"), QString(QChar(0x2013))}, {QStringLiteral("mdash"), QString(QChar(0x2014))},
        {QStringLiteral("hellip"), QString(QChar(0x2026))}};
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        const char32_t c = code;
        text = QString::fromUcs4(&c, 1);
    } else {
        const auto it = named.constFind(name);
        if (it == named.constEnd())
            return false;
        text = *it;
    }
    length = semicolon - at + 1;
    return true;
}

} // namespace

QString htmlToText(const QString &html)
{
    if (!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('&')))
        return html;
    QString out;
    out.reserve(html.size());
    auto lineBreak = [&out] {
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char('\n');
    };
    for (int i = 0; i < html.size();) {
        const QChar c = html[i];
        if (c == QLatin1Char('<')) {
            const int close = html.indexOf(QLatin1Char('>'), i);
            int n = i + 1 + (i + 1 < html.size() && html[i + 1] == QLatin1Char('/'));
            int nameEnd = n;
            while (nameEnd < html.size() && html[nameEnd].isLetterOrNumber() && html[nameEnd].unicode() < 128)
                ++nameEnd;
            // A lone "<" of the text, not a tag.
            if (close < 0 || nameEnd == n || !html[n].isLetter()) {
                out += c;
                ++i;
                continue;
            }
            const QString tag = html.mid(n, nameEnd - n).toLower();
            if (tag == QLatin1String("br"))
                out += QLatin1Char('\n');
            else if (isBlock(tag))
                lineBreak();
            i = close + 1;
        } else if (c == QLatin1Char('&')) {
            QString text;
            int length = 0;
            if (reference(html, i, text, length)) {
                out += text;
                i += length;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
