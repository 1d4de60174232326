#include "platform/widgets/fonts.h"

namespace platform {

namespace {

const QString liberationSans = QStringLiteral("Liberation Sans");
const QString liberationSerif = QStringLiteral("Liberation Serif");

} // namespace

void substituteDesignFonts() {
    // "MS Sans Serif" at 8 points sets a little wider than Arial, whose widths Liberation Sans
    // shares; so its texts fit too.
    const std::pair<QString, QString> twins[] = {{msSansSerif, liberationSans},
                                                 {arial, liberationSans},
                                                 {arialCyr, liberationSans},
                                                 {timesNewRoman, liberationSerif}};
    for (const auto &[designed, twin] : twins)
        QFont::insertSubstitution(designed, twin);
}

QFont designFont(const QString &family) {
    QFont font;
    font.setFamilies({QFont::substitute(family), family});
    font.setStyleHint(family == timesNewRoman ? QFont::Serif : QFont::SansSerif);
    return font;
}

} // namespace platform
