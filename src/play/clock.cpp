#include "table/main_form.h"
#include "table/packtexts.h"

#include "platform/picture.h"
#include "platform/statusbar.h"

#include <QTimer>

namespace {

constexpr int clockPanel = 0;

} // namespace

void TForm1::TimerGameTimer() {
    if (game.Score == scoreStandard)
        return;
    ++game.gametime;
    ++game.tensec;
    showtime();
    if (game.tensec < 10)
        return;
    game.tensec = 0;
    --game.points;
    showscore();
}

void TForm1::showtime() {
    if (game.Score == scoreStandard)
        return;
    StatusGameBar->setPanelText(clockPanel,
                                packString(packtext::timePrefix) + QString::number(game.gametime));
}

void TForm1::menupauseClick() {
    gamepause();
}

void TForm1::gamepause() {
    if (game.paused) {
        nopause();
        return;
    }
    TimerGame->stop();
    game.paused = true;
    if (game.backpicture)
        for (int n = 1; n <= cardCount; ++n)
            cardimage[n]->setPicture(*game.backpicture);
    ugolall();
    StatusGameBar->setPanelText(clockPanel, packString(packtext::pauseText));
}

void TForm1::nopause() {
    TimerGame->start();
    game.paused = false;
    if (game.Score == scoreStandard)
        StatusGameBar->setPanelText(clockPanel, {});
    else
        showtime();
    loadallimage();
    ugolall();
}
