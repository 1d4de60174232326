#pragma once

#include <QString>

namespace platform {

// A player's name as the windows show it: one line of plain text that cannot reorder or
// re-align what is around it. Every line or paragraph separator and every control character
// (bidirectional controls included) shows as a blank, and the name is one isolated run of its
// own direction (U+2068 ... U+2069). An empty name shows as nothing. The stored name stays as
// the player typed it.
QString shownName(const QString &name);

// The same name as a screen reader speaks it: the same blanks, but no isolating marks, which a
// voice would read out or stumble over.
QString spokenName(const QString &name);

// A text that holds shown names, as a screen reader speaks it: the isolating marks left out.
QString spokenText(const QString &text);

} // namespace platform
