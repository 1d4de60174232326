#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {

// One step of putting a language pack on the windows: pack text `id` goes to one target. The
// steps of all windows together run in the order of `step`, each window owning its own rows.
struct TextStep {
    int step = 0;
    int id = 0; // 0: the step takes no text
    std::function<void(const QString &)> apply;
};

using TextTable = std::vector<TextStep>;

// A step that hands the text to one setter of a control.
template <typename Target>
TextStep textStep(int step, int id, Target *target, void (Target::*setter)(const QString &)) {
    return {step, id, [target, setter](const QString &text) { (target->*setter)(text); }};
}

// Runs the steps of all tables in step order; `text` looks a pack text up by its number.
void applyTexts(TextTable steps, const std::function<QString(int)> &text);

} // namespace platform
