/*
 * Keeps cursors by number in one table, made on first use and shared by the functions here;
 * registering a number again replaces its cursor.
 */
#include "platform/cursors.h"

#include <QHash>

namespace platform {

namespace {
QHash<int, QCursor> &registered() {
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void registerCursor(int number, const QCursor &cursor) {
    registered().insert(number, cursor);
}

QCursor cursorByNumber(int number) {
    return registered().value(number, QCursor(Qt::ArrowCursor));
}

bool isRegisteredCursor(int number) {
    return registered().contains(number);
}

} // namespace platform
