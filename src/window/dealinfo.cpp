#include "dialogs/dealnumberbox.h"
#include "dialogs/frmstats.h"
#include "platform/widgets/announcer.h"
#include "platform/widgets/statusbar.h"
#include "play/dealsolver.h"
#include "play/gameposition.h"
#include "table/dealtexts.h"
#include "window/main_form.h"

namespace {

// The player's result is what the moves earned, as the best line counts it, with what the
// clock took beside it.
QString resultText(const TDealOutcome &outcome, const std::optional<DealBest> &best,
                   const std::function<QString(int)> &text) {
    QString own = QString::number(outcome.cardPoints());
    if (outcome.clocktaken != 0)
        own = text(packtext::dealClockShare).arg(own, QString::number(-outcome.clocktaken));
    if (!best || best->best.line.empty())
        return text(packtext::dealResultPending).arg(own);
    const int id = best->best.proven ? packtext::dealResultBest : packtext::dealResultAtLeast;
    QString line = text(id).arg(own, QString::number(best->best.score));
    if (best->clearable)
        line += text(packtext::dealCleared);
    return line;
}

void count(TPlayerStats &stats, const TDealOutcome &outcome) {
    ++stats.dealsPlayed;
    if (outcome.topsdone == peakCount)
        ++stats.dealsCleared;
    stats.peaksCleared += outcome.topsdone;
    // The first deal sets the best score, which may well be below nought.
    stats.bestDealScore = stats.dealsPlayed == 1
                              ? outcome.points
                              : std::max<qint64>(stats.bestDealScore, outcome.points);
    stats.longestChain = std::max<qint64>(stats.longestChain, outcome.longestchain);
}

// The clock is left out of both sides, as the best line knows nothing of the player's pace.
void countBest(TPlayerStats &stats, const TDealOutcome &outcome, const DealBest &best) {
    if (best.best.proven && outcome.cardPoints() >= best.best.score)
        ++stats.bestReached;
}

} // namespace

void TForm1::dealDealt() {
    dealsolver->start(solver::positionOf(game));
    showDealInfo();
}

// The deal's end never waits for the solver: a search still running reports later, to
// endedDealSolved.
void TForm1::dealEnded(const TDealOutcome &outcome) {
    const std::optional<DealBest> best = dealsolver->finishDeal();
    showDealNote(outcome, best);
    TPlayerStats &own = stats[game.gamer];
    count(own, outcome);
    if (best)
        countBest(own, outcome, *best);
    else
        awaited = TAwaitedBest{outcome, game.gamer, dealnotes};
    keepStatistics();
}

void TForm1::endedDealSolved(const DealBest &best) {
    if (!awaited)
        return;
    const TAwaitedBest deal = *std::exchange(awaited, std::nullopt);
    countBest(stats[deal.gamer], deal.outcome, best);
    keepStatistics();
    // Still on show: no move since the deal ended.
    if (dealnote && dealnotes == deal.note)
        showDealNote(deal.outcome, best);
}

void TForm1::showDealNote(const TDealOutcome &outcome, const std::optional<DealBest> &best) {
    ++dealnotes;
    dealnote = [this, outcome, best] {
        return resultText(outcome, best, [this](int n) { return packString(n); });
    };
    showDealInfo();
    announcer->say(dealnote());
}

// Written while the game goes on: a deal's end never waits for the disk.
void TForm1::keepStatistics() {
    saveStatisticsLater(stats, this, [this] { statisticsUnsaved(); });
}

// The statistics are a bonus: a file that cannot be written costs them, not the game. The
// player hears of it once while the game runs, in the middle panel, when the write has failed.
void TForm1::statisticsUnsaved() {
    if (storetold)
        return;
    storetold = storenote = true;
    showDealInfo();
}

void TForm1::assistedMarked() {
    assistednote = true;
    showDealInfo();
}

void TForm1::moveMade() {
    dealnote = nullptr;
    assistednote = storenote = false;
    showDealInfo();
}

void TForm1::showDealInfo() {
    QStringList notes;
    if (dealnote)
        notes << dealnote();
    if (assistednote)
        notes << packString(packtext::assistedNote);
    if (storenote)
        notes << packString(packtext::statisticsUnsaved);
    if (notes.isEmpty() && game.gameon)
        notes << packString(packtext::dealNumber).arg(game.dealnumber);
    StatusGameBar->setPanelText(notePanel, notes.join(u"; "));
    // Two notes at once do not fit the panel's width: pointing at it shows them whole.
    StatusGameBar->panel(notePanel)->setToolTip(notes.join(u'\n'));
}

void TForm1::menureplayClick() {
    gamemodel.replayDeal();
}

void TForm1::menudealnumberClick() {
    const auto number =
        askDealNumber(this, outerRect(), Application, [this](int n) { return packString(n); });
    if (number)
        gamemodel.playDeal(*number);
}

void TForm1::menustatsClick() {
    TFormStats dialog(this, [this](int n) { return packString(n); });
    dialog.setHelpProvider(Application);
    dialog.showFor(game.gamer, stats, outerRect());
}
