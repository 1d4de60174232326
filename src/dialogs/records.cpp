#include "table/main_form.h"

// The winners table, the card-back chooser and the about box are joined in with their dialogs.
void TForm1::checkscore(int) {}
void TForm1::menuwinnClick() {}
void TForm1::menudeckClick() {}
void TForm1::N11Click() {}
