/*
 * Carries out menu commands that go through dialogs, and asks the player the yes-or-no and name
 * questions. Option changes are written into the game model's settings first and then applied to
 * the table.
 */
#include "platform/widgets/application.h"
#include "platform/widgets/help.h"
#include "platform/widgets/messages.h"
#include "settings/enterfrm.h"
#include "settings/frmopt.h"
#include "window/main_form.h"
#include "window/tableview.h"

void TForm1::menuoptClick() {
    TFormOptions &options = *windows.FormOptions;
    options.setopt(outerRect(), game.Cursor, game.NewCards, game.ShowPopUp, game.ShowDialog);
    if (options.ischang()) {
        TSettings &settings = gamemodel.settings();
        bool removal = false;
        options.getopt(settings.Cursor, removal, settings.NewCards, settings.ShowPopUp,
                       settings.ShowDialog);
        // Whatever the answer to the removal question, the settings are applied.
        if (removal)
            uninstall();
        setpopup();
        // Must precede cursorsShown, which hands cardcursor to every card that is not covered.
        settings.cardcursor = settings.Cursor ? handCursor : 0;
        tableview->cursorsShown();
    }
    // Tested outside the ischang block, so a language change goes ahead even when no option was
    // altered.
    if (options.newlang())
        changelang();
}

void TForm1::N13Click() {
    platform::helpContents(Application.HelpFile);
}

bool TForm1::confirm(const QString &text, const QString &caption) {
    // Any result other than Yes counts as a refusal.
    return platform::messageBox(text, caption, platform::MsgButtons::YesNo,
                                platform::MsgIcon::Question,
                                platform::MsgResult::Yes) == platform::MsgResult::Yes;
}

QString TForm1::askPlayerName() {
    windows.FormEnter->frmshow(outerRect());
    QString name;
    windows.FormEnter->getentername(name);
    return name;
}
