#include "app/program.h"

using namespace Qt::StringLiterals;

// The title the program carries until a language pack names it.
TProgram::TProgram()
    : Application{u"Brenmoor (alpha version)"_s, {}}, Form1(Application), FormOptions(Application),
      FormEnter(Application) {
    Form1.attachWindows({&BankForm, &Formsmena, &aboutform, &FormOptions, &Formwin, &FormEnter,
                         &FormVict, &FormSelLang});
}
