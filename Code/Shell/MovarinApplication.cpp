#include "Shell/MovarinApplication.h"

#include <clocale>

#include "Common/ApplicationTitle.h"
#include "Platform/ErrorBox.h"
#include "Shell/ProductSkin.h"

MovarinApplication::MovarinApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The application title names the program to the desktop (its windows'
    // class, the taskbar's grouping). It is not made the display name, which
    // Qt would append to every window caption.
    setApplicationName(ApplicationTitle());
    ApplyProductSkin(*this);
    // Numbers handed to and read from the encoders and the player use ".",
    // whatever the user's locale says.
    std::setlocale(LC_NUMERIC, "C");
}

bool MovarinApplication::notify(QObject* receiver, QEvent* event) {
    // The platform's errors first of all, but any other error the standard
    // library raises is as much the user's business: the handler that raised
    // it stops, the program does not, and the event counts as dealt with.
    bool handled = true;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
