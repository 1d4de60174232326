/*
 * Counts the playing time in timer ticks unless the scoring is standard, taking a point at each
 * tenth tick. Pausing stops the clock and shows the pause text instead.
 */
#include "play/game.h"
#include "table/packtexts.h"

void TGame::TimerGameTimer() {
    if (game.Score == scoreStandard)
        return;
    ++game.gametime;
    ++game.tensec;
    showtime();
    if (game.tensec < 10)
        return;
    // The tenth tick has come: the count starts over, points drop by 1, and dealclock, the points
    // this deal lost to time, grows by 1.
    game.tensec = 0;
    --game.points;
    ++game.dealclock;
    showscore();
}

void TGame::showtime() {
    if (game.Score == scoreStandard)
        return;
    view.timeTextChanged(packString(packtext::timePrefix) + QString::number(game.gametime));
}

void TGame::gamepause() {
    if (game.paused) {
        nopause();
        return;
    }
    runClock(false);
    game.paused = true;
    reportHistory();
    view.backsShown(true);
    view.allCornersRepainted();
    view.timeTextChanged(packString(packtext::pauseText));
}

void TGame::nopause() {
    runClock(true);
    game.paused = false;
    reportHistory();
    if (game.Score == scoreStandard)
        view.timeTextChanged({});
    else
        showtime();
    loadallimage();
    view.allCornersRepainted();
}
