// The winners table as the store holds it: the table read, written and read again is the same.
#include "fuzzsupport.h"

#include "records/winners.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::putFile(fuzz::storeRoot() + QStringLiteral("/Halvorix/Brenmoor.conf"), data, size);
    const TWinners first = readwinners();
    writewinners(first);
    const TWinners second = readwinners();
    fuzz::expectSame(second.winname == first.winname, "the winners' names");
    fuzz::expectSame(second.winscore == first.winscore, "the winners' scores");
    return 0;
}
