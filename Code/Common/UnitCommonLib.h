#pragma once
// TCommonLib, the program-wide general-purpose object, and the record that
// describes the file being converted. The class is declared once here; its
// member functions are defined in the folder of the subsystem they serve, so
// the widget-free ones link into that folder's core library and the others
// into its gui library.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Common/ProcessToken.h"

// The file being converted. Option fragments carry their own leading blank.
struct TConvertParameterStruct {
    QString EncoderFile;
    QString InputFile;
    QString OutputTypeArgs;
    QString VideoBitrate;
    QString VideoSize;
    QString FrameRate;
    QString AspectRatio;
    QString Reserved;
    QString AudioBitrate;
    QString AudioVolume;
    QString AudioChannels;
    QString AudioSampleRate;
    QString OutputFormat;
    QString TimeRange;
    QString FitSize;   // " -fit N", or empty for no fit
    QString Loudness;  // " -loudness L", or empty for none
    QString OutputFolder;
    QString BaseName;
    QString OutputExt;
};

class TCommonLib {
public:
    TCommonLib();

    QString ExeFolder;  // the program folder, with its trailing "/"

    // Text, number and time helpers (widget-free).
    QStringList SplitText(const QString& text, QChar delimiter) const;
    double ParseNumber(const QString& text) const;
    QString FormatFileSize(int64_t size) const;
    QString FormatClock(int64_t seconds) const;
    QString PadNumber(int64_t value, int64_t divisor, int64_t width) const;

    // A message box captioned with the application title; kind 0 error,
    // 1 warning, 2 question, 3 information. False when nothing was shown.
    // Static: the application's error handler shows errors with it also
    // before the program-wide objects exist.
    static bool ShowMessageBox(const QString& message, int kind);

    // Gives the memory the process no longer uses back to the system, then
    // lets pending events run (Code/Shell). Static: the main window's timer
    // calls it from the window's creation on, before the program-wide
    // objects exist.
    static void TrimWorkingSet();

    // Encoder option fragments from an option text (empty for no selection)
    // and the output-type tables.
    QString VideoBitrateOption(const QString& item) const;
    QString VideoSizeOption(const QString& item) const;
    QString FrameRateOption(const QString& item) const;
    QString AspectOption(const QString& item) const;
    QString AudioBitrateOption(const QString& item) const;
    QString VolumeOption(const QString& item) const;
    QString AudioChannelsOption(const QString& item) const;
    QString SampleRateOption(const QString& item) const;
    QString OutputTypeOption(int outputTypeIndex) const;
    QString FormatOption(int outputTypeIndex) const;
    QString OutputExtension(int outputTypeIndex) const;

    // Process helpers: find and end processes by the file name of their
    // program (widget-free). A batch never stops an encoder this way any
    // more: it ends only the process it started, since another program's
    // process may carry an encoder's name. They are kept, tested, for callers
    // of the helpers' published contract.
    bool KillProcessByName(const QString& imageName);
    qint64 FindProcessId(const QString& imageName) const;
    bool EnableDebugPrivilege() const;
    bool EnablePrivilege(const ProcessToken& token, const QString& privilege, bool enable) const;

    // Ends every process named as the encoder or as lvenc; kept with the
    // process helpers above, no batch calls it.
    void StopEncoders(const QString& encoderPath);
    // The after-batch actions.
    void OpenFolderInExplorer(const QString& folder);
    // Asks for the power-off; false, after telling the user, when the
    // system refused it.
    bool ShutdownComputer();
    void EnableShutdownPrivilege();
    bool PowerOffWindows();
    // The warning for a conversion started with an empty list.
    bool WarnEmptyList() const;

    // Custom profiles (Code/Options): a file of the Config folder, read afresh.
    QStringList ReadProfileNames(const QString& fileName) const;
    QString ReadProfileValue(const QString& fileName, const QString& name) const;

    // The output folder chooser (Code/Shell): the folder to use from now on.
    QString ChooseOutputFolder(const QString& current) const;

    // Source list (Code/Sources): reading a file's size and dropping repeated
    // paths. The list's rows, its probe and the preview are the two panels' own.
    int64_t ReadFileSize(const QString& path) const;
    QStringList RemoveDuplicatePaths(const QStringList& paths) const;
};

extern TCommonLib* CommonLib;
