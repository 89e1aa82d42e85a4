// What the encoders tell their caller: the status lines the progress dialog
// reads, and for every kind of bad input a one-line reason, a non-zero exit,
// no output left behind and the source untouched.
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <csignal>

#include "EncoderHarness.h"
#include "FileBytes.h"
#include "MediaFixtures.h"
#include "UnprivilegedRun.h"

namespace {

// Shared options for the tests below: MPEG-4 picture at 160x120 and 15 frames per second with 4:3
// aspect, and AAC sound in stereo at 44100 Hz. These are the first matrix row's options without
// its volume. Tests append their own options, such as a bigger size or a trim, after these.
const QStringList VideoOptions{"-vcodec", "mpeg4",   "-acodec", "aac", "-b",      "128",
                               "-s",      "160x120", "-r",      "15",  "-aspect", "4:3",
                               "-ab",     "128",     "-ac",     "2",   "-ar",     "44100"};

// SHA-1 of the file's whole contents. It is 20 bytes for any file that can be read, even an empty
// one, so an empty result elsewhere means no file was digested.
QByteArray Digest(const QString& path) {
    return QCryptographicHash::hash(ReadFileBytes(path), QCryptographicHash::Sha1);
}

// A longer clip, so that a conversion runs for a few status lines.
QString LongClip() {
    // Every test that wants a run lasting several status lines asks for this same fixture name, so
    // they all share one clip.
    return TestClip("reports-long.mp4", 40.0, "640x480", 25);
}

// One status line while a picture is converted: frame count, quantizer with one decimal, size so
// far, time with two decimals and bitrate. It carries no line end, because status lines are
// separated by "\r" only.
const QRegularExpression VideoStatus(
    R"(^frame= \d+ q= \d+\.\d size= \d+kB time= \d+\.\d\d bitrate= \d+\.\dkbits/s$)");
// The final line of a run with pictures. It has "Lsize=" instead of "size=" and ends with "\n",
// and its time is captured so the caller can read the output's length.
const QRegularExpression VideoFinal(
    R"(^frame= \d+ q= \d+\.\d Lsize= \d+kB time= (\d+\.\d\d) bitrate= \d+\.\dkbits/s\n$)");
// The status line of a run with sound only: no frame or quantizer fields.
const QRegularExpression AudioStatus(R"(^size= \d+kB time= \d+\.\d\d bitrate= \d+\.\dkbits/s$)");
// The final line of a sound-only run, which captures its time like the picture form does.
const QRegularExpression AudioFinal(R"(^Lsize= \d+kB time= (\d+\.\d\d) bitrate= \d+\.\dkbits/s\n$)");

}  // namespace

// Checks what the encoder programs say and what they leave on disk. Each slot runs encx or mxenc
// through the harness, sometimes signalling it mid-run, then checks stderr text, the exit code and
// the files around the output. All slots share one temporary work folder, so fixtures made by one
// data row stay for the next.
class EncoderReportsTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;

    // Checks the whole stderr of a run: "\r"-ended status lines with rising
    // times, then the final line; returns the final line's seconds.
    double checkStatusText(const QByteArray& err, const QRegularExpression& status,
                           const QRegularExpression& final, int* statusLines) {
        // For example, stderr of "frame= …time= 1.00…\rframe= …time= 2.00…\rframe= … Lsize=… time=
        // 30.00 …\n" splits into three pieces: two status lines and the final line, which returns
        // 30.0.
        const QStringList pieces = QString::fromUtf8(err).split('\r');
        // Starting below any real time lets the first status line always pass the order check.
        double previous = -1;
        // Every piece but the last must be a status line. A stderr without "\r" is a single piece
        // and is only checked as a final line.
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            const QRegularExpressionMatch m = status.match(pieces[i]);
            if (!m.hasMatch()) {
                qWarning().noquote() << "status line:" << pieces[i];
                // On a failure the count is left as the caller set it, and -1 tells the caller the
                // text did not have the expected shape.
                return -1;
            }
            // Takes the text after "time= " up to the next space, for example "12.34". The regex
            // has already matched, so the field is there.
            const double time = pieces[i].section("time= ", 1).section(' ', 0, 0).toDouble();
            // Equal times pass; only a time lower than the one before fails.
            if (time < previous) return -1;
            previous = time;
        }
        *statusLines = static_cast<int>(pieces.size()) - 1;
        const QRegularExpressionMatch last = final.match(pieces.last());
        if (!last.hasMatch()) qWarning().noquote() << "final line:" << pieces.last();
        return last.hasMatch() ? last.captured(1).toDouble() : -1;
    }

private Q_SLOTS:
    // Any later file path depends on the work folder, so a failed creation stops the whole run
    // here.
    void initTestCase() { QVERIFY(work.isValid()); }

    void videoStatusLines() {
        const QString source = LongClip();
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("status.mp4");
        // Trimming 30 s from a 40 s clip starting at 2 s fits inside the source, so the final line
        // must say exactly 30.00.
        const EncoderResult run = RunEncoderProgram(
            "encx", QStringList{"-y",  "-i",    source, "-vcodec",  "mpeg4", "-acodec", "aac",
                                "-b",  "1024",  "-s",   "704x576",  "-r",    "15",      "-aspect",
                                "4:3", "-ab",   "128",  "-vol",     "300",   "-ac",     "2",
                                "-ar", "48000", "-ss",  "00:00:02", "-t",    "30",      output});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        int lines = 0;
        // The returned value is -1 whenever the shape or order check fails, so this one comparison
        // covers the line format, the rising times and the final length.
        QCOMPARE(checkStatusText(run.err, VideoStatus, VideoFinal, &lines), 30.0);
        // About twice a second, never more often.
        QVERIFY2(lines <= run.elapsedMs / 500 + 1,
                 qPrintable(QString("%1 lines in %2 ms").arg(lines).arg(run.elapsedMs)));
        // A short run may finish before its first status line, so a line is required only when the
        // run took more than 3 s.
        if (run.elapsedMs > 3000) QVERIFY(lines >= 1);
    }

    void audioOnlyStatusLines() {
        // A 6-second sine tone in AAC with no picture stream, so the run prints the sound-only
        // line forms.
        const QString source = MediaFixture(
            "reports-sound.mp4",
            {"-f", "lavfi", "-i", "sine=frequency=500:sample_rate=48000:duration=6", "-c:a", "aac"});
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("sound.3g2");
        // The size and bitrate options are given even though the source has no pictures; the probe
        // below shows that no picture stream is made from them.
        const EncoderResult run =
            RunEncoderProgram("encx", {"-y", "-i", source, "-acodec", "amr_nb", "-s", "176x144", "-b", "128",
                                       "-ab", "48", "-ac", "1", "-ar", "8000", "-f", "3g2", output});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        int lines = 0;
        // A 6-second source gives a final time within 0.05 s of 6.
        QVERIFY(qAbs(checkStatusText(run.err, AudioStatus, AudioFinal, &lines) - 6.0) < 0.05);
        const MediaFacts facts = ProbeMedia(output);
        QVERIFY(facts.video.isEmpty());
        QCOMPARE(facts.audio.size(), 1);
        QCOMPARE(facts.audio.first().codec, QString("amr_nb"));
    }

    void stopEndsTheRunAtOnce() {
        // A previous output, which the stopped run must leave as it was.
        const QString output = work.filePath("stopped.mp4");
        // Pre-existing bytes at the output path. After the stop they must still be the same.
        QVERIFY(WriteFileBytes(output, "previous output"));
        EncoderProcess encoder(EncoderPath("encx"), QStringList{"-y", "-i", LongClip()} + VideoOptions +
                                                        QStringList{"-s", "704x576", "-b", "1024", output});
        QVERIFY(encoder.started());
        // Waiting for the first status line makes sure the conversion is under way, and has opened
        // its temporary file, before the stop is sent.
        QTRY_VERIFY_WITH_TIMEOUT(encoder.readErr().contains("frame="), 20000);
        // While a run is going, its output is written under the temporary name, not over the
        // previous output.
        QVERIFY(QFile::exists(PartialPathOf(output)));
        QElapsedTimer sinceStop;
        sinceStop.start();
        // SIGTERM can be caught, so the program gets the chance to clean up before it ends.
        encoder.signal(SIGTERM);
        const EncoderResult run = encoder.wait(20000);
        // The program that started it kills it 3 s after asking: it has to be
        // gone well before that, even on a busy machine.
        QVERIFY2(sinceStop.elapsed() < 2000, qPrintable(QString::number(sinceStop.elapsed())));
        // A caught stop is a normal exit with a failing code, not a crash.
        QVERIFY(!run.crashed && run.exitCode != 0);
        // The stop message starts with "\r", so it ends the last status line as the progress
        // reader expects, and it names signal 15.
        QVERIFY2(run.err.endsWith("\rencx: stopped by signal 15\n"), run.err.right(200).constData());
        // The previous output was never replaced, and the temporary was removed on the way out.
        QCOMPARE(ReadFileBytes(output), QByteArray("previous output"));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    void fullDiskKeepsPreviousOutput() {
        const QString output = work.filePath("full.mp4");
        // The same previous output as in the stop test, which a failed write must also leave
        // alone.
        QVERIFY(WriteFileBytes(output, "previous output"));
        // Writes past 64 KiB fail as they would on a full disk.
        const EncoderResult run = RunEncoderProgram(
            "encx", QStringList{"-y", "-i", LongClip()} + VideoOptions + QStringList{output}, 60000,
            {qint64{64} * 1024});
        QVERIFY(!run.crashed && run.exitCode != 0);
        // The reason names the output path and carries the system's text for a write past a file
        // size limit.
        QVERIFY2(run.err.contains("encx: cannot write the output " + output.toUtf8() + ": File too large"),
                 run.err.right(200).constData());
        // When the write fails, the previous output is still there unchanged and no temporary is
        // left.
        QCOMPARE(ReadFileBytes(output), QByteArray("previous output"));
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    void killedRunLeavesNoHalfFile() {
        const QString output = work.filePath("killed.mp4");
        // Starts with no output at all, so the existence check after the kill is meaningful.
        QFile::remove(output);
        {
            EncoderProcess encoder(EncoderPath("encx"),
                                   QStringList{"-y", "-i", LongClip()} + VideoOptions +
                                       QStringList{"-s", "704x576", "-b", "1024", output});
            QTRY_VERIFY_WITH_TIMEOUT(encoder.readErr().contains("frame="), 20000);
            // SIGKILL cannot be caught, so the program has no chance to clean up. This shows what
            // an abrupt end leaves on disk.
            encoder.signal(SIGKILL);
            QVERIFY(encoder.wait(20000).crashed);
        }
        // The output name is never created during a run, so a killed run leaves only the temporary
        // file.
        QVERIFY(!QFile::exists(output));
        // The leftover temporary is expected here, and it is what the next run has to handle.
        QVERIFY(QFile::exists(PartialPathOf(output)));
        // The next run on that output takes the leftover away.
        const EncoderResult next =
            RunEncoderProgram("encx", QStringList{"-y", "-i", TestClip("reports.avi", 2.0)} + VideoOptions +
                                          QStringList{output});
        QVERIFY2(next.exitCode == 0, next.err.constData());
        QVERIFY(ProbeMedia(output).readable);
        // A successful run leaves no temporary, including the one left by the killed run.
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    // A picture that ends long before the sound: the final line gives the
    // output's length, where the progress dialog ends.
    void finalLineGivesTheOutputsLength() {
        // One second of picture and twelve seconds of sound in one file, so the two streams end
        // far apart.
        const QString source = MediaFixture(
            "reports-short-picture.mp4",
            {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
             "sine=frequency=500:sample_rate=44100:duration=12", "-c:v", "libx264", "-c:a", "aac"});
        QVERIFY(!source.isEmpty());
        const QString output = work.filePath("short-picture.mp4");
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", source} + VideoOptions + QStringList{output});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        int lines = 0;
        // The final time is compared against the probed sound length, not against the one-second
        // picture.
        const double final = checkStatusText(run.err, VideoStatus, VideoFinal, &lines);
        const MediaFacts facts = ProbeMedia(output);
        QCOMPARE(facts.audio.size(), 1);
        // The sound keeps its full length after the picture has ended.
        QVERIFY2(facts.audio.first().seconds > 11.9,
                 qPrintable(QString::number(facts.audio.first().seconds)));
        // The final line follows the longer stream, within 0.05 s.
        QVERIFY2(qAbs(final - facts.audio.first().seconds) < 0.05, qPrintable(QString::number(final)));
    }

    // Names of up to 255 bytes, as downloaded titles in CJK characters
    // reach: the temporary file must fit the folder's limit too, and the
    // output keeps its whole name.
    void longOutputName() {
        // U+6620 takes three bytes in UTF-8: 81 × 3 = 243, plus 4 for ".mp4", gives 247 bytes,
        // which is 8 bytes below the 255 limit.
        const QString name = QString(81, QChar(0x6620)) + ".mp4";  // 247 bytes in UTF-8
        // Confirms the byte count the name was built for, so the limit check below tests what it
        // means to.
        QCOMPARE(name.toUtf8().size(), 247);
        const QString output = work.filePath(name);
        // A 20-second trim keeps the run long enough to find the temporary, yet lets it end on its
        // own.
        EncoderProcess encoder(EncoderPath("encx"), QStringList{"-y", "-i", LongClip()} + VideoOptions +
                                                        QStringList{"-t", "20", output});
        QTRY_VERIFY_WITH_TIMEOUT(encoder.readErr().contains("frame="), 20000);
        // The program removes a stopped run's temporary by this name.
        const QString partial = PartialPathOf(output);
        QVERIFY2(QFile::exists(partial), qPrintable(partial));
        // Only 8 bytes are left after the 247-byte output name, so the temporary's name has to fit
        // within the 255-byte limit.
        QVERIFY(QFileInfo(partial).fileName().toUtf8().size() <= 255);
        // The temporary is in the output's own folder.
        QCOMPARE(QFileInfo(partial).path(), work.path());
        const EncoderResult run = encoder.wait(120000);
        QVERIFY2(run.exitCode == 0, run.err.right(300).constData());
        QVERIFY(ProbeMedia(output).readable);
        // Once the run completes, the temporary under the long name is gone too.
        QVERIFY(!QFile::exists(partial));
        // Another long name with the same start gets a temporary of its own.
        QVERIFY(PartialPathOf(work.filePath(QString(81, QChar(0x6620)) + ".3gp")) != partial);
    }

    // With -y, what is not a regular file under the output's name is the
    // user's (a pipe another program reads, a device, a link to a file
    // elsewhere): it is named and left as it is, before anything is written.
    void outputThatIsNoFile_data() {
        // The kind text also appears word for word in the expected message.
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "a named pipe";
        QTest::newRow("symbolic link") << "a symbolic link";
        QTest::newRow("device") << "a device";
    }

    void outputThatIsNoFile() {
        QFETCH(QString, kind);
        // A named pipe is made at this path; the other kinds switch to their own file names.
        QString output = work.filePath("pipe.mp4");
        const QString linked = work.filePath("linked.txt");
        if (kind == "a named pipe") {
            QFile::remove(output);
            // mkfifo returns 0 on success. Mode 0600 lets only the owner read or write the pipe.
            QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
        } else if (kind == "a symbolic link") {
            output = work.filePath("link.mp4");
            // The link's target holds text that must survive, checked at the end.
            QVERIFY(WriteFileBytes(linked, "the user's notes"));
            QFile::remove(output);
            // QFile::link makes a symbolic link on this platform, pointing to the notes file.
            QVERIFY(QFile::link(linked, output));
        } else {
            // A null device of our own: an encoder that replaced it must not
            // replace the system's.
            output = work.filePath("null.mp4");
            QFile::remove(output);
            // The device numbers are the ones the comment above calls a null device. Making the
            // node fails without privilege, and the row is then skipped rather than failed.
            if (::mknod(QFile::encodeName(output).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("making a device takes root");
        }
        // Zero-filled so the fields compared later have defined values before lstat fills them.
        struct stat before {};
        // lstat describes the link itself, not its target, so a link replaced by a regular file
        // would show up as a changed mode.
        QCOMPARE(::lstat(QFile::encodeName(output).constData(), &before), 0);
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", TestClip("reports.avi", 2.0)} + VideoOptions +
                                          QStringList{"-f", "mp4", output});
        QVERIFY(!run.crashed && run.exitCode != 0);
        // The whole of stderr must equal this one line, which shows that nothing was printed or
        // started before the refusal.
        QVERIFY2(run.err == "encx: the output " + output.toUtf8() + " is " + kind.toUtf8() +
                                ", not a regular file; it is left as it is\n",
                 run.err.constData());
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(output).constData(), &after), 0);
        // Same type and permissions, same inode and same device numbers: the entry was neither
        // replaced nor made again.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        // For a link, the target's contents are checked as well, since writing through the link
        // would change them.
        if (kind == "a symbolic link") QCOMPARE(ReadFileBytes(linked), QByteArray("the user's notes"));
        // The refusal comes before a temporary is made.
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    // The output folder removed while converting: said so, not that the
    // output cannot be read back.
    void outputFolderRemovedWhileConverting() {
        // The folder is made fresh here because it is deleted later in this test.
        QDir(work.path()).mkpath("gone");
        const QString output = work.filePath("gone/o.mp4");
        EncoderProcess encoder(EncoderPath("encx"), QStringList{"-y", "-i", LongClip()} + VideoOptions +
                                                        QStringList{"-t", "20", output});
        QTRY_VERIFY_WITH_TIMEOUT(encoder.readErr().contains("frame="), 20000);
        // Removed while the run is writing its temporary inside it.
        QVERIFY(QDir(work.filePath("gone")).removeRecursively());
        const EncoderResult run = encoder.wait(120000);
        QVERIFY(!run.crashed && run.exitCode != 0);
        // The message names the removed folder and is the last text on stderr.
        QVERIFY2(run.err.endsWith("encx: the output folder " + work.filePath("gone").toUtf8() +
                                  " was removed while converting\n"),
                 run.err.right(300).constData());
    }

    void oneRunWritesAnOutputAtATime() {
        const QString output = work.filePath("shared.mp4");
        // The first run is large and untrimmed, so it is still writing when the second run starts.
        EncoderProcess first(EncoderPath("encx"), QStringList{"-y", "-i", LongClip()} + VideoOptions +
                                                      QStringList{"-s", "704x576", "-b", "1024", output});
        QTRY_VERIFY_WITH_TIMEOUT(first.readErr().contains("frame="), 20000);
        const EncoderResult second =
            RunEncoderProgram("encx", QStringList{"-y", "-i", TestClip("reports.avi", 2.0)} + VideoOptions +
                                          QStringList{output});
        // The second run fails at once instead of waiting for the first to finish.
        QVERIFY(second.exitCode != 0);
        // Only part of the reason is matched.
        QVERIFY2(second.err.contains("another conversion is writing the output"), second.err.constData());
        // The first run goes on undisturbed.
        const EncoderResult firstEnd = first.wait(120000);
        // The refused second run did not harm the first, which ends well and leaves a readable
        // output.
        QVERIFY2(firstEnd.exitCode == 0, firstEnd.err.right(200).constData());
        QVERIFY(ProbeMedia(output).readable);
    }

    void foreignFileUnderTheTemporaryName() {
        const QString output = work.filePath("notes.mp4");
        // A file the program did not make sits at the temporary name before any run.
        QVERIFY(WriteFileBytes(PartialPathOf(output), "the user's own notes"));
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", TestClip("reports.avi", 2.0)} + VideoOptions +
                                          QStringList{output});
        QVERIFY(run.exitCode != 0);
        // The run refuses rather than overwrite or remove the file in the way.
        QVERIFY2(run.err.contains("is in the way"), run.err.constData());
        // The file in the way keeps its contents, and no output is made.
        QCOMPARE(ReadFileBytes(PartialPathOf(output)), QByteArray("the user's own notes"));
        QVERIFY(!QFile::exists(output));
    }

    void badInput_data() {
        QTest::addColumn<QString>("program");
        // Sources starting with "@" are resolved inside the work folder by the row runner; any
        // other source is used as it is.
        QTest::addColumn<QString>("source");     // as given to -i; "@x" names a prepared file x
        QTest::addColumn<QStringList>("extra");  // options after the video options
        QTest::addColumn<QString>("output");     // relative to the work folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing source") << "encx"
                                        << "/nonexistent/clip.mp4" << QStringList() << "o1.mp4"
                                        << "cannot read the source";
        QTest::newRow("empty source") << "encx"
                                      << "@empty.mp4" << QStringList() << "o2.mp4"
                                      << "is empty";
        QTest::newRow("text source") << "encx"
                                     << "@notes.avi" << QStringList() << "o3.mp4"
                                     << "not a media file";
        QTest::newRow("folder as source") << "encx"
                                          << "@folder" << QStringList() << "o4.mp4"
                                          << "not a regular file";
        QTest::newRow("truncated mp4") << "encx"
                                       << "@cut.mp4" << QStringList() << "o5.mp4"
                                       << "truncated";
        QTest::newRow("truncated avi") << "encx"
                                       << "@cut.avi" << QStringList() << "o6.mp4"
                                       << "truncated";
        QTest::newRow("truncated wmv") << "encx"
                                       << "@cut.wmv" << QStringList() << "o14.mp4"
                                       << "truncated";
        QTest::newRow("truncated flv") << "encx"
                                       << "@cut.flv" << QStringList() << "o15.mp4"
                                       << "truncated";
        QTest::newRow("unknown option") << "encx"
                                        << "@clip.avi" << QStringList{"-deinterlace"} << "o7.mp4"
                                        << "unknown option -deinterlace";
        QTest::newRow("bad value") << "encx"
                                   << "@clip.avi" << QStringList{"-s", "160x"} << "o8.mp4"
                                   << "invalid frame size";
        QTest::newRow("missing output folder") << "encx"
                                               << "@clip.avi" << QStringList() << "nowhere/o9.mp4"
                                               << "does not exist";
        QTest::newRow("output folder is a file") << "encx"
                                                 << "@clip.avi" << QStringList() << "notes.avi/o10.mp4"
                                                 << "does not exist";
        // "--no-y" is taken out of the options by the row runner, and the leading "-y" is dropped
        // with it, so an existing output must be refused.
        QTest::newRow("output exists, no -y") << "encx"
                                              << "@clip.avi" << QStringList{"--no-y"} << "existing.mp4"
                                              << "already exists";
        QTest::newRow("output is the source") << "encx"
                                              << "@clip.mp4" << QStringList() << "clip.mp4"
                                              << "is the source itself";
        QTest::newRow("output is the script")
            << "mxenc"
            << "@VideoFile.avs" << QStringList{"-f", "mp4"} << "VideoFile.avs"
            << "is the script that names the source";
        QTest::newRow("output is the script's source") << "mxenc"
                                                       << "@VideoFile.avs" << QStringList() << "clip.mp4"
                                                       << "is the source itself";
        QTest::newRow("negative start") << "encx"
                                        << "@clip.avi" << QStringList{"-ss", "-00:00:01"} << "o16.mp4"
                                        << "cannot be negative";
        QTest::newRow("start beyond the end")
            << "encx"
            << "@clip.avi" << QStringList{"-ss", "00:01:00", "-t", "5"} << "o11.mp4"
            << "beyond the end";
        // A source that states no length ends where reading ends: a cut
        // past it is no sign of damage. A raw stream's length is its
        // pictures counted.
        QTest::newRow("cut end beyond a source stating no length")
            << "encx"
            << "@live.mkv" << QStringList{"-t", "30"} << "o18.mp4"
            << "the end of the cut at 30.00 s lies beyond the end of " + work.filePath("live.mkv") +
                   " (2.00 s long)\n";
        QTest::newRow("start beyond a raw H.264 stream")
            << "encx"
            << "@raw.h264" << QStringList{"-ss", "00:00:05", "-t", "1"} << "o19.mp4"
            << "the start time lies beyond the end of " + work.filePath("raw.h264") + " (2.00 s long)\n";
        // Formats outside the list are named, whatever the file is called.
        QTest::newRow("sound only, FLAC") << "encx"
                                          << "@song.flac" << QStringList() << "o20.mp4"
                                          << "the source " + work.filePath("song.flac") +
                                                 " is in a format Movarin does not convert: raw FLAC\n";
        QTest::newRow("GIF named as an MP4")
            << "encx"
            << "@anim.mp4" << QStringList() << "o21.mp4"
            << "a format Movarin does not convert: CompuServe Graphics Interchange Format (GIF)\n";
        QTest::newRow("MXF") << "encx"
                             << "@clip.mxf" << QStringList() << "o22.mp4"
                             << "a format Movarin does not convert: MXF (Material eXchange Format)\n";
        QTest::newRow("script is not one") << "mxenc"
                                           << "@clip.avi" << QStringList() << "o12.mp4"
                                           << "not a DirectShowSource";
        // The path as it would stand in the script, its line break shown.
        QTest::newRow("script path with a line break")
            << "mxenc"
            << "@newline.avs" << QStringList() << "o17.mp4"
            << "the source path " + work.filePath("two\\nlines.rm") +
                   " cannot be written into the script: it holds a line break";
        QTest::newRow("script names nothing") << "mxenc"
                                              << "@missing.avs" << QStringList() << "o13.mp4"
                                              << "cannot read the source";
    }

    void badInput() {
        QFETCH(QString, program);
        QFETCH(QString, source);
        QFETCH(QStringList, extra);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        // The prepared files are written again for every row. QFile::copy does not overwrite an
        // existing target, so copied files keep the contents of the first row's copy.
        const QString clip = TestClip("reports.avi", 2.0);
        const QString mp4 = TestClip("reports.mp4", 2.0);
        QVERIFY(!clip.isEmpty() && !mp4.isEmpty());
        // The prepared files.
        QFile::copy(clip, work.filePath("clip.avi"));
        QFile::copy(mp4, work.filePath("clip.mp4"));
        WriteFileBytes(work.filePath("empty.mp4"), QByteArray());
        WriteFileBytes(work.filePath("notes.avi"), "Shopping list\nmilk\n");
        QDir(work.path()).mkpath("folder");
        const QByteArray mp4Bytes = ReadFileBytes(mp4);
        // Half of a valid MP4's bytes, for the truncated-source rows.
        WriteFileBytes(work.filePath("cut.mp4"), mp4Bytes.left(mp4Bytes.size() / 2));
        // The same cut is made for each of these containers, each from its own 2-second clip.
        for (const char* type : {"avi", "wmv", "flv"}) {
            const QByteArray bytes = ReadFileBytes(TestClip(QString("reports.") + type, 2.0));
            WriteFileBytes(work.filePath(QString("cut.") + type), bytes.left(bytes.size() / 2));
        }
        const QString live =
            MediaFixture("reports-live.mkv",
                         {"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=2", "-c:v", "mpeg4", "-live", "1"});
        const QString raw =
            MediaFixture("reports.h264", {"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=2", "-c:v",
                                          "libx264", "-pix_fmt", "yuv420p", "-f", "h264"});
        QVERIFY(!live.isEmpty() && !raw.isEmpty());
        const QString flac = MediaFixture("reports.flac", {"-f", "lavfi", "-i", "sine=d=1"});
        const QString gif = MediaFixture("reports.gif", {"-f", "lavfi", "-i", "testsrc=s=64x48:r=5:d=1"});
        const QString mxf = MediaFixture(
            "reports.mxf", {"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1", "-c:v", "mpeg2video"});
        QVERIFY(!flac.isEmpty() && !gif.isEmpty() && !mxf.isEmpty());
        QFile::copy(flac, work.filePath("song.flac"));
        QFile::copy(gif, work.filePath("anim.mp4"));
        QFile::copy(mxf, work.filePath("clip.mxf"));
        QFile::copy(live, work.filePath("live.mkv"));
        QFile::copy(raw, work.filePath("raw.h264"));
        // Rewritten every row, so the row for an output that exists without -y always finds this
        // content.
        WriteFileBytes(work.filePath("existing.mp4"), "keep me");
        QFile::remove(work.filePath("missing.avs"));
        // WriteAvsScript writes VideoFile.avs in the given folder. This script names a RealMedia
        // path that no file exists under, and it is kept as missing.avs.
        WriteAvsScript(work.path(), work.filePath("gone.rm"));
        QFile::remove(work.filePath("missing.avs"));
        QFile::rename(work.filePath("VideoFile.avs"), work.filePath("missing.avs"));
        QFile::remove(work.filePath("newline.avs"));
        // The source path holds a real line break, which the script cannot hold. That script is
        // kept as newline.avs.
        WriteAvsScript(work.path(), work.filePath("two\nlines.rm"));
        QFile::rename(work.filePath("VideoFile.avs"), work.filePath("newline.avs"));
        // Written last and left as VideoFile.avs: a script naming clip.mp4, used by the rows where
        // the output is the script or its source.
        WriteAvsScript(work.path(), work.filePath("clip.mp4"));

        // "@clip.avi", for example, becomes clip.avi inside the work folder.
        const QString input = source.startsWith('@') ? work.filePath(source.mid(1)) : source;
        const QString outputPath = work.filePath(output);
        const bool existed = QFile::exists(outputPath);
        // The digest is taken only when the output existed, and it is compared after the run.
        const QByteArray outputBefore = existed ? Digest(outputPath) : QByteArray();
        // Missing sources and folders get no digest, so their source check is skipped. An empty
        // file still gets a 20-byte digest and is checked.
        const QByteArray sourceBefore = QFileInfo(input).isFile() ? Digest(input) : QByteArray();
        QStringList args{"-y", "-i", input};
        // removeAll returns how many markers it took out. Any of them drops the "-y", which is the
        // first argument.
        if (extra.removeAll("--no-y")) args.removeFirst();
        const EncoderResult run =
            RunEncoderProgram(program, args + VideoOptions + extra + QStringList{outputPath}, 60000);

        // A run that crashed or hit the 60 s limit counts as a failure whatever its message says.
        QVERIFY(!run.crashed && !run.timedOut);
        QVERIFY(run.exitCode != 0);
        const QString err = QString::fromUtf8(run.err);
        // The whole stderr is a single line starting with the program's name and a colon.
        QVERIFY2(err.startsWith(program + ": ") && err.endsWith('\n') && err.count('\n') == 1,
                 qPrintable(err));
        QVERIFY2(err.contains(reason), qPrintable(err));
        // Nothing left behind, nothing else touched.
        if (existed)
            QCOMPARE(Digest(outputPath), outputBefore);
        else
            QVERIFY(!QFileInfo::exists(outputPath));
        // A failed run leaves no temporary.
        QVERIFY(!QFileInfo::exists(PartialPathOf(outputPath)));
        // The source is never changed, even when the output path names it.
        if (!sourceBefore.isEmpty()) QCOMPARE(Digest(input), sourceBefore);
    }

    void damagedSourceNeitherCrashesNorHangs() {
        // Noise over the middle of the media data: the result may be a
        // conversion of what is readable or a refusal, but always a clean end.
        QByteArray bytes = ReadFileBytes(TestClip("reports-damaged.avi", 3.0));
        QVERIFY(!bytes.isEmpty());
        // A fixed seed makes every run damage the same bytes in the same way.
        quint32 seed = 12345;
        // For a 4000-byte file, positions 1000 up to 2999 are hit, every seventh one, so the head
        // and tail stay intact.
        for (qsizetype i = bytes.size() / 4; i < bytes.size() * 3 / 4; i += 7) {
            // One step of a linear congruential generator. Unsigned arithmetic wraps modulo 2^32.
            seed = seed * 1103515245u + 12345u;
            // The cast keeps the low 8 bits of seed >> 16, that is bits 16 to 23 of the seed.
            bytes[i] = static_cast<char>(seed >> 16);
        }
        const QString source = work.filePath("damaged.avi");
        QVERIFY(WriteFileBytes(source, bytes));
        const QString output = work.filePath("damaged.mp4");
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", source} + VideoOptions + QStringList{output});
        // A run that ends normally is fine, successful or not; only a crash or a hang fails the
        // test.
        QVERIFY(!run.crashed && !run.timedOut);
        // A success must leave a readable output, and a refusal no output at all.
        if (run.exitCode == 0)
            QVERIFY(ProbeMedia(output).readable);
        else
            QVERIFY(!QFile::exists(output));
        // A temporary must not be left either way.
        QVERIFY(!QFile::exists(PartialPathOf(output)));
    }

    void unwritableFolder() {
        // Made first, where the build's fixtures can be written.
        QVERIFY(!TestClip("reports.avi", 2.0).isEmpty());
        // When this returns true, the run stops here and the checks below are not done in this
        // process.
        if (RunUnprivilegedInstead(*this)) return;
        const QString folder = work.filePath("locked");
        QDir(work.path()).mkpath("locked");
        // Read and search only for the owner: the folder can be listed and entered, but no file
        // can be made in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const EncoderResult run =
            RunEncoderProgram("encx", QStringList{"-y", "-i", TestClip("reports.avi", 2.0)} + VideoOptions +
                                          QStringList{folder + "/o.mp4"});
        // Write permission is given back before any check can return early, so the temporary work
        // folder can still be removed at cleanup.
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(run.exitCode != 0);
        // The reason says the folder is not writable.
        QVERIFY(run.err.contains("not writable"));
    }
};

QTEST_GUILESS_MAIN(EncoderReportsTest)
#include "tst_encoderReports.moc"
