/*
 * Carries the settings between their store and the running game, and removes the product key on
 * request. In readwriteini, mode 0 loads and applySettings spreads the result over the model, the
 * window and the table; mode 1 saves the model's settings with the window's outer rectangle;
 * another mode does nothing. The uninstalled flag that uninstall sets survives a later load.
 */
#include "platform/widgets/messages.h"
#include "platform/widgets/screen.h"
#include "records/settings.h"
#include "table/packtexts.h"
#include "window/main_form.h"
#include "window/tableview.h"

using namespace Qt::StringLiterals;

void TForm1::readwriteini(int mode) {
    if (mode == 0) {
        applySettings(readsettings());
    } else if (mode == 1) {
        // Throws platform::StoreError when the settings cannot be stored; the old ones then stay.
        TSettings &settings = gamemodel.settings();
        // Counts saves up to 2 and stays there: 0 becomes 1, then 2. applySettings calls
        // changelang() only while the loaded value is below 2.
        if (settings.FrstHlp < 2)
            ++settings.FrstHlp;
        writesettings(settings, outerRect());
    }
}

void TForm1::applySettings(const TStoredSettings &stored) {
    TSettings &settings = gamemodel.settings();
    // The store holds the settings; the flags of the run stay as they are.
    const bool uninstalled = settings.uninstalled;
    settings = stored.format;
    settings.uninstalled = uninstalled;
    setOuterRect(fitWindowToScreen(stored.window, platform::screenSize()));
    // Set after the whole-struct copy above, which would overwrite it.
    settings.iniloaded = true;
    if (settings.FrstHlp < 2)
        changelang();
    settings.cardcursor = settings.Cursor ? handCursor : 0;
    setpopup();
    tableview->loaddeckimage(settings.Deck);
    loadmyres();
}

void TForm1::uninstall() {
    const QString question =
        packString(packtext::removalQuestion) + u"\r\n"_s + packString(packtext::removalWarning);
    if (platform::messageBox(question, packString(packtext::removalCaption),
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                             platform::MsgResult::No) != platform::MsgResult::Yes)
        return;
    try {
        removeProductKey();
        platform::messageBox(packString(packtext::removalDone),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Information, platform::MsgResult::Ok);
        // Reached only if removeProductKey() did not throw, and set before close() so that
        // whatever closing runs finds it.
        gamemodel.settings().uninstalled = true;
        close();
    } catch (const std::exception &) {
        platform::messageBox(packString(packtext::removalFailed),
                             packString(packtext::removalCaption), platform::MsgButtons::Ok,
                             platform::MsgIcon::Stop, platform::MsgResult::Ok);
    }
}
