#include "table/main_form.h"

void TForm1::ImageClick(QObject *) {}
void TForm1::checkdown(int) {}
void TForm1::checkfree(int, int) {}
void TForm1::PanelMainClick(QObject *) {}
void TForm1::Image2Click() {}
void TForm1::menurozdClick() {}
void TForm1::N131Click() {}
void TForm1::FormKeyDown(int, Qt::KeyboardModifiers) {}
void TForm1::FormKeyUp(int, Qt::KeyboardModifiers) {}
