#include "platform/startup/firstframe.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

TTask readyFirstFrame(QWidget &window) {
#ifdef MADV_POPULATE_WRITE
    QBackingStore *store = window.backingStore();
    if (!store || !window.isWindow() || !window.windowHandle())
        return {};
    // Qt paints the window's first frame into a store of the window's size, so it keeps the one
    // made here; a window the window manager resizes gets a new one, as it would anyway.
    store->resize(window.size());
    // The store hands out the memory it paints into only within a paint (on a dense screen it
    // is a picture of its own over the platform's); an empty one paints nothing.
    store->beginPaint(QRegion());
    const auto *image = dynamic_cast<const QImage *>(store->paintDevice());
    std::uintptr_t start = 0;
    std::size_t length = 0;
    if (image && !image->isNull()) {
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto bits = reinterpret_cast<std::uintptr_t>(image->constBits());
        start = bits & ~(page - 1);
        length = bits + static_cast<std::uintptr_t>(image->sizeInBytes()) - start;
    }
    store->endPaint();
    if (length == 0)
        return {};
    // Paging in changes no byte of the memory, so it does no harm even if the store has been
    // replaced meanwhile; the memory is then paged in as it is used, as without it.
    return TTask([start, length](const std::atomic<bool> &) {
        madvise(reinterpret_cast<void *>(start), length, MADV_POPULATE_WRITE);
    });
#else
    (void)window;
    return {};
#endif
}

} // namespace platform
