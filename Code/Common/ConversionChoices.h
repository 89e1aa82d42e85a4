#pragma once
// What the user chose in the windows for a conversion, as values, and the one
// interface through which the program-wide objects read those choices. The
// main window implements it; a test can hand in values of its own, so the
// rules that use the choices run without any window.
#include <QList>
#include <QString>

// The trim cells of one source row.
struct TSourceTrim {
    QString Path;
    QString StartTime;
    QString EndTime;
};

// One row of the source list as a batch takes it when Convert is clicked.
struct TBatchRow {
    QString Path;
    bool Checked = false;
    QString StartTime;
    QString EndTime;
};

// What is done when a batch has converted its last file.
struct TAfterBatchChoices {
    bool ShowOutputFolder = false;
    bool Shutdown = false;
};

// The encoding option texts: the items selected in the Options dialog's
// combos, empty where a combo has no selection, and the size each file is
// fitted in as the dialog shows it ("Off", "8 MB", or as typed).
struct TOptionTexts {
    QString VideoBitrate;
    QString VideoSize;
    QString FrameRate;
    QString AspectRatio;
    QString AudioBitrate;
    QString AudioVolume;
    QString AudioChannels;
    QString AudioSampleRate;
    QString FitSize;
    QString Loudness;  // "Even loudness", as shown
};

// Everything the encoder command line of a file is built from besides the
// file itself, read afresh for each file.
struct TCommandSettings {
    int OutputType = -1;  // the position chosen in the output-type combo
    TOptionTexts Options;
    QString OutputFolder;  // as the output-folder box shows it
};

class TConversionChoices {
public:
    virtual ~TConversionChoices() = default;
    // The source rows' trim cells, in list order.
    virtual QList<TSourceTrim> SourceTrims() const = 0;
    // The rows, the output type, the option texts and the output folder as
    // they stand now.
    virtual TCommandSettings CommandSettings() const = 0;
    // The two after-batch choices.
    virtual bool ShowOutputFolderWhenDone() const = 0;
    virtual bool ShutdownWhenDone() const = 0;
    // The custom profile selected in the Options dialog is applied to its
    // option combos again; the command builder does so before it reads them.
    virtual void LoadCustomProfile() = 0;
};
