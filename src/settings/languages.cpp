#include "platform/strings.h"
#include "table/main_form.h"

QString TForm1::packString(int n) const {
    return platform::loadStr(game.Language * 1000 + n);
}

void TForm1::loadmyres() {}
void TForm1::changelang() {}
