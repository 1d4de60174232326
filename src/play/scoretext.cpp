/*
 * Formats points by mode, so -5 reads "$ -5" in casino mode; hidden mode yields no text.
 */
#include "play/scoretext.h"
#include "table/gamestate.h"

using namespace Qt::StringLiterals;

std::optional<QString> scoreText(int mode, int points) {
    if (mode == scoreHidden)
        return std::nullopt;
    const QString number = QString::number(points);
    return mode == scoreCasino ? u"$ "_s + number : number;
}
