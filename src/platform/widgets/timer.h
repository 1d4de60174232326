#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;
class QTimer;

namespace platform {

// A window timer with its given name and interval, owned by `parent`; it waits to be started.
QTimer *namedTimer(QObject *parent, const QString &name, int interval);

qint64 steadyMilliseconds();
// The steady clock the table's movements run by, in milliseconds; a test holds it still and
// moves it on itself, so that no movement depends on how fast the machine is.
inline std::function<qint64()> animationClock = steadyMilliseconds;

} // namespace platform
