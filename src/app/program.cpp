#include "app/program.h"

// The title the program carries until a language pack names it.
TProgram::TProgram() : Application{u"Brenmoor (alpha version)"_qs, {}}, Form1(Application) {
    Form1.attachWindows({&BankForm, &Formsmena, &aboutform, &FormOptions, &Formwin, &FormEnter,
                         &FormVict, &FormSelLang});
}
