// Custom profiles in their two files, byte for byte: adding with the proposed
// name and the counter, saving under a typed name, deleting, and loading a
// profile into the tuple combos.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

#include "Common/PlatformErrors.h"
#include "Common/UnitCommonLib.h"
#include "FileBytes.h"
#include "Options/UnitOption.h"
#include "OptionsWindows.h"
#include "UnprivilegedRun.h"
#include "WindowControls.h"

namespace {

// Both files live in the program's Config folder: the profile file has one section per profile,
// and the count file holds the counter that the proposed name uses.
const QString ProfileFile = "UserProfileInfo.ini";
const QString CountFile = "UserProfileCount.ini";
// The positions the combos hold after start-up ("Normal Quality", stereo).
const QString NormalTuple = "1|1|2|5|1|2";

// Sets the six tuple combos in tuple order without emitting activated, so no pick handler runs;
// positions must hold six entries.
void SelectPositions(const QList<int>& positions) {
    const QList<QComboBox*> combos{
        OptionsControl<QComboBox>("cbbVideoSize"),     OptionsControl<QComboBox>("cbbFramerate"),
        OptionsControl<QComboBox>("cbbVideoBitrate"),  OptionsControl<QComboBox>("cbbAudioBitrate"),
        OptionsControl<QComboBox>("cbbAudioChannels"), OptionsControl<QComboBox>("cbbAudioSample")};
    for (int i = 0; i < combos.size(); ++i) combos[i]->setCurrentIndex(positions[i]);
}

// Lists the profile names in cbbCustomProfile, as the dialog's refresh does,
// and selects the one at `position`.
void SelectProfile(int position) {
    // Clearing first keeps names from an earlier listing out of the list.
    OptionsControl<QComboBox>("cbbCustomProfile")->clear();
    OptionsControl<QComboBox>("cbbCustomProfile")->addItems(CommonLib->ReadProfileNames(ProfileFile));
    OptionsControl<QComboBox>("cbbCustomProfile")->setCurrentIndex(position);
}

}  // namespace

// Built with no profile bytes, so each test starts with neither the profile file nor the count
// file.
class CustomProfilesTest : public OptionsWindowsTest {
    Q_OBJECT

    void Add(const std::optional<QString>& answer) {
        // The scripted input box returns the queued answer; std::nullopt acts as the user
        // cancelling the prompt.
        windows->dialogs.inputBoxAnswers << answer;
        frmOption->AddCustomProfile();
    }
    QByteArray Profiles() const { return windows->ConfigBytes(ProfileFile); }

private Q_SLOTS:
    // The counter file is written first, also for an add the user cancels;
    // the next add proposes the next number.
    void addCountsEveryStartedAdd() {
        QVERIFY(!QFile::exists(windows->ConfigFile(CountFile)));
        Add(std::nullopt);
        QCOMPARE(windows->ConfigBytes(CountFile), QByteArray("\r\n[count]\r\ncount=1\r\n"));
        QVERIFY(!QFile::exists(windows->ConfigFile(ProfileFile)));
        // The proposed name is the profile file's base name followed by the counter value just
        // written.
        const auto prompt = windows->dialogs.callsOf(ScriptedDialogs::Kind::InputBox).last();
        QCOMPARE(prompt.caption, QString("Movarin"));
        QCOMPARE(prompt.prompt, QString("Plese input a name"));
        QCOMPARE(prompt.value, QString("UserProfileInfo1"));

        Add(QString("Phone"));
        QCOMPARE(windows->dialogs.callsOf(ScriptedDialogs::Kind::InputBox).last().value,
                 QString("UserProfileInfo2"));
        // Phone was stored with the start-up positions, and Car gets these, so the file holds two
        // different tuples.
        SelectPositions({0, 0, 1, 4, 0, 0});
        Add(QString("Car"));
        // Three adds, one of them cancelled, leave count=3.
        QCOMPARE(windows->ConfigBytes(CountFile), QByteArray("\r\n[count]\r\ncount=3\r\n"));
        QCOMPARE(Profiles(), ProfileFileBytes({{"Phone", NormalTuple}, {"Car", "0|0|1|4|0|0"}}));
        QCOMPARE(CommonLib->ReadProfileNames(ProfileFile), (QStringList{"Phone", "Car"}));
        // Keys match only with the same letter case, so the lower-case lookup finds nothing and
        // yields an empty string.
        QCOMPARE(CommonLib->ReadProfileValue(ProfileFile, "car"), QString());
        QCOMPARE(CommonLib->ReadProfileValue(ProfileFile, "Car"), QString("0|0|1|4|0|0"));
    }

    void addUnderExistingNameReplaces() {
        Add(QString("Phone"));
        Add(QString("Car"));
        SelectPositions({3, 0, 0, 1, 0, 3});
        // Adding Phone again rewrites its key line inside its existing section; Phone stays first
        // and Car keeps the start-up tuple it was added with.
        Add(QString("Phone"));
        QCOMPARE(Profiles(), ProfileFileBytes({{"Phone", "3|0|0|1|0|3"}, {"Car", NormalTuple}}));
    }

    // Sections are found in any letter case, keys only with the same letters:
    // the other-case add becomes a second key line, and loading the listed
    // name finds the first one.
    void addInOtherCaseAddsKeyLine() {
        Add(QString("Phone"));
        SelectPositions({3, 0, 0, 1, 0, 3});
        Add(QString("PHONE"));
        // PHONE finds the Phone section despite the case and gets its own key line appended under
        // it.
        QCOMPARE(Profiles(), QByteArray("\r\n[Phone]\r\nPhone=1|1|2|5|1|2\r\nPHONE=3|0|0|1|0|3\r\n"));
        // Names come from section headers, so only one name is listed.
        QCOMPARE(CommonLib->ReadProfileNames(ProfileFile), QStringList{"Phone"});
        SelectProfile(0);
        frmOption->LoadCustomProfile();
        // The start-up tuple 1|1|2|5|1|2 is loaded, not PHONE's 3|0|0|1|0|3.
        QCOMPARE(TupleTexts(), QString("160x120|15|128|128|2 channels, Stereo|44100"));
    }

    // A profile keeps "Fit each file in" with its tuple; one stored without
    // it, or saved with Off, fits nothing.
    void fitSizeInProfiles() {
        frmOption->SetFitSize("16 MB");
        Add(QString("Mail"));
        frmOption->SetFitSize("Off");
        Add(QString("Plain"));
        // A FitSize line follows the tuple only when the fit size is not Off.
        QCOMPARE(Profiles(), QByteArray("\r\n[Mail]\r\nMail=1|1|2|5|1|2\r\nFitSize=16 MB\r\n"
                                        "\r\n[Plain]\r\nPlain=1|1|2|5|1|2\r\n"));
        SelectProfile(0);
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->FitSize(), QString("16 MB"));
        SelectProfile(1);
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->FitSize(), QString("Off"));
        // Saved again with Off: the size is gone from the profile.
        frmOption->SetFitSize("Off");
        // Adding Mail again with Off drops its FitSize line.
        Add(QString("Mail"));
        SelectProfile(0);
        // 8 MB is set before the load, so the Off that follows shows the load reset the value and
        // did not just leave it in place.
        frmOption->SetFitSize("8 MB");
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->FitSize(), QString("Off"));
    }

    // A profile keeps "Even loudness" after its fit size; one stored without
    // it changes no sound.
    void loudnessInProfiles() {
        frmOption->SetFitSize("16 MB");
        frmOption->SetLoudness("-14 LUFS (web, social)");
        Add(QString("Loud"));
        frmOption->SetFitSize("Off");
        frmOption->SetLoudness("Off");
        Add(QString("Plain"));
        // Loudness is written after FitSize in the same section, and like it only when not Off.
        QCOMPARE(Profiles(), QByteArray("\r\n[Loud]\r\nLoud=1|1|2|5|1|2\r\nFitSize=16 MB\r\n"
                                        "Loudness=-14 LUFS (web, social)\r\n"
                                        "\r\n[Plain]\r\nPlain=1|1|2|5|1|2\r\n"));
        SelectProfile(0);
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->Loudness(), QString("-14 LUFS (web, social)"));
        SelectProfile(1);
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->Loudness(), QString("Off"));
    }

    void addWithEmptyName() {
        Add(QString(""));
        // An empty name gives an empty header and no key line, so no tuple is stored.
        QCOMPARE(Profiles(), QByteArray("\r\n[]\r\n"));
        QCOMPARE(CommonLib->ReadProfileNames(ProfileFile), QStringList{""});
        SelectPositions({0, 0, 0, 0, 0, 0});
        SelectProfile(0);
        frmOption->LoadCustomProfile();
        QCOMPARE(frmOption->SelectedProfileValue(), QString());
        // With no key line, the value is empty and the load changes no combo: the all-zero
        // positions stay.
        QCOMPARE(TupleTexts(), QString("128x96|11|40|16|1 channel, Mono|22050"));
    }

    // A name the profile file would store but never find again is refused
    // at Add and at Save, with the reason, and nothing is written.
    void unfindableNameIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("equals sign") << "Car=fast";
        QTest::newRow("opening bracket") << "[Car";
        QTest::newRow("closing bracket") << "Car]";
        QTest::newRow("leading blank") << " Car";
        QTest::newRow("trailing blank") << "Car ";
        QTest::newRow("trailing tab") << "Car\t";
    }
    // The same check runs twice, once at Add through the scripted input box and once at Save from
    // the typed combo text, and neither writes the file.
    void unfindableNameIsRefused() {
        QFETCH(QString, name);
        const QString refusal =
            QString(
                "The profile name \"%1\" cannot be used: a name may not hold \"=\", \"[\" "
                "or \"]\", nor begin or end with a blank.")
                .arg(name);
        Add(name);
        QVERIFY(!QFile::exists(windows->ConfigFile(ProfileFile)));
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText(name);
        frmOption->SaveCustomProfile();
        QVERIFY(!QFile::exists(windows->ConfigFile(ProfileFile)));
        // Exactly one message box for each refusal.
        QCOMPARE(windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox).size(), 2);
        for (const ScriptedDialogs::Call& call :
             windows->dialogs.callsOf(ScriptedDialogs::Kind::MessageBox)) {
            QCOMPARE(call.text, refusal);
            QCOMPARE(call.kind, 1);
        }
    }

    void saveUnderTypedName() {
        Add(QString("Phone"));
        SelectProfile(0);
        // The typed edit text, not the selected item, names the saved profile: Phone stays, and
        // Tablet is appended after it.
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Tablet");
        SelectPositions({8, 1, 5, 8, 1, 3});
        frmOption->SaveCustomProfile();
        QCOMPARE(Profiles(), ProfileFileBytes({{"Phone", NormalTuple}, {"Tablet", "8|1|5|8|1|3"}}));
        // Saving over an existing name changes its options only; the counter
        // is not touched by saving.
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Phone");
        SelectPositions({0, 0, 0, 0, 0, 0});
        frmOption->SaveCustomProfile();
        QCOMPARE(Profiles(), ProfileFileBytes({{"Phone", "0|0|0|0|0|0"}, {"Tablet", "8|1|5|8|1|3"}}));
        // count=1 comes from the one Add at the start; neither save changed it.
        QCOMPARE(windows->ConfigBytes(CountFile), QByteArray("\r\n[count]\r\ncount=1\r\n"));
    }

    void saveWithEmptyNameWritesNothing() {
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("");
        frmOption->SaveCustomProfile();
        // An empty typed name is dropped without the file being created.
        QVERIFY(!QFile::exists(windows->ConfigFile(ProfileFile)));
    }

    // A combo with no selection is stored as -1.
    void saveWithUnselectedCombo() {
        OptionsControl<QComboBox>("cbbAudioSample")->setCurrentIndex(-1);
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("X");
        frmOption->SaveCustomProfile();
        // The unselected sample-rate combo stores -1 as the last field.
        QCOMPARE(Profiles(), ProfileFileBytes({{"X", "1|1|2|5|1|-1"}}));
    }

    void deleteProfile_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("after");
        const QByteArray a = "[A]\r\nA=1|1|1|1|1|1\r\n";
        const QByteArray b = "[B]\r\nB=2|2|2|2|2|2\r\n";
        const QByteArray c = "[C]\r\nC=0|0|0|0|0|0\r\n";
        // When the section starts the file, the empty line after it goes as well.
        QTest::newRow("first line of the file: no empty line left") << a + "\r\n" + b << 0 << b;
        QTest::newRow("system file, first profile") << "\r\n" + a + "\r\n" + b << 0 << "\r\n\r\n" + b;
        // In files with a leading empty line, only the header and key line go, so two empty lines
        // stay between the remaining neighbours.
        QTest::newRow("system file, middle profile")
            << "\r\n" + a + "\r\n" + b + "\r\n" + c << 1 << "\r\n" + a + "\r\n\r\n" + c;
        QTest::newRow("system file, last profile") << "\r\n" + a + "\r\n" + b << 1 << "\r\n" + a + "\r\n\r\n";
    }
    void deleteProfile() {
        QFETCH(QByteArray, before);
        QFETCH(int, position);
        QFETCH(QByteArray, after);
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), before));
        SelectProfile(position);
        frmOption->DeleteCustomProfile();
        QCOMPARE(Profiles(), after);
    }

    void deleteWithEmptyListDoesNothing() {
        const QByteArray before = ProfileFileBytes({{"A", NormalTuple}});
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), before));
        // With the list empty, the edit text alone selects nothing to delete: the file stays as it
        // was and no counter file appears.
        OptionsControl<QComboBox>("cbbCustomProfile")->clear();
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("A");
        frmOption->DeleteCustomProfile();
        QCOMPARE(Profiles(), before);
        QVERIFY(!QFile::exists(windows->ConfigFile(CountFile)));
    }

    void load_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("texts");
        // The texts at position 0 in every combo; each row that loads nothing leaves these.
        const QString unchanged = "128x96|11|40|16|1 channel, Mono|22050";
        QTest::newRow("whole tuple") << "9|1|5|8|1|3"
                                     << "704x576|15|1024|224|2 channels, Stereo|48000";
        // An out-of-range position or -1 leaves that combo unselected while the other fields still
        // apply.
        QTest::newRow("positions beyond the items and -1 select nothing")
            << "14|1|-1|99|1|3"
            << "<none>|15|<none>|<none>|2 channels, Stereo|48000";
        // Profiles take the H.264 type's items as any others.
        QTest::newRow("items added for H.264") << "12|2|8|6|1|3"
                                               << "1280x720|Same as source|2500|160|2 channels, Stereo|48000";
        // The trailing empty field is not counted, so the tuple has five fields and nothing loads.
        QTest::newRow("trailing empty field: five fields, nothing") << "9||5||1|" << unchanged;
        // Empty inner fields are skipped: frame rate and audio bitrate keep their position-0 texts
        // while the other four load.
        QTest::newRow("empty inner fields") << "9||5||1|3"
                                            << "704x576|11|1024|16|2 channels, Stereo|48000";
        // Only a tuple of exactly six fields loads.
        QTest::newRow("five fields: nothing") << "9|1|5|8|1" << unchanged;
        QTest::newRow("seven fields: nothing") << "9|1|5|8|1|3|0" << unchanged;
    }
    void load() {
        QFETCH(QString, stored);
        QFETCH(QString, texts);
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), ProfileFileBytes({{"P", stored}})));
        SelectPositions({0, 0, 0, 0, 0, 0});
        SelectProfile(0);
        frmOption->LoadCustomProfile();
        QCOMPARE(TupleTexts(), texts);
    }

    // A hand-edited field that is no number stops the load there.
    void loadStopsAtFieldThatIsNoNumber() {
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), ProfileFileBytes({{"P", "9|1|x|8|1|3"}})));
        SelectPositions({0, 0, 0, 0, 0, 0});
        SelectProfile(0);
        QVERIFY_THROWS_EXCEPTION(EConvertError, frmOption->LoadCustomProfile());
        // Fields before the bad one are already applied: 9 and 1 load, and the rest keep position
        // 0.
        QCOMPARE(TupleTexts(), QString("704x576|15|40|16|1 channel, Mono|22050"));
    }

    void noProfileSelectedLoadsNothing() {
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), ProfileFileBytes({{"P", "9|1|5|8|1|3"}})));
        // Position -1 leaves no profile selected.
        SelectProfile(-1);
        const QString before = TupleTexts();
        frmOption->LoadCustomProfile();
        QCOMPARE(TupleTexts(), before);
    }

    // Without the Config folder, the counter write fails before the prompt
    // and saving fails too; both raise the file-creation error.
    void missingConfigFolder() {
        // Without Config, every write fails to create its file.
        QVERIFY(QDir(windows->app.filePath("Config")).removeRecursively());
        QVERIFY_THROWS_EXCEPTION(EFCreateError, frmOption->AddCustomProfile());
        // The counter is written before the prompt, so when it fails no input box is shown.
        QVERIFY(windows->dialogs.callsOf(ScriptedDialogs::Kind::InputBox).isEmpty());
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Phone");
        QVERIFY_THROWS_EXCEPTION(EFCreateError, frmOption->SaveCustomProfile());
        OptionsControl<QComboBox>("cbbCustomProfile")->addItem("Phone");
        // Delete on the missing file raises nothing and does not bring back the Config folder.
        frmOption->DeleteCustomProfile();
        QVERIFY(!QFileInfo::exists(windows->app.filePath("Config")));
    }

    // A profile file that cannot be replaced keeps what it held.
    void readOnlyProfileFileKeepsProfiles() {
        // Owner-read-only permissions do not stop a privileged process from writing, so the check
        // only holds when run unprivileged; if the helper returns true, the rest is skipped here.
        if (RunUnprivilegedInstead(*this)) return;
        const QByteArray before = ProfileFileBytes({{"Phone", NormalTuple}});
        QVERIFY(WriteFileBytes(windows->ConfigFile(ProfileFile), before));
        QVERIFY(QFile::setPermissions(windows->ConfigFile(ProfileFile), QFile::ReadOwner));
        OptionsControl<QComboBox>("cbbCustomProfile")->setEditText("Car");
        // The save cannot replace the read-only file, so the old bytes stay.
        QVERIFY_THROWS_EXCEPTION(EFCreateError, frmOption->SaveCustomProfile());
        QCOMPARE(Profiles(), before);
    }
};

QTEST_MAIN(CustomProfilesTest)
#include "tst_customProfiles.moc"
