#include "dialogs/tuts_win.h"
#include "table/main_form.h"

// The winners table and the card-back chooser are joined in with their dialogs.
void TForm1::checkscore(int) {}
void TForm1::menuwinnClick() {}
void TForm1::menudeckClick() {}

void TForm1::preparewinners() {
    windows.Formwin->firstcreate();
}
