// The encoder command line built from values: the source rows, the output
// type, the option texts and the output folder, as the windows hand them over
// for each file. No window and no program-wide object takes part.
#include <QtTest>
#include <memory>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "Common/UtilityObjects.h"
#include "Engine/CommandBuilder.h"
#include "Engine/CommandTemplate.h"
#include "Engine/EncodeRequest.h"
#include "FileBytes.h"
#include "Options/FormatTables.h"
#include "TempAppFolder.h"

namespace {

// Writes a file with no bytes at the path. On failure, QVERIFY2 records it with the path as the
// message and returns from this helper only; the calling test goes on.
void MakeFile(const QString& path) {
    QVERIFY2(WriteFileBytes(path, {}), qPrintable(path));
}

// The items of the examples: 128, 160x120, 15, 4:3, 48, 200, stereo, 44100,
// no fit.
TOptionTexts ExampleOptions() {
    // Designated initializers must follow the member order of TOptionTexts. The channel caption "2
    // channels, Stereo" is expected to give -ac 2 through its first character, and "Off" for fit
    // and loudness gives neither -fit nor -loudness.
    return {.VideoBitrate = "128",
            .VideoSize = "160x120",
            .FrameRate = "15",
            .AspectRatio = "4:3",
            .AudioBitrate = "48",
            .AudioVolume = "200",
            .AudioChannels = "2 channels, Stereo",
            .AudioSampleRate = "44100",
            .FitSize = "Off",
            .Loudness = "Off"};
}

}  // namespace

// Each test slot gets a fresh temporary app folder from init. It sets the settings and rows the
// windows would hand over, builds one file's request through Build, and checks the argument
// vector, the log line, the script file and the log file. Settings and rows are reset before every
// slot. files and log are never reset, so nothing may depend on what an earlier slot left in them.
class CommandLineTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> app;
    // What the windows hand over, as start-up leaves it with the example items.
    TCommandSettings settings;
    // Holds the folder where encx, mxenc and VideoFile.avs are expected. It ends in "/", so
    // programFolder + "encx" forms a path, and it is the temporary app folder unless a test
    // replaces it.
    QString programFolder;
    // Passed to ComposeRequest, and also called directly for base names and folder listings. After
    // a Build, RequestedBaseName holds the base name that Build asked for.
    TFileFunc files;
    // Passed to ComposeRequest and PrepareOutputFolder. The tests read what it logged from log.txt
    // in the temporary app folder through LogLines.
    TAppFunc log;

    // This is the default output folder, which init puts into the settings. Its trailing "/" lets
    // "{out}holiday.mp4" expand to a full path.
    QString OutFolder() const { return app->path() + "Out/"; }
    // This is where ComposeRequest is expected to write the DirectShowSource script for every
    // file, real media or not.
    QString ScriptPath() const { return app->path() + "VideoFile.avs"; }

    // The source list's rows, each with its "start end" trim texts.
    QList<TSourceTrim> rows;

    // Rows keep the order they are added in. Build(path) takes the first row whose path matches
    // exactly.
    void AddRow(const QString& path, const QString& start, const QString& end) {
        rows.append({path, start, end});
    }

    // A file's request, its argument vector and its line for the log.
    struct TBuilt {
        // The composed request also carries the output folder, the requested output path, and the
        // start and duration texts used for -ss and -t.
        Command::TComposedRequest Composed;
        // Paths stay whole and unquoted, one element each, as the encoder would receive them.
        QStringList Arguments;
        // This is the single quoted text written to the log. The templates test shows it holds the
        // same words as Arguments.
        QString Line;
    };

    TBuilt Build(const TSourceTrim& row) {
        // Composed is filled first because Arguments and Line are both derived from its request.
        // Each call composes anew, so the script is rewritten and the output folder is prepared
        // again.
        TBuilt built{Command::ComposeRequest(settings, row, programFolder, files, log), {}, {}};
        built.Arguments = Arguments(built.Composed.Request);
        built.Line = CommandText(built.Composed.Request);
        return built;
    }

    // "-name value" as the vector has it, empty when the option is not there.
    static QString OptionOf(const QStringList& arguments, const QString& name) {
        // indexOf finds the first occurrence only, so a name given twice reports its first value.
        const qsizetype at = arguments.indexOf(name);
        // value(at + 1) gives an empty text when the name is the last element. Example: {"-fit",
        // "8"} with "-fit" gives "-fit 8", and a vector without "-fit" gives an empty QString.
        return at < 0 ? QString() : name + " " + arguments.value(at + 1);
    }

    // The line of the first row added for `path`; a path without one is a
    // row whose trim cells are empty.
    TBuilt Build(const QString& path) {
        // The match is the case-sensitive QString ==, so "/c/Clip.mp4" does not find a row for
        // "/c/clip.mp4".
        for (const TSourceTrim& row : rows)
            if (row.Path == path) return Build(row);
        // With no row, the start and end are empty. The expected lines then have no -ss and no -t,
        // as in sourceFrameRate and awkwardNamesRoundTrip.
        return Build(TSourceTrim{path, {}, {}});
    }

    // {exe} is the program folder and {out} the output folder, both with "/".
    QString Expand(QString pattern) const {
        // replace works on the by-value copy and is chained. For example, "{exe}encx" becomes the
        // program folder + "encx", and "{out}holiday.mp4" becomes the app path +
        // "Out/holiday.mp4".
        return pattern.replace("{exe}", programFolder).replace("{out}", OutFolder());
    }

    // Splits log.txt on "\r\n" and drops empty pieces, including the one after the final line
    // break.
    QStringList LogLines() const {
        QStringList lines;
        // Keeps what follows the first "|". A line without "|" gives indexOf -1 and mid(0), so the
        // whole line is kept.
        for (const QString& line : QString::fromUtf8(ReadFileBytes(app->filePath("log.txt"))).split("\r\n"))
            if (!line.isEmpty()) lines << line.mid(line.indexOf('|') + 1);
        return lines;
    }

private Q_SLOTS:
    // QtTest runs init before every test function, and before every data row of a data-driven one.
    // Each row therefore starts with a new folder, no rows, and the example items.
    void init() {
        // The old folder object is replaced here, so a test that skipped cleanup still starts
        // clean.
        app = std::make_unique<TempAppFolder>();
        QVERIFY(app->isValid());
        programFolder = app->path();
        // Assigning a default TCommandSettings first clears anything a test set before, such as a
        // changed FitSize or OutputFolder.
        settings = TCommandSettings();
        rows.clear();
        // Output type 0 gives an mp4 line with no -f, as the "mp4" row of outputTypes expects.
        settings.OutputType = 0;
        settings.Options = ExampleOptions();
        settings.OutputFolder = OutFolder();
    }

    // QtTest runs cleanup after every test function. Releasing the folder object here keeps one
    // test's files from reaching the next.
    void cleanup() { app.reset(); }

    // The line of a request alone, for the documented examples: the Windows
    // texts come out byte for byte, and the same examples in Linux form.
    void templates_data() {
        // Each row gives a request's fields directly, without ComposeRequest or the widgets,
        // together with the exact log line expected.
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("outputType");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("line");
        // Type 1 names "-f 3gp" even though the output given here ends in ".mp4". The request's
        // Output is used as given and not derived from the type.
        QTest::newRow("mpeg4 windows texts")
            << "C:\\Conv\\encx.exe"
            << "D:\\clips\\holiday.avi" << 1 << "C:\\Out\\holiday.mp4"
            << "C:\\Conv\\encx.exe -y -i \"D:\\clips\\holiday.avi\" -vcodec mpeg4 -acodec aac -b 128 -s "
               "160x120 "
               "-r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp -ss 00:00:10 -t 95 "
               "\"C:\\Out\\holiday.mp4\"";
        // Type 4 is expected to drop -vcodec, -r and -aspect, to put -s before -b, and to force
        // -ac 1 -ar 8000 even though the request asks for 2 and 44100.
        QTest::newRow("amr_nb windows texts")
            << "C:\\Conv\\encx.exe"
            << "D:\\clips\\holiday.avi" << 4 << "C:\\Out\\holiday.3g2"
            << "C:\\Conv\\encx.exe -y -i \"D:\\clips\\holiday.avi\" -acodec amr_nb -s 160x120 -b 128 -ab 48 "
               "-vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:10 -t 95 \"C:\\Out\\holiday.3g2\"";
        QTest::newRow("mpeg4") << "/conv/encx"
                               << "/clips/holiday.avi" << 1 << "/out/holiday.mp4"
                               << "/conv/encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac -b 128 "
                                  "-s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp "
                                  "-ss 00:00:10 -t 95 \"/out/holiday.mp4\"";
        QTest::newRow("amr_nb") << "/conv/encx"
                                << "/clips/holiday.avi" << 4 << "/out/holiday.3g2"
                                << "/conv/encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 160x120 -b 128 "
                                   "-ab 48 -vol 200 -ac 1 -ar 8000 -f 3g2 -ss 00:00:10 -t 95 "
                                   "\"/out/holiday.3g2\"";
        // A script input is passed through like any other path. Only the encoder given in the
        // request decides between encx and mxenc.
        QTest::newRow("realmedia")
            << "/conv/mxenc"
            << "/conv/VideoFile.avs" << 1 << "/out/talk.mp4"
            << "/conv/mxenc -y -i \"/conv/VideoFile.avs\" -vcodec mpeg4 -acodec aac -b 128 "
               "-s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp "
               "-ss 00:00:10 -t 95 \"/out/talk.mp4\"";
    }
    // Checks the log text and the argument vector of a request built without any settings.
    void templates() {
        QFETCH(QString, encoder);
        QFETCH(QString, input);
        QFETCH(int, outputType);
        QFETCH(QString, output);
        QFETCH(QString, line);
        TEncodeRequest request;
        request.Encoder = encoder;
        request.Input = input;
        request.Output = output;
        request.Type = outputType;
        // The texts fill the option fields in declaration order: video bitrate, size, frame rate,
        // aspect, audio bitrate, volume, channels and sample rate, as requestRecord reads them by
        // name.
        request.Options = {"128", "160x120", "15", "4:3", "48", "200", "2", "44100"};
        // The trim holds the start text and the length in seconds, which appear as -ss 00:00:10 -t
        // 95.
        request.Trim = {"00:00:10", "95"};
        QCOMPARE(CommandText(request), line);
        // The vector holds the same words, the paths whole and unquoted.
        QStringList words = line.split(' ');
        words.first() = encoder;
        // Index 3 follows the encoder, "-y" and "-i", so it is the quoted input that is replaced
        // by its unquoted form.
        words[3] = input;
        words.last() = output;
        QCOMPARE(Arguments(request), words);
    }

    // The log's quoting: a plain path is only enclosed; a double quote, and
    // backslashes before one or before the closing quote, are escaped.
    void quoteArgument_data() {
        // Each row pairs a raw argument with its expected form in the log line.
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain is only enclosed") << "D:\\clips\\holiday.avi"
                                                << "\"D:\\clips\\holiday.avi\"";
        QTest::newRow("blank") << "a b"
                               << "\"a b\"";
        // The inner double quote becomes \" inside the enclosing quotes, so a\"b is written as
        // "a\"b" in full.
        QTest::newRow("quote") << "a\"b"
                               << "\"a\\\"b\"";
        // A backslash that stands before a quote is doubled, and then the quote is escaped. a\"b
        // therefore becomes "a\\\"b".
        QTest::newRow("backslash and quote") << "a\\\"b"
                                             << "\"a\\\\\\\"b\"";
        QTest::newRow("trailing backslash") << "dir\\"
                                            << "\"dir\\\\\"";
        // An empty argument still gets the pair of quotes, so it stays one word in the line.
        QTest::newRow("empty") << ""
                               << "\"\"";
    }
    void quoteArgument() {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(QuoteArgument(argument), quoted);
    }

    // Every output type, built from the widgets for a row trimmed from
    // 00:00:10 to 00:01:45.
    void outputTypes_data() {
        // The source row is added with start 00:00:10 and end 00:01:45. 105 s minus 10 s gives the
        // expected -t 95 in every row.
        QTest::addColumn<int>("outputType");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("line");
        // These are the mpeg4 and aac fragments that the example items should give, in the order
        // the encoder line expects.
        const QString mpeg4 = " -b 128 -s 160x120 -r 15 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100";
        // amr_nb puts -s before -b. It leaves out -r and -aspect, and replaces the example
        // channels and rate with -ac 1 -ar 8000.
        const QString amr = " -s 160x120 -b 128 -ab 48 -vol 200 -ac 1 -ar 8000";
        QTest::newRow("mp4") << 0 << "/clips/holiday.avi"
                             << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac" + mpeg4 +
                                    " -ss 00:00:10 -t 95 \"{out}holiday.mp4\"";
        // Types 1 to 4 add -f with the container and take the container as the file extension.
        // Type 0 gives neither -f nor any extension other than .mp4.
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
        // No display aspect: the picture keeps the source's shape.
        QTest::newRow("mp4 h264")
            << 5 << "/clips/holiday.avi"
            << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec h264 -acodec aac -b 128 -s "
               "160x120 -r 15 -ab 48 -vol 200 -ac 2 -ar 44100 -ss 00:00:10 -t 95 "
               "\"{out}holiday.mp4\"";
        // A .rm source switches the program to mxenc. The input becomes the script in the program
        // folder, while the output name still comes from the source's base name "talk".
        QTest::newRow("realmedia mp4")
            << 0 << "/clips/talk.rm"
            << "{exe}mxenc -y -i \"{exe}VideoFile.avs\" -vcodec mpeg4 -acodec aac" + mpeg4 +
                   " -ss 00:00:10 -t 95 \"{out}talk.mp4\"";
    }
    // Checks both the log line and the script, whose content is expected to name the source for
    // every output type.
    void outputTypes() {
        QFETCH(int, outputType);
        QFETCH(QString, source);
        QFETCH(QString, line);
        AddRow(source, "00:00:10", "00:01:45");
        settings.OutputType = outputType;
        QCOMPARE(Build(source).Line, Expand(line));
        // The script bytes end in "\r\n", and the source path is embedded as UTF-8 inside double
        // quotes.
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }

    // Reads the composed request field by field, not the rendered line, for the default mp4 type
    // and the example items.
    void requestRecord() {
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        const TBuilt built = Build("/clips/holiday.avi");
        const TEncodeRequest& r = built.Composed.Request;
        QCOMPARE(r.Encoder, programFolder + "encx");
        QCOMPARE(r.Input, QString("/clips/holiday.avi"));
        QCOMPARE(r.Type, 0);
        QCOMPARE(
            QStringList({r.Options.VideoBitrate, r.Options.VideoSize, r.Options.FrameRate, r.Options.Aspect}),
            QStringList({"128", "160x120", "15", "4:3"}));
        QCOMPARE(
            QStringList({r.Options.AudioBitrate, r.Options.Volume, r.Options.Channels, r.Options.SampleRate}),
            QStringList({"48", "200", "2", "44100"}));
        // Type 0 has no container, so the vector must carry no -f at all.
        QCOMPARE(OptionOf(built.Arguments, "-f"), QString());
        QCOMPARE(QStringList({r.Trim.Start, r.Trim.Seconds}), QStringList({"00:00:10", "95"}));
        QCOMPARE(built.Composed.OutputFolder, OutFolder());
        // RequestedOutput is the name before any clash check. With an empty output folder it
        // equals the final Output.
        QCOMPARE(built.Composed.RequestedOutput, OutFolder() + "holiday.mp4");
        QCOMPARE(r.Output, OutFolder() + "holiday.mp4");
        // Both the fit and the loudness are "Off" in the example items, so both fields are
        // expected to be empty or zero.
        QVERIFY(!r.FitMegabytes && !r.LoudnessLufs);
        QCOMPARE(built.Composed.StartTime, QString("00:00:10"));
        QCOMPARE(built.Composed.Duration, QString("95"));
    }

    // Only ".rm" and ".rmvb", exactly so, go to mxenc through the script; the
    // script always names the source itself.
    void encoderChoice_data() {
        // Each row names a source and whether the test expects it to take the mxenc path.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("realMedia");
        QTest::newRow("rm") << "/v/talk.rm" << true;
        QTest::newRow("rmvb") << "/v/talk.rmvb" << true;
        // Only the exact lower-case suffixes count, so "Clip.RM" stays with encx.
        QTest::newRow("RM in capitals") << "/v/Clip.RM" << false;
        QTest::newRow("Rmvb mixed case") << "/v/Clip.Rmvb" << false;
        QTest::newRow("avi") << "/v/clip.avi" << false;
        // Only the last extension is checked, so ".rm.avi" is an avi.
        QTest::newRow("rm inside the name") << "/v/clip.rm.avi" << false;
        // The check looks at the file name's extension and not at the folder, so "v.rm/clip" is
        // not real media.
        QTest::newRow("rm in a folder name") << "/v.rm/clip" << false;
    }
    // Checks the program at index 0 and the input at index 3 of the vector, together with the
    // request's Input field.
    void encoderChoice() {
        QFETCH(QString, source);
        QFETCH(bool, realMedia);
        const TBuilt built = Build(source);
        const QStringList& arguments = built.Arguments;
        QCOMPARE(arguments.at(0), programFolder + (realMedia ? "mxenc" : "encx"));
        QCOMPARE(arguments.at(3), realMedia ? ScriptPath() : source);
        QCOMPARE(built.Composed.Request.Input, arguments.at(3));
        // Even when encx reads the source directly, the script is still rewritten to name it.
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }

    // Two builds in a row, to show that the second file replaces the first file's script and does
    // not append to it.
    void scriptRewrittenForEveryFile() {
        Build("/clips/talk.rmvb");
        QCOMPARE(
            ReadFileBytes(ScriptPath()),
            QByteArray("DirectShowSource(\"/clips/talk.rmvb\", fps=29.9700898503294, convertfps=true)\r\n"));
        Build("/clips/a.avi");
        QCOMPARE(ReadFileBytes(ScriptPath()),
                 QByteArray("DirectShowSource(\"/clips/a.avi\", fps=29.9700898503294, convertfps=true)\r\n"));
    }

    // A folder created at the script's path makes the script file impossible to create.
    void scriptCannotBeWritten() {
        QVERIFY(QDir().mkpath(ScriptPath()));  // a folder stands where the script goes
        // QFAIL is reached only if Build returns normally. An exception of another type would
        // leave the test with an uncaught exception.
        try {
            Build("/clips/talk.rm");
            QFAIL("no error raised");
        } catch (const EFCreateError& error) {
            // Only the start of the message is fixed. What follows the path is left open.
            QVERIFY2(error.Message.startsWith("Cannot create file \"" + ScriptPath() + "\". "),
                     qPrintable(error.Message));
        }
    }

    // Entries already in the output folder: a trailing "/" makes a folder,
    // a leading "@" a symbolic link to a folder.
    void uniqueOutputName_data() {
        // present lists the names to create before building. A trailing "/" means a folder, and a
        // leading "@" means a link.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("output");
        QTest::newRow("free") << "/c/holiday.avi" << QStringList{} << "holiday.mp4";
        // The clash test counts any entry with the base name, whatever its extension. holiday.txt
        // therefore pushes the mp4 to holiday_1.
        QTest::newRow("other extension takes the name")
            << "/c/holiday.avi" << QStringList{"holiday.txt"} << "holiday_1.mp4";
        QTest::newRow("two taken") << "/c/holiday.avi" << QStringList{"holiday.mp4", "holiday_1.mp4"}
                                   << "holiday_2.mp4";
        // Numbering starts only when the bare name is taken. A free holiday.mp4 is used even
        // though holiday_1.mp4 exists.
        QTest::newRow("only the second taken")
            << "/c/holiday.avi" << QStringList{"holiday_1.mp4"} << "holiday.mp4";
        // Names are compared with case sensitivity, so HOLIDAY.MP4 does not block holiday.mp4.
        QTest::newRow("other case is free")
            << "/c/holiday.avi" << QStringList{"HOLIDAY.MP4"} << "holiday.mp4";
        // The suffix is added after the whole base name "clip_3". An existing "_3" is not treated
        // as a counter.
        QTest::newRow("numbered source") << "/c/clip_3.avi" << QStringList{"clip_3.mp4"} << "clip_3_1.mp4";
        QTest::newRow("numbered source twice")
            << "/c/clip_3.avi" << QStringList{"clip_3.mp4", "clip_3_1.3gp"} << "clip_3_2.mp4";
        // With a.mp4 and a_1 to a_9 taken, the counter goes on to 10 and is not limited to one
        // digit.
        QTest::newRow("past nine") << "/c/a.avi"
                                   << QStringList{"a.mp4",   "a_1.mp4", "a_2.mp4", "a_3.mp4", "a_4.mp4",
                                                  "a_5.mp4", "a_6.mp4", "a_7.mp4", "a_8.mp4", "a_9.mp4"}
                                   << "a_10.mp4";
        // Only the last extension is removed, so "a.b" is the base name. Its 3gp entry takes the
        // name, giving a.b_1.mp4.
        QTest::newRow("dotted base name") << "/c/a.b.avi" << QStringList{"a.b.3gp"} << "a.b_1.mp4";
        // A hidden ".<name>.converting" entry counts as taken, so a file still being written is
        // not overwritten.
        QTest::newRow("being written")
            << "/c/holiday.avi" << QStringList{".holiday.mp4.converting"} << "holiday_1.mp4";
        QTest::newRow("numbered name being written")
            << "/c/holiday.avi" << QStringList{"holiday.mp4", ".holiday_1.mp4.converting"} << "holiday_2.mp4";
        // A plain folder named holiday.d does not count, but a link with the same name does.
        QTest::newRow("plain folder is no entry")
            << "/c/holiday.avi" << QStringList{"holiday.d/"} << "holiday.mp4";
        QTest::newRow("linked folder is an entry")
            << "/c/holiday.avi" << QStringList{"@holiday.d"} << "holiday_1.mp4";
    }
    // Creates the listed entries in the output folder, then checks the last argument and the base
    // name that Build requested.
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
        const QStringList arguments = Build(source).Arguments;
        QCOMPARE(arguments.last(), OutFolder() + output);
        // RequestedBaseName is left on the shared files object by Build, so it is checked right
        // after the build in the same test.
        QCOMPARE(files.RequestedBaseName, files.FileBaseName(source));
    }

    // Each row pairs a path with the base name FileBaseName is expected to return.
    void fileBaseName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("baseName");
        QTest::newRow("plain") << "/clips/holiday.avi"
                               << "holiday";
        QTest::newRow("last extension only") << "/clips/a.b.avi"
                                             << "a.b";
        // A name with no dot gives an empty base name, not the whole name.
        QTest::newRow("no dot") << "/clips/holiday"
                                << "";
        // A dot in the folder part does not count, so "/clips.d/holiday" still has no base name.
        QTest::newRow("dot in the folder only") << "/clips.d/holiday"
                                                << "";
        // A name that starts with its only dot gives an empty base name.
        QTest::newRow("dot name") << "/clips/.avi"
                                  << "";
        // A trailing dot counts as an empty extension, and it is removed.
        QTest::newRow("trailing dot") << "/clips/holiday."
                                      << "holiday";
        // Only "/" separates folders, so a backslash stays part of the name.
        QTest::newRow("backslash is a name character") << "/clips/a\\b.avi"
                                                       << "a\\b";
        QTest::newRow("colon is a name character") << "/clips/C:a.avi"
                                                   << "C:a";
        // Without any "/", the whole text is the file name.
        QTest::newRow("no folder") << "holiday.avi"
                                   << "holiday";
    }
    void fileBaseName() {
        QFETCH(QString, path);
        QFETCH(QString, baseName);
        QCOMPARE(files.FileBaseName(path), baseName);
    }

    // The folder sub.mp4 is expected to be left out, while the hidden file is listed.
    void listFolderFiles() {
        const QString folder = OutFolder();
        QVERIFY(QDir().mkpath(folder + "sub.mp4"));
        MakeFile(folder + "a.mp4");
        MakeFile(folder + "b.MP4");
        MakeFile(folder + ".hidden.mp4");
        MakeFile(folder + "c.mp4.txt");
        QStringList all = files.ListFolderFiles(folder);
        // Sorting before the compare keeps the check independent of the order the listing returns.
        all.sort();
        QCOMPARE(all, (QStringList{folder + ".hidden.mp4", folder + "a.mp4", folder + "b.MP4",
                                   folder + "c.mp4.txt"}));
        // The extension filter is case-sensitive and matches only the end of the name. b.MP4 and
        // c.mp4.txt are therefore left out.
        QStringList mp4 = files.ListFolderFiles(folder, ".mp4");
        mp4.sort();
        QCOMPARE(mp4, (QStringList{folder + ".hidden.mp4", folder + "a.mp4"}));
    }

    // Option combos without a selection give their fallbacks, not the
    // defaults of the lists; the volume leaves a lone blank.
    void fallbackFragments() {
        // The row gives the -ss 00:00:10 -t 95 that both expected lines carry.
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        // With every text empty, each option falls back to its own default: -b 512, -s 320x240, -r
        // 25, -aspect 4:3 and -ab 64. The empty volume leaves two blanks between "-ab 64" and
        // "-ac".
        settings.Options = TOptionTexts();  // no option combo has a selection
        QCOMPARE(
            Build("/clips/holiday.avi").Line,
            Expand("{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac -b 512 -s 320x240 -r 25 "
                   "-aspect 4:3 -ab 64  -ac 2 -ar 44100 -ss 00:00:10 -t 95 \"{out}holiday.mp4\""));
        // With type 2, amr_nb still takes the fallback size and bitrate, and again leaves the
        // double blank where the volume would go.
        settings.OutputType = 2;
        QCOMPARE(
            Build("/clips/holiday.avi").Line,
            Expand("{exe}encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 320x240 -b 512 -ab 64  -ac 1 "
                   "-ar 8000 -f 3gp -ss 00:00:10 -t 95 \"{out}holiday.3gp\""));
        // The channel count is the caption's first character; a position
        // without an item gives the fallback.
        const QStringList channels = SplitOptionList(ChannelList()).Items;
        TOptionTexts texts;
        // The first caption is expected to begin with "1".
        texts.AudioChannels = channels.value(0);
        QCOMPARE(Command::EncodeOptionsOf(texts).Channels, QString("1"));
        // QList::value gives an empty text past the end of the list. The channel count then falls
        // back to "2".
        texts.AudioChannels = channels.value(7);
        QCOMPARE(Command::EncodeOptionsOf(texts).Channels, QString("2"));
    }

    // The frame-rate item that keeps the source's rate gives no -r at all,
    // for any output type that takes a rate.
    void sourceFrameRate_data() {
        // No row is added, so these lines carry no -ss or -t.
        QTest::addColumn<int>("outputType");
        QTest::addColumn<QString>("line");
        QTest::newRow("h264") << 5
                              << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec h264 -acodec aac -b 2500 -s "
                                 "1280x720 -ab 48 -vol 200 -ac 2 -ar 44100 \"{out}holiday.mp4\"";
        // The mpeg4 line keeps -aspect and -f 3gp, and only -r disappears. The h264 line has no
        // aspect anyway.
        QTest::newRow("mpeg4")
            << 1
            << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec mpeg4 -acodec aac -b 2500 -s "
               "1280x720 -aspect 4:3 -ab 48 -vol 200 -ac 2 -ar 44100 -f 3gp \"{out}holiday.3gp\"";
    }
    // Overrides the frame rate, size and bitrate on top of the example items. All other options
    // keep their example texts.
    void sourceFrameRate() {
        QFETCH(int, outputType);
        QFETCH(QString, line);
        settings.OutputType = outputType;
        settings.Options.FrameRate = "Same as source";
        settings.Options.VideoSize = "1280x720";
        settings.Options.VideoBitrate = "2500";
        QCOMPARE(Build("/clips/holiday.avi").Line, Expand(line));
    }

    // "Fit each file in" as shown, chosen or typed: a size gives -fit in
    // megabytes, anything else no fit.
    void fitSizeOption_data() {
        // Each row pairs the text in the fit combo with the -fit fragment it should produce, or
        // none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("off") << "Off"
                             << "";
        QTest::newRow("item") << "8 MB"
                              << "-fit 8";
        QTest::newRow("typed without unit") << "12"
                                            << "-fit 12";
        // A decimal comma is read as a point, and the unit may be in lower case, giving -fit 7.5.
        QTest::newRow("typed with a decimal comma") << "7,5 mb"
                                                    << "-fit 7.5";
        // Blanks around the text are ignored.
        QTest::newRow("blanks around") << " 25 MB "
                                       << "-fit 25";
        // A size of zero or below gives no fit. "0 MB" and "-8" both give none.
        QTest::newRow("zero") << "0 MB"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no size") << "big"
                                 << "";
        QTest::newRow("negative") << "-8"
                                  << "";
    }
    // OptionOf returns only "-fit value", so the position of the option in the line is checked
    // separately in fitSizeInTheLine.
    void fitSizeOption() {
        QFETCH(QString, text);
        QFETCH(QString, fragment);
        settings.Options.FitSize = text;
        QCOMPARE(OptionOf(Build("/clips/holiday.avi").Arguments, "-fit"), fragment);
    }

    // The fit goes last before the output, on every kind of line.
    void fitSizeInTheLine_data() {
        // Each row pairs an output type with the full line expected when "8 MB" is chosen.
        QTest::addColumn<int>("outputType");
        QTest::addColumn<QString>("line");
        // On the h264 line, -fit 8 comes after -ss and -t and just before the quoted output.
        QTest::newRow("h264")
            << 5
            << "{exe}encx -y -i \"/clips/holiday.avi\" -vcodec h264 -acodec aac -b 128 -s 160x120 "
               "-r 15 -ab 48 -vol 200 -ac 2 -ar 44100 -ss 00:00:10 -t 95 -fit 8 \"{out}holiday.mp4\"";
        QTest::newRow("amr_nb")
            << 2
            << "{exe}encx -y -i \"/clips/holiday.avi\" -acodec amr_nb -s 160x120 -b 128 -ab 48 "
               "-vol 200 -ac 1 -ar 8000 -f 3gp -ss 00:00:10 -t 95 -fit 8 \"{out}holiday.3gp\"";
    }
    // The same row and fit are used for both line kinds, so only the output type changes the
    // expected text.
    void fitSizeInTheLine() {
        QFETCH(int, outputType);
        QFETCH(QString, line);
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        settings.OutputType = outputType;
        settings.Options.FitSize = "8 MB";
        QCOMPARE(Build("/clips/holiday.avi").Line, Expand(line));
    }

    // "Even loudness" as shown: a target gives -loudness in LUFS, Off and
    // anything that is no item nothing.
    void loudnessOption_data() {
        // Each row pairs the text in the loudness combo with the -loudness fragment it should
        // produce, or none.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("off") << "Off"
                             << "";
        // The leading signed number is taken, and the words in brackets after "LUFS" are ignored.
        QTest::newRow("web") << "-14 LUFS (web, social)"
                             << "-loudness -14";
        QTest::newRow("plain") << "-16 LUFS"
                               << "-loudness -16";
        QTest::newRow("broadcast") << "-23 LUFS (EBU R128)"
                                   << "-loudness -23";
        // A bare number without "LUFS" is not taken as a target.
        QTest::newRow("no item") << "-16"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Sets only the loudness text. The fit stays "Off", so no -fit appears in these lines.
    void loudnessOption() {
        QFETCH(QString, text);
        QFETCH(QString, fragment);
        settings.Options.Loudness = text;
        QCOMPARE(OptionOf(Build("/clips/holiday.avi").Arguments, "-loudness"), fragment);
    }

    // The loudness follows the fit, before the output.
    void loudnessInTheLine() {
        // Both options are set, so the expected line shows their order: -fit 8 and then -loudness
        // -16.
        AddRow("/clips/holiday.avi", "00:00:10", "00:01:45");
        settings.OutputType = 5;
        settings.Options.FitSize = "8 MB";
        settings.Options.Loudness = "-16 LUFS";
        QCOMPARE(Build("/clips/holiday.avi").Line,
                 Expand("{exe}encx -y -i \"/clips/holiday.avi\" -vcodec h264 -acodec aac -b 128 -s 160x120 "
                        "-r 15 -ab 48 -vol 200 -ac 2 -ar 44100 -ss 00:00:10 -t 95 -fit 8 -loudness -16 "
                        "\"{out}holiday.mp4\""));
    }

    // Rows are "path|start|end": the trim the list holds for a path, as
    // TCustomProc looks it up. Paths differing only in case are other files.
    void trimTimes_data() {
        // rows holds "path|start|end" texts that the test splits into trim rows. start and
        // duration are the expected results.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("duration");
        // A trim that covers 00:00:00 to 00:05:00 still gives a duration, 300 s, and is not
        // dropped as "whole file".
        QTest::newRow("whole length still trims") << QStringList{"/c/a.avi|00:00:00|00:05:00"} << "/c/a.avi"
                                                  << "00:00:00"
                                                  << "300";
        // The later row for holiday.avi wins: 105 s minus 10 s gives 95. The row for other.avi is
        // ignored.
        QTest::newRow("last of two rows of the path wins")
            << QStringList{"/c/holiday.avi|00:00:05|00:00:20", "/c/holiday.avi|00:00:10|00:01:45",
                           "/c/other.avi|00:00:01|00:00:02"}
            << "/c/holiday.avi"
            << "00:00:10"
            << "95";
        // Only "/c/Clip.mp4" matches exactly, giving 3 s minus 1 s, which is 2.
        QTest::newRow("another case is another file")
            << QStringList{"/c/Clip.mp4|00:00:01|00:00:03", "/c/clip.mp4|00:00:00|00:00:04"} << "/c/Clip.mp4"
            << "00:00:01"
            << "2";
        // An upper-case path does not match, so both results are empty.
        QTest::newRow("no row of that case") << QStringList{"/C/A.AVI|00:00:05|00:00:20"} << "/c/a.avi"
                                             << ""
                                             << "";
        QTest::newRow("no row converts the whole file") << QStringList{} << "/c/a.avi"
                                                        << ""
                                                        << "";
        // The last row's start text "00:20" is returned. It does not split into three parts, so
        // the earlier parsed start of 10 s stays, and the duration is 90 minus 10, which is 80.
        QTest::newRow("two-part time keeps the earlier value")
            << QStringList{"/c/a.avi|00:00:10|00:01:00", "/c/a.avi|00:20|00:01:30"} << "/c/a.avi"
            << "00:20"
            << "80";
        // Hours count: 02:00:01 is 7201 s, and 7201 minus 3600 is 3601.
        QTest::newRow("hours count") << QStringList{"/c/a.avi|01:00:00|02:00:01"} << "/c/a.avi"
                                     << "01:00:00"
                                     << "3601";
    }
    // Builds the trim list from the rows and calls the two lookups directly, without building a
    // line.
    void trimTimes() {
        QFETCH(QStringList, rows);
        QFETCH(QString, path);
        QFETCH(QString, start);
        QFETCH(QString, duration);
        QList<TSourceTrim> trims;
        for (const QString& row : rows) {
            // Every row text has exactly two "|", so cells[0] to cells[2] always exist.
            const QStringList cells = row.split('|');
            trims.append({cells[0], cells[1], cells[2]});
        }
        QCOMPARE(Command::TrimStartOf(trims, path), start);
        QCOMPARE(Command::TrimDurationOf(trims, path), duration);
    }

    // Each file's line carries its own row's cut: rows of one path, or of
    // paths differing only in case, never lend each other their times. A
    // time that does not split into three parts counts as 0.
    void eachRowGetsItsOwnTimeRange_data() {
        // Each file is built from its own row, not looked up by path. That is why rows of one path
        // keep their own ranges here, unlike trimTimes.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("timeRanges");
        QTest::newRow("names differing in case")
            << QStringList{"/c/Clip.mp4|00:00:01|00:00:03", "/c/clip.mp4|00:00:00|00:00:04"}
            << QStringList{" -ss 00:00:01 -t 2", " -ss 00:00:00 -t 4"};
        QTest::newRow("one path twice")
            << QStringList{"/c/a.avi|00:00:05|00:00:20", "/c/a.avi|00:00:10|00:01:45"}
            << QStringList{" -ss 00:00:05 -t 15", " -ss 00:00:10 -t 95"};
        QTest::newRow("two-part start")
            << QStringList{"/c/a.avi|00:20|00:01:30"} << QStringList{" -ss 00:20 -t 90"};
        QTest::newRow("hours count") << QStringList{"/c/a.avi|01:00:00|02:00:01"}
                                     << QStringList{" -ss 01:00:00 -t 3601"};
    }
    // Rebuilds the " -ss start -t length" fragment from the vector. It then checks that fragment
    // against the composed start and duration, and against the log line just before the quoted
    // output.
    void eachRowGetsItsOwnTimeRange() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, timeRanges);
        QStringList built;
        for (const QString& row : rows) {
            const QStringList cells = row.split('|');
            const TBuilt command = Build(TSourceTrim{cells[0], cells[1], cells[2]});
            const QString start = OptionOf(command.Arguments, "-ss");
            const QString length = OptionOf(command.Arguments, "-t");
            // A row without -ss would give an empty fragment, and the endsWith check below would
            // then fail.
            const QString timeRange = start.isEmpty() ? QString() : " " + start + " " + length;
            QVERIFY(timeRange.endsWith(" -t " + command.Composed.Duration));
            QVERIFY(timeRange.startsWith(" -ss " + command.Composed.StartTime + " "));
            // The trailing ' "' shows the range comes right before a quoted word. Here that is the
            // output, since no fit or loudness is set.
            QVERIFY(command.Line.contains(timeRange + " \""));
            built << timeRange;
        }
        QCOMPARE(built, timeRanges);
    }

    // The middle part "x1" of the start cannot be read as a number.
    void unparsableTimeRaises() {
        AddRow("/c/a.avi", "00:x1:10", "00:01:00");
        try {
            Build("/c/a.avi");
            QFAIL("no error raised");
        } catch (const EConvertError& error) {
            QCOMPARE(error.Message, QString("'x1' is not a valid integer value"));
        }
        // Nothing of the file was prepared.
        QVERIFY(!QFile::exists(ScriptPath()));
        // The exception must come before the script is written and before the output folder is
        // logged. The trim is therefore parsed first.
        QVERIFY(LogLines().isEmpty());
    }

    // The folder is two levels below a folder that does not exist yet, and it has no trailing
    // slash.
    void outputFolderGetsSlashAndLog() {
        const QString folder = app->path() + "Out/deeper/still";
        settings.OutputFolder = folder;
        const TBuilt built = Build("/c/a.avi");
        const QStringList& arguments = built.Arguments;
        QCOMPARE(built.Composed.OutputFolder, folder + "/");
        QCOMPARE(arguments.last(), folder + "/a.mp4");
        // Preparing the folder creates every missing level.
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(LogLines(), QStringList{"Output directory " + folder + "/"});
        // An existing folder is fine, and keeps its slash.
        QCOMPARE(Command::PrepareOutputFolder(settings.OutputFolder, log), folder + "/");
        QCOMPARE(LogLines().last(), "Output directory " + folder + "/");
    }

    // A plain file named "blocker" stands where a folder of the output path must go, so the folder
    // cannot be made.
    void outputFolderThatCannotBeMade() {
        MakeFile(app->path() + "blocker");
        const QString folder = app->path() + "blocker/out/";
        settings.OutputFolder = folder;
        const QStringList arguments = Build("/c/a.avi").Arguments;
        // The failure is written to the log with the folder as given, already ending in "/".
        QCOMPARE(LogLines(), QStringList{"Output directory error. ->" + folder});
        // The line is still built; the encoder will fail to write there.
        QCOMPARE(arguments.last(), folder + "a.mp4");
    }

    // Every awkward name stands whole in the argument vector, also with a
    // program folder that holds blanks and an output folder of odd characters.
    void awkwardNamesRoundTrip_data() {
        // Each row gives a name used both as a folder and as a file name under "/clips/".
        QTest::addColumn<QString>("name");
        QTest::newRow("blanks") << "summer  holiday 2.avi";
        QTest::newRow("double quotes") << "say \"cheese\".avi";
        QTest::newRow("backslashes") << "a\\b\\\\c.avi";
        QTest::newRow("backslash before quote") << "a\\\"b.avi";
        // "dir\" has no dot, so its base name is empty and the expected output is the folder +
        // ".mp4".
        QTest::newRow("trailing backslash") << "dir\\";
        QTest::newRow("dollar and backquotes") << "$HOME $(id) `x`.avi";
        // A leading dash stays inside a path element, so it is never read as an option.
        QTest::newRow("leading dash") << "-y.avi";
        QTest::newRow("single quote") << "it's.avi";
        QTest::newRow("utf-8") << QString::fromUtf8("Ünïcödé ファイル 🎬.avi");
        QTest::newRow("tab and newline") << "a\tb\nc.avi";
        QTest::newRow("colon and star") << "a:b*?.avi";
        QTest::newRow("realmedia with blanks") << "my talk.rm";
    }
    // No row is added, so the expected vector has no -ss or -t. Type 0 gives no -f either.
    void awkwardNamesRoundTrip() {
        QFETCH(QString, name);
        // The program folder holds blanks and is created, so the script can be written into it.
        programFolder = app->path() + "Program Files/Movarin Conv/";
        QVERIFY(QDir().mkpath(programFolder));
        // The output folder holds a double quote, a backslash, "$", " -d " and a non-ASCII letter.
        // Build must create it and keep it whole.
        const QString outFolder = app->path() + QString::fromUtf8("Out \"q\" \\ $x -d Ü/");
        settings.OutputFolder = outFolder;

        const QString source = "/clips/" + name + "/" + name;
        // This uses the same exact-suffix rule that encoderChoice checks.
        const bool realMedia = name.endsWith(".rm");
        const QStringList arguments = Build(source).Arguments;
        QCOMPARE(arguments.first(), programFolder + (realMedia ? "mxenc" : "encx"));
        const QString input = realMedia ? programFolder + "VideoFile.avs" : source;
        // The output is derived with the same FileBaseName that the tests check separately.
        const QString output = outFolder + files.FileBaseName(source) + ".mp4";
        QCOMPARE(arguments.mid(1),
                 (QStringList{"-y",  "-i",   input,     "-vcodec", "mpeg4", "-acodec", "aac",   "-b",
                              "128", "-s",   "160x120", "-r",      "15",    "-aspect", "4:3",   "-ab",
                              "48",  "-vol", "200",     "-ac",     "2",     "-ar",     "44100", output}));
        QVERIFY(QFileInfo(outFolder).isDir());
        // The script quotes the source as raw UTF-8, without escaping, even for names that hold
        // double quotes.
        QCOMPARE(ReadFileBytes(programFolder + "VideoFile.avs"),
                 "DirectShowSource(\"" + source.toUtf8() + "\", fps=29.9700898503294, convertfps=true)\r\n");
    }
};

// QTEST_GUILESS_MAIN builds a QCoreApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandLine.moc"
