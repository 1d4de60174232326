#include "window/main_form.h"

#include <QAction>

// A choice that cannot be written holds for this run; the game has nothing better to offer.
void TForm1::menufitClick() {
    tablechoices.fitted = menufit->isChecked();
    tableview->setFitted(tablechoices.fitted, centralWidget()->rect());
    FormResize();
    saveTableChoices(tablechoices);
}

void TForm1::menuglideClick() {
    tablechoices.gliding = menuglide->isChecked();
    tableview->setGliding(tablechoices.gliding);
    saveTableChoices(tablechoices);
}
