#include "table/main_form.h"

void TForm1::showscore() {}
void TForm1::gambol(bool) {}
