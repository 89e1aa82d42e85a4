#pragma once
// The product's one look, set once on the application object: the Fusion
// style with the dark palette of the product art, the labels' green as the
// accent, Liberation Sans lettering in pixel sizes, and the few details a
// palette cannot say (tooltips, progress bars, list headers, status bars).
// Every window, dialog and message box takes it from there; none styles
// itself. Also names the program to the desktop: its icon, and the desktop
// entry its windows belong to.
class QApplication;
class QPalette;

void ApplyProductSkin(QApplication& app);

// The palette on its own, for a widget that needs one of its colours.
QPalette ProductPalette();
