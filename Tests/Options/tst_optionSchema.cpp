// Every value the windows offer is one the encoder takes: each item of every
// option combo of the Options dialog, under each output type the main window
// offers, goes through a file's request and its argument vector into the
// encoders' own option reader. The lists are read from the windows as shown,
// not copied here, so a list that grows is walked too.
#include <QComboBox>
#include <QtTest>
#include <string>
#include <vector>

#include "Common/UtilityObjects.h"
#include "EncodeError.h"
#include "Engine/CommandBuilder.h"
#include "Engine/EncodeRequest.h"
#include "Options.h"
#include "OptionsWindows.h"
#include "ProgramTestMain.h"
#include "WindowControls.h"

namespace {

// The Options dialog's combos that choose no encoding value.
const QStringList NotEncoding{"cbbCustomProfile", "cbbLanguage"};

// The encoder's refusal of the request's arguments; empty when it takes them.
QString Refusal(const TEncodeRequest& request) {
    std::vector<std::string> arguments;
    const QStringList vector = Arguments(request);
    for (qsizetype i = 1; i < vector.size(); ++i) arguments.push_back(vector.at(i).toStdString());
    try {
        enc::ParseOptions(arguments);
        return {};
    } catch (const enc::EncodeError& error) {
        return QString::fromStdString(error.what());
    }
}

}  // namespace

class OptionSchemaTest : public OptionsWindowsTest {
    Q_OBJECT

    TFileFunc files;
    TAppFunc log;

    TEncodeRequest RequestFor(int outputType) {
        const TCommandSettings settings{outputType, frmOption->OptionTexts(), windows->app.path() + "Out"};
        const TSourceTrim source{"/clips/holiday.avi", "00:00:10", "00:01:45"};
        return Command::ComposeRequest(settings, source, windows->app.path(), files, log).Request;
    }

private Q_SLOTS:
    void everyOfferedValueIsTaken() {
        const QComboBox* types = MainControl<QComboBox>("cbbOutputFiletype");
        QVERIFY(types->count() > 0);
        QList<QComboBox*> combos;
        for (QComboBox* combo : frmOption->findChildren<QComboBox*>())
            if (!NotEncoding.contains(combo->objectName())) combos << combo;
        QVERIFY(!combos.isEmpty());
        QStringList refused;
        int walked = 0;
        for (int type = 0; type < types->count(); ++type) {
            for (QComboBox* combo : combos) {
                const int kept = combo->currentIndex();
                for (int item = 0; item < combo->count(); ++item) {
                    combo->setCurrentIndex(item);
                    const QString refusal = Refusal(RequestFor(type));
                    if (!refusal.isEmpty())
                        refused << QString("%1 / %2 \"%3\": %4")
                                       .arg(types->itemText(type), combo->objectName(), combo->itemText(item),
                                            refusal);
                    ++walked;
                }
                combo->setCurrentIndex(kept);
            }
        }
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join('\n')));
        // Every combo that sets an encoding value was walked, with its items.
        for (const char* name :
             {"cbbVideoSize", "cbbVideoBitrate", "cbbFramerate", "cbbAspectratio", "cbbAudioBitrate",
              "cbbAudioSample", "cbbAudioVolumeGain", "cbbAudioChannels", "cbbFitSize", "cbbLoudness"}) {
            const QComboBox* combo = OptionsControl<QComboBox>(name);
            QVERIFY2(combo && combos.contains(combo) && combo->count() > 1, name);
        }
        QVERIFY(walked > types->count() * combos.size());
    }

    // What the encoder refuses is refused through the same path, so the walk
    // above can fail.
    void aRefusedValueIsSeen() {
        TEncodeRequest request = RequestFor(0);
        QCOMPARE(Refusal(request), QString());
        request.Options.VideoSize = "161x120";
        QVERIFY(Refusal(request).contains("-s"));
        request = RequestFor(5);
        request.Options.Aspect = "16:9";
        QCOMPARE(Refusal(request), QString());  // an H.264 request passes no aspect
    }
};

MOVARIN_TEST_MAIN(OptionSchemaTest)
#include "tst_optionSchema.moc"
