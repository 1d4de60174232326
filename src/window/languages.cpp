#include "dialogs/About01.h"
#include "dialogs/Smena.h"
#include "dialogs/frmvict.h"
#include "dialogs/tuts_win.h"
#include "platform/widgets/qttexts.h"
#include "settings/enterfrm.h"
#include "settings/frmopt.h"
#include "settings/selectlng.h"
#include "table/packtexts.h"
#include "window/main_form.h"

QString TForm1::packString(int n) const {
    return gamemodel.packString(n);
}

// Every window puts its own texts; the steps of all of them run in the one given order. Qt's
// own texts (the buttons of the message boxes) follow the pack's language.
void TForm1::loadmyres() {
    platform::useQtTexts(packString(packtext::qtLocale));
    platform::TextTable steps = textTable();
    for (platform::TextTable table :
         {windows.Formwin->textTable(), windows.aboutform->textTable(),
          windows.FormEnter->textTable(), windows.FormOptions->textTable(),
          windows.Formsmena->textTable(), windows.FormVict->textTable()})
        steps.insert(steps.end(), table.begin(), table.end());
    platform::applyTexts(std::move(steps), [this](int n) { return packString(n); });
    showDealInfo();
}

void TForm1::changelang() {
    int chosen = 0;
    windows.FormSelLang->pokaz(game.Language, chosen);
    gamemodel.settings().Language = static_cast<std::uint8_t>(chosen);
    loadmyres();
}
