#include "play/scoretext.h"

using namespace Qt::StringLiterals;

std::optional<QString> scoreText(int mode, int points) {
    if (mode == 2)
        return std::nullopt;
    const QString number = QString::number(points);
    return mode == 0 ? u"$ "_s + number : number;
}
