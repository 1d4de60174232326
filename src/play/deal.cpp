/*
 * Starts deals and runs of deals. Replaying a deal, choosing one by number, changing the player
 * and resetting the score can all lead to newgame, which asks about the running deal, reports its
 * result, shuffles, lays out the cards and sets the counters for the new deal. Mode 0 may ask and
 * charge a penalty; mode -1 neither asks nor reports.
 */
#include "play/game.h"
#include "table/packtexts.h"
#include "table/shuffle.h"

#include "platform/core/timeofday.h"

using namespace Qt::StringLiterals;

// True lets the new deal go ahead. The question comes only for a running deal with cards left in
// the stock. Agreeing costs drawCost for each of them, so 5 left cost 5 * drawCost; refusing
// leaves the points alone.
bool TGame::confirmNewGame(int mode) {
    if (!game.gameon || !game.ShowDialog || mode != 0 || !game.gamerasked || game.stockcount == 0)
        return true;
    const int penalty = game.stockcount * drawCost;
    game.msgtext = packString(packtext::newGameQuestion) + u"\n\r"_s +
                   packString(packtext::penaltyStart) + QString::number(penalty) +
                   packString(packtext::penaltyEnd);
    game.msgcaption = packString(packtext::newGameCaption);
    if (!questions.confirm(game.msgtext, game.msgcaption))
        return false;
    // Taken before reportDealEnd compares points with dealpoints, so the penalty counts against
    // the deal being given up.
    game.points -= penalty;
    showscore();
    return true;
}

void TGame::newgame(int mode) {
    if (!confirmNewGame(mode))
        return;
    reportDealEnd(mode);
    game.chain = 1;
    // gamerasked is still false inside newgamer here, which keeps it from calling newgame again in
    // the middle of this deal.
    if (!game.gamerasked) {
        newgamer(0);
        game.gamerasked = true;
        questions.preparewinners();
    }
    razmetka();
    view.dealStarting();
    if (!game.cardscreated) {
        view.cardsCreated();
        game.cardscreated = true;
    }
    randomsort();
    razdacha();
    view.allCornersRepainted();
    view.stockImageShown(false);
    if (game.Score == scoreStandard)
        view.timeTextChanged({});
    game.topsdone = 0;
    if (!clockruns)
        runClock(true);
    showtime();
    if (!game.SaveScore) {
        game.points = 0;
        game.gametime = 0;
    }
    showscore();
    game.wastecount = 0;
    // With SaveScore the points run on from deal to deal, so the deal's own result is measured
    // from here: starting at 40 and ending at 65 reports 25.
    game.dealpoints = game.points;
    game.dealchain = 0;
    game.dealclock = 0;
    history.start(game);
    gambol(true);
    reportHistory();
    view.dealDealt();
}

// A change of player leaves the deal unfinished, and a deal that no longer counts (the score
// reset) has ended already.
void TGame::reportDealEnd(int mode) {
    if (mode == -1 || !game.gameon)
        return;
    view.dealEnded({game.dealnumber, game.points - game.dealpoints, game.topsdone, game.dealchain,
                    game.dealclock, game.assisted});
}

void TGame::replayDeal() {
    playDeal(game.dealnumber);
}

void TGame::playDeal(std::uint32_t number) {
    chosendeal = number;
    newgame(0);
    // Still set: the player kept the running deal.
    if (chosendeal) {
        // Left set, the number would be taken by the next ordinary deal.
        chosendeal.reset();
        return;
    }
    // Marked only now: earlier, the mark would enter the old deal's report, and a first deal's
    // newgamer would clear it.
    markAssisted();
}

void TGame::markAssisted() {
    if (game.assisted)
        return;
    game.assisted = true;
    view.assistedMarked();
}

void TGame::randomsort() {
    // The card order is worked out from this number alone, so replayDeal can bring the same cards
    // back.
    game.dealnumber = chosendeal.value_or(seedFromTime(platform::timeOfDay()));
    chosendeal.reset();
    const DealNumbers numbers = numbersFromKeys(keysFromSeed(game.dealnumber));
    for (int i = 1; i <= cardCount; ++i) {
        TCardRec &card = game.cardrec[i];
        card.number = numbers[i - 1];
        card.suit = static_cast<std::uint8_t>(suitOfNumber(card.number));
        card.rank = static_cast<std::uint8_t>(rankOfNumber(card.number));
    }
}

void TGame::razdacha() {
    for (int n = 1; n <= cardCount; ++n)
        view.cardShown(n, true);
    for (int n = 1; n <= tableCardCount; ++n) {
        view.cardPlaced(n, n);
        game.cardrec[n].state = stateCovered;
        view.cornersRounded(n, stateCovered);
        view.cardCursorChanged(n, 0);
        game.cardrec[n].faceup = false;
    }
    // Overrides, for the bottom row alone, the covered state set above.
    for (int n = firstBottomSlot; n <= tableCardCount; ++n) {
        game.cardrec[n].state = stateFree;
        view.cornersRounded(n, stateFree);
        view.cardCursorChanged(n, game.cardcursor);
        game.cardrec[n].faceup = true;
    }
    game.stockcount = stockSize;
    for (int n = tableCardCount + 1; n <= cardCount; ++n) {
        view.cardPlaced(n, stockSlot);
        view.cardCursorChanged(n, game.cardcursor);
        game.cardrec[n].state = stateStock;
        game.cardrec[n].faceup = false;
    }
    for (int n = 1; n <= cardCount; ++n)
        view.cardRaised(n);
    view.backsShown(false);
    loadallimage();
}

void TGame::newgamer(int mode) {
    if (game.ShowDialog && game.gamerasked) {
        game.msgtext = packString(packtext::newGameQuestion);
        game.msgcaption = packString(packtext::newGameCaption);
        if (!questions.confirm(game.msgtext, game.msgcaption))
            return;
    }
    runClock(false);
    // Offered while the old points and time still stand; both are set to 0 below.
    if (mode == 1)
        questions.offerResult();
    // A new player starts a new run, with no help taken yet.
    game.assisted = false;
    game.gametime = 0;
    showtime();
    game.points = 0;
    showscore();
    game.gamer = questions.askPlayerName();
    // Before the first deal the caller deals itself, or nothing is dealt until the player asks.
    if (game.gamerasked)
        newgame(-1);
}

void TGame::resetscore() {
    if (game.ShowDialog) {
        game.msgtext = packString(packtext::resetScoreQuestion);
        game.msgcaption = packString(packtext::resetScoreCaption);
        if (!questions.confirm(game.msgtext, game.msgcaption))
            return;
    }
    // newgame keeps the points when SaveScore is set, so they are cleared here.
    game.points = 0;
    // A deal that no longer counts is given up without a question and without the penalty.
    gambol(false);
    newgame(0);
}
