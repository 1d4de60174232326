/*
 * Checks what the game says aloud after an input: which sentences, in which order, and when it
 * keeps silent. A test deals on a fresh PlayTable, plays the inputs that set the scene, empties
 * `seams.spoken`, plays the input under test and compares what was collected since. Expected
 * messages are regular expressions, so a card is matched by the shape of its name and not by which
 * card was dealt. The row-driven tests feed their inputs through `play` or `playAnyCards`; the
 * later ones cover hints, window activation and a deal without input.
 */
#include "platform/widgets/picture.h"
#include "support/play.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Plays the inputs one by one, each handled in full, as a player's keys and clicks come.
void play(PlayTable &table, const QString &inputs) {
    // Empty parts are dropped, so doubled spaces play nothing. An input such as `D*23` has no
    // space in it and reaches `enter` whole.
    for (const QString &input : inputs.split(u' ', Qt::SkipEmptyParts)) {
        table.enter(input);
        // Lets events queued by this input run before the next one, so a message posted late still
        // counts as this input's.
        QCoreApplication::processEvents();
    }
}

// What `input` says, `before` played first.
QStringList heardAfter(PlayTable &table, const QString &before, const QString &input) {
    play(table, before);
    // What `before` said is dropped here, so the list returned holds just the messages of `input`.
    table.seams.spoken.clear();
    play(table, input);
    return table.seams.spoken;
}

// The test mode lets any free card be played; a key's release ends it, so it is switched on
// for each input.
void playAnyCards(PlayTable &table, const QString &inputs) {
    for (const QString &input : inputs.split(u' ', Qt::SkipEmptyParts)) {
        table.form.model().setalwaysright(true);
        play(table, input);
    }
}

// `before` needs the test mode as well: a row such as `S 19 20 21` has to clear cards that may not
// fit the one on the waste.
QStringList heardPlayingAnyCards(PlayTable &table, const QString &before, const QString &input) {
    playAnyCards(table, before);
    table.seams.spoken.clear();
    playAnyCards(table, input);
    return table.seams.spoken;
}

// Pieces of patterns that the rows join into whole messages. A rank is spelt in letters: `Ten of
// spades` fits, `10 of spades` does not. On the waste the card stands inside a sentence and so
// begins with a small letter.
const QString card = u"[A-Z][a-z]+ of [a-z]+"_s;
const QString onWaste = u"Waste: [a-z]+ of [a-z]+"_s;
// The dollar sign is escaped because a bare one would mean the end of the text. The minus is
// optional, as turning stock cards can take the score below zero.
const QString score = u"Score: \\$ -?\\d+"_s;

} // namespace

// Qt Test runs the slot named like a test plus `_data` first, then the test once per row, so both
// names of a pair must change together.
class AnnouncementsTest : public QObject {
    Q_OBJECT
  private slots:
    void eachMoveSaysWhatItChangedInTheOrderThePlayerNeedsIt_data();
    void eachMoveSaysWhatItChangedInTheOrderThePlayerNeedsIt();
    void whatAPlaySaysKeepsToThePlayWithTheScoreHiddenOrTheCardsGliding_data();
    void whatAPlaySaysKeepsToThePlayWithTheScoreHiddenOrTheCardsGliding();
    void aSecondHintOnTheSamePlaceSaysThePlaceAgain();
    void theMarkIsFocusedAgainWhenTheWindowIsActiveAgain();
    void theDealBeingLaidOutSaysNothingOfItsCards();
};

void AnnouncementsTest::eachMoveSaysWhatItChangedInTheOrderThePlayerNeedsIt_data() {
    QTest::addColumn<bool>("anyCard"); // the test mode: any free card may be played
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("said"); // what the input says, as a pattern
    // The deal leaves 24 cards in the stock, so the first turn says 23 and a second one, in the
    // next row, 22.
    QTest::newRow("a stock card turned")
        << false << u""_s << u"D"_s << onWaste + u"\\. Stock, 23 cards"_s;
    QTest::newRow("the stock clicked")
        << false << u"D"_s << u"S"_s << onWaste + u"\\. Stock, 22 cards"_s;
    QTest::newRow("a card played") << true << u"S"_s << u"19"_s << onWaste + u"\\. "_s + score;
    QTest::newRow("a play that turns a card face up")
        << true << u"S 19"_s << u"20"_s
        << onWaste + u"\\. Turned face up: "_s + card + u"\\. "_s + score;
    // The slots of a peak are not numbered in sequence: 19 to 22 come off the bottom row, then 10,
    // 13 and 16, then 4 and 7, which leaves the top, slot 1, free. Playing them in another order
    // could try a card that is still covered.
    QTest::newRow("a peak's top") << true << u"S 19 20 21 22 10 13 16 4 7"_s << u"1"_s
                                  << onWaste + u"\\. Peak bonus: 10\\. "_s + score;
    QTest::newRow("the pause") << false << u"D"_s << u"P"_s << u"Pause"_s;
    QTest::newRow("the pause ended") << false << u"D P"_s << u"P"_s << u"Resumed"_s;
    // Slot 10 is still covered right after the deal, so the input changes nothing and nothing is
    // said.
    QTest::newRow("a card that cannot be played") << false << u"D"_s << u"10"_s << QString();
    // Home marks slot 19 and Enter plays it. The mark then needs a new place, which is named after
    // the score.
    QTest::newRow("the played card's mark moves on, said last")
        << true << u"S Home"_s << u"Enter"_s
        << onWaste + u"\\. "_s + score + u"\\. "_s + card + u", free"_s;
    QTest::newRow("a focus key that moves the mark, which the reader says")
        << false << u"Home"_s << u"Right"_s << QString();
    // Home has already put the mark on the first card, so Left moves no focus and a reader would
    // keep silent; the program has to speak instead.
    QTest::newRow("a focus key at the end of the row says the place again")
        << false << u"Home"_s << u"Left"_s << card + u", free"_s;
    QTest::newRow("End on the stock says it again")
        << false << u"D End"_s << u"End"_s << u"Stock, 23 cards"_s;
    QTest::newRow("the mark on the stock stays there")
        << false << u"End"_s << u"Enter"_s << onWaste + u"\\. Stock, 23 cards"_s;
    QTest::newRow("the last stock card turned ends the deal")
        << false << u"D*23"_s << u"D"_s << onWaste + u"\\. Stock, empty\\. Deal over\\. You .*"_s;
    // Each turn costs 5: two turns bring the score to -10 and the stock to 22, and taking one back
    // gives -5 and 23.
    QTest::newRow("a stock card taken back")
        << false << u"D D"_s << u"U"_s
        << u"Move taken back\\. "_s + onWaste + u"\\. Stock, 23 cards\\. Score: \\$ -5"_s;
    QTest::newRow("taken back to the deal as dealt")
        << false << u"D"_s << u"U"_s << u"Move taken back\\. Stock, 24 cards\\. Score: \\$ 0"_s;
    QTest::newRow("a play taken back")
        << true << u"S 19"_s << u"U"_s
        << u"Move taken back\\. "_s + onWaste + u"\\. Stock, 23 cards\\. Score: \\$ -5"_s;
    QTest::newRow("a move made again")
        << false << u"D D U"_s << u"R"_s
        << u"Move made again\\. "_s + onWaste + u"\\. Stock, 22 cards\\. Score: \\$ -10"_s;
    // Turns one stock card, then plays 27 of the 28 slots from the bottom row upwards, so that
    // each is free when its turn comes and slot 3 is left. The closing `[^.]*` in the row allows
    // no full stop, so a further sentence would fail it.
    QString allButLast = u"S"_s;
    for (const int slot : {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 10, 11, 12, 13,
                           14, 15, 16, 17, 18, 4,  5,  6,  7,  8,  9,  1,  2})
        allButLast += u" "_s + QString::number(slot);
    // Nothing of the next deal's cards, which it lays out face up.
    QTest::newRow("the third peak's top played ends the deal")
        << true << allButLast << u"3"_s
        << onWaste + u"\\. Peak bonus: 30\\. Deal over\\. You [^.]*"_s;
}

void AnnouncementsTest::eachMoveSaysWhatItChangedInTheOrderThePlayerNeedsIt() {
    QFETCH(bool, anyCard);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, said);
    PlayTable table;
    table.newGame();
    const QStringList heard =
        anyCard ? heardPlayingAnyCards(table, before, input) : heardAfter(table, before, input);
    // An empty pattern stands for silence, which is an empty list and not one empty message; the
    // size check below would fail on it.
    if (said.isEmpty()) {
        QCOMPARE(heard, QStringList{});
        return;
    }
    // Said at once, as one message.
    QCOMPARE(heard.size(), 1);
    // The anchors make the pattern cover the whole message, so an extra sentence at either end
    // fails the row.
    QVERIFY2(QRegularExpression(u"^"_s + said + u"$"_s).match(heard[0]).hasMatch(),
             qPrintable(heard[0]));
}

void AnnouncementsTest::whatAPlaySaysKeepsToThePlayWithTheScoreHiddenOrTheCardsGliding_data() {
    QTest::addColumn<int>("scoreMode");
    QTest::addColumn<bool>("gliding");
    QTest::addColumn<QString>("before"); // played with any free card allowed
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QStringList>("said"); // what each input says, as patterns
    QTest::newRow("the score hidden: a play")
        << int(scoreHidden) << false << u"S"_s << u"19"_s << QStringList{onWaste};
    // The pause's end turns the free cards face up again, which no play did.
    QTest::newRow("the score hidden: the pause after a play")
        << int(scoreHidden) << false << u"S 19"_s << u"P P"_s
        << QStringList{u"Pause"_s, u"Resumed"_s};
    // S and D bring the stock from 24 to 22, and taking D back gives 23. The pattern must reach
    // the end of the message, so a score sentence after it would fail.
    QTest::newRow("the score hidden: a move taken back")
        << int(scoreHidden) << false << u"S D"_s << u"U"_s
        << QStringList{u"Move taken back\\. "_s + onWaste + u"\\. Stock, 23 cards"_s};
    QTest::newRow("gliding: a stock card turned")
        << int(scoreCasino) << true << u""_s << u"D"_s
        << QStringList{onWaste + u"\\. Stock, 23 cards"_s};
    QTest::newRow("gliding: a play") << int(scoreCasino) << true << u"S"_s << u"19"_s
                                     << QStringList{onWaste + u"\\. "_s + score};
    QTest::newRow("gliding: a play that turns a card face up")
        << int(scoreCasino) << true << u"S 19"_s << u"20"_s
        << QStringList{onWaste + u"\\. Turned face up: "_s + card + u"\\. "_s + score};
}

void AnnouncementsTest::whatAPlaySaysKeepsToThePlayWithTheScoreHiddenOrTheCardsGliding() {
    QFETCH(int, scoreMode);
    QFETCH(bool, gliding);
    QFETCH(QString, before);
    QFETCH(QString, inputs);
    QFETCH(QStringList, said);
    PlayTable table;
    // Set before newGame, so that the deal and the inputs after it run under the row's score mode.
    table.settings.Score = scoreMode;
    if (gliding)
        child<QAction>(table.form, "menuglide")->trigger();
    table.newGame();
    playAnyCards(table, before);
    table.seams.spoken.clear();
    playAnyCards(table, inputs);
    const QStringList heard = table.seams.spoken;
    // QCOMPARE leaves the test on a mismatch, so `heard[i]` in the loop stays in range.
    QCOMPARE(heard.size(), said.size());
    for (int i = 0; i < said.size(); ++i)
        QVERIFY2(QRegularExpression(u"^"_s + said[i] + u"$"_s).match(heard[i]).hasMatch(),
                 qPrintable(heard[i]));
}

void AnnouncementsTest::aSecondHintOnTheSamePlaceSaysThePlaceAgain() {
    PlayTable table;
    table.newGame();
    play(table, u"D"_s);
    table.seams.spoken.clear();
    QAction *hint = child<QAction>(table.form, "menuhint");
    hint->trigger();
    table.searches.runAll();
    QCoreApplication::processEvents();
    // The first hint moves the focus, which a reader says by itself.
    QCOMPARE(table.seams.spoken, QStringList{});

    // Nothing was played since the first hint, so the same place comes up and the focus does not
    // move. A reader has no change to report, and the program must name the place.
    hint->trigger();
    table.searches.runAll();
    QCoreApplication::processEvents();
    QCOMPARE(table.seams.spoken.size(), 1);
    // The hint may point to a card or to the stock. The parentheses tie both anchors to both
    // choices; without them `^` would hold for the card alone and `$` for the stock alone.
    QVERIFY2(QRegularExpression(u"^("_s + card + u", free|Stock, \\d+ cards)$"_s)
                 .match(table.seams.spoken[0])
                 .hasMatch(),
             qPrintable(table.seams.spoken[0]));
}

void AnnouncementsTest::theMarkIsFocusedAgainWhenTheWindowIsActiveAgain() {
    PlayTable table;
    table.newGame();
    play(table, u"Home"_s);
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Cleared once the other window is active, so that focus reports from Home or the first
    // activation do not count.
    table.seams.focusAnnounced.clear();
    table.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&table.form));
    // Slot 19 is where Home put the mark; exactly one report is expected for it.
    QCOMPARE(table.seams.focusAnnounced,
             QList<QObject *>{static_cast<QObject *>(cardControl(table.form, 19))});
}

void AnnouncementsTest::theDealBeingLaidOutSaysNothingOfItsCards() {
    PlayTable table;
    table.newGame();
    // Gives queued messages their chance to arrive. The list is not cleared after newGame, so a
    // word said during the deal would fail the test.
    QCoreApplication::processEvents();
    QCOMPARE(table.seams.spoken, QStringList{});
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(AnnouncementsTest)
#include "tst_announcements.moc"
