// The main window's keyboard shortcuts. Each acts as a click on its button,
// also when that button is hidden; the key is not consumed and still reaches
// the focused control.
#include <functional>

#include "Platform/ErrorBox.h"
#include "Shell/UnitConvert.h"
#include "Sources/PreviewPanel.h"
#include "Sources/SourceListPanel.h"

namespace {

enum class Held { CtrlAlone, Anything };

struct Shortcut {
    int key;
    Held held;
    std::function<void()> command;
};

}  // namespace

void TfrmMainForm::FormKeyDown(int key, Qt::KeyboardModifiers held) {
    // "Ctrl" is the Ctrl key alone: with Shift, Alt or Meta also held the
    // key means something else. The keypad and layout-group flags say
    // nothing about what the user holds.
    const bool ctrlAlone = (held & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier)) == Qt::ControlModifier;
    // Looked up in this order; at most one row matches a key.
    const Shortcut shortcuts[] = {
        {Qt::Key_O, Held::CtrlAlone, [this] { sourceList->btnOpenFileClick(); }},
        {Qt::Key_R, Held::CtrlAlone, [this] { sourceList->btnRemoveFileClick(); }},
        {Qt::Key_L, Held::CtrlAlone, [this] { sourceList->btnClearFileClick(); }},
        {Qt::Key_I, Held::CtrlAlone, [this] { btnOptionsClick(); }},
        {Qt::Key_P, Held::CtrlAlone, [this] { btnPlayClick(); }},
        {Qt::Key_U, Held::CtrlAlone, [this] { preview->btnPauseClick(); }},
        {Qt::Key_T, Held::CtrlAlone, [this] { preview->btnStopClick(); }},
        {Qt::Key_S, Held::CtrlAlone, [this] { btnConvertClick(); }},
        {Qt::Key_F1, Held::Anything, [this] { ActSysHelpExecute(); }},
        {Qt::Key_N, Held::CtrlAlone, [this] { btnConvertClick(); }},
        {Qt::Key_B, Held::CtrlAlone, [this] { btnSelectOutputFolderClick(); }},
    };
    for (const Shortcut& shortcut : shortcuts) {
        if (shortcut.key != key || (shortcut.held == Held::CtrlAlone && !ctrlAlone)) continue;
        RunCommand(shortcut.command);
        return;
    }
}
