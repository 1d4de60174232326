#include "platform/core/strings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every text of a pack that some window or message shows, by its index n within the pack.
QList<int> shownIndexes() {
    QList<int> indexes{0, 1};
    const QList<QPair<int, int>> ranges{{101, 117}, {120, 132}, {140, 151}, {160, 180},
                                        {190, 193}, {200, 208}, {210, 215}};
    for (const auto &[first, last] : ranges)
        for (int n = first; n <= last; ++n)
            indexes << n;
    return indexes;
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
    void everyTextOfOnePackHasItsTwinInTheOther();
    void aDamagedPackFileYieldsOnlyItsSoundEntries_data();
    void aDamagedPackFileYieldsOnlyItsSoundEntries();
};

void StringsTest::anIdWithoutAnEntryYieldsTheEmptyText_data() {
    QTest::addColumn<int>("id");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("empty prompt 993") << 993;
    QTest::newRow("empty prompt 994") << 994;
    QTest::newRow("gap in a pack") << 1118;
    QTest::newRow("beyond a pack") << 2216;
    QTest::newRow("absent third pack name") << 3000;
    QTest::newRow("absent third pack mark") << 3001;
    QTest::newRow("far away") << 1000000;
}

void StringsTest::anIdWithoutAnEntryYieldsTheEmptyText() {
    QFETCH(int, id);
    QCOMPARE(platform::loadStr(id), QString());
}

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
    QCOMPARE(text, u"Cсылки успешно удалены"_s);
    QCOMPARE(text.at(0).unicode(), u'C');
    QCOMPARE(text.at(1).script(), QChar::Script_Cyrillic);
}

void StringsTest::thePromptsStandOutsideThePacks() {
    QCOMPARE(platform::loadStr(991), u"Select language for program message, menu, help file..."_s);
    QCOMPARE(platform::loadStr(992), u"Выберите язык для программных сообщений, меню,справки..."_s);
}

void StringsTest::everyTextOfOnePackHasItsTwinInTheOther() {
    for (int n = 0; n < 1000; ++n)
        QVERIFY2(platform::loadStr(1000 + n).isEmpty() == platform::loadStr(2000 + n).isEmpty(),
                 qPrintable(QString::number(n)));
    for (const int n : shownIndexes())
        QVERIFY2(!platform::loadStr(1000 + n).isEmpty(), qPrintable(QString::number(n)));
}

void StringsTest::aDamagedPackFileYieldsOnlyItsSoundEntries_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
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
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << 0 << "";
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
    file.close();
    platform::StringTable table;
    table.addFile(file.fileName());
    table.addFile(folder.filePath(u"missing.json"_s));
    QCOMPARE(table.text(id), text);
}

QTEST_MAIN(StringsTest)
#include "tst_strings.moc"
