#include "platform/application.h"
#include "platform/help.h"
#include "table/main_form.h"

// The options dialog and the change of player are joined in with their own dialogs.
void TForm1::menuoptClick() {}
void TForm1::newgamer(int) {}
void TForm1::menunewgamerClick() {}
void TForm1::menunilscoreClick() {}

void TForm1::N13Click() {
    platform::helpContents(Application.HelpFile);
}
