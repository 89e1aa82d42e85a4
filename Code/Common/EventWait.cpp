/*
 * Runs a local event loop until a precise one-shot timer quits it.
 */
#include "Common/EventWait.h"

#include <QEventLoop>
#include <QTimer>

void ServeEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
