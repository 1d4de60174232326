#pragma once

#include "dialogs/About01.h"
#include "dialogs/Smena.h"
#include "dialogs/frmvict.h"
#include "dialogs/tuts_win.h"
#include "pictures/Formbank.h"
#include "platform/widgets/application.h"
#include "settings/enterfrm.h"
#include "settings/frmopt.h"
#include "settings/selectlng.h"
#include "window/main_form.h"

// The program's nine windows, created once each in this order (the main window first) and
// living until the main window closes. A fresh TProgram is a fresh run. The dialogs are owned by
// the main window: the window manager keeps them over it, and they block it alone.
struct TProgram {
    TProgram();
    ~TProgram();
    TProgram(const TProgram &) = delete;
    TProgram &operator=(const TProgram &) = delete;

    platform::TApplication Application;
    TForm1 Form1;
    TBankForm BankForm;
    TFormsmena Formsmena{BankForm, &Form1};
    Taboutform aboutform{&Form1};
    TFormOptions FormOptions{&Form1};
    TFormwin Formwin{&Form1};
    TFormEnter FormEnter{&Form1};
    TFormVict FormVict{&Form1};
    TFormSelLang FormSelLang{&Form1};
};
