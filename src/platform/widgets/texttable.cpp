/*
 * Runs text steps in ascending step number, and stores the texts for controls not yet made until
 * they can be replayed.
 */
#include "platform/widgets/texttable.h"

#include <algorithm>

namespace platform {

void applyTexts(TextTable steps, const std::function<QString(int)> &text) {
    std::ranges::stable_sort(steps, {}, &TextStep::step);
    for (const TextStep &step : steps)
        step.apply(step.id == 0 ? QString() : text(step.id));
}

TextTable TKeptTexts::textTable() {
    TextTable steps = rows();
    if (made)
        return steps;
    // Each row's setter is replaced by one that stores the text under its step number, a later
    // text overwriting an earlier; it captures this, so the table must not outlive the object.
    for (TextStep &step : steps)
        step.apply = [this, number = step.step](const QString &text) {
            kept.insert_or_assign(number, text);
        };
    return steps;
}

void TKeptTexts::controlsMade() {
    made = true;
    TextTable steps = rows();
    std::ranges::stable_sort(steps, {}, &TextStep::step);
    for (const TextStep &step : steps)
        if (const auto found = kept.find(step.step); found != kept.end())
            step.apply(found->second);
    kept.clear();
}

} // namespace platform
