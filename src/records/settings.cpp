/*
 * Carries the settings to and from the store by walking the layout table; rows without accessors,
 * the winners' ones, are passed over.
 */
#include "records/settings.h"

#include "records/storelayout.h"

using namespace Qt::StringLiterals;
using namespace records;

TStoredSettings readsettings() {
    TStoredSettings stored;
    platform::TRegIniFile reg(productKey, productLayout());
    for (const StoredValue &value : storeLayout())
        if (value.field.set)
            value.field.set(stored, readNumber(reg, value));
    reg.Free();
    return stored;
}

void writesettings(const TSettings &settings, const QRect &window) {
    const TStoredSettings stored{settings,
                                 {window.left(), window.top(), window.width(), window.height()}};
    platform::TRegIniFile reg(productKey, productLayout());
    for (const StoredValue &value : storeLayout())
        if (value.field.get)
            writeNumber(reg, value, value.field.get(stored));
    reg.Free();
}

void removeProductKey() {
    platform::TRegIniFile reg(makerKey);
    reg.EraseSection(productName);
    // Asked only after the product's section is erased, since that section would itself count as a
    // subkey and keep the maker's key alive.
    const bool makerInUse = reg.HasSubKeys();
    reg.Free();
    if (makerInUse)
        return;
    platform::TRegIniFile software(softwareKey);
    // Reached only when the maker's key has no subkeys left.
    software.EraseSection(makerName);
    software.Free();
}
