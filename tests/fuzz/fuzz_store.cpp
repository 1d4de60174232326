// The settings store's reader of INI text, as the game reads and writes its key: the values of
// its layout read, written back and read again are the same.
#include "fuzzsupport.h"

#include "platform/core/store.h"
#include "records/storelayout.h"

#include <QStringList>

namespace {

// Every value of the layout as text, and a mark for one that is missing.
QStringList storedTexts() {
    const platform::TRegIniFile reg(records::productKey, records::productLayout());
    QStringList texts;
    for (const records::StoredValue &value : records::storeLayout())
        texts << reg.ReadString(value.section, value.name, QStringLiteral("\x01missing"));
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::putFile(fuzz::storeRoot() + QStringLiteral("/Halvorix/Brenmoor.conf"), data, size);
    const QStringList first = storedTexts();
    {
        platform::TRegIniFile reg(records::productKey, records::productLayout());
        for (qsizetype n = 0; n < first.size(); ++n) {
            const records::StoredValue &value = records::storeLayout()[std::size_t(n)];
            if (first[n] != QStringLiteral("\x01missing"))
                reg.WriteString(value.section, value.name, first[n]);
        }
        reg.Free();
    }
    fuzz::expectSame(storedTexts() == first, "the store's values");
    return 0;
}
