#pragma once
// The product's one look, set once on the application object: the Fusion
// style with the dark palette of the product art and the labels' green as
// the accent (selections, progress bars, links). Every window, dialog and
// message box takes it from there; none styles itself. No application-wide
// style sheet: it would stop the fonts the dialogs set from reaching their
// controls. Fonts stay each window's choice: the desktop's sans-serif at the
// pixel sizes the layouts were drawn for. Also names the program to the
// desktop: its icon, and the desktop entry its windows belong to.
class QApplication;

void ApplyProductSkin(QApplication& app);
