#include "play/cardnames.h"

#include "platform/core/strings.h"
#include "table/packtexts.h"

namespace cardnames {

namespace {

constexpr int cardPattern = 300;   // "%1 of %2": rank, suit
constexpr int firstRankName = 301; // two .. ace, ranks 1..13
constexpr int firstSuitName = 314; // hearts, diamonds, clubs, spades, as after "of"
constexpr int faceDownCard = 318;
constexpr int faceDownState = 319;
constexpr int freeState = 320;
constexpr int coveredState = 321;
// "%1" is the top card's name as it reads inside a sentence, its first letter lowered ("Waste:
// seven of hearts"); "%2" is the name as it stands alone, for a language that capitalises its
// nouns ("Ablage: Herz-Sieben").
constexpr int wastePattern = 322;
// The count's word has a form for exactly one card, one for 21, 31, ... (but not 11), one for
// counts ending in two to four (but not 12 to 14) and one for the rest: each pack words them
// as its language needs.
constexpr int stockOneCard = 323;
constexpr int stockEndsInOne = 324;
constexpr int stockFewCards = 325;
constexpr int stockManyCards = 326;
constexpr int stockEmpty = 327;
constexpr int scoreLabel = 328;
constexpr int timeLabel = 329;

QString text(const TGameState &game, int n) {
    return platform::loadStr(packtext::id(game.Language, n));
}

bool showsFace(const TGameState &game, int card) {
    return game.cardrec[card].faceup && !game.paused;
}

int countForm(int count) {
    const int lastTwo = count % 100, last = count % 10;
    if (count == 1)
        return stockOneCard;
    if (last == 1 && lastTwo != 11)
        return stockEndsInOne;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return stockFewCards;
    return stockManyCards;
}

QString lowerFirst(QString name) {
    if (!name.isEmpty())
        name[0] = name[0].toLower();
    return name;
}

QString labelled(const TGameState &game, int label, const QString &value) {
    return value.isEmpty() ? text(game, label) : text(game, label) + QStringLiteral(": ") + value;
}

} // namespace

QString cardName(const TGameState &game, int card) {
    if (!showsFace(game, card))
        return text(game, faceDownCard);
    const TCardRec &rec = game.cardrec[card];
    return text(game, cardPattern)
        .arg(text(game, firstRankName + rec.rank - 1), text(game, firstSuitName + rec.suit - 1));
}

QString cardState(const TGameState &game, int card) {
    QStringList parts;
    if (!showsFace(game, card))
        parts << text(game, faceDownState);
    if (game.cardrec[card].state == stateFree)
        parts << text(game, freeState);
    else if (game.cardrec[card].state == stateCovered)
        parts << text(game, coveredState);
    return parts.join(u", ");
}

QString stockName(const TGameState &game) {
    if (game.stockcount == 0)
        return text(game, stockEmpty);
    return text(game, countForm(game.stockcount)).arg(game.stockcount);
}

QString wasteName(const TGameState &game) {
    if (game.wastecount == 0)
        return {};
    return wasteName(game, game.topcard);
}

QString wasteName(const TGameState &game, int card) {
    const QString name = cardName(game, card);
    return text(game, wastePattern)
        .replace(QStringLiteral("%2"), name)
        .replace(QStringLiteral("%1"), lowerFirst(name));
}

QString scoreName(const TGameState &game, const QString &shown) {
    return labelled(game, scoreLabel, shown);
}

QString timeName(const TGameState &game, const QString &shown) {
    // The clock names itself ("Time = 25"), and so does the pause.
    return shown.isEmpty() ? text(game, timeLabel) : shown;
}

QString turnedFaceUp(const TGameState &game, int card) {
    return text(game, packtext::turnedFaceUp).arg(cardName(game, card));
}

QString peakBonus(const TGameState &game, int bonus) {
    return text(game, packtext::peakBonus).arg(bonus);
}

QString pauseName(const TGameState &game) {
    return text(game, game.paused ? packtext::pauseText : packtext::resumed);
}

QString dealOver(const TGameState &game) {
    return text(game, packtext::dealOver);
}

QString moveTakenBack(const TGameState &game) {
    return text(game, packtext::moveTakenBack);
}

QString moveMadeAgain(const TGameState &game) {
    return text(game, packtext::moveMadeAgain);
}

} // namespace cardnames
