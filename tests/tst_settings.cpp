/*
 * Checks how the program loads its settings and window place from an ini file, replaces values
 * outside their range, writes them back at close and erases them on request. Most tests create a
 * SeamFixture, write a store file and call startRun; showing the main window is what loads the
 * store, so the file must be in place first. Closing the window saves, and the tests then read the
 * file back. The fixture also records and answers messages and dialogs, so it is created before
 * the program and outlives it. The rule for stored windows is tested on its own as well, through
 * fitWindowToScreen.
 */
#include "app/program.h"
#include "platform/widgets/bevel.h"
#include "records/windowfit.h"
#include "support/seams.h"
#include "support/settings.h"
#include "table/failures.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

// Lets StoredWindow travel through the test table, which keeps its values by meta type.
Q_DECLARE_METATYPE(StoredWindow)

namespace {

// Reads a setting of the game state by its stored name, Booleans as 0 or 1.
int setting(const TGameState &game, const QString &name) {
    const QHash<QString, int> values{{u"Score"_s, game.Score},
                                     {u"Cards"_s, game.Cards},
                                     {u"Deck"_s, game.Deck},
                                     {u"Time"_s, game.Time},
                                     {u"Cursor"_s, game.Cursor},
                                     {u"SaveScore"_s, game.SaveScore},
                                     {u"NewCards"_s, game.NewCards},
                                     {u"ShowPopUp"_s, game.ShowPopUp},
                                     {u"ShowDialog"_s, game.ShowDialog},
                                     {u"Language"_s, game.Language},
                                     {u"FrstHlp"_s, game.FrstHlp}};
    // A name missing from the map gives -1, a value no test expects, so a mistyped name fails the
    // comparison.
    return values.value(name, -1);
}

// One run of the program on the fixture's store: the main window is shown, so the settings
// are loaded.
std::unique_ptr<TProgram> startRun() {
    auto program = std::make_unique<TProgram>();
    program->Form1.show();
    return program;
}

// What the file holds after a first run that changed nothing. FrstHlp is 1 although that run
// started from 0, because closing counts the run. The values are text, as read back from the file.
const QMap<QString, QString> defaultFormat{
    {u"Score"_s, u"0"_s},    {u"Cards"_s, u"0"_s},     {u"Deck"_s, u"2"_s},
    {u"Time"_s, u"1"_s},     {u"Cursor"_s, u"1"_s},    {u"SaveScore"_s, u"1"_s},
    {u"NewCards"_s, u"1"_s}, {u"ShowPopUp"_s, u"1"_s}, {u"ShowDialog"_s, u"1"_s},
    {u"FrstHlp"_s, u"1"_s},  {u"Language"_s, u"2"_s}};

// The same place the window takes when nothing is stored: left 5, top 20, 730 wide, 440 high.
const QMap<QString, QString> defaultForm{
    {u"Left"_s, u"5"_s}, {u"Top"_s, u"20"_s}, {u"Height"_s, u"440"_s}, {u"Width"_s, u"730"_s}};

} // namespace

// The class holds no fields: a test that needs a store makes its own SeamFixture, so nothing
// passes from one slot to the next through the object.
class SettingsTest : public QObject {
    Q_OBJECT
  private slots:
    void anEmptyStoreStartsWithEveryDefaultAndIsFilledAtClose();
    void aStoredWindowIsBroughtBackOntoTheScreen_data();
    void aStoredWindowIsBroughtBackOntoTheScreen();
    void aTooNarrowStoredWindowOpensAtTheTableWidth();
    void aWindowStoredAtTheEndsOfThe32BitRangeOpensCentred();
    void storedValuesAreReadByTheirRulesAndWrittenBackAsRead_data();
    void storedValuesAreReadByTheirRulesAndWrittenBackAsRead();
    void eachBooleanIsReadAndSavedUnderItsOwnName_data();
    void eachBooleanIsReadAndSavedUnderItsOwnName();
    void theStoreIsReadAtTheFirstShowingOnly();
    void theLanguageDialogIsOfferedOnTheFirstTwoRunsOnly_data();
    void theLanguageDialogIsOfferedOnTheFirstTwoRunsOnly();
    void aDamagedStoreStartsWithDefaultsSilentlyAndIsCleanAfterClose_data();
    void aDamagedStoreStartsWithDefaultsSilentlyAndIsCleanAfterClose();
    void aStoreThatCannotBeWrittenAtCloseSaysSoAndKeepsTheOldFile();
    void removalAnsweredNoChangesNothing();
    void removalAnsweredYesErasesOnlyThisProductAndEndsTheRun_data();
    void removalAnsweredYesErasesOnlyThisProductAndEndsTheRun();
    void aRemovalThatFailsSaysSoAndTheRunGoesOn();
    void removalNeverFollowsALinkIntoAFolder_data();
    void removalNeverFollowsALinkIntoAFolder();
};

void SettingsTest::anEmptyStoreStartsWithEveryDefaultAndIsFilledAtClose() {
    SeamFixture seams;
    // -2 is no item index, so the comparison with 1 also fails if the dialog never opens.
    int offered = -2;
    seams.onModal = [&](QDialog &dialog) {
        offered = dialog.findChild<TRadioGroup *>(u"RadioGroup1"_s)->itemIndex();
        // Closed without a choice, so the language must stay at its default of 2.
        dialog.close();
    };
    const auto program = startRun();
    const TGameState &game = program->Form1.game;
    QCOMPARE(game.Score, 0);
    QCOMPARE(game.Cards, 0);
    QCOMPARE(game.Deck, 2);
    QVERIFY(game.Time && game.Cursor && game.SaveScore && game.NewCards && game.ShowPopUp &&
            game.ShowDialog);
    QCOMPARE(game.Language, 2);
    // The counter is still 0 during the run; the 1 found in the file appears at close.
    QCOMPARE(game.FrstHlp, 0);
    QVERIFY(game.iniloaded);
    QCOMPARE(game.cardcursor, handCursor);
    QCOMPARE(program->Form1.table().backpicture(), program->BankForm.back(2));
    QCOMPARE(program->Form1.contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(program->Form1.outerRect(), QRect(5, 20, 730, 440));
    QCOMPARE(seams.modalShown, QList<QString>{u"TFormSelLang"_s});
    // Items count from zero, so item 1 goes with the default Language 2.
    QCOMPARE(offered, 1);
    QVERIFY(seams.messages.isEmpty());

    // Closing must write the full set of values, though none of them was in the store before.
    program->Form1.close();
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s), defaultFormat);
    QCOMPARE(storedSection(seams.storeFile(), u"Form"_s), defaultForm);
}

// The rows pin down the rules at their limits. A width from 150 up to the screen's is kept;
// otherwise it becomes 743, or the screen's width if that is less. A height outside 150 to the
// screen's becomes 440. Left and top stay as long as 20 pixels of the window remain on the screen;
// otherwise that coordinate is centred.
void SettingsTest::aStoredWindowIsBroughtBackOntoTheScreen_data() {
    QTest::addColumn<StoredWindow>("stored");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("fitted");
    const QSize xga(1024, 768);
    QTest::newRow("defaults stay")
        << StoredWindow{5, 20, 730, 440} << xga << QRect(5, 20, 730, 440);
    QTest::newRow("too narrow takes the table width")
        << StoredWindow{5, 20, 100, 440} << xga << QRect(5, 20, 743, 440);
    // Width is settled before position: with the stored 100 the window would end at -600, out of
    // sight, but with 743 it ends at 43 and may stay.
    QTest::newRow("the left edge is judged by the new width")
        << StoredWindow{-700, 20, 100, 440} << xga << QRect(-700, 20, 743, 440);
    QTest::newRow("narrowest kept")
        << StoredWindow{5, 20, 150, 440} << xga << QRect(5, 20, 150, 440);
    QTest::newRow("just too narrow")
        << StoredWindow{5, 20, 149, 440} << xga << QRect(5, 20, 743, 440);
    QTest::newRow("screen wide kept")
        << StoredWindow{0, 20, 1024, 440} << xga << QRect(0, 20, 1024, 440);
    QTest::newRow("wider than the screen")
        << StoredWindow{5, 20, 1025, 440} << xga << QRect(5, 20, 743, 440);
    // The table width does not fit either, so the window takes the full 640 of the screen and
    // moves from 300 to the left edge.
    QTest::newRow("wider than a screen narrower than the table")
        << StoredWindow{300, 20, 2000, 440} << QSize(640, 480) << QRect(0, 20, 640, 440);
    QTest::newRow("too narrow on a screen narrower than the table")
        << StoredWindow{300, 20, 100, 440} << QSize(640, 480) << QRect(0, 20, 640, 440);
    // 1004 leaves exactly 1024 - 1004 = 20 pixels in view, the least that counts as visible. One
    // pixel more and the window is centred at (1024 - 730) / 2 = 147.
    QTest::newRow("left 1004 stays")
        << StoredWindow{1004, 20, 730, 440} << xga << QRect(1004, 20, 730, 440);
    QTest::newRow("left 1005 is centred")
        << StoredWindow{1005, 20, 730, 440} << xga << QRect(147, 20, 730, 440);
    // On the other side the right edge decides: -710 + 730 = 20 pixels still show, while -711
    // leaves 19.
    QTest::newRow("left -710 stays")
        << StoredWindow{-710, 20, 730, 440} << xga << QRect(-710, 20, 730, 440);
    QTest::newRow("left -711 is centred")
        << StoredWindow{-711, 20, 730, 440} << xga << QRect(147, 20, 730, 440);
    QTest::newRow("height 149 falls back")
        << StoredWindow{5, 20, 730, 149} << xga << QRect(5, 20, 730, 440);
    QTest::newRow("height 150 stays")
        << StoredWindow{5, 20, 730, 150} << xga << QRect(5, 20, 730, 150);
    QTest::newRow("higher than the screen")
        << StoredWindow{5, 20, 730, 769} << xga << QRect(5, 20, 730, 440);
    // The vertical limits work the same way: 768 - 748 = 20 at the bottom, and -420 + 440 = 20 at
    // the top.
    QTest::newRow("top 748 stays")
        << StoredWindow{5, 748, 730, 440} << xga << QRect(5, 748, 730, 440);
    QTest::newRow("top 749 is centred")
        << StoredWindow{5, 749, 730, 440} << xga << QRect(5, 164, 730, 440);
    QTest::newRow("top -420 stays")
        << StoredWindow{5, -420, 730, 440} << xga << QRect(5, -420, 730, 440);
    QTest::newRow("top -421 is centred")
        << StoredWindow{5, -421, 730, 440} << xga << QRect(5, 164, 730, 440);
    // Height 100 becomes 440, and top 500 lies below a screen 301 high, so the window is centred:
    // (301 - 440) / 2 = -69.5, which must give -69 and not -70.
    QTest::newRow("centring truncates toward zero")
        << StoredWindow{0, 500, 640, 100} << QSize(640, 301) << QRect(0, -69, 640, 440);
    // Stored numbers at the ends of the 32-bit range: no far edge may be computed in 32 bits.
    const qint32 most = std::numeric_limits<qint32>::max();
    const qint32 least = std::numeric_limits<qint32>::min();
    // The width is replaced by 743 first and the window then centred: (1024 - 743) / 2 = 140.5,
    // cut to 140.
    QTest::newRow("largest left and width")
        << StoredWindow{most, 20, most, 440} << xga << QRect(140, 20, 743, 440);
    QTest::newRow("largest top and height")
        << StoredWindow{5, most, 730, most} << xga << QRect(5, 164, 730, 440);
    QTest::newRow("smallest left and width")
        << StoredWindow{least, 20, least, 440} << xga << QRect(140, 20, 743, 440);
    QTest::newRow("smallest top and height")
        << StoredWindow{5, least, 730, least} << xga << QRect(5, 164, 730, 440);
    // The width is kept here, so the far edge is 2147483647 + 730, a sum that overflows 32 bits
    // and must be formed in a wider type.
    QTest::newRow("largest left, fitting width")
        << StoredWindow{most, 20, 730, 440} << xga << QRect(147, 20, 730, 440);
    QTest::newRow("smallest left, fitting width")
        << StoredWindow{least, 20, 730, 440} << xga << QRect(147, 20, 730, 440);
    QTest::newRow("smallest top, fitting height")
        << StoredWindow{5, least, 730, 440} << xga << QRect(5, 164, 730, 440);
    // Width falls back to the screen's 640 and height to 440, which puts the top at (480 - 440) /
    // 2 = 20.
    QTest::newRow("all largest on a screen narrower than the table")
        << StoredWindow{most, most, most, most} << QSize(640, 480) << QRect(0, 20, 640, 440);
}

// Calls the fitting function directly, so the rows can use screen sizes other than the one the
// test runs on.
void SettingsTest::aStoredWindowIsBroughtBackOntoTheScreen() {
    QFETCH(StoredWindow, stored);
    QFETCH(QSize, screen);
    QFETCH(QRect, fitted);
    QCOMPARE(fitWindowToScreen(stored, screen), fitted);
}

// The same rule followed from the file to the shown window: the width becomes 743, -700 + 743
// leaves 43 pixels in view, and the left edge stays.
void SettingsTest::aTooNarrowStoredWindowOpensAtTheTableWidth() {
    SeamFixture seams;
    writeStoreFile(seams, "[Form]\nLeft=-700\nTop=30\nHeight=500\nWidth=100\n");
    const auto program = startRun();
    QCOMPARE(program->Form1.outerRect(), QRect(-700, 30, 743, 500));
}

void SettingsTest::aWindowStoredAtTheEndsOfThe32BitRangeOpensCentred() {
    SeamFixture seams;
    writeStoreFile(seams, "[Form]\nLeft=2147483647\nTop=-2147483648\nHeight=2147483647\n"
                          "Width=2147483647\n");
    const auto program = startRun();
    // 140 and 164 are the centred place on a screen of 1024 by 768, so this result depends on the
    // size of the test's screen.
    QCOMPARE(program->Form1.outerRect(), QRect(140, 164, 743, 440));
}

// A number outside its range is replaced by the default and not moved to the nearest limit: Score
// 3 becomes 0 and Deck 13 becomes 2. The saved column shows that the file takes over the corrected
// value at close.
void SettingsTest::storedValuesAreReadByTheirRulesAndWrittenBackAsRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("saved");
    QTest::newRow("score 3") << "Score"
                             << "3" << 0 << "0";
    QTest::newRow("score -1") << "Score"
                              << "-1" << 0 << "0";
    QTest::newRow("score 2") << "Score"
                             << "2" << 2 << "2";
    QTest::newRow("cards 2") << "Cards"
                             << "2" << 0 << "0";
    QTest::newRow("cards 1") << "Cards"
                             << "1" << 1 << "1";
    QTest::newRow("deck 0") << "Deck"
                            << "0" << 2 << "2";
    QTest::newRow("deck 13") << "Deck"
                             << "13" << 2 << "2";
    // Hexadecimal text is accepted on reading, but the value is written back in decimal.
    QTest::newRow("deck 0x0C") << "Deck"
                               << "0x0C" << 12 << "12";
    QTest::newRow("deck no number") << "Deck"
                                    << "twelve" << 2 << "2";
    // A number other than 0 counts as true and is saved as 1, so the 7 does not survive.
    QTest::newRow("boolean 7") << "Cursor"
                               << "7" << 1 << "1";
    // Text that is no number leaves the default, which is true for this setting.
    QTest::newRow("boolean no number") << "Cursor"
                                       << "on" << 1 << "1";
    QTest::newRow("boolean 0") << "Cursor"
                               << "0" << 0 << "0";
    QTest::newRow("dialogs off") << "ShowDialog"
                                 << "0" << 0 << "0";
    QTest::newRow("keep score off") << "SaveScore"
                                    << "0" << 0 << "0";
    QTest::newRow("language 1") << "Language"
                                << "1" << 1 << "1";
    QTest::newRow("language 255") << "Language"
                                  << "255" << 255 << "255";
    QTest::newRow("language beyond a byte keeps English") << "Language"
                                                          << "258" << 2 << "2";
    // Cut down to a byte, -1 would become 255, which the row for 255 shows to be an accepted
    // value. The range therefore has to be checked before the number is narrowed.
    QTest::newRow("negative language keeps English") << "Language"
                                                     << "-1" << 2 << "2";
}

void SettingsTest::storedValuesAreReadByTheirRulesAndWrittenBackAsRead() {
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(int, read);
    QFETCH(QString, saved);
    SeamFixture seams;
    // FrstHlp=2 stands for a player past the first two runs, so the language dialog stays away.
    // The tested line follows in the same section.
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n" + (name + u'=' + stored).toUtf8() + '\n');
    const auto program = startRun();
    QCOMPARE(setting(program->Form1.game, name), read);
    program->Form1.close();
    // Read from the file after closing, so this checks the writing separately from the value in
    // memory.
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(name), saved);
}

// The setting's name serves as both row name and data, so a failure names the setting directly.
void SettingsTest::eachBooleanIsReadAndSavedUnderItsOwnName_data() {
    QTest::addColumn<QString>("off");
    for (const char *name : {"Time", "Cursor", "SaveScore", "NewCards", "ShowPopUp", "ShowDialog"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void SettingsTest::eachBooleanIsReadAndSavedUnderItsOwnName() {
    QFETCH(QString, off);
    const QStringList names{u"Time"_s,     u"Cursor"_s,    u"SaveScore"_s,
                            u"NewCards"_s, u"ShowPopUp"_s, u"ShowDialog"_s};
    // One Boolean off and the others on: a value read or written under another's name shows.
    QByteArray store("[Format]\nFrstHlp=2\n");
    // For the row "Time" this gives Time=0 and a 1 for the other five.
    for (const QString &name : names)
        store += (name + (name == off ? u"=0\n"_s : u"=1\n"_s)).toUtf8();
    SeamFixture seams;
    writeStoreFile(seams, store);
    const auto program = startRun();
    // Memory is checked before the file: two names swapped alike in reading and writing would
    // cancel out and leave the file looking right.
    for (const QString &name : names)
        QVERIFY2(setting(program->Form1.game, name) == (name == off ? 0 : 1), qPrintable(name));
    program->Form1.close();
    const QMap<QString, QString> saved = storedSection(seams.storeFile(), u"Format"_s);
    for (const QString &name : names)
        QVERIFY2(saved.value(name) == (name == off ? u"0"_s : u"1"_s), qPrintable(name));
}

void SettingsTest::theStoreIsReadAtTheFirstShowingOnly() {
    SeamFixture seams;
    // FrstHlp=0 makes the language dialog part of the first showing, so a second load would also
    // show up as a second dialog.
    writeStoreFile(seams, "[Format]\nDeck=3\nFrstHlp=0\n");
    const auto program = startRun();
    TForm1 &form = program->Form1;
    QCOMPARE(form.game.Deck, 3);
    QCOMPARE(seams.modalShown.count(u"TFormSelLang"_s), 1);
    // The card-back chooser changes the back in memory; the store on disk changes as well.
    form.model().settings().Deck = 7;
    // Three different numbers tell the sources apart: 3 was loaded, 7 is in memory and 9 is now on
    // disk.
    writeStoreFile(seams, "[Format]\nDeck=9\nFrstHlp=0\n");
    // Hiding and showing again brings a second show event within the same run. It must not load
    // the store, or the 7 would be lost.
    form.hide();
    form.show();
    QCOMPARE(form.game.Deck, 7);
    QCOMPARE(seams.modalShown.count(u"TFormSelLang"_s), 1);
}

// FrstHlp counts runs up to 2. At 0 and 1 the dialog is offered and the number goes up by one at
// close; from 2 on it is neither offered nor counted, which is why 200 comes back unchanged.
void SettingsTest::theLanguageDialogIsOfferedOnTheFirstTwoRunsOnly_data() {
    QTest::addColumn<QByteArray>("store");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("saved");
    QTest::newRow("first run") << QByteArray() << true << "1";
    QTest::newRow("second run") << QByteArray("[Format]\nFrstHlp=1\n") << true << "2";
    QTest::newRow("third run") << QByteArray("[Format]\nFrstHlp=2\n") << false << "2";
    QTest::newRow("200 stays") << QByteArray("[Format]\nFrstHlp=200\n") << false << "200";
    // 300 does not fit a byte. Cut down it would be 300 - 256 = 44 and would suppress the dialog;
    // instead it is read as 0 and saved as 1.
    QTest::newRow("beyond a byte counts as the first run")
        << QByteArray("[Format]\nFrstHlp=300\n") << true << "1";
}

void SettingsTest::theLanguageDialogIsOfferedOnTheFirstTwoRunsOnly() {
    QFETCH(QByteArray, store);
    QFETCH(bool, offered);
    QFETCH(QString, saved);
    SeamFixture seams;
    writeStoreFile(seams, store);
    const auto program = startRun();
    // The dialog belongs to startRun, so whether it was offered is known before the window closes.
    QCOMPARE(seams.modalShown.contains(u"TFormSelLang"_s), offered);
    program->Form1.close();
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"FrstHlp"_s), saved);
}

// Each row is a damaged file that must have the same effect as an empty store, both during the run
// and in the file left after closing.
void SettingsTest::aDamagedStoreStartsWithDefaultsSilentlyAndIsCleanAfterClose_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("garbage lines") << QByteArray("]]]\nnonsense\n[Format]\nScore\n[Form\n");
    // This content begins with a zero byte. A QByteArray made from a plain C string would end
    // there and be empty, hence the helper.
    QTest::newRow("binary bytes") << literalBytes(
        "\x00\xff\xfe[Format]\x00\nDeck=\x80\x81\nLanguage=\xc3\n");
    // These numbers lie beyond 32 bits, and 1e9 is not written as a whole number. The window must
    // still open at its default place.
    QTest::newRow("huge numbers") << QByteArray(
        "[Format]\nScore=99999999999999999999\nLanguage=4294967298\n"
        "[Form]\nLeft=-99999999999999\nWidth=1e9\n");
    // Garbage in places the settings do not use: a key before the first section, a foreign
    // section, and unknown keys inside known ones.
    QTest::newRow("garbage in and beside the sections")
        << QByteArray("top=1\n[Other]\nKey=1\n[Format]\nJunk=2\n\x01\x02 no equals sign\n"
                      "[Winners]\nNonsense=3\n");
    // QSettings does not return these as plain text: a leading @ marks a typed value and a comma
    // makes a list. The reading code has to fall back to the defaults for such types as well.
    QTest::newRow("values of the wrong kind")
        << QByteArray("[Format]\nDeck=@Rect(1 2 3 4)\nCursor=1, 2\nLanguage=@Variant(\\0)\n"
                      "[Form]\nHeight=@ByteArray(x)\n");
}

void SettingsTest::aDamagedStoreStartsWithDefaultsSilentlyAndIsCleanAfterClose() {
    QFETCH(QByteArray, content);
    SeamFixture seams;
    writeStoreFile(seams, content);
    const auto program = startRun();
    const TGameState &game = program->Form1.game;
    QCOMPARE(game.Score, 0);
    QCOMPARE(game.Deck, 2);
    QCOMPARE(game.Language, 2);
    QVERIFY(game.Cursor);
    QCOMPARE(program->Form1.outerRect(), QRect(5, 20, 730, 440));
    // Checked before and after closing, since both loading and saving could raise a message.
    QVERIFY(seams.messages.isEmpty());
    program->Form1.close();
    QVERIFY(seams.messages.isEmpty());
    QVERIFY(storeFileIsClean(seams.storeFile()));
    // FrstHlp is 1 in this set, so a damaged store also counts as the first run.
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s), defaultFormat);
    QCOMPARE(storedSection(seams.storeFile(), u"Form"_s), defaultForm);
    // The clean copy holds the product's own sections and values and nothing of the garbage.
    QSettings stored(seams.storeFile(), QSettings::IniFormat);
    // With no group opened, childKeys lists the keys outside the sections, which is where top=1
    // would turn up.
    QCOMPARE(stored.childKeys(), QStringList());
    // A Winners section is not accepted either: the one in the garbage held no winner, so nothing
    // of it may be carried over.
    for (const QString &section : stored.childGroups())
        QVERIFY2(section == u"Format"_s || section == u"Form"_s, qPrintable(section));
}

void SettingsTest::aStoreThatCannotBeWrittenAtCloseSaysSoAndKeepsTheOldFile() {
    SeamFixture seams;
    const QByteArray old("[Format]\nDeck=5\nFrstHlp=2\n\n[Winners]\nName1=Ann\nScore1=40\n");
    writeStoreFile(seams, old);
    const auto program = startRun();
    // Makes memory differ from the file: a save that got through would put 7 where the old file
    // has 5.
    program->Form1.model().settings().Deck = 7;
    {
        // The guard lives in its own block, so it covers just the closing and is gone before the
        // file is read again.
        UnwritableFolder locked(QFileInfo(seams.storeFile()).path());
        program->Form1.close();
    }
    // A failed save is reported but does not keep the window open.
    QVERIFY(!program->Form1.isVisible());
    QCOMPARE(seams.messages.size(), 1);
    QCOMPARE(seams.messages[0].text, failures::saveText);
    QCOMPARE(seams.messages[0].caption, failures::caption);
    QCOMPARE(seams.messages[0].icon, platform::MsgIcon::Stop);
    QCOMPARE(seams.messages[0].buttons, platform::MsgButtons::Ok);
    // Compared byte for byte: the failed attempt may not shorten the file or touch the winners in
    // it.
    QCOMPARE(readStoreFile(seams), old);
}

// The file must keep its exact bytes, so a refusal may not even rewrite it with the same values.
void SettingsTest::removalAnsweredNoChangesNothing() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n");
    const auto program = startRun();
    seams.answers = {platform::MsgResult::No};
    program->Form1.uninstall();
    QCOMPARE(seams.messages.size(), 1);
    const platform::MessageRequest &question = seams.messages[0];
    QCOMPARE(question.text, u"You really want to remove all records from System register?\n"
                            "All your adjustments and score will be destroyed..."_s);
    QCOMPARE(question.caption, u"Removal of records"_s);
    QCOMPARE(question.buttons, platform::MsgButtons::YesNo);
    // No is preselected, unlike in the questions about a new game, so a hasty Enter erases
    // nothing.
    QCOMPARE(question.defaultButton, platform::MsgResult::No);
    QCOMPARE(question.icon, platform::MsgIcon::Question);
    QCOMPARE(readStoreFile(seams), QByteArray("[Format]\nFrstHlp=2\n"));
    QVERIFY(!program->Form1.game.uninstalled);
    QVERIFY(program->Form1.isVisible());
}

void SettingsTest::removalAnsweredYesErasesOnlyThisProductAndEndsTheRun_data() {
    QTest::addColumn<bool>("otherProduct");
    QTest::newRow("another product beside it") << true;
    QTest::newRow("alone") << false;
}

void SettingsTest::removalAnsweredYesErasesOnlyThisProductAndEndsTheRun() {
    QFETCH(bool, otherProduct);
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n\n[Winners]\nName1=Ann\n");
    // The maker's folder can hold files of several products, so it may go only when nothing else
    // is left in it.
    const QString makerFolder = seams.storeRoot() + u"/Halvorix"_s;
    if (otherProduct) {
        QFile other(makerFolder + u"/Other.conf"_s);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[General]\nx=1\n");
    }
    const auto program = startRun();
    seams.answers = {platform::MsgResult::Yes};
    program->Form1.uninstall();

    // The question comes first and the report of the result second.
    QCOMPARE(seams.messages.size(), 2);
    QCOMPARE(seams.messages[1].text, u"Records are successfully removed"_s);
    QCOMPARE(seams.messages[1].caption, u"Removal of records"_s);
    QCOMPARE(seams.messages[1].icon, platform::MsgIcon::Information);
    QVERIFY(program->Form1.game.uninstalled);
    QVERIFY(!program->Form1.isVisible());
    // The window has closed too, and closing normally saves; the file must not be written anew
    // after the removal.
    QVERIFY(!QFileInfo::exists(seams.storeFile()));
    // QSettings can also use a file for the whole organisation beside the folder. None may be left
    // there.
    QVERIFY(!QFileInfo::exists(seams.storeRoot() + u"/Halvorix.conf"_s));
    // With another product's file inside, the maker's folder stays; when the game was alone in it,
    // the folder goes as well.
    QCOMPARE(QFileInfo::exists(makerFolder), otherProduct);
    if (otherProduct)
        QCOMPARE(QDir(makerFolder).entryList(QDir::Files), QStringList{u"Other.conf"_s});
}

void SettingsTest::aRemovalThatFailsSaysSoAndTheRunGoesOn() {
    SeamFixture seams;
    const QByteArray stored("[Format]\nFrstHlp=2\n");
    writeStoreFile(seams, stored);
    const auto program = startRun();
    seams.answers = {platform::MsgResult::Yes};
    {
        // The lock is on the maker's folder, one level above the product's own, and lasts for the
        // removal only.
        UnwritableFolder locked(seams.storeRoot() + u"/Halvorix"_s);
        program->Form1.uninstall();
    }
    QCOMPARE(seams.messages.size(), 2);
    QCOMPARE(seams.messages[1].text, u"Error at removal of records"_s);
    QCOMPARE(seams.messages[1].caption, u"Removal of records"_s);
    QCOMPARE(seams.messages[1].icon, platform::MsgIcon::Stop);
    QVERIFY(!program->Form1.game.uninstalled);
    // After a failure the run goes on: the window stays and uninstalled remains false.
    QVERIFY(program->Form1.isVisible());
    // A removal that fails must leave the settings whole, not half erased.
    QCOMPARE(readStoreFile(seams), stored);
}

void SettingsTest::removalNeverFollowsALinkIntoAFolder_data() {
    QTest::addColumn<QString>("linked"); // the folder below the store root that is a link
    QTest::addColumn<QString>("file");   // someone else's file, below the folder linked to
    // Here the product's folder is itself the link, inside a real maker's folder.
    QTest::newRow("the product's folder") << u"Halvorix/Brenmoor"_s << u"notes.txt"_s;
    QTest::newRow("the maker's folder, a folder named as the product's in it")
        << u"Halvorix"_s << u"Brenmoor/notes.txt"_s;
}

// The game may erase its own file through the link, but the folder behind it belongs to someone
// else and must keep its contents.
void SettingsTest::removalNeverFollowsALinkIntoAFolder() {
    QFETCH(QString, linked);
    QFETCH(QString, file);
    SeamFixture seams;
    // Someone else's folder, with a file of theirs, and a link to it in the store.
    const QString theirs = seams.storeRoot() + u"/theirs"_s;
    // Creates the parent of the file, which in the second row includes a folder named like the
    // product's.
    QVERIFY(QDir().mkpath(QFileInfo(theirs + u'/' + file).path()));
    QFile their(theirs + u'/' + file);
    QVERIFY(their.open(QIODevice::WriteOnly));
    their.write("not the game's");
    their.close();
    const QString link = seams.storeRoot() + u'/' + linked;
    // Creates just the parent of the link, because the link's own name must still be free for
    // QFile::link.
    QVERIFY(QDir().mkpath(QFileInfo(link).path()));
    QVERIFY(QFile::link(theirs, link));
    // Written after the link exists, so the store file lands inside the other person's folder,
    // next to or below their own entries.
    writeStoreFile(seams, "[Format]\nFrstHlp=2\n\n[Winners]\nName1=Ann\n");
    const auto program = startRun();
    seams.answers = {platform::MsgResult::Yes};
    program->Form1.uninstall();

    QCOMPARE(seams.messages.size(), 2);
    QCOMPARE(seams.messages[1].text, u"Records are successfully removed"_s);
    QVERIFY(program->Form1.game.uninstalled);
    // The link does not save the game's own file: it is erased although it lies in the linked
    // folder.
    QVERIFY(!QFileInfo::exists(seams.storeFile()));
    // The link stays, and so does everything in the folder it leads to but the game's own file.
    QVERIFY(QFileInfo(link).isSymLink());
    // The first part of the path is the one entry expected: notes.txt in the first row and the
    // product-named folder in the second. Hidden entries are listed too, so a leftover of that
    // kind would show.
    QCOMPARE(QDir(theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{file.section(u'/', 0, 0)});
    // Existence alone would not be enough; the file is opened again to compare its contents.
    QVERIFY(their.open(QIODevice::ReadOnly));
    QCOMPARE(their.readAll(), QByteArray("not the game's"));
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
