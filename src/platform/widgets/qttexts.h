#pragma once

#include <QString>

namespace platform {

// Puts Qt's own texts (the standard buttons' Yes, No, OK and Cancel among them) into the
// language the locale name gives ("ru"), in place of the language used so far. English, an
// empty name or a language Qt has no translation for leave Qt's own English. Says whether a
// translation is in force.
bool useQtTexts(const QString &locale);

} // namespace platform
