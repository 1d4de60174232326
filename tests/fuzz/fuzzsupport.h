#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a store folder of their own, and the verdict on a round trip.
namespace fuzz {

// The root of a store that lives as long as the fuzzer runs; the store's root points at it.
QString storeRoot();
// Replaces the file at `path`, in a folder that exists, by the fuzzer's input.
void putFile(const QString &path, const std::uint8_t *data, std::size_t size);

// A round trip that changed what was read is a finding: the fuzzer keeps the input.
inline void expectSame(bool same, const char *what) {
    if (!same) {
        std::fprintf(stderr, "round trip changed %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
