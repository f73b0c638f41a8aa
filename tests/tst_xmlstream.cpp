// The XML parser's events with the lines they stand on, however the bytes
// arrive, and its refusals.
#include <QTest>

#include <vector>

#include "fileio/xmlstream.h"

namespace {

// Records the line of every start tag, and the text.
class Recorder : public XmlStream::Handler
{
public:
    XmlStream stream{*this};
    std::vector<int> lines;
    QByteArray text;

    void startElement(const char *, const char **) override { lines.push_back(stream.line()); }
    void endElement() override {}
    void characters(const char *data, int length) override { text.append(data, length); }

    bool feed(const QByteArray &document, int piece)
    {
        // A buffer of its own for each piece, written over for the next, as a device's is.
        QByteArray buffer;
        for (int at = 0; at < document.size(); at += piece) {
            buffer = document.mid(at, piece);
            if (!stream.feed(buffer.constData(), buffer.size(), false))
                return false;
            buffer.fill('#');
        }
        return stream.feed(buffer.constData(), 0, true);
    }
};

} // namespace

class XmlStreamTest : public QObject
{
    Q_OBJECT

private slots:
    void linesOfStartTags_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<int>("piece");
        for (const auto &end : {std::make_pair("LF", "\n"), {"CR LF", "\r\n"}, {"CR", "\r"}}) {
            for (int piece : {1, 2, 3, 7, 64, 1 << 20})
                QTest::newRow(qPrintable(QStringLiteral("%1, pieces of %2").arg(end.first).arg(piece)))
                    << QByteArray(end.second) << piece;
        }
    }

    // Counted apart from the parser, the lines must agree with it whatever
    // piece of the document a tag, or a line end, falls across.
    void linesOfStartTags()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(int, piece);
        QByteArray document = "<?xml version=\"1.0\"?>" + lineEnd + "<root>" + lineEnd;
        std::vector<int> expected{2};
        int line = 3;
        for (int i = 0; i < 40; ++i) {
            // Tags over two lines, text with line ends, empty lines.
            if (i % 3 == 0) {
                document += "<a" + lineEnd + " n=\"" + QByteArray::number(i) + "\">x" + lineEnd + "y</a>" + lineEnd;
                expected.push_back(line);
                line += 3;
            } else {
                document += "<b>" + QByteArray(i * 5, 'z') + "</b>" + lineEnd + lineEnd;
                expected.push_back(line);
                line += 2;
            }
        }
        document += "</root>" + lineEnd;

        Recorder r;
        QVERIFY2(r.feed(document, piece), qPrintable(r.stream.error()));
        QCOMPARE(r.lines, expected);
        QVERIFY(r.text.contains("x\ny")); // line ends in text come as LF
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("line");
        QTest::newRow("internal entity") << QByteArray("<!DOCTYPE r [\n<!ENTITY e \"x\">\n]>\n<r>&e;</r>")
                                         << "the file declares XML entities, which are refused" << 2;
        QTest::newRow("parameter entity")
            << QByteArray("<!DOCTYPE r [\n\n<!ENTITY % p \"<!ENTITY e 'x'>\">\n%p;\n]>\n<r>&e;</r>")
            << "the file declares XML entities, which are refused" << 3;
        QTest::newRow("external entity") << QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/passwd\">]>\n<r>&e;</r>")
                                         << "the file declares XML entities, which are refused" << 1;
        QTest::newRow("entity of an outside DTD")
            << QByteArray("<!DOCTYPE r SYSTEM \"http://example.org/r.dtd\">\n<r>\n&e;</r>")
            << "the file refers to an entity, &e;, which is refused" << 3;
        QTest::newRow("undeclared entity") << QByteArray("<r>\n&e;</r>") << "malformed XML: undefined entity" << 2;
        QTest::newRow("mismatched tags") << QByteArray("<r>\n<a></b></r>") << "malformed XML: mismatched tag" << 2;
        QTest::newRow("ends inside") << QByteArray("<r>\n<a>")
                                     << "the file ends before its elements are closed (no element found)" << 2;
        QTest::newRow("multi-byte encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"GB18030\"?><r/>")
                                             << "the file is in GB18030, an encoding this program cannot read" << 1;
    }

    // Refused at the place, with nothing of the document read past it.
    void refusals()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        QFETCH(int, line);
        for (int piece : {1, 1 << 20}) {
            Recorder r;
            QVERIFY(!r.feed(document, piece));
            QVERIFY2(r.stream.error().startsWith(error), qPrintable(r.stream.error()));
            QCOMPARE(r.stream.errorLine(), line);
            QVERIFY(!r.text.contains('x'));
        }
    }

    void declaredSingleByteEncoding()
    {
        Recorder r;
        QVERIFY(r.feed("<?xml version=\"1.0\" encoding=\"windows-1250\"?><r>\x8C\xB9</r>", 1 << 20));
        QCOMPARE(QString::fromUtf8(r.text), QString::fromUtf8("Śą"));
    }
};

QTEST_GUILESS_MAIN(XmlStreamTest)
#include "tst_xmlstream.moc"
