/*
 * Builds the table of stored values once and derives from it both the section list for the store
 * and the checks on each number read. Settings rows carry accessors, so a loop over the table can
 * copy them to and from the settings; the winners' rows have none and can be found by section and
 * name. Rows of one section must stay adjacent, because the section list is grouped by comparing
 * neighbours.
 */
#include "records/storelayout.h"

#include "records/winners.h"
#include "table/layout.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace records {

namespace {

constexpr qint32 byteMax = 255;

constexpr qint32 lowestNumber = std::numeric_limits<qint32>::min();
constexpr qint32 highestNumber = std::numeric_limits<qint32>::max();

template <auto member> constexpr SettingsField format() {
    return fieldOf<&TStoredSettings::format, member>();
}

template <auto member> constexpr SettingsField window() {
    return fieldOf<&TStoredSettings::window, member>();
}

std::vector<StoredValue> buildLayout() {
    using enum ValueKind;
    // The numbers are default, lowest and highest: a stored Deck of 13 lies outside 1 to 12 and
    // reads as 2.
    std::vector<StoredValue> layout{
        {formatSection, u"Score"_s, Integer, 0, 0, 2, format<&TSettings::Score>()},
        {formatSection, u"Cards"_s, Integer, 0, 0, 1, format<&TSettings::Cards>()},
        {formatSection, u"Deck"_s, Integer, 2, 1, 12, format<&TSettings::Deck>()},
        {formatSection, u"Time"_s, Boolean, 1, 0, 1, format<&TSettings::Time>()},
        {formatSection, u"Cursor"_s, Boolean, 1, 0, 1, format<&TSettings::Cursor>()},
        {formatSection, u"SaveScore"_s, Boolean, 1, 0, 1, format<&TSettings::SaveScore>()},
        {formatSection, u"NewCards"_s, Boolean, 1, 0, 1, format<&TSettings::NewCards>()},
        {formatSection, u"ShowPopUp"_s, Boolean, 1, 0, 1, format<&TSettings::ShowPopUp>()},
        {formatSection, u"ShowDialog"_s, Boolean, 1, 0, 1, format<&TSettings::ShowDialog>()},
        {formatSection, u"Language"_s, Integer, 2, 0, byteMax, format<&TSettings::Language>()},
        {formatSection, u"FrstHlp"_s, Integer, 0, 0, byteMax, format<&TSettings::FrstHlp>()},
        {formSection, u"Left"_s, Integer, 5, lowestNumber, highestNumber,
         window<&StoredWindow::left>()},
        {formSection, u"Top"_s, Integer, 20, lowestNumber, highestNumber,
         window<&StoredWindow::top>()},
        {formSection, u"Height"_s, Integer, defaultWindowHeight, lowestNumber, highestNumber,
         window<&StoredWindow::height>()},
        {formSection, u"Width"_s, Integer, defaultWindowWidth, lowestNumber, highestNumber,
         window<&StoredWindow::width>()},
    };
    // Places count from 1. A score row gives only its default, 0, so the whole 32-bit range is
    // accepted.
    for (int place = 1; place <= winnerPlaces; ++place) {
        layout.push_back({winnersSection, nameKey(place), Text});
        layout.push_back({winnersSection, scoreKey(place), Integer, 0});
    }
    return layout;
}

} // namespace

const std::vector<StoredValue> &storeLayout() {
    // Built on the first call and kept to the program's end, so the references that storedValue
    // hands out stay valid.
    static const std::vector<StoredValue> layout = buildLayout();
    return layout;
}

platform::KeyLayout productLayout() {
    platform::KeyLayout sections;
    for (const StoredValue &value : storeLayout()) {
        // Only the last section is compared: a row placed away from its section's others would
        // open a second entry of the same name.
        if (sections.isEmpty() || sections.last().name != value.section)
            sections.append({value.section, {}});
        sections.last().values.append(value.name);
    }
    return sections;
}

const StoredValue &storedValue(const QString &section, const QString &name) {
    const auto &layout = storeLayout();
    const auto found = std::ranges::find_if(layout, [&](const StoredValue &value) {
        return value.section == section && value.name == name;
    });
    // The pair must name a row of the table; there is no fallback for an unknown one.
    Q_ASSERT(found != layout.end());
    return *found;
}

qint32 readNumber(const platform::TRegIniFile &reg, const StoredValue &value) {
    // The row's range plays no part for a Boolean, and the result is 0 or 1.
    if (value.kind == ValueKind::Boolean)
        return reg.ReadBool(value.section, value.name, value.defaultValue != 0) ? 1 : 0;
    const qint32 number = reg.ReadInteger(value.section, value.name, value.defaultValue);
    // A number out of range falls back to the default, not to the nearest bound.
    return number < value.lowest || number > value.highest ? value.defaultValue : number;
}

QString readText(const platform::TRegIniFile &reg, const StoredValue &value) {
    return reg.ReadString(value.section, value.name, QString());
}

void writeNumber(platform::TRegIniFile &reg, const StoredValue &value, qint32 number) {
    // Any number but 0 is stored as true.
    if (value.kind == ValueKind::Boolean)
        reg.WriteBool(value.section, value.name, number != 0);
    else
        reg.WriteInteger(value.section, value.name, number);
}

} // namespace records
