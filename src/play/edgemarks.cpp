/*
 * Empty bodies: calling these four methods changes nothing on the form.
 */
#include "table/main_form.h"

void TForm1::ugol(int, int) {}
void TForm1::greenugol(bool, bool, int) {}
void TForm1::deckugol(bool, bool, int) {}
void TForm1::ugolall() {}
