#pragma once
// The windows and program-wide objects the option tests work on, in their own
// temporary program folder: the main window and the Options dialog, filled and
// set as at start-up, with scripted dialogs in place of the real ones. Removed
// again when the object goes out of scope.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "ScriptedDialogs.h"
#include "TempAppFolder.h"

class QComboBox;

class OptionsWindows {
public:
    // `profiles`: the bytes of Config/UserProfileInfo.ini before start-up,
    // none when empty.
    explicit OptionsWindows(const QByteArray& profiles = QByteArray());
    ~OptionsWindows();
    OptionsWindows(const OptionsWindows&) = delete;
    OptionsWindows& operator=(const OptionsWindows&) = delete;

    QString ConfigFile(const QString& name) const;
    QByteArray ConfigBytes(const QString& name) const;

    TempAppFolder app;
    ScriptedDialogs dialogs;
};

// A test class each of whose test functions runs with windows of its own,
// started with the given profile file.
class OptionsWindowsTest : public QObject {
    Q_OBJECT

public:
    explicit OptionsWindowsTest(const QByteArray& profiles = QByteArray()) : profiles_(profiles) {}

protected:
    std::unique_ptr<OptionsWindows> windows;

private Q_SLOTS:
    void init();
    void cleanup();

private:
    QByteArray profiles_;
};

// The item texts of a combo, in order.
QStringList ItemsOf(const QComboBox* combo);
// The text at the combo's selected position; "<none>" when nothing is selected.
QString SelectedText(const QComboBox* combo);
// What a user's pick does: the position changes and the combo reports it as
// the user's own choice.
void UserChoose(QComboBox* combo, int position);
// What a change of the main window's output type or quality does: the Options
// dialog sets its options from the two positions chosen there.
void ApplyOutputTypeAndQuality();
// The texts selected in the six tuple combos, in tuple order, "|"-joined.
QString TupleTexts();
// Leaves every tuple combo without a selection, which no preset or profile
// ever selects.
void ScrambleTupleCombos();
// The profile file the system writes for these (name, tuple) pairs, in order.
QByteArray ProfileFileBytes(const QList<QPair<QString, QString>>& profiles);

// A profile file of three profiles, Phone, Car and Tablet, whose tuples no
// preset has, and what Car and Tablet select in the tuple combos.
QByteArray ThreeProfiles();
extern const QString CarTexts;
extern const QString TabletTexts;
