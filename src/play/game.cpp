/*
 * Sets the game up and keeps the view in step with it: language texts, slot positions, the clock
 * and the card faces.
 */
#include "play/game.h"

#include "platform/core/strings.h"
#include "table/packtexts.h"

using namespace Qt::StringLiterals;

TGame::TGame(TGameView &view, TGameQuestions &questions) : view(view), questions(questions) {
    game.gamer = u"none"_s;
    game.msgtext.reserve(250);
    game.msgcaption.reserve(250);
}

QString TGame::packString(int n) const {
    return platform::loadStr(packtext::id(game.Language, n));
}

void TGame::razmetka() {
    // Slot 0, where the cards wait, is placed too; a slot without a position keeps the place it
    // had.
    for (int slot = 0; slot <= cardCount; ++slot)
        if (const auto position = slotPosition(slot))
            game.place[slot] = {position->left, position->top};
}

void TGame::setalwaysright(bool on) {
    game.alwaysright = on;
}

void TGame::runClock(bool on) {
    clockruns = on;
    view.clockRunning(on);
}

void TGame::loadallimage() {
    view.backChosen(game.Deck);
    for (int n = 1; n <= cardCount; ++n)
        view.cardTurned(n, game.cardrec[n].faceup);
}
