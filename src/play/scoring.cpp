#include "play/scoretext.h"
#include "table/main_form.h"

#include "platform/statusbar.h"

#include <QAction>

namespace {

constexpr int scorePanel = 2;

} // namespace

void TForm1::showscore() {
    if (const auto text = scoreText(game.Score, game.points))
        StatusGameBar->setPanelText(scorePanel, *text);
}

void TForm1::gambol(bool on) {
    game.gameon = on;
    menupause->setEnabled(on);
    poppause->setEnabled(on);
    menupscore->setVisible(on);
    menunilscore->setVisible(on);
}
