/*
 * Applies pack texts in step order; rows sharing a step number keep their table order.
 */
#include "platform/texttable.h"

#include <algorithm>

namespace platform {

void applyTexts(TextTable steps, const std::function<QString(int)> &text) {
    std::ranges::stable_sort(steps, {}, &TextStep::step);
    for (const TextStep &step : steps)
        step.apply(step.id == 0 ? QString() : text(step.id));
}

} // namespace platform
