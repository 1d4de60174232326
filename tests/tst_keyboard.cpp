/*
 * Runs the card table by keyboard and checks that keys change the game just as clicks do, that the
 * focus mark follows the focused place, and that a screen reader gets the right names, roles and
 * states. Most tests build a fresh PlayTable, feed it a script of keys or clicks through enter()
 * and then look at the game state, the mark or the accessible interface. Where the cards matter,
 * findDeal first picks a time whose deal meets a condition, and the table is built from that time.
 * The stock grammar test alone needs no table and works on a bare TGameState.
 */
#include "support/play.h"

#include "platform/widgets/picture.h"
#include "platform/widgets/statusbar.h"
#include "play/cardnames.h"
#include "window/focusmark.h"

#include <QAccessible>
#include <QAction>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Everything a move can change, as one comparable text.
QString playState(const TGameState &game) {
    QStringList cards;
    // Card controls count from 1, so slot 0 of cardrec is left out. The states are joined with no
    // separator: while a state prints as one digit, its position in the text gives the control
    // number.
    for (int n = 1; n <= cardCount; ++n)
        cards << QString::number(game.cardrec[n].state);
    // The many-argument arg() fills all eight places in one pass and takes only strings, hence the
    // conversions. A field left out here could differ between keys and clicks without a test
    // noticing.
    return u"points %1 chain %2 stock %3 waste %4 top %5 peaks %6 paused %7 cards %8"_s.arg(
        QString::number(game.points), QString::number(game.chain), QString::number(game.stockcount),
        QString::number(game.wastecount), QString::number(game.topcard),
        QString::number(game.topsdone), QString::number(game.paused), cards.join(u""));
}

// Looks the mark up by object name and gives null if there is none. Callers use the result at
// once, so the mark must exist as a child of the form even while it is hidden.
const TFocusMark *markOf(const TForm1 &form) {
    return form.findChild<TFocusMark *>(u"FocusMark"_s);
}

// Qt keeps and owns the interface, so callers must not delete it. The result is null when the
// object is null or has no accessible interface.
QAccessibleInterface *accessibleOf(QObject *control) {
    return QAccessible::queryAccessibleInterface(control);
}

// The deal whose stock turns a seven of hearts first and whose leftmost bottom card, control
// 19, is the queen of spades.
QTime namedDeal() {
    // The index is the control number less one: deal[18] is control 19 and deal[51] is control 52,
    // which is the waste card once the first draw is made.
    return findDeal([](const DealNumbers &deal) { return deal[51] == 5 && deal[18] == 49; });
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds each one from the slot of
// the same name with _data at its end, where there is one. A renamed test needs its data slot
// renamed too. No state passes from one test to the next, since each builds its own objects.
class TestKeyboard : public QObject {
    Q_OBJECT

  private slots:
    void keysActExactlyAsTheSameClicks_data();
    void keysActExactlyAsTheSameClicks();
    void enterAndSpaceDoNothingBeforeTheFirstDeal_data();
    void enterAndSpaceDoNothingBeforeTheFirstDeal();
    void theFocusMovesOnWhenItsCardLeavesTheTable_data();
    void theFocusMovesOnWhenItsCardLeavesTheTable();
    void theMarkFramesTheFocusedCardOutsideItsPixelsAboveEveryCard();
    void aMouseClickOrThePauseHidesTheMark_data();
    void aMouseClickOrThePauseHidesTheMark();
    void everyReleaseOfAFocusKeyClearsTheTestSwitch_data();
    void everyReleaseOfAFocusKeyClearsTheTestSwitch();
    void theTableReadsOutItsCardsInTheLanguageInForce_data();
    void theTableReadsOutItsCardsInTheLanguageInForce();
    void theFocusedPlaceIsAnnouncedAndReadsFocused();
    void theStockCountsItsCardsInTheLanguagesGrammar_data();
    void theStockCountsItsCardsInTheLanguagesGrammar();
};

void TestKeyboard::keysActExactlyAsTheSameClicks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("twentyFits"); // control 20 fits on control 52
    // Both scripts are lists of words. A number after * repeats a word, so D*23 stands for 23
    // draws, and ~ marks the repeats of a key that is held down. S clicks the stock and a number
    // clicks that control.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clicks");
    // Every row is made once for each scoring mode, so a key that skipped some scoring that a
    // click does would show up in either.
    for (const int mode : {int(scoreCasino), int(scoreStandard)}) {
        const char *name = mode == scoreCasino ? "casino" : "standard";
        // Gives back a pointer because a lambda with a plain return type would try to copy the
        // row, and QTestData can't be copied. That is why each use below starts with a star.
        const auto row = [&](const char *what) {
            return &QTest::newRow(
                qPrintable(u"%1, %2"_s.arg(QLatin1String(name), QLatin1String(what))));
        };
        *row("Right Right Enter before a draw refuses")
            << mode << true << u"Right Right Enter"_s << u"20"_s;
        *row("a draw, then the second card that fits")
            << mode << true << u"D Right Right Enter"_s << u"S 20"_s;
        *row("a draw, then the second card that does not fit")
            << mode << false << u"D Right Right Enter"_s << u"S 20"_s;
        *row("Home plays the leftmost card") << mode << true << u"D Home Enter"_s << u"S 19"_s;
        *row("End acts on the stock") << mode << true << u"End Enter Space"_s << u"S S"_s;
        *row("Down then Up reaches the card nearest the stock")
            << mode << false << u"D Right Down Up Enter"_s << u"S 22"_s;
        *row("Enter on the last stock card brings the next deal")
            << mode << false << u"D*23 End Enter"_s << u"S*24"_s;
        *row("Space while paused waits, as the focus keys do")
            << mode << true << u"D Right Right P Space"_s << u"S P"_s;
        *row("after the pause the first Space shows the mark, the next plays")
            << mode << true << u"D Right Right P P Space Space"_s << u"S P P 20"_s;
        *row("Enter with no mark shown only shows it") << mode << true << u"D Enter"_s << u"S"_s;
        *row("and the next Enter plays the leftmost card")
            << mode << true << u"D Enter Enter"_s << u"S 19"_s;
        *row("Space after a click only shows the mark again")
            << mode << true << u"Right Right S Space"_s << u"S"_s;
        *row("and the next Space plays where it shows")
            << mode << true << u"Right Right S Space Space"_s << u"S 20"_s;
        *row("a held Enter plays once") << mode << true << u"End Enter Enter~*30"_s << u"S"_s;
        *row("a held Enter on a card plays it and nothing more")
            << mode << true << u"D Home Enter Enter~*30"_s << u"S 19"_s;
        *row("a held Space with no mark shows it and plays nothing")
            << mode << true << u"D Space Space~*30"_s << u"S"_s;
        *row("a held D turns one stock card") << mode << true << u"D D~*30"_s << u"S"_s;
    }
}

// Plays the same deal twice, once by clicks and once by keys, and compares the two end states. The
// clicks are the standard, so a row needs no expected points or card states of its own.
void TestKeyboard::keysActExactlyAsTheSameClicks() {
    QFETCH(int, mode);
    QFETCH(bool, twentyFits);
    QFETCH(QString, keys);
    QFETCH(QString, clicks);
    // Control 19 must fit on 52 in each row, because several rows play it after a draw. Whether 20
    // fits is up to the row: with twentyFits false, the row expects the key to be refused just as
    // the click is.
    const QTime time = findDeal([&](const DealNumbers &deal) {
        return ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 20)) == twentyFits &&
               ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 19));
    });
    // Each run gets its own table from the same time, so both start from the same cards. The mode
    // is set before newGame() so that the whole deal is scored in it.
    const auto play = [&](bool byKeys) {
        PlayTable table(time);
        table.settings.Score = mode;
        table.newGame();
        table.enter(byKeys ? keys : clicks);
        return playState(table.game) + u" breach:"_s + invariantBreach(table.game);
    };
    const QString byClicks = play(false);
    // The text ends right after the colon only if invariantBreach found nothing. This check covers
    // the click run, and the comparison below then extends it to the key run.
    QVERIFY(byClicks.endsWith(u" breach:"));
    QCOMPARE(play(true), byClicks);
}

void TestKeyboard::enterAndSpaceDoNothingBeforeTheFirstDeal_data() {
    QTest::addColumn<QString>("keys");
    // Whether the mark is left showing. A movement key shows it on the stock place even without a
    // deal, while Enter or Space alone must not.
    QTest::addColumn<bool>("marked");
    QTest::newRow("Enter") << u"Enter"_s << false;
    QTest::newRow("Space") << u"Space"_s << false;
    QTest::newRow("a held Enter") << u"Enter Enter~*5"_s << false;
    QTest::newRow("Enter on the marked stock place") << u"Right Enter"_s << true;
    QTest::newRow("Space on the marked stock place") << u"End Space Space"_s << true;
}

// A click on the empty stock place deals, but no key acts on a table that holds no deal.
void TestKeyboard::enterAndSpaceDoNothingBeforeTheFirstDeal() {
    QFETCH(QString, keys);
    QFETCH(bool, marked);
    PlayTable table;
    // Drops whatever was recorded while the table was set up, so the next check sees only dialogs
    // that the keys opened.
    table.seams.modalShown.clear();
    table.enter(keys);
    QVERIFY(table.seams.modalShown.isEmpty());
    // Three separate signs that no game has started: no player was asked for, no cards were made
    // and no game is on.
    QVERIFY(!table.game.gamerasked && !table.game.cardscreated && !table.game.gameon);
    QCOMPARE(markOf(table.form)->isVisible(), marked);
}

// After 19 goes, the focus moves to 20, its right-hand neighbour. When 20 goes as well, card 10
// above the pair is uncovered and takes the focus. Card 28 ends its row, so the focus falls back
// to 27.
void TestKeyboard::theFocusMovesOnWhenItsCardLeavesTheTable_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("focused");
    QTest::newRow("to the right-hand neighbour") << u"D Home Enter"_s << 19 << 20;
    QTest::newRow("to the card it uncovered") << u"D Home Enter Enter"_s << 20 << 10;
    // End focuses the stock, and Left from there reaches 28, the last card of the bottom row.
    QTest::newRow("to the left at the row's end") << u"D End Left Enter"_s << 28 << 27;
}

void TestKeyboard::theFocusMovesOnWhenItsCardLeavesTheTable() {
    QFETCH(QString, keys);
    QFETCH(int, played);
    QFETCH(int, focused);
    // Each card played fits on the one before it: 52, 19, 20 and 52, 28.
    const QTime time = findDeal([](const DealNumbers &deal) {
        // One deal serves all three rows. Both 19 and 28 must fit on 52, since either may be the
        // first card played after the draw.
        return ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 19)) &&
               ranksAdjacent(rankOfControl(deal, 19), rankOfControl(deal, 20)) &&
               ranksAdjacent(rankOfControl(deal, 52), rankOfControl(deal, 28));
    });
    PlayTable table(time);
    table.newGame();
    table.enter(keys);
    // Shows that the move was accepted. A refused card would stay on the table, and the focus
    // would have no reason to leave it.
    QCOMPARE(table.game.cardrec[played].state, stateWaste);
    QCOMPARE(table.form.table().focusplace(), focused);
    QVERIFY(markOf(table.form)->isVisible());
    // The mark has to move along with the focus number, so its frame is compared with the new
    // card's own rectangle.
    QCOMPARE(markOf(table.form)->framed(), table.form.table().cardimage(focused)->geometry());
}

void TestKeyboard::theMarkFramesTheFocusedCardOutsideItsPixelsAboveEveryCard() {
    PlayTable table;
    table.newGame();
    QVERIFY(!markOf(table.form)->isVisible());
    // The first Right shows the mark on 19, the second moves it to 20.
    table.enter(u"Right Right"_s);
    const platform::TImage *card = table.form.table().cardimage(20);
    // The rectangle is used below as pixel positions in the grabbed panel. That holds only while
    // the card lies directly in that panel and the grab has one pixel per unit.
    const QRect shown = card->geometry();
    QCOMPARE(markOf(table.form)->framed(), shown);
    const QImage seen = table.panel->grab().toImage();
    const QColor light(255, 230, 0), dark(0, 0, 0);
    // The frame's top edge lies over the covered cards of the row above, its left edge over the
    // neighbour: both show, so the mark lies above them.
    QCOMPARE(seen.pixelColor(shown.left() + 30, shown.top() - 2), light);
    // Going outwards from the card, the probes find dark at 1 pixel, light at 2 and dark at 4.
    QCOMPARE(seen.pixelColor(shown.left() + 30, shown.top() - 4), dark);
    QCOMPARE(seen.pixelColor(shown.left() - 1, shown.top() + 50), dark);
    QCOMPARE(seen.pixelColor(shown.left() - 2, shown.top() + 50), light);
    // The card's own pixels, its rounded corners included, show through the frame's middle.
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(35, 50), QPoint(70, 95)})
        QCOMPARE(seen.pixelColor(shown.topLeft() + at), card->pixel(at.x(), at.y()));
}

void TestKeyboard::aMouseClickOrThePauseHidesTheMark_data() {
    QTest::addColumn<bool>("byPause");
    QTest::newRow("a click on the stock") << false;
    QTest::newRow("the pause") << true;
}

void TestKeyboard::aMouseClickOrThePauseHidesTheMark() {
    QFETCH(bool, byPause);
    PlayTable table;
    table.newGame();
    table.enter(u"Home"_s);
    QVERIFY(markOf(table.form)->isVisible());
    if (byPause)
        table.togglePause();
    else
        table.clickStock();
    QVERIFY(!markOf(table.form)->isVisible());
    // The focus keys wait while the game is paused; after that the next one shows the mark.
    table.enter(u"Right"_s);
    // After a click the Right key shows the mark again at once. During the pause the same key must
    // do nothing, so the mark stays hidden.
    QCOMPARE(markOf(table.form)->isVisible(), !byPause);
    if (byPause)
        table.togglePause();
    table.enter(u"Right"_s);
    QVERIFY(markOf(table.form)->isVisible());
}

void TestKeyboard::everyReleaseOfAFocusKeyClearsTheTestSwitch_data() {
    QTest::addColumn<int>("key");
    // The first entry names std::pair to fix the element type; the braced entries after it convert
    // to that type.
    for (const auto &[name, key] : {std::pair("Left", Qt::Key_Left),
                                    {"Right", Qt::Key_Right},
                                    {"Up", Qt::Key_Up},
                                    {"Down", Qt::Key_Down},
                                    {"Home", Qt::Key_Home},
                                    {"End", Qt::Key_End},
                                    {"Enter", Qt::Key_Return},
                                    {"Space", Qt::Key_Space},
                                    {"D", Qt::Key_D}})
        QTest::newRow(name) << int(key);
}

void TestKeyboard::everyReleaseOfAFocusKeyClearsTheTestSwitch() {
    QFETCH(int, key);
    PlayTable table;
    table.newGame();
    table.clickStock();
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    // This chord turns the test switch on. Pressing a further key with the same modifiers must
    // leave it on, so the final check is about the release alone.
    QTest::keyPress(&table.form, Qt::Key_S, all);
    QVERIFY(table.game.alwaysright);
    QTest::keyPress(&table.form, Qt::Key(key), all);
    QVERIFY(table.game.alwaysright);
    // The key alone goes up; the chord's keys are still held.
    QKeyEvent release(QEvent::KeyRelease, key, all);
    // Sent by hand because QTest::keyRelease would also send releases of Shift, Alt and Ctrl, and
    // one of those might be what clears the switch.
    QApplication::sendEvent(&table.form, &release);
    QVERIFY(!table.game.alwaysright);
}

void TestKeyboard::theTableReadsOutItsCardsInTheLanguageInForce_data() {
    // The number of the pack: 1 Russian, 2 English, 3 German, 4 French, 5 Spanish, 6 Ukrainian.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control"); // a card number, "score", "time" or "notes"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");
    // A card is a button wherever it lies, face down and on the waste too: a screen reader keeps
    // the role it first saw.
    const int button = QAccessible::Button, text = QAccessible::StaticText;
    QTest::newRow("en free card") << 2 << u"19"_s << u"Queen of spades"_s << u"free"_s << button;
    QTest::newRow("en covered card")
        << 2 << u"10"_s << u"Face-down card"_s << u"face down, covered"_s << button;
    // A new deal leaves 24 cards in the stock, and the test draws one before it reads the name.
    QTest::newRow("en stock") << 2 << u"51"_s << u"Stock, 23 cards"_s << QString() << button;
    QTest::newRow("en waste") << 2 << u"52"_s << u"Waste: seven of hearts"_s << QString() << button;
    QTest::newRow("en score") << 2 << u"score"_s << u"Score: $ -5"_s << QString() << text;
    QTest::newRow("en time") << 2 << u"time"_s << u"Time = 0"_s << QString() << text;
    // The %1 is filled in by the test, since the deal number is known only once the table exists.
    QTest::newRow("en notes") << 2 << u"notes"_s << u"Deal %1"_s << QString() << text;
    QTest::newRow("ru free card") << 1 << u"19"_s << u"Дама пик"_s << u"свободна"_s << button;
    QTest::newRow("ru covered card")
        << 1 << u"10"_s << u"Карта рубашкой вверх"_s << u"рубашкой вверх, закрыта"_s << button;
    QTest::newRow("ru stock") << 1 << u"51"_s << u"Прикуп, 23 карты"_s << QString() << button;
    QTest::newRow("ru waste") << 1 << u"52"_s << u"Отбой: семёрка червей"_s << QString() << button;
    QTest::newRow("ru score") << 1 << u"score"_s << u"Счёт: $ -5"_s << QString() << text;
    QTest::newRow("de free card") << 3 << u"19"_s << u"Pik-Dame"_s << u"frei"_s << button;
    // German keeps the capital of a noun inside a sentence.
    QTest::newRow("de waste") << 3 << u"52"_s << u"Ablage: Herz-Sieben"_s << QString() << button;
    // French sets a no-break space before the colon. It is written as an escape because it looks
    // like a plain space in the source.
    QTest::newRow("fr waste") << 4 << u"52"_s << u"Défausse\u00a0: sept de cœur"_s << QString()
                              << button;
    QTest::newRow("es covered card")
        << 5 << u"10"_s << u"Carta boca abajo"_s << u"boca abajo, cubierta"_s << button;
    QTest::newRow("uk free card") << 6 << u"19"_s << u"Дама пік"_s << u"вільна"_s << button;
    QTest::newRow("uk waste") << 6 << u"52"_s << u"Відбій: сімка чирв"_s << QString() << button;
}

void TestKeyboard::theTableReadsOutItsCardsInTheLanguageInForce() {
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    PlayTable table(namedDeal());
    table.newGame();
    table.clickStock();
    // The language changes after the deal and the draw, with no reload in between. The accessible
    // texts must therefore be made from the setting when they are asked for, not stored earlier.
    table.settings.Language = std::uint8_t(language);
    auto *status = child<platform::TStatusBar>(table.form, "StatusGameBar");
    QObject *object = control == u"score"   ? status->panel(2)
                      : control == u"time"  ? status->panel(0)
                      : control == u"notes" ? status->panel(1)
                                            : cardControl(table.form, control.toInt());
    QAccessibleInterface *read = accessibleOf(object);
    QVERIFY(read);
    if (control == u"notes")
        name = name.arg(table.game.dealnumber);
    QCOMPARE(read->text(QAccessible::Name), name);
    QCOMPARE(read->text(QAccessible::Description), description);
    QCOMPARE(int(read->role()), role);
    QVERIFY(!read->state().invisible);
    // A card's face is never read out while the table shows its back.
    table.togglePause();
    // Holds only the languages that have a row for control 19. A new row for that control in
    // French or Spanish needs an entry here, or it would be compared with an empty text.
    const QHash<int, QString> faceDown{{1, u"Карта рубашкой вверх"_s},
                                       {2, u"Face-down card"_s},
                                       {3, u"Verdeckte Karte"_s},
                                       {6, u"Карта сорочкою догори"_s}};
    if (control == u"19")
        QCOMPARE(read->text(QAccessible::Name), faceDown.value(language));
}

void TestKeyboard::theFocusedPlaceIsAnnouncedAndReadsFocused() {
    PlayTable table(namedDeal());
    // A reference, not a copy, so it also sees what is announced after this line.
    const QList<QObject *> &announced = table.seams.focusAnnounced;
    table.newGame();
    table.enter(u"D Home"_s);
    QAccessibleInterface *card = accessibleOf(cardControl(table.form, 19));
    QVERIFY(card->state().focused);
    QVERIFY(!accessibleOf(cardControl(table.form, 20))->state().focused);
    QVERIFY(!announced.isEmpty());
    QCOMPARE(announced.last(), cardControl(table.form, 19));
    table.enter(u"End"_s);
    QCOMPARE(announced.last(), cardControl(table.form, 51));
    QCOMPARE(accessibleOf(cardControl(table.form, 51))->text(QAccessible::Name),
             u"Stock, 23 cards"_s);
    QVERIFY(accessibleOf(cardControl(table.form, 51))->state().focused);
    // The same interface as before now has to report the focus as gone, so its state must be
    // worked out at each call.
    QVERIFY(!card->state().focused);
    // The cards under the top stock card are not there for the player.
    QVERIFY(accessibleOf(cardControl(table.form, 40))->state().invisible);
}

// Russian and Ukrainian choose the form by the last digit: 1 and 21 take one form, 2 to 4 and 22
// to 24 another, 5 a third. The numbers 11, 12 and 14 take the third as well, despite their last
// digits. An empty stock has its own wording without a number.
void TestKeyboard::theStockCountsItsCardsInTheLanguagesGrammar_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("name");
    QTest::newRow("ru 1") << 1 << 1 << u"Прикуп, 1 карта"_s;
    QTest::newRow("ru 2") << 1 << 2 << u"Прикуп, 2 карты"_s;
    QTest::newRow("ru 5") << 1 << 5 << u"Прикуп, 5 карт"_s;
    QTest::newRow("ru 11") << 1 << 11 << u"Прикуп, 11 карт"_s;
    QTest::newRow("ru 12") << 1 << 12 << u"Прикуп, 12 карт"_s;
    QTest::newRow("ru 21") << 1 << 21 << u"Прикуп, 21 карта"_s;
    QTest::newRow("ru 24") << 1 << 24 << u"Прикуп, 24 карты"_s;
    QTest::newRow("ru empty") << 1 << 0 << u"Прикуп пуст"_s;
    QTest::newRow("en 1") << 2 << 1 << u"Stock, 1 card"_s;
    QTest::newRow("en 2") << 2 << 2 << u"Stock, 2 cards"_s;
    // In the other four languages only 1 is singular, so 21 must not follow the Russian rule.
    QTest::newRow("en 21") << 2 << 21 << u"Stock, 21 cards"_s;
    QTest::newRow("de 1") << 3 << 1 << u"Talon, 1 Karte"_s;
    QTest::newRow("de 21") << 3 << 21 << u"Talon, 21 Karten"_s;
    QTest::newRow("fr 1") << 4 << 1 << u"Pioche, 1 carte"_s;
    QTest::newRow("fr 22") << 4 << 22 << u"Pioche, 22 cartes"_s;
    QTest::newRow("es 21") << 5 << 21 << u"Mazo, 21 cartas"_s;
    QTest::newRow("es empty") << 5 << 0 << u"Mazo vacío"_s;
    QTest::newRow("uk 1") << 6 << 1 << u"Прикуп, 1 карта"_s;
    QTest::newRow("uk 3") << 6 << 3 << u"Прикуп, 3 карти"_s;
    QTest::newRow("uk 5") << 6 << 5 << u"Прикуп, 5 карт"_s;
    QTest::newRow("uk 11") << 6 << 11 << u"Прикуп, 11 карт"_s;
    QTest::newRow("uk 14") << 6 << 14 << u"Прикуп, 14 карт"_s;
    QTest::newRow("uk 21") << 6 << 21 << u"Прикуп, 21 карта"_s;
    QTest::newRow("uk 22") << 6 << 22 << u"Прикуп, 22 карти"_s;
    QTest::newRow("uk empty") << 6 << 0 << u"Прикуп порожній"_s;
}

void TestKeyboard::theStockCountsItsCardsInTheLanguagesGrammar() {
    QFETCH(int, language);
    QFETCH(int, count);
    QFETCH(QString, name);
    // The name depends on the language and the count alone, so a bare state is enough and counts
    // can be set without drawing cards.
    TGameState game;
    game.Language = std::uint8_t(language);
    game.stockcount = std::uint8_t(count);
    QCOMPARE(cardnames::stockName(game), name);
}

// Makes the QApplication and runs the slots. The .moc include must stay, as the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
