#include "table/main_form.h"

void TForm1::N21Click() {}
void TForm1::newgame(int) {}
void TForm1::randomsort() {}
void TForm1::razdacha() {}
