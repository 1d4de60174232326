#pragma once

#include <QString>
#include <functional>
#include <map>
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

// The texts of controls that a window makes only when they are first needed. Until the controls
// exist, the texts a language pack gives them are kept; the controls take them when they are
// made, and from then on at once.
class TKeptTexts {
  public:
    // `rows` gives the steps of those controls. Before the controls exist it is asked only for
    // the steps' numbers and ids: its targets are not there yet.
    explicit TKeptTexts(std::function<TextTable()> rows) : rows(std::move(rows)) {}

    // The steps for the language loader.
    TextTable textTable();
    // The controls exist now: each takes the text last kept for it, in step order.
    void controlsMade();

  private:
    std::function<TextTable()> rows;
    std::map<int, QString> kept; // by step
    bool made = false;
};

} // namespace platform
