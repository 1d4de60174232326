#include "dialogs/About01.h"
#include "dialogs/Smena.h"
#include "dialogs/failurebox.h"
#include "dialogs/frmvict.h"
#include "dialogs/tuts_win.h"
#include "platform/core/store.h"
#include "records/storelayout.h"
#include "window/main_form.h"
#include "window/tableview.h"

void TForm1::checkscore(int mode) {
    // A run that took help is not measured against those that did not.
    if (game.assisted)
        return;
    TFormwin &table = *windows.Formwin;
    try {
        // Another instance may offer its result at the same moment: the table is read, and the
        // result written into it, under the store's lock, so that neither result is lost.
        const platform::StoreLock lock(records::productKey);
        table.loadtable();
        if (!qualifies(table.table(), game.points))
            return;
        table.newwinner(game.points, game.gamer);
    } catch (const platform::StoreError &) {
        // At exit the main window reports a store that cannot be written, once for all.
        if (mode != 1)
            throw;
        showSaveFailure();
        return;
    }
    if (mode != 1)
        return;
    windows.FormVict->pokaz(game.Language, 1, outerRect());
    menuwinnClick();
}

void TForm1::offerResult() {
    checkscore(1);
}

void TForm1::menuwinnClick() {
    windows.Formwin->showpage(game.Language, outerRect());
}

void TForm1::preparewinners() {
    windows.Formwin->firstcreate();
}

void TForm1::menudeckClick() {
    windows.Formsmena->firstrub(outerRect(), game.Deck);
    int chosen = 0;
    windows.Formsmena->whatrub(chosen);
    if (chosen == -1)
        return;
    gamemodel.settings().Deck = chosen;
    tableview->loaddeckimage(game.Deck);
    // Before the first deal there are no cards to repaint; the next deal shows the new back.
    if (!game.cardscreated)
        return;
    try {
        tableview->loadalldeck();
    } catch (const std::exception &) {
        // The back is chosen all the same; the cards show it from the next deal on.
    }
    tableview->ugolall();
}

void TForm1::showsplash() {
    windows.aboutform->firstshow(game.Language);
}

void TForm1::N11Click() {
    windows.aboutform->aboutshow(game.Language, outerRect());
}
