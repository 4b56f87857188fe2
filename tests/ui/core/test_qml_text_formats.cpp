// Every text element of the QML module names its format. Text from the service (titles, captions,
// names, labels) must be plain: left to guess, a text with tags is styled and an image in it is
// fetched. A rich format is ours alone and says why on the line above.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Block {
    int line = 0;
    QString body; // the element's own level: nested elements and string contents left out
};

// The `Text { … }` and `Label { … }` elements of a QML source.
std::vector<Block> textBlocks(const QString& source) {
    static const QRegularExpression opening(QStringLiteral(R"((?<![\w.])(?:\w+\.)?(?:Text|Label)\s*\{)"));
    std::vector<Block> blocks;
    for (auto match = opening.globalMatch(source); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        Block block{static_cast<int>(source.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1, {}};
        int depth = 1;
        QChar quote;
        for (qsizetype i = found.capturedEnd(); i < source.size() && depth > 0; ++i) {
            const QChar c = source[i];
            if (!quote.isNull()) {
                if (c == QLatin1Char('\\'))
                    ++i;
                else if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == QLatin1Char('/') && source.mid(i, 2) == QLatin1String("//")) {
                // A comment runs to the line's end; kept, since it may say why a format is rich.
                const qsizetype end = source.indexOf(QLatin1Char('\n'), i);
                const qsizetype stop = end < 0 ? source.size() : end;
                if (depth == 1)
                    block.body += source.mid(i, stop - i);
                i = stop - 1;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                quote = c;
            else if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}'))
                --depth;
            else if (depth == 1)
                block.body += c;
        }
        blocks.push_back(block);
    }
    return blocks;
}

struct Format {
    QString value;     // empty: none named
    bool said = false; // a comment on the line above
};

Format formatOf(const Block& block) {
    static const QRegularExpression format(QStringLiteral(R"((?<![\w.])textFormat:\s*([\w.]+))"));
    const QRegularExpressionMatch found = format.match(block.body);
    if (!found.hasMatch())
        return {};
    // The line above the one the format is named on.
    const qsizetype lineStart = block.body.lastIndexOf(QLatin1Char('\n'), found.capturedStart());
    const qsizetype aboveStart =
        lineStart > 0 ? block.body.lastIndexOf(QLatin1Char('\n'), lineStart - 1) : -1;
    const QString above =
        lineStart > 0 ? block.body.mid(aboveStart + 1, lineStart - aboveStart - 1) : QString();
    return {found.captured(1), above.trimmed().startsWith(QLatin1String("//"))};
}

} // namespace

class TestQmlTextFormats : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextNamesItsFormat() {
        const QDir root(QStringLiteral(QUORVANEL_UI_DIR));
        QStringList faults;
        int seen = 0;
        QDirIterator files(root.path(), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString name = root.relativeFilePath(file.fileName());
            for (const Block& block : textBlocks(QString::fromUtf8(file.readAll()))) {
                ++seen;
                const Format format = formatOf(block);
                if (format.value.isEmpty())
                    faults << QStringLiteral("%1:%2 names no textFormat").arg(name).arg(block.line);
                else if (format.value != QLatin1String("Text.PlainText") && !format.said)
                    faults << QStringLiteral("%1:%2 is %3 without a comment above saying why")
                                  .arg(name)
                                  .arg(block.line)
                                  .arg(format.value);
            }
        }
        QVERIFY2(seen > 50, qPrintable(QString::number(seen)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The reading itself: nested elements and strings do not stand for the element's own format.
    void readsTheElementsOwnLevel() {
        const QString source = QStringLiteral("Item {\n"
                                              "  Text {\n"
                                              "    text: \"}\\n textFormat: Text.PlainText\"\n"
                                              "    Behavior on color {\n"
                                              "      textFormat: Text.PlainText\n"
                                              "    }\n"
                                              "  }\n"
                                              "  B.Label {\n"
                                              "    // ours, in two colours: { it's rich }\n"
                                              "    textFormat: Text.RichText\n"
                                              "  }\n"
                                              "  TextField { }\n"
                                              "  Text { textFormat: Text.StyledText }\n"
                                              "}\n");
        const std::vector<Block> blocks = textBlocks(source);
        QCOMPARE(blocks.size(), size_t(3));
        QCOMPARE(blocks[0].line, 2);
        QCOMPARE(formatOf(blocks[0]).value, QString());
        QCOMPARE(formatOf(blocks[1]).value, QStringLiteral("Text.RichText"));
        QVERIFY(formatOf(blocks[1]).said);
        QCOMPARE(formatOf(blocks[2]).value, QStringLiteral("Text.StyledText"));
        QVERIFY(!formatOf(blocks[2]).said);
    }
};

QTEST_GUILESS_MAIN(TestQmlTextFormats)
#include "test_qml_text_formats.moc"
