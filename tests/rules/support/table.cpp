/*
 * Gives play tests a game without a window. Inputs go through ModelTable to the model, whose
 * reports RecordingView folds into the picture a window would show, while ScriptedQuestions
 * answers what it asks. Reports carry what changed in their arguments, except that backsShown and
 * positionRestored also read the state through the view's game pointer, which the ModelTable
 * constructor sets. findDeal looks for a seed time that gives a wanted deal, and invariantBreach
 * judges a state without looking at the view.
 */
#include "support/table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

int RecordingView::topAt(int slot) const {
    // The stacking runs from the bottom up, so the search starts at its end; hidden cards are
    // passed over even when they lie higher.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it)
        if (cards[*it].slot == slot && cards[*it].shown)
            return *it;
    return 0;
}

void RecordingView::cardsCreated() {
    // Controls count from 1, which leaves 0 free to mean no card in topAt.
    for (int n = 1; n <= cardCount; ++n) {
        cards[n] = {0, true, false, 0};
        stacking << n;
    }
    if (logging)
        log << u"created"_s;
}

void RecordingView::cardShown(int card, bool shown) {
    cards[card].shown = shown;
    if (logging)
        log << u"shown %1 %2"_s.arg(card).arg(shown);
}

void RecordingView::cardPlaced(int card, int slot) {
    cards[card].slot = slot;
    if (logging)
        log << u"placed %1 %2"_s.arg(card).arg(slot);
}

void RecordingView::cardRaised(int card) {
    // Taken out before it is appended, so a control stands in the stacking once and the order of
    // the others is kept.
    stacking.removeOne(card);
    stacking << card;
    if (logging)
        log << u"raised %1"_s.arg(card);
}

void RecordingView::cardCursorChanged(int card, std::int16_t cursor) {
    cards[card].cursor = cursor;
    if (logging)
        log << u"cursor %1 %2"_s.arg(card).arg(cursor);
}

void RecordingView::cardTurned(int card, bool faceup) {
    // A report with faceup false leaves the picture alone; the back comes only with backsShown.
    if (faceup)
        cards[card].face = true;
    if (logging)
        log << u"turned %1 %2"_s.arg(card).arg(faceup);
}

void RecordingView::cornersRounded(int card, int state) {
    if (logging)
        log << u"corners %1 %2"_s.arg(card).arg(state);
}

void RecordingView::topCornersCleared(int card) {
    if (logging)
        log << u"top corners %1"_s.arg(card);
}

void RecordingView::allCornersRepainted() {
    if (logging)
        log << u"all corners"_s;
}

void RecordingView::backChosen(int chosen) {
    deck = chosen;
    if (logging)
        log << u"back %1"_s.arg(chosen);
}

void RecordingView::backsShown(bool everyCard) {
    // Without everyCard the choice rests on the state at the moment of the report, so faceup must
    // already be up to date when the model sends it.
    for (int n = 1; n <= cardCount; ++n)
        if (everyCard || !game->cardrec[n].faceup)
            cards[n].face = false;
    if (logging)
        log << u"backs %1"_s.arg(everyCard);
}

void RecordingView::stockImageShown(bool empty) {
    stockEmpty = empty;
    if (logging)
        log << u"stock image %1"_s.arg(empty);
}

void RecordingView::timeTextChanged(const QString &text) {
    timeText = text;
    if (logging)
        log << u"time '%1'"_s.arg(text);
}

void RecordingView::scoreTextChanged(const QString &text) {
    scoreText = text;
    if (logging)
        log << u"score '%1'"_s.arg(text);
}

void RecordingView::clockRunning(bool on) {
    clockOn = on;
    if (logging)
        log << u"clock %1"_s.arg(on);
}

void RecordingView::gameOnChanged(bool on) {
    gameOn = on;
    if (logging)
        log << u"game on %1"_s.arg(on);
}

void RecordingView::positionRestored() {
    ++restorations;
    // Rebuilt from nothing: the first loop stacks the cards off the waste by control number, the
    // second puts the waste on top. Waste cards are skipped in the first loop because their order
    // is known only from the waste list.
    stacking.clear();
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game->cardrec[n];
        ShownCard &shown = cards[n];
        shown.face = card.faceup;
        shown.shown = true;
        if (card.state == stateWaste)
            continue;
        shown.slot = card.state == stateStock ? stockSlot : n;
        shown.cursor = card.state == stateCovered ? 0 : game->cardcursor;
        stacking << n;
    }
    for (int entry = 1; entry <= game->wastecount; ++entry) {
        // Only the last entry is visible. With a wastecount of 3, entries 1 and 2 are hidden and
        // entry 3 is shown, all three with their face.
        const int n = game->waste[entry];
        // A card turned from the stock shows the arrow; one played keeps the hand it had.
        cards[n] = {wasteSlot, entry == game->wastecount, true,
                    n > tableCardCount ? std::int16_t(0) : game->cardcursor};
        stacking << n;
    }
    if (logging)
        log << u"restored"_s;
}

bool ScriptedQuestions::confirm(const QString &text, const QString &caption) {
    asked << text + u" | "_s + caption;
    // Each question uses up one queued answer, so answers must be queued in the order the
    // questions will come.
    return answers.isEmpty() || answers.takeFirst();
}

QString ScriptedQuestions::askPlayerName() {
    ++namesAsked;
    return name;
}

void ScriptedQuestions::preparewinners() {
    ++winnersPrepared;
}

void ScriptedQuestions::offerResult() {
    ++resultsOffered;
}

// The view and the questions are declared before the model, so they exist when its constructor
// receives them and outlive it. The game and settings members are references into the model: a
// test that changes settings changes the model's own.
ModelTable::ModelTable(QTime seedTime)
    : time(seedTime), model(view, questions), game(model.state()), settings(model.settings()),
      savedTime(platform::timeOfDay) {
    // The lambda reads the time member at each call, so a new value counts from the next shuffle
    // on. It holds this, so the destructor must put the saved function back.
    platform::timeOfDay = [this] { return time; };
    view.game = &game;
    setPlaySettings(settings);
}

void setPlaySettings(TSettings &settings) {
    settings.Score = scoreCasino;
    settings.ShowDialog = true;
    settings.SaveScore = true;
    settings.NewCards = true;
    settings.Cursor = true;
    settings.cardcursor = handCursor;
    settings.Deck = 1;
    settings.Language = 2;
}

ModelTable::~ModelTable() {
    platform::timeOfDay = savedTime;
}

QTime findDeal(const std::function<bool(const DealNumbers &)> &wanted) {
    // Tries up to 86,400,000 times of day, so a condition that no deal meets is slow to fail; the
    // result is then a null QTime, which the caller has to check.
    for (int ms = 0; ms < 24 * 3600 * 1000; ++ms) {
        const QTime time = QTime(0, 0).addMSecs(ms);
        if (wanted(dealFromTime(time)))
            return time;
    }
    return {};
}

QList<int> dealtNumbers(const TGameState &game) {
    QList<int> numbers;
    for (int n = 1; n <= cardCount; ++n)
        numbers << game.cardrec[n].number;
    return numbers;
}

namespace {

QString permutationBreach(const TGameState &game) {
    QList<bool> seen(cardCount + 1, false);
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game.cardrec[n];
        // The range is tested first, since the number then serves as an index into seen, whose
        // elements 1 to cardCount are used.
        if (card.number < 1 || card.number > cardCount || seen[card.number])
            return u"1: numbers are no permutation at control %1"_s.arg(n);
        seen[card.number] = true;
        if (card.suit != suitOfNumber(card.number) || card.rank != rankOfNumber(card.number))
            return u"1: suit or rank off at control %1"_s.arg(n);
    }
    return {};
}

QString stockBreach(const TGameState &game) {
    for (int n = 1; n <= cardCount; ++n) {
        // The stock fills the controls directly after the table cards, so it shrinks from the
        // highest control down. With 28 table cards and a stockcount of 3, controls 29 to 31 must
        // be in the stock and no others.
        const bool inStock = n > tableCardCount && n <= tableCardCount + game.stockcount;
        if ((game.cardrec[n].state == stateStock) != inStock)
            return u"2: control %1 and stock %2"_s.arg(n).arg(game.stockcount);
    }
    return {};
}

QString wasteBreach(const TGameState &game) {
    QList<int> onWaste;
    for (int n = 1; n <= cardCount; ++n)
        if (game.cardrec[n].state == stateWaste)
            onWaste << n;
    QList<int> entries;
    int fromStock = 0;
    for (int i = 1; i <= game.wastecount; ++i) {
        entries << game.waste[i];
        fromStock += game.waste[i] > tableCardCount ? 1 : 0;
    }
    // The waste list is in playing order while onWaste is ascending, so the entries are sorted
    // before the two are compared.
    std::sort(entries.begin(), entries.end());
    if (entries != onWaste || std::adjacent_find(entries.begin(), entries.end()) != entries.end())
        return u"3: waste entries differ from the cards on the waste"_s;
    // Each card that has left the stock must lie on the waste, so the two counts add up to
    // stockSize.
    if (fromStock != stockSize - game.stockcount)
        return u"3: %1 waste cards from the stock, stock %2"_s.arg(fromStock).arg(game.stockcount);
    return {};
}

QString faceBreach(const TGameState &game) {
    for (int n = 1; n <= cardCount; ++n) {
        const TCardRec &card = game.cardrec[n];
        const bool up = card.state == stateWaste || card.state == stateFree;
        if (card.faceup != up)
            return u"4: control %1 state %2 faceup %3"_s.arg(n).arg(card.state).arg(card.faceup);
    }
    return {};
}

QString freeBreach(const TGameState &game) {
    for (int n = 1; n <= tableCardCount; ++n) {
        const auto covers = coversOf(n);
        // A card with no covers counts as uncovered from the start; any other needs both of its
        // covers on the waste. One cover gone is not enough.
        const bool uncovered = !covers || (game.cardrec[covers->first].state == stateWaste &&
                                           game.cardrec[covers->second].state == stateWaste);
        const bool gone = game.cardrec[n].state == stateWaste;
        if ((game.cardrec[n].state == stateFree) != (uncovered && !gone))
            return u"5: table card %1 has state %2"_s.arg(n).arg(game.cardrec[n].state);
    }
    return {};
}

QString topsBreach(const TGameState &game) {
    int gone = 0;
    // Controls 1 to 3 are the peak tops.
    for (int n = 1; n <= 3; ++n)
        gone += game.cardrec[n].state == stateWaste ? 1 : 0;
    if (gone != game.topsdone)
        return u"6: topsdone %1, peak tops gone %2"_s.arg(game.topsdone).arg(gone);
    return {};
}

} // namespace

QString invariantBreach(const TGameState &game) {
    // The checks run in the order of the numbers in their messages, and the first breach hides
    // later ones.
    for (const auto &check :
         {permutationBreach, stockBreach, wasteBreach, faceBreach, freeBreach, topsBreach}) {
        const QString breach = check(game);
        if (!breach.isEmpty())
            return breach;
    }
    return {};
}
