#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The families the windows are designed in.
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString arial = QStringLiteral("Arial");
inline const QString arialCyr = QStringLiteral("Arial Cyr");
inline const QString timesNewRoman = QStringLiteral("Times New Roman");

// Letters the designed families with fonts of the same widths that the system ships (the
// Liberation fonts), so that every text keeps the room it was designed for. Called once at
// start-up, before the first window is made.
void substituteDesignFonts();

// A font of a designed family that names its twin first and the family itself after it, for a
// system without the twin. The designed families then share one font lookup, the slowest step
// of a window's first paint, instead of costing one each.
QFont designFont(const QString &family);

} // namespace platform
