#include "play/focusorder.h"

#include <algorithm>
#include <cstdlib>

namespace {

SlotPosition positionOf(int place) {
    return slotPosition(place).value_or(stockPosition);
}

// The table place nearest to `place` on the screen, across first and then down; the right-hand
// one of two at the same distance. noPlace when no table card is free.
int nearestTablePlace(const QList<int> &places, int place) {
    const SlotPosition from = positionOf(place);
    const auto distance = [from](int other) {
        const SlotPosition at = positionOf(other);
        return std::pair(std::abs(at.left - from.left), std::abs(at.top - from.top));
    };
    int best = noPlace;
    for (const int candidate : places)
        if (candidate != stockSlot && (best == noPlace || distance(candidate) <= distance(best)))
            best = candidate;
    return best;
}

} // namespace

QList<int> focusPlaces(const TGameState &game) {
    QList<int> places;
    if (game.cardscreated)
        for (int slot = 1; slot <= tableCardCount; ++slot)
            if (game.cardrec[slot].state == stateFree)
                places << slot;
    std::ranges::stable_sort(places, [](int a, int b) {
        const SlotPosition pa = positionOf(a), pb = positionOf(b);
        return std::pair(pa.left, pa.top) < std::pair(pb.left, pb.top);
    });
    places << stockSlot;
    return places;
}

int movedFocus(const TGameState &game, int current, FocusStep step) {
    const QList<int> places = focusPlaces(game);
    // With no focus yet, Right enters the row at its first place and Left at its last.
    if (current == noPlace && step == FocusStep::Right)
        return places.first();
    if (current == noPlace && step == FocusStep::Left)
        return places.last();
    const int at = places.indexOf(keptFocus(game, current));
    switch (step) {
    case FocusStep::Left:
        return places[std::max<qsizetype>(at - 1, 0)];
    case FocusStep::Right:
        return places[std::min<qsizetype>(at + 1, places.size() - 1)];
    case FocusStep::Up:
        if (places[at] != stockSlot)
            return places[at];
        return places.size() > 1 ? nearestTablePlace(places, stockSlot) : stockSlot;
    case FocusStep::Down:
        return stockSlot;
    case FocusStep::First:
        return places.first();
    case FocusStep::Last:
        return places.last();
    }
    return places[at];
}

int keptFocus(const TGameState &game, int current) {
    const QList<int> places = focusPlaces(game);
    if (places.contains(current))
        return current;
    if (current == noPlace)
        return places.first();
    const int nearest = nearestTablePlace(places, current);
    return nearest == noPlace ? stockSlot : nearest;
}
