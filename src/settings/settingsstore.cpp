#include "table/main_form.h"

void TForm1::readwriteini(int) {}
void TForm1::uninstall() {}
