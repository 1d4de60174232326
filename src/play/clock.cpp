#include "table/main_form.h"

void TForm1::TimerGameTimer() {}
void TForm1::showtime() {}
void TForm1::menupauseClick() {}
void TForm1::gamepause() {}
void TForm1::nopause() {}
