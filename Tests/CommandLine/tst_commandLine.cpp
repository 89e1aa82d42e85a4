// The encoder command line built from real widgets: a source row, the output
// type, the option combos and the output folder, in a temporary program folder.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UnitCustomProc.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandLineSplitter.h"
#include "Engine/CommandTemplate.h"
#include "FileBytes.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "TempAppFolder.h"

namespace {

// A row as the source list holds it: "start end" trim texts, checked.
void AddRow(const QString& path, const QString& start, const QString& end) {
    auto* item = new QTreeWidgetItem(QStringList{"True", path, "1.00 MB", end, start, end, end});
    FrmMainForm->dxTreeSourceFileInfo->addTopLevelItem(item);
}

void Select(QComboBox* combo, const QString& item) {
    const int index = combo->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
}

void MakeFile(const QString& path) {
    QVERIFY2(WriteFileBytes(path, {}), qPrintable(path));
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> app;

    QString OutFolder() const { return app->path() + "Out/"; }
    QString ScriptPath() const { return app->path() + "VideoFile.avs"; }

    // {exe} is the program folder and {out} the output folder, both with "/".
    QString Expand(QString pattern) const {
        return pattern.replace("{exe}", CommonLib->ExeFolder).replace("{out}", OutFolder());
    }

    QStringList LogLines() const {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(ReadFileBytes(app->filePath("log.txt"))).split("\r\n"))
            if (!line.isEmpty()) lines << line.mid(line.indexOf('|') + 1);
        return lines;
    }

    // The items of the examples: 128, 160x120, 15, 4:3, 48, 200, stereo, 44100.
    static void SelectExampleItems() {
        Select(frmOption->cbbVideoBitrate, "128");
        Select(frmOption->cbbVideoSize, "160x120");
        Select(frmOption->cbbFramerate, "15");
        Select(frmOption->cbbAspectratio, "4:3");
        Select(frmOption->cbbAudioBitrate, "48");
        Select(frmOption->cbbAudioVolumeGain, "200");
        Select(frmOption->cbbAudioChannels, "2 channels, Stereo");
        Select(frmOption->cbbAudioSample, "44100");
    }

private Q_SLOTS:
    void init() {
        app = std::make_unique<TempAppFolder>();
        QVERIFY(app->isValid());
        StartProgramWithoutSplash();
        SelectExampleItems();
        FrmMainForm->edtOutputFolder->setText(OutFolder());
    }

    void cleanup() {
        FreeProgram();
        app.reset();
    }

    // The join of the pieces alone, for the exact parameter records of the
    // documented examples: the Windows texts come out byte for byte, and the
    // same examples in Linux form.
    void templates_data() {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("line");
        QTest::newRow("mpeg4 windows texts")
            << "C:\\Conv\\encx.exe"
            << "D:\\clips\\holiday.avi"
            << " -vcodec mpeg4 -acodec aac"
            << " -f 3gp"
            << "C:\\Out\\holiday.mp4"
            << "C:\\Conv\\encx.exe -y -i \"D:\\clips\\holiday.avi\" -vcodec mpeg4 -acodec aac -b 128 -s "
               "160x120 "
               "-r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp -ss 00:00:10 -t 95 "
               "\"C:\\Out\\holiday.mp4\"";
        QTest::newRow("amr_nb windows texts")
            << "C:\\Conv\\encx.exe"
            << "D:\\clips\\holiday.avi"
            << " -acodec amr_nb"
            << " -f 3g2"
            << "C:\\Out\\holiday.3g2"
            << "C:\\Conv\\encx.exe -y -i \"D:\\clips\\holiday.avi\" -acodec amr_nb -s 160x120 -b 128 -ab 48 "
               "-vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:10 -t 95 \"C:\\Out\\holiday.3g2\"";
        QTest::newRow("mpeg4") << "/conv/encx"
                               << "/clips/holiday.avi"
                               << " -vcodec mpeg4 -acodec aac"
                               << " -f 3gp"
                               << "/out/holiday.mp4"
                               << "/conv/encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac -b 128 "
                                  "-s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp "
                                  "-ss 00:00:10 -t 95 \"/out/holiday.mp4\"";
        QTest::newRow("amr_nb") << "/conv/encx"
                                << "/clips/holiday.avi"
                                << " -acodec amr_nb"
                                << " -f 3g2"
                                << "/out/holiday.3g2"
                                << "/conv/encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 160x120 -b 128 "
                                   "-ab 48 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:10 -t 95 "
                                   "\"/out/holiday.3g2\"";
        QTest::newRow("realmedia")
            << "/conv/mxenc"
            << "/conv/VideoFile.avs"
            << " -vcodec mpeg4 -acodec aac"
            << " -f 3gp"
            << "/out/talk.mp4"
            << "/conv/mxenc -y -i \"/conv/VideoFile.avs\" -vcodec mpeg4 -acodec aac -b 128 "
               "-s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp "
               "-ss 00:00:10 -t 95 \"/out/talk.mp4\"";
    }
    void templates() {
        QFETCH(QString, encoder);
        QFETCH(QString, input);
        QFETCH(QString, codec);
        QFETCH(QString, format);
        QFETCH(QString, output);
        QFETCH(QString, line);
        TConvertParameterStruct p;
        p.EncoderFile = encoder;
        p.InputFile = input;
        p.OutputTypeArgs = codec;
        p.VideoBitrate = " -b 128";
        p.VideoSize = " -s 160x120";
        p.FrameRate = " -r 15";
        p.AspectRatio = " -aspect 4:3";
        p.AudioBitrate = " -ab 48";
        p.AudioVolume = " -vol 200";
        p.AudioChannels = " -ac 2";
        p.AudioSampleRate = " -ar 44100";
        p.OutputFormat = format;
        p.TimeRange = " -ss 00:00:10 -t 95";
        QCOMPARE(JoinCommandLine(p, output), line);
    }

    // Every output type, built from the widgets for a row trimmed from
    // 00:00:10 to 00:01:45.
    void outputTypes_data() {
        QTest::addColumn<int>("outputType");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("line");
        const QString mpeg4 = " -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100";
        const QString amr = " -s 160x120 -b 128 -ab 48 -vol 200 -ac 1 -ar 8000";
        QTest::newRow("mp4") << 0 << "/clips/holiday.avi"
                             << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac" + mpeg4 +
                                    " -ss 00:00:10 -t 95 \"{out}holiday.mp4\"";
        QTest::newRow("3gp mpeg4") << 1 << "/clips/holiday.avi"
                                   << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac" +
                                          mpeg4 + " -f 3gp -ss 00:00:10 -t 95 \"{out}holiday.3gp\"";
        QTest::newRow("3gp amr_nb") << 2 << "/clips/holiday.avi"
                                    << "{exe}encx -y -i \"/clips/holiday.avi\" -acodec amr_nb" + amr +
                                           " -f 3gp -ss 00:00:10 -t 95 \"{out}holiday.3gp\"";
        QTest::newRow("3g2 mpeg4") << 3 << "/clips/holiday.avi"
                                   << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac" +
                                          mpeg4 + " -f 3g2 -ss 00:00:10 -t 95 \"{out}holiday.3g2\"";
        QTest::newRow("3g2 amr_nb") << 4 << "/clips/holiday.avi"
                                    << "{exe}encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 160x120 -b "
                                       "128 -ab 48 -vol 200 -ac 1 "
                                       "-ar 8000 -f 3g2 -ss 00:00:10 -t 95 \"{out}holiday.3g2\"";
        QTest::newRow("realmedia mp4")
            << 0 << "/clips/talk.rm"
            << "{exe}mxenc -y -i \"{exe}VideoFile.avs\" -vcodec mpeg4 -acodec aac" + mpeg4 +
                   " -ss 00:00:10 -t 95 \"{out}talk.mp4\"";
    }
    void outputTypes() {
        QFETCH(int, outputType);
        QFETCH(QString, source);
        QFETCH(QString, line);
        AddRow(source, "00:00:10", "00:01:45");
        FrmMainForm->cbbOutputFiletype->setCurrentIndex(outputType);
        QCOMPARE(CustomProc->BuildCommandLine(source), Expand(line));
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }

    void parameterRecord() {
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        CommonLib->ConvertParameter.Reserved = "";
        CustomProc->BuildCommandLine("/clips/holiday.avi");
        const TConvertParameterStruct& p = CommonLib->ConvertParameter;
        QCOMPARE(p.EncoderFile, CommonLib->ExeFolder + "encx");
        QCOMPARE(p.InputFile, QString("/clips/holiday.avi"));
        QCOMPARE(p.OutputTypeArgs, QString(" -vcodec mpeg4 -acodec aac"));
        QCOMPARE(p.VideoBitrate + p.VideoSize + p.FrameRate + p.AspectRatio,
                 QString(" -b 128 -s 160x120 -r 15 -aspect 4:3"));
        QCOMPARE(p.AudioBitrate + p.AudioVolume + p.AudioChannels + p.AudioSampleRate,
                 QString(" -ab 48 -vol 200 -ac 2 -ar 44100"));
        QCOMPARE(p.Reserved, QString());
        QCOMPARE(p.OutputFormat, QString());
        QCOMPARE(p.TimeRange, QString(" -ss 00:00:10 -t 95"));
        QCOMPARE(p.OutputFolder, OutFolder());
        QCOMPARE(p.BaseName, QString("holiday"));
        QCOMPARE(p.OutputExt, QString(".mp4"));
        QCOMPARE(CustomProc->StartTime, QString("00:00:10"));
        QCOMPARE(CustomProc->Duration, QString("95"));
        QCOMPARE(CommonLib->ExeFolder, app->path());
    }

    // Only ".rm" and ".rmvb", exactly so, go to mxenc through the script; the
    // script always names the source itself.
    void encoderChoice_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("realMedia");
        QTest::newRow("rm") << "/v/talk.rm" << true;
        QTest::newRow("rmvb") << "/v/talk.rmvb" << true;
        QTest::newRow("RM in capitals") << "/v/Clip.RM" << false;
        QTest::newRow("Rmvb mixed case") << "/v/Clip.Rmvb" << false;
        QTest::newRow("avi") << "/v/clip.avi" << false;
        QTest::newRow("rm inside the name") << "/v/clip.rm.avi" << false;
        QTest::newRow("rm in a folder name") << "/v.rm/clip" << false;
    }
    void encoderChoice() {
        QFETCH(QString, source);
        QFETCH(bool, realMedia);
        const QStringList arguments = SplitCommandLine(CustomProc->BuildCommandLine(source));
        QCOMPARE(arguments.at(0), CommonLib->ExeFolder + (realMedia ? "mxenc" : "encx"));
        QCOMPARE(arguments.at(3), realMedia ? ScriptPath() : source);
        QCOMPARE(CommonLib->ConvertParameter.InputFile, arguments.at(3));
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }

    void scriptRewrittenForEveryFile() {
        CustomProc->BuildCommandLine("/clips/talk.rmvb");
        QCOMPARE(
            ReadFileBytes(ScriptPath()),
            QByteArray("DirectShowSource(\"/clips/talk.rmvb\", fps=29.9700898503294, convertfps=true)\r\n"));
        CustomProc->BuildCommandLine("/clips/a.avi");
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 QByteArray("DirectShowSource(\"/clips/a.avi\", fps=29.9700898503294, convertfps=true)\r\n"));
    }

    void scriptCannotBeWritten() {
        QVERIFY(QDir().mkpath(ScriptPath()));  // a folder stands where the script goes
        try {
            CustomProc->BuildCommandLine("/clips/talk.rm");
            QFAIL("no error raised");
        } catch (const EFCreateError& error) {
            QVERIFY2(error.Message.startsWith("Cannot create file \"" + ScriptPath() + "\". "),
                     qPrintable(error.Message));
        }
    }

    // Entries already in the output folder: a trailing "/" makes a folder,
    // a leading "@" a symbolic link to a folder.
    void uniqueOutputName_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("output");
        QTest::newRow("free") << "/c/holiday.avi" << QStringList{} << "holiday.mp4";
        QTest::newRow("other extension takes the name")
            << "/c/holiday.avi" << QStringList{"holiday.txt"} << "holiday_1.mp4";
        QTest::newRow("two taken") << "/c/holiday.avi" << QStringList{"holiday.mp4", "holiday_1.mp4"}
                                   << "holiday_2.mp4";
        QTest::newRow("only the second taken")
            << "/c/holiday.avi" << QStringList{"holiday_1.mp4"} << "holiday.mp4";
        QTest::newRow("other case is free")
            << "/c/holiday.avi" << QStringList{"HOLIDAY.MP4"} << "holiday.mp4";
        QTest::newRow("numbered source") << "/c/clip_3.avi" << QStringList{"clip_3.mp4"} << "clip_3_1.mp4";
        QTest::newRow("numbered source twice")
            << "/c/clip_3.avi" << QStringList{"clip_3.mp4", "clip_3_1.3gp"} << "clip_3_2.mp4";
        QTest::newRow("past nine") << "/c/a.avi"
                                   << QStringList{"a.mp4",   "a_1.mp4", "a_2.mp4", "a_3.mp4", "a_4.mp4",
                                                  "a_5.mp4", "a_6.mp4", "a_7.mp4", "a_8.mp4", "a_9.mp4"}
                                   << "a_10.mp4";
        QTest::newRow("dotted base name") << "/c/a.b.avi" << QStringList{"a.b.3gp"} << "a.b_1.mp4";
        QTest::newRow("plain folder is no entry")
            << "/c/holiday.avi" << QStringList{"holiday.d/"} << "holiday.mp4";
        QTest::newRow("linked folder is an entry")
            << "/c/holiday.avi" << QStringList{"@holiday.d"} << "holiday_1.mp4";
    }
    void uniqueOutputName() {
        QFETCH(QString, source);
        QFETCH(QStringList, present);
        QFETCH(QString, output);
        QVERIFY(QDir().mkpath(OutFolder()));
        for (const QString& entry : present) {
            if (entry.endsWith('/'))
                QVERIFY(QDir().mkpath(OutFolder() + entry));
            else if (entry.startsWith('@'))
                QVERIFY(QFile::link(app->path(), OutFolder() + entry.mid(1)));
            else
                MakeFile(OutFolder() + entry);
        }
        const QStringList arguments = SplitCommandLine(CustomProc->BuildCommandLine(source));
        QCOMPARE(arguments.last(), OutFolder() + output);
        QCOMPARE(FileFunc->RequestedBaseName, FileFunc->FileBaseName(source));
    }

    void fileBaseName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("baseName");
        QTest::newRow("plain") << "/clips/holiday.avi"
                               << "holiday";
        QTest::newRow("last extension only") << "/clips/a.b.avi"
                                             << "a.b";
        QTest::newRow("no dot") << "/clips/holiday"
                                << "";
        QTest::newRow("dot in the folder only") << "/clips.d/holiday"
                                                << "";
        QTest::newRow("dot name") << "/clips/.avi"
                                  << "";
        QTest::newRow("trailing dot") << "/clips/holiday."
                                      << "holiday";
        QTest::newRow("backslash is a name character") << "/clips/a\\b.avi"
                                                       << "a\\b";
        QTest::newRow("colon is a name character") << "/clips/C:a.avi"
                                                   << "C:a";
        QTest::newRow("no folder") << "holiday.avi"
                                   << "holiday";
    }
    void fileBaseName() {
        QFETCH(QString, path);
        QFETCH(QString, baseName);
        QCOMPARE(FileFunc->FileBaseName(path), baseName);
    }

    void listFolderFiles() {
        const QString folder = OutFolder();
        QVERIFY(QDir().mkpath(folder + "sub.mp4"));
        MakeFile(folder + "a.mp4");
        MakeFile(folder + "b.MP4");
        MakeFile(folder + ".hidden.mp4");
        MakeFile(folder + "c.mp4.txt");
        QStringList all = FileFunc->ListFolderFiles(folder);
        all.sort();
        QCOMPARE(all, (QStringList{folder + ".hidden.mp4", folder + "a.mp4", folder + "b.MP4",
                                   folder + "c.mp4.txt"}));
        QStringList mp4 = FileFunc->ListFolderFiles(folder, ".mp4");
        mp4.sort();
        QCOMPARE(mp4, (QStringList{folder + ".hidden.mp4", folder + "a.mp4"}));
    }

    // Option combos without a selection give their fallbacks, not the
    // defaults of the lists; the volume leaves a lone blank.
    void fallbackFragments() {
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        for (QComboBox* combo :
             {frmOption->cbbVideoBitrate, frmOption->cbbVideoSize, frmOption->cbbFramerate,
              frmOption->cbbAspectratio, frmOption->cbbAudioBitrate, frmOption->cbbAudioVolumeGain,
              frmOption->cbbAudioChannels, frmOption->cbbAudioSample})
            combo->setCurrentIndex(-1);
        QCOMPARE(
            CustomProc->BuildCommandLine("/clips/holiday.avi"),
            Expand("{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac -b 512 -s 320x240 -r 25 "
                   "-aspect 4:3 -ab 64  -ac 2 -ar 44100 -ss 00:00:10 -t 95 \"{out}holiday.mp4\""));
        FrmMainForm->cbbOutputFiletype->setCurrentIndex(2);
        QCOMPARE(
            CustomProc->BuildCommandLine("/clips/holiday.avi"),
            Expand("{exe}encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 320x240 -b 512 -ab 64  -ac 1 "
                   "-ar 8000 -f 3gp -ss 00:00:10 -t 95 \"{out}holiday.3gp\""));
        // The channel count is the caption's first character.
        Select(frmOption->cbbAudioChannels, "1 channel, Mono");
        QCOMPARE(CommonLib->AudioChannelsOption(frmOption->cbbAudioChannels, 0), QString(" -ac 1"));
        QCOMPARE(CommonLib->AudioChannelsOption(frmOption->cbbAudioChannels, 7), QString(" -ac 2"));
    }

    // Rows are "path|start|end"; the expected start and duration texts are
    // also what the time range is made of.
    void trimTimes_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("timeRange");
        QTest::newRow("whole length still trims") << QStringList{"/c/a.avi|00:00:00|00:05:00"} << "/c/a.avi"
                                                  << "00:00:00"
                                                  << "300"
                                                  << " -ss 00:00:00 -t 300";
        QTest::newRow("last of two rows wins, any case")
            << QStringList{"/c/Holiday.avi|00:00:05|00:00:20", "/C/HOLIDAY.AVI|00:00:10|00:01:45",
                           "/c/other.avi|00:00:01|00:00:02"}
            << "/c/holiday.avi"
            << "00:00:10"
            << "95"
            << " -ss 00:00:10 -t 95";
        QTest::newRow("only a to z fold") << QStringList{"/c/Ä.avi|00:00:05|00:00:20"} << "/c/ä.avi"
                                          << ""
                                          << ""
                                          << "";
        QTest::newRow("no row converts the whole file") << QStringList{} << "/c/a.avi"
                                                        << ""
                                                        << ""
                                                        << "";
        QTest::newRow("two-part time keeps the earlier value")
            << QStringList{"/c/a.avi|00:00:10|00:01:00", "/c/a.avi|00:20|00:01:30"} << "/c/a.avi"
            << "00:20"
            << "80"
            << " -ss 00:20 -t 80";
        QTest::newRow("hours count") << QStringList{"/c/a.avi|01:00:00|02:00:01"} << "/c/a.avi"
                                     << "01:00:00"
                                     << "3601"
                                     << " -ss 01:00:00 -t 3601";
    }
    void trimTimes() {
        QFETCH(QStringList, rows);
        QFETCH(QString, path);
        QFETCH(QString, start);
        QFETCH(QString, duration);
        QFETCH(QString, timeRange);
        for (const QString& row : rows) {
            const QStringList cells = row.split('|');
            AddRow(cells[0], cells[1], cells[2]);
        }
        QCOMPARE(CustomProc->TrimStartOf(path), start);
        QCOMPARE(CustomProc->TrimDurationOf(path), duration);
        CustomProc->BuildCommandLine(path);
        QCOMPARE(CommonLib->ConvertParameter.TimeRange, timeRange);
        QCOMPARE(CustomProc->StartTime, start);
        QCOMPARE(CustomProc->Duration, duration);
    }

    void unparsableTimeRaises() {
        AddRow("/c/a.avi", "00:x1:10", "00:01:00");
        try {
            CustomProc->BuildCommandLine("/c/a.avi");
            QFAIL("no error raised");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message, QString("'x1' is not a valid integer value"));
        }
        // Nothing of the file was prepared.
        QVERIFY(!QFile::exists(ScriptPath()));
        QVERIFY(LogLines().isEmpty());
    }

    void outputFolderGetsSlashAndLog() {
        const QString folder = app->path() + "Out/deeper/still";
        FrmMainForm->edtOutputFolder->setText(folder);
        const QStringList arguments = SplitCommandLine(CustomProc->BuildCommandLine("/c/a.avi"));
        QCOMPARE(CommonLib->ConvertParameter.OutputFolder, folder + "/");
        QCOMPARE(arguments.last(), folder + "/a.mp4");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(LogLines(), QStringList{"Output directory " + folder + "/"});
        // An existing folder is fine, and keeps its slash.
        QCOMPARE(CustomProc->PrepareOutputFolder(), folder + "/");
        QCOMPARE(LogLines().last(), "Output directory " + folder + "/");
    }

    void outputFolderThatCannotBeMade() {
        MakeFile(app->path() + "blocker");
        const QString folder = app->path() + "blocker/out/";
        FrmMainForm->edtOutputFolder->setText(folder);
        const QStringList arguments = SplitCommandLine(CustomProc->BuildCommandLine("/c/a.avi"));
        QCOMPARE(LogLines(), QStringList{"Output directory error. ->" + folder});
        // The line is still built; the encoder will fail to write there.
        QCOMPARE(arguments.last(), folder + "a.mp4");
    }

    // Every awkward name comes back whole from the built line, also with a
    // program folder that holds blanks and an output folder of odd characters.
    void awkwardNamesRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "summer  holiday 2.avi";
        QTest::newRow("double quotes") << "say \"cheese\".avi";
        QTest::newRow("backslashes") << "a\\b\\\\c.avi";
        QTest::newRow("backslash before quote") << "a\\\"b.avi";
        QTest::newRow("trailing backslash") << "dir\\";
        QTest::newRow("dollar and backquotes") << "$HOME $(id) `x`.avi";
        QTest::newRow("leading dash") << "-y.avi";
        QTest::newRow("single quote") << "it's.avi";
        QTest::newRow("utf-8") << QString::fromUtf8("Ünïcödé ファイル 🎬.avi");
        QTest::newRow("realmedia with blanks") << "my talk.rm";
    }
    void awkwardNamesRoundTrip() {
        QFETCH(QString, name);
        const QString programFolder = app->path() + "Program Files/Movarin Conv/";
        QVERIFY(QDir().mkpath(programFolder));
        for (const char* encoder : {"encx", "mxenc"}) {
            MakeFile(programFolder + encoder);
            QVERIFY(QFile::setPermissions(programFolder + encoder, QFile::ReadOwner | QFile::ExeOwner));
        }
        MakeFile(app->path() + "Program");  // a shorter prefix that is no executable
        CommonLib->ExeFolder = programFolder;
        const QString outFolder = app->path() + QString::fromUtf8("Out \"q\" \\ $x -d Ü/");
        FrmMainForm->edtOutputFolder->setText(outFolder);

        const QString source = "/clips/" + name + "/" + name;
        const bool realMedia = name.endsWith(".rm");
        const QStringList arguments = SplitEncoderCommand(CustomProc->BuildCommandLine(source));
        QCOMPARE(arguments.first(), programFolder + (realMedia ? "mxenc" : "encx"));
        const QString input = realMedia ? programFolder + "VideoFile.avs" : source;
        const QString output = outFolder + FileFunc->FileBaseName(source) + ".mp4";
        QCOMPARE(arguments.mid(1),
                 (QStringList{"-y",  "-i",   input,     "-vcodec", "mpeg4", "-acodec", "aac",   "-b",
                              "128", "-s",   "160x120", "-r",      "15",    "-aspect", "4:3",   "-ab",
                              "48",  "-vol", "200",     "-ac",     "2",     "-ar",     "44100", output}));
        QVERIFY(QFileInfo(outFolder).isDir());
        QCOMPARE(ReadFileBytes(programFolder + "VideoFile.avs"),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }

    // The check column's text is what the conversion reads; the check box is
    // what the user ticks. Each follows the other.
    void checkColumnFollowsCheckBox() {
        QTreeWidget* grid = FrmMainForm->dxTreeSourceFileInfo;
        AddRow("/c/a.avi", "00:00:00", "00:00:05");
        auto* unchecked = new QTreeWidgetItem(QStringList{"False", "/c/b.avi"});
        grid->addTopLevelItem(unchecked);
        QTreeWidgetItem* checked = grid->topLevelItem(0);
        QCOMPARE(checked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
        QCOMPARE(unchecked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Unchecked);

        checked->setCheckState(TFrmMainForm::dxtrlchkCheckStatus, Qt::Unchecked);
        QCOMPARE(checked->text(TFrmMainForm::dxtrlchkCheckStatus), QString("False"));
        unchecked->setText(TFrmMainForm::dxtrlchkCheckStatus, "True");
        QCOMPARE(unchecked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);

        // A click on the box, as the user does it.
        FrmMainForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmMainForm));
        const QModelIndex index = grid->model()->index(0, TFrmMainForm::dxtrlchkCheckStatus);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(checked->text(TFrmMainForm::dxtrlchkCheckStatus), QString("True"));
        QCOMPARE(checked->checkState(TFrmMainForm::dxtrlchkCheckStatus), Qt::Checked);
    }

    void windowsCarryTheirNames() {
        QCOMPARE(FrmMainForm->dxTreeSourceFileInfo->columnCount(), 7);
        const QTreeWidgetItem* header = FrmMainForm->dxTreeSourceFileInfo->headerItem();
        QStringList captions;
        for (int column = 0; column < 7; ++column) captions << header->text(column);
        QCOMPARE(captions, (QStringList{"", "File Name", "File Size", "Duration", "Start Time", "End Time",
                                        "Cut Time"}));
        for (const char* name : {"dxTreeSourceFileInfo", "cbbOutputFiletype", "cbbProfile", "edtOutputFolder",
                                 "chkShowOutputDirectory", "chkShutdown", "lblTitle"})
            QVERIFY2(FrmMainForm->findChild<QWidget*>(name) != nullptr, name);
        for (const char* name :
             {"cbbVideoSize", "cbbVideoBitrate", "cbbFramerate", "cbbAspectratio", "cbbAudioBitrate",
              "cbbAudioSample", "cbbAudioVolumeGain", "cbbAudioChannels", "cbbCustomProfile"}) {
            auto* combo = frmOption->findChild<QComboBox*>(name);
            QVERIFY2(combo != nullptr, name);
            if (combo != frmOption->cbbCustomProfile) QVERIFY2(combo->count() > 0, name);
        }
        // The built-in layout, before any user settings are loaded into it.
        const TFrmMainForm builtIn;
        QVERIFY(builtIn.chkShowOutputDirectory->isChecked());
        QVERIFY(!builtIn.chkShutdown->isChecked());
        QCOMPARE(FrmMainForm->cbbOutputFiletype->currentText(), QString("MPEG4 Video Files (*.mp4)"));
        QCOMPARE(FrmMainForm->cbbProfile->currentText(), QString("Normal Quality"));
        QCOMPARE(frmOption->cbbAudioVolumeGain->count(), 21);
        QCOMPARE(frmOption->cbbAudioVolumeGain->currentText(), QString("200"));
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandLine.moc"
