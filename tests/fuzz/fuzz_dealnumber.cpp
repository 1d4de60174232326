// The deal number a player types: a number read, shown and read again is the same.
#include "fuzzsupport.h"

#include "play/dealnumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::optional<std::uint32_t> first =
        parseDealNumber(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!first)
        return 0;
    fuzz::expectSame(parseDealNumber(QString::number(*first)) == first, "the deal number");
    return 0;
}
