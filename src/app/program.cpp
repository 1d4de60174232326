#include "app/program.h"

#include "app/start.h"

using namespace Qt::StringLiterals;

// The title the program carries until a language pack names it.
TProgram::TProgram() : Application{u"Brenmoor (alpha version)"_s, {}}, Form1(Application) {
    Form1.attachWindows({&BankForm, &Formsmena, &aboutform, &FormOptions, &Formwin, &FormEnter,
                         &FormVict, &FormSelLang});
    for (platform::TDialogWindow *dialog : std::initializer_list<platform::TDialogWindow *>{
             &Formsmena, &aboutform, &FormOptions, &Formwin, &FormEnter, &FormVict, &FormSelLang})
        dialog->setHelpProvider(Application);
    workAheadOnceDrawn(*this);
}

// A window still shown when it is destroyed hides itself then, and a dialog that hides moves the
// focus to another window, which may be gone already. So all of them are hidden while all exist.
TProgram::~TProgram() {
    for (QWidget *window :
         std::initializer_list<QWidget *>{&FormSelLang, &FormVict, &FormEnter, &Formwin,
                                          &FormOptions, &aboutform, &Formsmena, &BankForm, &Form1})
        window->hide();
}
