#include "table/program.h"

// The title the program carries until a language pack names it.
TProgram::TProgram() : Application{u"Brenmoor (alpha version)"_qs, {}}, Form1(*this) {}
