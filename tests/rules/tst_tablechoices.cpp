/*
 * Tests the file that keeps two switches, fitToWindow and cardsGlide, as JSON: reading from a
 * text, writing and reading back, and what happens when no file or a folder is at the path. Before
 * each test init points platform::storeRoot at a fresh temporary folder, and cleanup puts the old
 * root back, so the tests share no file.
 */
#include "platform/core/store.h"
#include "records/tablechoices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TTableChoices)

// The file that keeps how the player likes the table shown.
class TestTableChoices : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void aTextIsReadLeniently_data();
    void aTextIsReadLeniently();
    void choicesWrittenAreReadBack_data();
    void choicesWrittenAreReadBack();
    void noFileMeansBothChoicesOff();
    void aFolderInTheFilesPlaceIsNeitherReadNorReplaced();

  private:
    // Optional, so that each test gets a new folder: emplace makes it and reset deletes it with
    // all it holds.
    std::optional<QTemporaryDir> root;
    decltype(platform::storeRoot) savedRoot;
};

void TestTableChoices::init() {
    root.emplace();
    savedRoot = platform::storeRoot;
    platform::storeRoot = [this] { return root->path(); };
}

void TestTableChoices::cleanup() {
    // The root goes back first, because the lambda set in init reads the folder that the next line
    // destroys.
    platform::storeRoot = savedRoot;
    root.reset();
}

void TestTableChoices::aTextIsReadLeniently_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TTableChoices>("choices");
    QTest::newRow("both on") << R"({"fitToWindow": true, "cardsGlide": true})"_ba
                             << TTableChoices{true, true};
    // The keys stand in the other order here: they are matched by name, not by place.
    QTest::newRow("one on") << R"({"cardsGlide": true, "fitToWindow": false})"_ba
                            << TTableChoices{false, true};
    QTest::newRow("a key of a later game is passed over")
        << R"({"fitToWindow": true, "tableColour": "blue"})"_ba << TTableChoices{true, false};
    // No conversion takes place: 1 and "yes" are not true, so both switches stay off.
    QTest::newRow("a value of another type keeps its default")
        << R"({"fitToWindow": 1, "cardsGlide": "yes"})"_ba << TTableChoices{};
    QTest::newRow("an empty text") << ""_ba << TTableChoices{};
    QTest::newRow("no object") << R"([true, true])"_ba << TTableChoices{};
    QTest::newRow("a text cut short") << R"({"fitToWindow": tr)"_ba << TTableChoices{};
    QTest::newRow("no text at all") << "\x00\xff\x01"_ba << TTableChoices{};
}

void TestTableChoices::aTextIsReadLeniently() {
    QFETCH(QByteArray, text);
    QTEST(tableChoicesFromJson(text), "choices");
}

void TestTableChoices::choicesWrittenAreReadBack_data() {
    QTest::addColumn<TTableChoices>("choices");
    QTest::newRow("both off") << TTableChoices{};
    QTest::newRow("fitted") << TTableChoices{true, false};
    QTest::newRow("gliding") << TTableChoices{false, true};
    QTest::newRow("both on") << TTableChoices{true, true};
}

void TestTableChoices::choicesWrittenAreReadBack() {
    QFETCH(TTableChoices, choices);
    // Both switches are on in the file first, so "both off" passes only if the second save really
    // replaces the first; a missing file would read as off too.
    QVERIFY(saveTableChoices({true, true}));
    QVERIFY(saveTableChoices(choices));
    QCOMPARE(loadTableChoices(), choices);
    // Beside the settings file, which it leaves alone.
    QCOMPARE(QFileInfo(tableChoicesPath()).absolutePath(),
             QFileInfo(root->path() + u"/Halvorix/Brenmoor.conf"_s).absolutePath());
    QVERIFY(!QFile::exists(root->path() + u"/Halvorix/Brenmoor.conf"_s));
}

void TestTableChoices::noFileMeansBothChoicesOff() {
    QCOMPARE(loadTableChoices(), TTableChoices{});
}

void TestTableChoices::aFolderInTheFilesPlaceIsNeitherReadNorReplaced() {
    // mkpath makes the file's own path a folder. The save must then report failure, and the folder
    // must still be there.
    QVERIFY(QDir().mkpath(tableChoicesPath()));
    QCOMPARE(loadTableChoices(), TTableChoices{});
    QVERIFY(!saveTableChoices({true, true}));
    QVERIFY(QFileInfo(tableChoicesPath()).isDir());
}

QTEST_APPLESS_MAIN(TestTableChoices)
#include "tst_tablechoices.moc"
