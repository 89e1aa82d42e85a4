#pragma once
// The main window. Its controls are public members named as the rest of the
// program knows them; their final layout and art come later.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;
class QAbstractButton;
class QFrame;
class QMimeData;
class QProgressBar;
class QCloseEvent;
class QShowEvent;
class PreviewPlayer;
class PreviewTrackBar;
class TimelineBar;
class TOpenSourceDialog;

class TFrmMainForm : public QWidget {
    Q_OBJECT

public:
    // Columns of dxTreeSourceFileInfo. A row is nothing but these seven cell
    // texts; the check column's text is "True" or "False".
    enum SourceColumn {
        dxtrlchkCheckStatus = 0,
        dxtrlSourceFileName = 1,
        dxtrlSourceFileSize = 2,
        dxtrlSourceFileDuration = 3,
        dxtrlSourceFileStartTime = 4,
        dxtrlSourceFileEndTime = 5,
        dxtrlstclConvertDuration = 6,
    };

    explicit TFrmMainForm(QWidget* parent = nullptr);

    QLabel* lblTitle;
    QTreeWidget* dxTreeSourceFileInfo;
    QComboBox* cbbOutputFiletype;
    QComboBox* cbbProfile;
    QLineEdit* edtOutputFolder;
    QCheckBox* chkShutdown;
    QCheckBox* chkShowOutputDirectory;
    QAbstractButton* btnOptions;
    QAbstractButton* RzBmpButton1;  // browse for the output folder

    // Source list commands, trim timeline and preview player; built, wired
    // and handled in Code/Sources.
    QAbstractButton* btnOpenFile = nullptr;
    QAbstractButton* btnRemoveFile = nullptr;
    QAbstractButton* btnClearFile = nullptr;
    QAbstractButton* btnConvert = nullptr;
    QAbstractButton* btnPlay = nullptr;
    QAbstractButton* btnPause = nullptr;
    QAbstractButton* btnStop = nullptr;
    QFrame* DSVideoWindowEx1 = nullptr;  // the video area, with the logo over it
    QWidget* panLogo = nullptr;
    QLabel* pnlCurTime = nullptr;
    PreviewTrackBar* dstrckbrMainform = nullptr;
    QProgressBar* pbPlayState = nullptr;
    PreviewPlayer* FilterGraph = nullptr;
    TimelineBar* Panel1 = nullptr;
    TOpenSourceDialog* dlgOpenSourceFile = nullptr;
    int32_t HandleStartSeconds = 0;  // the start second the start handle last produced

    // The show handler, run when the window is first shown and before it
    // appears: the splash, under which the program-wide objects are made,
    // then the steps that need them.
    void FormShow();
    // The steps of the first showing that follow the splash: the option
    // lists with the user settings, the window as a target for dropped
    // files, the quality preset of the selected output type. Later showings
    // (after a minimise, say) run none of this again.
    void ShowStepsAfterSplash();
    // The close sequence: the preview player shut down, the user settings
    // saved, the process ended at once. Settings that cannot be saved are
    // reported once; the program ends all the same.
    void FormClose();

    void cbbOutputFiletypeChange();
    void cbbProfileChange();
    void btnOptionsClick();
    void btnSelectOutputFolderClick();

    void btnOpenFileClick();
    void btnRemoveFileClick();
    void btnClearFileClick();
    void btnConvertClick();
    void btnPlayClick();
    void btnPauseClick();
    void btnStopClick();
    void HandleDroppedFiles(const QMimeData* drop);
    void dxTreeSourceFileInfoKeyDown(int key);
    void dxTreeSourceFileInfoKeyUp();
    void actDxTreeListOnClickExecute();
    void dxTreeSourceFileInfoEndDrag(const QObject* target);
    void dxTreeSourceFileInfoEdited();
    void SetStartTimeAndPlay();
    void Splitter2Moved();
    void Panel2MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                         bool doubleClick);
    void Panel3MouseDown(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys,
                         bool doubleClick);
    void Panel4MouseDown();
    void tmrPaintSPTimer();
    void dstrckbrMainformTimer(quint32 position, quint32 stop);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool ShowStepsDone = false;

    void CreateSourceControls();
    void PlaceSourceControls();
    void SyncCheckColumn(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void SyncInsertedRows(const QModelIndex& parent, int first, int last);
};

extern TFrmMainForm* FrmMainForm;
