#pragma once
// TCustomProc, the program-wide conversion controller. Declared once here;
// its member functions are defined where the subsystem they serve lives.
#include <QString>
#include <QStringList>
#include <cstdint>

class QTreeWidget;
class TConversionChoices;
class TPreviewPanel;
class TSourceListPanel;

class TCustomProc {
public:
    int32_t FilesDone = 0;
    bool IsPlaying = false;
    QString StartTime;
    QString Duration;
    int32_t CheckedCount = 0;
    int32_t RefreshCount = 0;
    int32_t RowIndex = 0;
    QString CommandLine;
    bool StopRequested = false;

    // The windows the operations below work with, handed over by the main
    // window once the program-wide objects exist: what the user chose there,
    // and the two panels of the source list and the preview.
    TConversionChoices* Choices = nullptr;
    TSourceListPanel* SourceList = nullptr;
    TPreviewPanel* Preview = nullptr;

    // The encoder command line for one source row, from the choices as they
    // stand when it is built.
    QString BuildCommandLine(const QString& path);
    QString TrimStartOf(const QString& path);
    QString TrimDurationOf(const QString& path) const;
    QString PrepareOutputFolder() const;

    // Converts every checked row of the list, one after the other.
    void ConvertAll(QTreeWidget* grid);
    // Converts one file of a batch of `rowCount` rows; why it does not count
    // as converted, empty when it does or when the batch was stopped.
    QString ConvertFile(const QString& source, int rowCount);
    // A stop asked for in the progress dialog: the row index moves past the
    // last of `rowCount` rows and the encoder of the file being converted is
    // ended. The Stop button also skips the after-batch actions.
    void StopBatch(int rowCount, bool skipAfterBatchActions);
    // Whether the row index has passed the last of `rowCount` rows: the
    // batch was stopped, or (after its last file) is done.
    bool BatchStopped(int rowCount) const;

    // Source list, trim timeline and preview (Code/Sources). The timeline
    // fields hold what the handles last placed or produced, for any row.
    int32_t TimelineDuration = 0;
    bool TimelineReady = false;
    QString EndMarkerClock;
    void SelectSourceRow();
    void PlaceHandles(int64_t start, int64_t end, int64_t duration);
    int64_t CutSeconds(const QString& path) const;
    void PlaySource();
    void PauseSource();
    void StopSource();
    void LoadAndPlaySource(const QString& path);

    // The folder the open-files dialog starts in, remembered in the user
    // settings (Code/Shell).
    QString LoadInitDir();
    void SaveInitDir();
};

extern TCustomProc* CustomProc;
