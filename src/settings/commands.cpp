#include "platform/application.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "settings/enterfrm.h"
#include "settings/frmopt.h"
#include "table/main_form.h"
#include "table/packtexts.h"

#include <QTimer>

namespace {

// The questions of these commands: Yes and No, Yes the default.
bool confirmed(const QString &text, const QString &caption) {
    return platform::messageBox(text, caption, platform::MsgButtons::YesNo,
                                platform::MsgIcon::Question,
                                platform::MsgResult::Yes) == platform::MsgResult::Yes;
}

} // namespace

void TForm1::menuoptClick() {
    const QRect outer = outerRect();
    TFormOptions &options = *windows.FormOptions;
    options.setopt(outer.left(), outer.top(), outer.width(), outer.height(), game.Cursor,
                   game.NewCards, game.ShowPopUp, game.ShowDialog);
    if (options.ischang()) {
        bool removal = false;
        options.getopt(game.Cursor, removal, game.NewCards, game.ShowPopUp, game.ShowDialog);
        // Whatever the answer to the removal question, the settings are applied.
        if (removal)
            uninstall();
        setpopup();
        game.cardcursor = game.Cursor ? handCursor : 0;
        if (game.cardscreated)
            for (int n = 1; n <= cardCount; ++n)
                if (!game.Cursor)
                    cardimage[n]->setCursorNumber(0);
                else if (game.cardrec[n].state != stateCovered)
                    cardimage[n]->setCursorNumber(game.cardcursor);
    }
    if (options.newlang())
        changelang();
}

void TForm1::newgamer(int mode) {
    if (game.ShowDialog && game.gamerasked) {
        game.msgtext = packString(packtext::newGameQuestion);
        game.msgcaption = packString(packtext::newGameCaption);
        if (!confirmed(game.msgtext, game.msgcaption))
            return;
    }
    TimerGame->stop();
    if (mode == 1)
        checkscore(1);
    game.gametime = 0;
    showtime();
    game.points = 0;
    showscore();
    const QRect outer = outerRect();
    windows.FormEnter->frmshow(outer.top(), outer.left(), outer.height(), outer.width());
    windows.FormEnter->getentername(game.gamer);
    // Before the first deal the caller deals itself, or nothing is dealt until the player asks.
    if (game.gamerasked)
        newgame(-1);
}

void TForm1::menunewgamerClick() {
    newgamer(1);
}

void TForm1::menunilscoreClick() {
    if (game.ShowDialog) {
        game.msgtext = packString(packtext::resetScoreQuestion);
        game.msgcaption = packString(packtext::resetScoreCaption);
        if (!confirmed(game.msgtext, game.msgcaption))
            return;
    }
    game.points = 0;
    // A deal that no longer counts is given up without a question and without the penalty.
    gambol(false);
    newgame(0);
}

void TForm1::N13Click() {
    platform::helpContents(Application.HelpFile);
}
