/*
 * Checks the numbered texts that platform::loadStr and platform::StringTable hand out. An id is a
 * pack's base, its number times 1000, plus the text's index within the pack, so 2116 is index 116
 * of pack 2. Most tests ask loadStr for ids and compare the texts exactly; the pack test also
 * reads the JSON files under :/lang itself and holds them against each other and against loadStr.
 * The last test works on a table of its own, filled from a file it writes to a temporary folder.
 */
#include "platform/core/strings.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every text of a pack that some window or message shows, by its index n within the pack.
QList<int> shownIndexes() {
    // Indexes 0 and 1 stand apart from the ranges. Both ends of a range count, so {101, 117} adds
    // 17 indexes, and numbers between two ranges, such as 118 and 119, are left out.
    QList<int> indexes{0, 1};
    const QList<QPair<int, int>> ranges{{101, 117}, {120, 132}, {140, 151}, {160, 180},
                                        {190, 193}, {200, 208}, {210, 215}};
    for (const auto &[first, last] : ranges)
        for (int n = first; n <= last; ++n)
            indexes << n;
    return indexes;
}

// The waste's text, which fills in its top card's name.
constexpr int wastePattern = 322;

// A file that cannot be opened or holds no JSON object gives an empty object. The pack test then
// fails on the base, which reads as 0 where pack 3 needs 3000.
QJsonObject packFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject();
}

// The places a pattern fills in ("%1", "%2"), in any order.
QStringList placeholders(const QString &text) {
    // A place is a percent sign and one digit from 1 to 9, so "%10" would be found as "%1".
    QStringList found;
    static const QRegularExpression place(u"%[1-9]"_s);
    for (const QRegularExpressionMatch &match : place.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation turn the order of its places round. Repeats stay in the list, so
    // a place used twice must be used twice in both languages.
    found.sort();
    return found;
}

} // namespace

class StringsTest : public QObject {
    Q_OBJECT
  private slots:
    void anIdWithoutAnEntryYieldsTheEmptyText_data();
    void anIdWithoutAnEntryYieldsTheEmptyText();
    void blanksAtEitherEndAreKeptExactly_data();
    void blanksAtEitherEndAreKeptExactly();
    void theRemovalDoneTextBeginsWithALatinC();
    void thePromptsStandOutsideThePacks();
    void everyPackHoldsTheIdsOfTheFirstTwoAndNoOther_data();
    void everyPackHoldsTheIdsOfTheFirstTwoAndNoOther();
    void aDamagedPackFileYieldsOnlyItsSoundEntries_data();
    void aDamagedPackFileYieldsOnlyItsSoundEntries();
};

void StringsTest::anIdWithoutAnEntryYieldsTheEmptyText_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("empty prompt 993") << 993;
    QTest::newRow("empty prompt 994") << 994;
    // Index 118 lies between the ranges 101 to 117 and 120 to 132 of shownIndexes().
    QTest::newRow("gap in a pack") << 1118;
    QTest::newRow("beyond a pack") << 2216;
    QTest::newRow("gap in the last pack") << 6118;
    QTest::newRow("absent seventh pack name") << 7000;
    QTest::newRow("absent seventh pack mark") << 7001;
    QTest::newRow("far away") << 1000000;
}

void StringsTest::anIdWithoutAnEntryYieldsTheEmptyText() {
    QFETCH(int, id);
    // QString() equals any empty text in this comparison, whether null or not.
    QCOMPARE(platform::loadStr(id), QString());
}

// The literals are read as UTF-8, so this source has to stay in that encoding for the Russian rows
// to match.
void StringsTest::blanksAtEitherEndAreKeptExactly_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("File menu") << 2103 << "&File ";
    QTest::newRow("Options menu") << 2104 << "&Options ";
    QTest::newRow("new game") << 2129 << "&New game ";
    QTest::newRow("winners heading") << 1143 << " Великолепная пятерка";
    QTest::newRow("clock") << 1116 << "Время = ";
    QTest::newRow("clock english") << 2116 << "Time = ";
    QTest::newRow("best time") << 2212 << "Best time ";
    QTest::newRow("penalty tail") << 2215 << " of the penalty.";
    QTest::newRow("clearing question tail") << 1150 << " и уничтожить результаты Ваших трудов?";
}

void StringsTest::blanksAtEitherEndAreKeptExactly() {
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(platform::loadStr(id), text);
}

void StringsTest::theRemovalDoneTextBeginsWithALatinC() {
    const QString text = platform::loadStr(1127);
    // The first letter of this literal is the Latin C, which looks just like the Cyrillic one.
    // Typing the word anew with a Russian keyboard would break the comparison without any visible
    // change.
    QCOMPARE(text, u"Cсылки успешно удалены"_s);
    QCOMPARE(text.at(0).unicode(), u'C');
    QCOMPARE(text.at(1).script(), QChar::Script_Cyrillic);
}

void StringsTest::thePromptsStandOutsideThePacks() {
    // Ids below 1000 come before the first pack's base, so these two texts do not depend on a
    // language's pack.
    QCOMPARE(platform::loadStr(991), u"Select language for program message, menu, help file..."_s);
    QCOMPARE(platform::loadStr(992), u"Выберите язык для программных сообщений, меню,справки..."_s);
}

void StringsTest::everyPackHoldsTheIdsOfTheFirstTwoAndNoOther_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pack");
    const QDir folder(u":/lang"_s);
    // The rows come from the folder's listing, so a new pack file is tested without a change here.
    // The pack's number is cut out of the name: "pack3.json" loses its first four characters, then
    // its last five, which leaves "3".
    for (const QString &name : folder.entryList({u"pack*.json"_s}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name))
            << folder.filePath(name) << name.sliced(4).chopped(5).toInt();
}

// Each pack is one file, its ids within its own thousand; none of its texts is empty, and a
// translation keeps the places its pattern fills in.
void StringsTest::everyPackHoldsTheIdsOfTheFirstTwoAndNoOther() {
    QFETCH(QString, file);
    QFETCH(int, pack);
    const QJsonObject russian = packFile(u":/lang/pack1.json"_s);
    const QJsonObject english = packFile(u":/lang/pack2.json"_s);
    // QJsonObject gives its keys sorted, so the order of the entries in the files does not matter.
    QCOMPARE(russian.value(u"strings").toObject().keys(),
             english.value(u"strings").toObject().keys());
    const QJsonObject block = packFile(file);
    QCOMPARE(block.value(u"base").toInt(), pack * 1000);
    const QJsonObject strings = block.value(u"strings").toObject();
    QCOMPARE(strings.keys(), russian.value(u"strings").toObject().keys());
    // This goes through loadStr, while the loop below reads the file directly; a text that stands
    // in the file but is not loaded under its id shows up here.
    for (const int n : shownIndexes())
        QVERIFY2(!platform::loadStr(pack * 1000 + n).isEmpty(), qPrintable(QString::number(n)));
    for (auto it = strings.begin(); it != strings.end(); ++it) {
        const int n = it.key().toInt();
        QVERIFY2(!it.value().toString().isEmpty(), qPrintable(it.key()));
        QStringList own = placeholders(it.value().toString());
        // The waste may name its card as inside a sentence or as it stands alone.
        if (n == wastePattern)
            own.replaceInStrings(u"%2"_s, u"%1"_s);
        // The pattern to match is the Russian one. For the waste's text only the tested pack's
        // places are turned into "%1", and pack 1 is tested against itself too, so its own text
        // has to use "%1".
        QVERIFY2(own == placeholders(platform::loadStr(1000 + n)), qPrintable(it.key()));
    }
}

void StringsTest::aDamagedPackFileYieldsOnlyItsSoundEntries_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    // The wanted id is the file's base plus the entry's key: 7000 and "5" make 7005.
    QTest::newRow("sound entry") << QByteArray(R"({"base": 7000, "strings": {"5": "five"}})")
                                 << 7005 << "five";
    QTest::newRow("broken json") << QByteArray(R"({"base": 7000, "strings": {"5": "fi)") << 7005
                                 << "";
    QTest::newRow("number instead of text")
        << QByteArray(R"({"base": 7000, "strings": {"5": 5, "6": "six"}})") << 7005 << "";
    QTest::newRow("neighbour of a bad entry")
        << QByteArray(R"({"base": 7000, "strings": {"5": 5, "6": "six"}})") << 7006 << "six";
    QTest::newRow("key that is no number")
        << QByteArray(R"({"base": 7000, "strings": {"x": "x", "1": "one"}})") << 7001 << "one";
    QTest::newRow("not an object") << QByteArray(R"(["five"])") << 5 << "";
    // The length is given because the content begins with a zero byte, at which a plain C string
    // would end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << 0 << "";
    // Of 1030 letters the last 7 must go.
    QTest::newRow("long text is cut to 1023")
        << QByteArray(R"({"base": 7000, "strings": {"1": ")") + QByteArray(1030, 'a') + "\"}}"
        << 7001 << QString(1023, u'a');
}

void StringsTest::aDamagedPackFileYieldsOnlyItsSoundEntries() {
    QFETCH(QByteArray, content);
    QFETCH(int, id);
    QFETCH(QString, text);
    QTemporaryDir folder;
    QFile file(folder.filePath(u"pack7.json"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing writes out what is still buffered, so the table reads the whole content from the
    // same path.
    file.close();
    platform::StringTable table;
    table.addFile(file.fileName());
    // Adding a file that does not exist must leave the entries of the first one as they are.
    table.addFile(folder.filePath(u"missing.json"_s));
    QCOMPARE(table.text(id), text);
}

QTEST_MAIN(StringsTest)
#include "tst_strings.moc"
