/*
 * Sets up and tears down the program the option tests drive, in its own temporary folder, and
 * gives them helpers for the Options dialog's combos. The constructor writes the given profile
 * file before start-up, so the program reads it as it starts, and the destructor frees the
 * program. OptionsWindowsTest builds a fresh OptionsWindows before each test function and drops it
 * afterwards, so no window or file state carries from one test to the next. The helpers read or
 * set the six tuple combos in one fixed order, and ProfileFileBytes builds profile files byte for
 * byte for comparison.
 */
#include "OptionsWindows.h"

#include <QComboBox>
#include <QTest>

#include "FileBytes.h"
#include "Options/UnitOption.h"
#include "Shell/UnitConvert.h"
#include "StartedProgram.h"
#include "WindowControls.h"

OptionsWindows::OptionsWindows(const QByteArray& profiles) {
    if (!profiles.isEmpty()) WriteFileBytes(ConfigFile("UserProfileInfo.ini"), profiles);
    StartProgramWithoutSplash();
}

OptionsWindows::~OptionsWindows() {
    FreeProgram();
}

void OptionsWindowsTest::init() {
    windows = std::make_unique<OptionsWindows>(profiles_);
    QVERIFY(windows->app.isValid());
}

void OptionsWindowsTest::cleanup() {
    windows.reset();
}

QString OptionsWindows::ConfigFile(const QString& name) const {
    return app.filePath("Config/" + name);
}

QByteArray OptionsWindows::ConfigBytes(const QString& name) const {
    return ReadFileBytes(ConfigFile(name));
}

QStringList ItemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

QString SelectedText(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QStringLiteral("<none>") : combo->itemText(combo->currentIndex());
}

void UserChoose(QComboBox* combo, int position) {
    combo->setCurrentIndex(position);
    // setCurrentIndex alone does not emit activated, the signal Qt sends only for a user's pick,
    // so it is emitted here to run the handlers a real pick would run.
    Q_EMIT combo->activated(position);
}

void ApplyOutputTypeAndQuality() {
    frmOption->ApplyOutputTypeAndQuality(MainControl<QComboBox>("cbbOutputFiletype")->currentIndex(),
                                         MainControl<QComboBox>("cbbProfile")->currentIndex());
}

QString TupleTexts() {
    return QStringList{SelectedText(OptionsControl<QComboBox>("cbbVideoSize")),
                       SelectedText(OptionsControl<QComboBox>("cbbFramerate")),
                       SelectedText(OptionsControl<QComboBox>("cbbVideoBitrate")),
                       SelectedText(OptionsControl<QComboBox>("cbbAudioBitrate")),
                       SelectedText(OptionsControl<QComboBox>("cbbAudioChannels")),
                       SelectedText(OptionsControl<QComboBox>("cbbAudioSample"))}
        .join(u'|');
}

void ScrambleTupleCombos() {
    for (QComboBox* combo :
         {OptionsControl<QComboBox>("cbbVideoSize"), OptionsControl<QComboBox>("cbbFramerate"),
          OptionsControl<QComboBox>("cbbVideoBitrate"), OptionsControl<QComboBox>("cbbAudioBitrate"),
          OptionsControl<QComboBox>("cbbAudioChannels"), OptionsControl<QComboBox>("cbbAudioSample")})
        combo->setCurrentIndex(-1);
}

QByteArray ProfileFileBytes(const QList<QPair<QString, QString>>& profiles) {
    QByteArray bytes;
    // Each profile gets an empty line, a section named after it, and one key of the same name
    // whose value is the tuple, all ending in CRLF: {"P", "1|1"} gives "\r\n[P]\r\nP=1|1\r\n".
    for (const auto& [name, tuple] : profiles)
        bytes += "\r\n[" + name.toUtf8() + "]\r\n" + name.toUtf8() + "=" + tuple.toUtf8() + "\r\n";
    return bytes;
}

QByteArray ThreeProfiles() {
    return ProfileFileBytes({{"Phone", "0|0|0|0|0|0"}, {"Car", "2|0|1|3|0|3"}, {"Tablet", "8|0|5|8|0|3"}});
}
// The texts the combos show for Car's tuple 2|0|1|3|0|3 and Tablet's tuple 8|0|5|8|0|3.
const QString CarTexts = "176x144|11|80|64|1 channel, Mono|48000";
const QString TabletTexts = "640x480|11|1024|224|1 channel, Mono|48000";
