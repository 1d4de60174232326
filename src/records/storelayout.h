#pragma once

#include "platform/store.h"

#include <QString>
#include <limits>
#include <vector>

// The layout of the product's key in the store, written once: every value it keeps, with its
// section, kind, default and range. Reading, writing and the repair of a damaged file all go by
// this table.
namespace records {

inline const QString productKey = QStringLiteral("Software\\Halvorix\\Brenmoor");
inline const QString formatSection = QStringLiteral("Format");
inline const QString formSection = QStringLiteral("Form");
inline const QString winnersSection = QStringLiteral("Winners");

enum class ValueKind { Integer, Boolean, Text };

struct StoredValue {
    QString section;
    QString name;
    ValueKind kind = ValueKind::Integer;
    qint32 defaultValue = 0; // a Boolean's default is 0 or 1; a text's default is empty
    qint32 lowest = std::numeric_limits<qint32>::min();
    qint32 highest = std::numeric_limits<qint32>::max();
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
