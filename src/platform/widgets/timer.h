#pragma once

#include <QString>

class QObject;
class QTimer;

namespace platform {

// A window timer with its given name and interval, owned by `parent`; it waits to be started.
QTimer *namedTimer(QObject *parent, const QString &name, int interval);

} // namespace platform
