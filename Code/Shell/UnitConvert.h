#pragma once
// The main window. It builds the panels that each subsystem owns (the
// preview, the source list), places them beside its own output settings in
// its one layout, and connects the signals between them and the Options and
// progress dialogs. Its controls are its own; the program-wide objects read
// what the user chose there through TConversionChoices.
#include <QPointer>
#include <QWidget>

#include "Common/ConversionChoices.h"
#include "Common/SourceGrid.h"

class QAbstractButton;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QShowEvent;
class TPreviewPanel;
class TSourceListPanel;
class TfrmConverting;
class TfrmOption;

class TFrmMainForm : public QWidget, public TConversionChoices {
    Q_OBJECT

public:
    using enum SourceGrid::Column;

    explicit TFrmMainForm(QWidget* parent = nullptr);

    // Connects the window to the Options and progress dialogs made beside it.
    void ConnectDialogs(TfrmOption* options, TfrmConverting* converting);

    // The caption with the product name and version, also in the title label.
    void SetTitle(const QString& caption);
    // The user settings as loaded: the output folder and the two after-batch
    // choices.
    void SetOutputFolder(const QString& folder);
    void SetAfterBatchChoices(bool showOutputFolder, bool shutdown);

    // TConversionChoices: what the user chose here.
    QList<TSourceTrim> SourceTrims() const override;
    TCommandSettings CommandSettings() const override;
    int OutputTypePosition() const override;
    int QualityPosition() const override;
    bool ShowOutputFolderWhenDone() const override;
    bool ShutdownWhenDone() const override;

    // The show handler, run when the window is first shown and before it
    // appears: the splash, under which the program-wide objects are made,
    // then the steps that need them.
    void FormShow();
    // The steps of the first showing that follow the splash: the program-wide
    // objects learn the window and its panels, the option lists with the
    // user settings, the window as a target for dropped files, the quality
    // preset of the selected output type. Later showings (after a minimise,
    // say) run none of this again.
    void ShowStepsAfterSplash();
    // The close sequence: the preview player shut down, the user settings
    // saved, the process ended at once. Settings that cannot be saved are
    // reported once; the program ends all the same.
    void FormClose();

    void cbbOutputFiletypeChange();
    void cbbProfileChange();
    void btnOptionsClick();
    void btnSelectOutputFolderClick();
    void btnConvertClick();
    void btnPlayClick();
    // The Options dialog's profiles changed: the quality combo is filled anew.
    void RefillQualityCombo();
    // A stop confirmed in the progress dialog.
    void BatchStopAsked(bool byStopButton);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QLabel* lblTitle;
    QComboBox* cbbOutputFiletype;
    QComboBox* cbbProfile;
    QLineEdit* edtOutputFolder;
    QCheckBox* chkShutdown;
    QCheckBox* chkShowOutputDirectory;
    QAbstractButton* btnOptions;
    QAbstractButton* RzBmpButton1;  // browse for the output folder
    QAbstractButton* btnConvert;
    TPreviewPanel* preview;
    TSourceListPanel* sourceList;
    QPointer<TfrmOption> options;
    bool showStepsDone = false;
};

extern TFrmMainForm* FrmMainForm;
