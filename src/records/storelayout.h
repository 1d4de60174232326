#pragma once

#include "platform/core/store.h"
#include "records/settings.h"

#include <QString>
#include <limits>
#include <type_traits>
#include <vector>

// The layout of the product's key in the store, written once: every value it keeps, with its
// section, kind, default, range and the field of the settings it fills. Reading, writing and the
// repair of a damaged file all go by this table.
namespace records {

inline const QString makerName = QStringLiteral("Halvorix");
inline const QString productName = QStringLiteral("Brenmoor");
inline const QString softwareKey = QStringLiteral("Software");
inline const QString makerKey = softwareKey + u'\\' + makerName;
inline const QString productKey = makerKey + u'\\' + productName;
inline const QString formatSection = QStringLiteral("Format");
inline const QString formSection = QStringLiteral("Form");
inline const QString winnersSection = QStringLiteral("Winners");

enum class ValueKind { Integer, Boolean, Text };

// Where a stored number lives in the settings: get and set it as the store's 32-bit number.
struct SettingsField {
    qint32 (*get)(const TStoredSettings &) = nullptr;
    void (*set)(TStoredSettings &, qint32) = nullptr;
};

// The field `member` of the part `part` of the settings (the values of "Format", the window).
template <auto part, auto member> constexpr SettingsField fieldOf() {
    return {[](const TStoredSettings &settings) { return qint32((settings.*part).*member); },
            [](TStoredSettings &settings, qint32 number) {
                auto &field = (settings.*part).*member;
                field = static_cast<std::remove_reference_t<decltype(field)>>(number);
            }};
}

struct StoredValue {
    QString section;
    QString name;
    ValueKind kind = ValueKind::Integer;
    qint32 defaultValue = 0; // a Boolean's default is 0 or 1; a text's default is empty
    qint32 lowest = std::numeric_limits<qint32>::min();
    qint32 highest = std::numeric_limits<qint32>::max();
    SettingsField field{}; // none for the winners, which keep their own table
};

// The values in the order they are read and written.
const std::vector<StoredValue> &storeLayout();
// The section and value names that the store keeps when it stores a damaged file clean again.
platform::KeyLayout productLayout();
const StoredValue &storedValue(const QString &section, const QString &name);

// A stored value as its kind and range allow: a number outside its range, or no number at all,
// reads as the default.
qint32 readNumber(const platform::TRegIniFile &reg, const StoredValue &value);
QString readText(const platform::TRegIniFile &reg, const StoredValue &value);
void writeNumber(platform::TRegIniFile &reg, const StoredValue &value, qint32 number);

} // namespace records
