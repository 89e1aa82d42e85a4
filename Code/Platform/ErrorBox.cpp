/*
 * Turns an exception into text, platform errors by their Message and others by what() decoded as
 * local 8-bit, and shows it in a message box of kind 0.
 */
#include "Platform/ErrorBox.h"

#include <QCoreApplication>
#include <QThread>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"

QString ErrorMessage(const std::exception& error) {
    const auto* platformError = dynamic_cast<const EPlatformError*>(&error);
    return platformError ? platformError->Message : QString::fromLocal8Bit(error.what());
}

void ShowErrorBox(const std::exception& error) {
    const QString message = ErrorMessage(error);
    QCoreApplication* application = QCoreApplication::instance();
    // Only the copied message crosses threads; without an application object the box is shown
    // directly.
    if (application && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(
            application, [message] { TCommonLib::ShowMessageBox(message, 0); }, Qt::QueuedConnection);
        return;
    }
    TCommonLib::ShowMessageBox(message, 0);
}
