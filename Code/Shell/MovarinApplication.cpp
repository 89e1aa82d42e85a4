#include "Shell/MovarinApplication.h"

#include <QThread>
#include <clocale>

#include "Common/ApplicationTitle.h"
#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"

MovarinApplication::MovarinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application title names the program to the desktop (its windows'
    // class, the taskbar's grouping). It is not made the display name, which
    // Qt would append to every window caption.
    setApplicationName(ApplicationTitle());
    // Numbers handed to and read from the encoders and the player use ".",
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
}

bool MovarinApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The platform's errors first of all, but any other error the
        // standard library raises is as much the user's business: the
        // handler that raised it stops, the program does not.
        ShowErrorBox(error);
        return true;
    }
}

void ShowErrorBox(const std::exception& error) {
    const auto* platformError = dynamic_cast<const EPlatformError*>(&error);
    const QString message = platformError ? platformError->Message : QString::fromLocal8Bit(error.what());
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        QMetaObject::invokeMethod(
            application, [message] { TCommonLib::ShowMessageBox(message, 0); }, Qt::QueuedConnection);
        return;
    }
    TCommonLib::ShowMessageBox(message, 0);
}
