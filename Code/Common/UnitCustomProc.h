#pragma once
// TCustomProc, the program-wide conversion controller. Declared once here;
// its member functions are defined where the subsystem they serve lives.
#include <QString>
#include <QStringList>
#include <cstdint>

class QTreeWidget;
class TConversionChoices;

class TCustomProc {
public:
    int32_t FilesDone = 0;
    QString StartTime;
    QString Duration;
    int32_t CheckedCount = 0;
    int32_t RefreshCount = 0;
    int32_t RowIndex = 0;
    QString CommandLine;
    bool StopRequested = false;

    // What the user chose in the main window, handed over by it once the
    // program-wide objects exist.
    TConversionChoices* Choices = nullptr;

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

    // The folder the open-files dialog starts in, remembered in the user
    // settings (Code/Shell); an empty folder is not remembered.
    QString LoadInitDir();
    void SaveInitDir(const QString& folder);
};

extern TCustomProc* CustomProc;
