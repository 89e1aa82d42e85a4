#pragma once
// The main window. It has no frame from the window system: it draws its own
// outline, title, minimize and close buttons from the product art, and is
// dragged by its ground. It builds the panels that each subsystem owns (the
// preview, the source list), places them beside its own output settings, and
// connects the signals between them and the Options and progress dialogs.
// Its controls are its own; the program-wide objects read what the user
// chose there through TConversionChoices.
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "Common/ConversionChoices.h"
#include "Common/SourceGrid.h"
#include "Platform/FileDialogSize.h"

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
class QTimer;
class TPreviewPanel;
class TBatch;
class TSourceListPanel;
class TfrmConverting;
class TfrmOption;

class TfrmMainForm : public QWidget, public TConversionChoices {
    Q_OBJECT

public:
    using enum SourceGrid::Column;

    // The client area; the window's picture (686 × 486, transparent below
    // its outline) gives it its shape inside it.
    static constexpr QSize ClientSize{690, 454};

    explicit TfrmMainForm(QWidget* parent = nullptr);
    ~TfrmMainForm() override;

    // Connects the window to the Options and progress dialogs made beside it.
    void ConnectDialogs(TfrmOption* options, TfrmConverting* converting);

    // The caption with the product name and version, also in the title label.
    void SetTitle(const QString& caption);
    // The user settings kept between runs in Config/UserSettings.ini: the
    // output folder, the two after-batch choices and the window's size
    // (Code/Shell/UserSettings.cpp).
    void LoadUserSettings();
    void SaveUserSettings() const;
    // The size the user gave the file dialogs, kept with the user settings
    // while the window is there to read and write them.
    static FileDialogSizeStore KeptFileDialogSizes();

    // TConversionChoices: what the user chose here.
    QList<TSourceTrim> SourceTrims() const override;
    TCommandSettings CommandSettings() const override;
    bool ShowOutputFolderWhenDone() const override;
    bool ShutdownWhenDone() const override;
    void LoadCustomProfile() override;

    // The show handler, run when the window is first shown and before it
    // appears: the splash, under which the program-wide objects are made,
    // then the steps that need them.
    void FormShow();
    // The steps of the first showing that follow the splash: the program-wide
    // objects learn the window and its panels, the option lists with the
    // user settings, the window as a target for dropped files, the quality
    // preset of the selected output type, then the files named before it
    // (OpenFiles). Later showings (after a minimise, say) run none of this
    // again.
    void ShowStepsAfterSplash();
    // Files named on the command line or handed over by a second start, added
    // as a drop of them on the window would add them. Files that come before
    // the first showing wait for its steps, which the list needs.
    void OpenFiles(const QList<QUrl>& files);
    // The close sequence: the preview player shut down, the user settings
    // saved, the process ended at once. Settings that cannot be saved are
    // reported once; the program ends all the same.
    void FormClose();
    // The window keeps the size of its picture (see the definition).
    void FormResize();
    // The keyboard shortcuts, for every key pressed anywhere in the window,
    // before the focused control gets the key (which it still does).
    void FormKeyDown(int key, Qt::KeyboardModifiers held);

    void cbbOutputFiletypeChange();
    void cbbProfileChange();
    void btnOptionsClick();
    void btnSelectOutputFolderClick();
    void btnConvertClick();
    void btnPlayClick();
    void actMinimizeExecute();
    void actCloseWindowExecute();
    void ActSysHomePageExecute();
    void ActSysEmailExecute();
    void ActSysHelpExecute();
    void ActSysAboutExecute();
    void actUpdateExecute();
    void tmrClearMemoryTimer();
    // The Options dialog's profiles changed: the quality combo is filled anew.
    void RefillQualityCombo();
    // A stop confirmed in the progress dialog.
    void BatchStopAsked(bool byStopButton);
    // The window waits, unusable, while a batch runs, and is usable again
    // after it with the keyboard where it was.
    void WaitForBatch(bool waits);
    // The batch ended: one that converted every file says so in the footer,
    // and a screen reader is told.
    void BatchEnded();
    // The batch of the last Convert click, kept until the next one; none
    // before the first.
    const TBatch* Batch() const { return batch.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MakeTitleArea();
    void MakeOutputSettings();
    void ChainTabOrder();
    void FitPictureAndControls();
    // The start-up fill: the output-type and quality combos, the Options
    // dialog's option combos, then the user settings.
    void FillOptionLists();
    // The Options dialog sets its options from the output type and quality
    // chosen here.
    void ApplyOutputTypeAndQuality();

    QPixmap leastBackground;  // the window's picture at its least size
    QPixmap background;       // and at the window's size
    QHash<QWidget*, QRect> placesAtLeastSize;
    QLabel* lblMakerName = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblBatchEnd = nullptr;
    QComboBox* cbbOutputFiletype = nullptr;
    QComboBox* cbbProfile = nullptr;
    QLineEdit* edtOutputFolder = nullptr;
    QCheckBox* chkShutdown = nullptr;
    QCheckBox* chkShowOutputDirectory = nullptr;
    QAbstractButton* btnOptions = nullptr;
    QAbstractButton* RzBmpButton1 = nullptr;  // browse for the output folder
    QAbstractButton* btnConvert;
    TPreviewPanel* preview;
    TSourceListPanel* sourceList;
    QTimer* tmrClearMemory;
    QPointer<TfrmOption> options;
    QPointer<TfrmConverting> converting;
    std::unique_ptr<TBatch> batch;
    // The control that had the keyboard when the window began waiting for a
    // batch: disabling the window takes it away.
    QPointer<QWidget> keyboardBeforeBatch;
    // The program's windows minimised with this one, restored with it.
    QList<QPointer<QWidget>> minimisedAlong;
    bool showStepsDone = false;
    QList<QUrl> filesBeforeStart;
    bool placed = false;
};

extern TfrmMainForm* FrmMainForm;
