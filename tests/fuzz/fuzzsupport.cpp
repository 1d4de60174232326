/*
 * Points the store at a temporary folder on first use and writes fuzzer input into files; failed
 * setup aborts.
 */
#include "fuzzsupport.h"

#include "platform/core/store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

QString storeRoot() {
    static const QTemporaryDir root;
    // Runs once, on the first call; the inner lambda can use root uncaptured because it is static.
    static const bool pointed = [] {
        platform::storeRoot = [] { return root.path(); };
        return QDir().mkpath(root.path() + QStringLiteral("/Halvorix"));
    }();
    expectSame(pointed, "nothing: no store folder could be made");
    return root.path();
}

void putFile(const QString &path, const std::uint8_t *data, std::size_t size) {
    QFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
    // The text completes expectSame's "round trip changed", so a setup failure reads differently.
    expectSame(written, "nothing: the input could not be written");
}

} // namespace fuzz
