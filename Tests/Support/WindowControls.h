#pragma once
// Reaching the windows' controls from a test as a script would: by their
// object names. The windows keep their controls to themselves.
#include <QObject>

#include "Engine/UnitConverting.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

template <typename Control>
Control* MainControl(const char* name) {
    return FrmMainForm->findChild<Control*>(name);
}

template <typename Control>
Control* OptionsControl(const char* name) {
    return frmOption->findChild<Control*>(name);
}

template <typename Control>
Control* ProgressControl(const char* name) {
    return frmConverting->findChild<Control*>(name);
}

inline TSourceListPanel* SourceListPanel() {
    return FrmMainForm->findChild<TSourceListPanel*>();
}

inline TPreviewPanel* PreviewPanel() {
    return FrmMainForm->findChild<TPreviewPanel*>();
}
