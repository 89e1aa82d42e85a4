// What a refresh of the progress dialog reads from a status text, as a table:
// no window and no program-wide object takes part.
#include <QtTest>

#include "Engine/ProgressReading.h"

// Calls the reading functions directly with plain values and checks each result field by field
// against data rows.
class ProgressReadingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The encoder's last message line, without its program name; a status
    // line last, or no text at all, is no reason.
    void encoderReason_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        const QString status = "frame= 25 q= 2.0 size= 10kB time= 1.00 bitrate= 80.0kbits/s\r";
        // The program name passed in is encx, so only an "encx: " prefix is cut off.
        QTest::newRow("named message") << "encx: cannot read the source /c/a.avi: No such file or directory\n"
                                       << "cannot read the source /c/a.avi: No such file or directory";
        QTest::newRow("after status lines")
            << status + status + "encx: the length given with -t must be more than 0 seconds\n"
            << "the length given with -t must be more than 0 seconds";
        // A status line after the message means there is no reason, so the result is empty.
        QTest::newRow("status line last") << "encx: a warning\n" + status << "";
        QTest::newRow("final status line, then a line break") << status + "\r\n"
                                                              << "";
        // A last line without its line end still counts as the message.
        QTest::newRow("message without its line end") << status + "encx: out of memory"
                                                      << "out of memory";
        // Blank and whitespace-only lines after the message are skipped.
        QTest::newRow("plain message, blank lines after") << "cannot open\n\n  \n"
                                                          << "cannot open";
        QTest::newRow("another program's name stays") << "mxenc: broken\n"
                                                      << "mxenc: broken";
        QTest::newRow("nothing said") << ""
                                      << "";
    }
    void encoderReason() {
        QFETCH(QString, output);
        QFETCH(QString, reason);
        // EncoderReason takes the whole output and the program name whose prefix is dropped.
        QCOMPARE(EncoderReason(output, "encx"), reason);
    }

    // A per-file position of -1 means the per-file bar stays where it is.
    void refresh_data() {
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("barMaximum");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("totalMaximum");
        QTest::addColumn<int>("totalPosition");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("perFileMaximum");
        QTest::addColumn<int>("perFilePosition");
        // The total maximum is 100 per checked file, 4 × 100 = 400. The total position is 100 per
        // finished file plus the old bar's share in whole-number division: 1 × 100 + 30 × 100 / 61
        // = 100 + 49 = 149. The counter is done + 1 of checked, the duration 60 becomes the
        // per-file maximum and the time 40.00 its position.
        QTest::newRow("worked example: second of four files")
            << 4 << 1 << 30 << 60 << "60"
            << "frame= 1000 q= 2.0 size= 100kB time= 40.00 bitrate= 80.0kbits/s\r" << 400 << 149
            << "Current: 2 , Total: 4." << 60 << 40;
        // With no file done and the bar at 0 of 1, the position is 0; the duration 95 replaces the
        // old maximum of 1.
        QTest::newRow("first file, first report")
            << 3 << 0 << 0 << 1 << "95"
            << "frame= 25 q= 2.0 size= 10kB time= 1.00 bitrate= 80.0kbits/s\r" << 300 << 0
            << "Current: 1 , Total: 3." << 95 << 1;
        // Two files give a total maximum of 200; 1 × 100 + 10 × 100 / 21 = 100 + 47 = 147, and the
        // time 12.50 gives 12.
        QTest::newRow("audio-only layout") << 2 << 1 << 10 << 20 << "20"
                                           << "size= 100kB time= 12.50 bitrate= 64.0kbits/s\r" << 200 << 147
                                           << "Current: 2 , Total: 2." << 20 << 12;
        // The total is still placed from the old bar, 5 × 100 / 10 = 50, while the unknown time
        // leaves the per-file position empty.
        QTest::newRow("unknown time keeps the bar")
            << 1 << 0 << 5 << 9 << "9"
            << "frame= 1 q= 0.0 size= 0kB time= 10000000000.00 bitrate= 0.0kbits/s\r" << 100 << 50
            << "Current: 1 , Total: 1." << 9 << -1;
        QTest::newRow("no status fields keep the bar") << 1 << 0 << 5 << 9 << "9"
                                                       << "Press [q] to stop\n"
                                                       << 100 << 50 << "Current: 1 , Total: 1." << 9 << -1;
        // The duration 9.5 is not a whole number, so the maximum stays at the old 9; the time 7
        // still sets the position.
        QTest::newRow("a trim length that is no number keeps the range")
            << 1 << 0 << 5 << 9 << "9.5"
            << "size= 1kB time= 7.00 bitrate= 1.0kbits/s\r" << 100 << 50 << "Current: 1 , Total: 1." << 9
            << 7;
    }
    void refresh() {
        QFETCH(int, checked);
        QFETCH(int, done);
        QFETCH(int, barPosition);
        QFETCH(int, barMaximum);
        QFETCH(QString, duration);
        QFETCH(QString, status);
        // The braces fill the reading's input in the order checked, done, bar position, bar
        // maximum, duration.
        const TProgressAfter after = ReadProgress({checked, done, barPosition, barMaximum, duration}, status);
        QTEST(after.TotalMaximum, "totalMaximum");
        QTEST(after.TotalPosition, "totalPosition");
        QTEST(after.CounterText, "counter");
        QTEST(after.PerFileMaximum, "perFileMaximum");
        // An empty per-file position becomes -1 so it can be compared with the rows.
        QTEST(after.PerFilePosition ? int(*after.PerFilePosition) : -1, "perFilePosition");
    }

    // The encoder's notes are logged whole, also when a block ends inside
    // one; status lines and other text are not notes.
    void encoderNotes() {
        // pending carries an unfinished note from one block to the next and is changed by each
        // call.
        QString pending;
        // A block that ends inside a note returns nothing; the start of the note waits in pending.
        QCOMPARE(
            TakeEncoderNotes(pending, "loudness: -30.0 LUFS, true peak -9.0 dBTP; gain +14.0 dB to -16.0 "),
            QStringList());
        // The rest of the note up to its newline completes it. The status line after it is
        // dropped, and the "fit: the " start is held.
        QCOMPARE(TakeEncoderNotes(pending,
                                  "LUFS\nframe= 10 q= 2 size= 1kB time= 0.40 bitrate= 1kbits/s\rfit: the "),
                 QStringList{"loudness: -30.0 LUFS, true peak -9.0 dBTP; gain +14.0 dB to -16.0 LUFS"});
        // The fit note is finished here, and "encx: done" is not returned as a note.
        QCOMPARE(TakeEncoderNotes(pending, "output came to 96 % of the 8 MB asked\nencx: done\n"),
                 QStringList{"fit: the output came to 96 % of the 8 MB asked"});
        // The last block ended on a line end, so nothing is left waiting.
        QCOMPARE(pending, QString());
    }

    void askedText_data() {
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QString>("loudness");
        QTest::addColumn<QString>("asked");
        // The fit size is given in MB and the loudness in LUFS. With both, the loudness part
        // follows a comma and starts in lower case.
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
        QTest::newRow("fit") << "7.5"
                             << ""
                             << "Fit in 7.5 MB";
        QTest::newRow("loudness") << ""
                                  << "-23"
                                  << "Even loudness -23 LUFS";
        QTest::newRow("both") << "8"
                              << "-16"
                              << "Fit in 8 MB, even loudness -16 LUFS";
    }
    void askedText() {
        QFETCH(QString, fit);
        QFETCH(QString, loudness);
        QTEST(AskedText(fit, loudness), "asked");
    }
};

// No application object is created, which suits tests that open no window.
QTEST_APPLESS_MAIN(ProgressReadingTest)
#include "tst_progressReading.moc"
