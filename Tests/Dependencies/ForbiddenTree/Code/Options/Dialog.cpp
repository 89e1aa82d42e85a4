#include "Options/Dialog.h"
#include "Shell/MainWindow.h"
