#include "platform/widgets/characterlimit.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform {

namespace {

// Where the characters of `text` begin, and its end.
QList<qsizetype> characterBounds(const QString &text) {
    QList<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        bounds << finder.position();
    return bounds;
}

} // namespace

TCharacterLimit::TCharacterLimit(int limit, QObject *parent) : QValidator(parent), limit(limit) {}

QValidator::State TCharacterLimit::validate(QString &input, int &pos) const {
    const QList<qsizetype> bounds = characterBounds(input);
    const qsizetype excess = bounds.size() - 1 - limit;
    if (excess <= 0)
        return Acceptable;
    // The characters just before the cursor are the ones that came in; a text given whole with
    // the cursor before them loses its last ones.
    const qsizetype atCursor =
        std::upper_bound(bounds.begin(), bounds.end(), pos) - bounds.begin() - 1;
    const qsizetype end = atCursor >= excess ? atCursor : bounds.size() - 1;
    const qsizetype from = bounds[end - excess];
    input.remove(from, bounds[end] - from);
    pos = int(std::min<qsizetype>(pos, from));
    return Acceptable;
}

} // namespace platform
