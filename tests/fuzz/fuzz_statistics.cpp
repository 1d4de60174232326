// The statistics file's reader: what it reads, written and read again, is the same, and what
// the game writes reads whole.
#include "fuzzsupport.h"

#include "records/statisticsjson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const TStatistics first =
        statisticsFromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    bool whole = false;
    const TStatistics second = statisticsFromJson(statisticsToJson(first), &whole);
    fuzz::expectSame(whole, "the statistics into a damaged text");
    fuzz::expectSame(second == first, "the statistics");
    return 0;
}
