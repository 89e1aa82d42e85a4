// A window's key preview on its own, with plain widgets: every key pressed
// in the window is shown to the handler once, before the control, and the
// control still gets it; keys of other windows are not shown; a control the
// handler takes away gets nothing.
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

#include "Platform/KeyPreview.h"

namespace {

// A control that leaves every key to its parents, as most do with keys they
// have no use for.
class KeyIgnoring : public QWidget {
public:
    explicit KeyIgnoring(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++presses;
        event->ignore();
    }
};

class RecordingWindow : public QWidget {
public:
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++presses;
        event->ignore();
    }
};

}  // namespace

class KeyPreviewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownOnceThenTheControlGetsIt() {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        QStringList order;
        new KeyPreview(&window,
                       [&](const QKeyEvent& key) { order << "preview " + key.text() + " " + edit->text(); });
        QTest::keyClick(edit, Qt::Key_A, Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_B, Qt::NoModifier);
        // The preview came before the edit took the key; the edit still took it.
        QCOMPARE(order, (QStringList{"preview a ", "preview b a"}));
        QCOMPARE(edit->text(), QString("ab"));
    }

    // A key the control leaves unused travels up to the window as the same
    // event; the preview shows it once.
    void aKeyTravellingToTheParentsIsShownOnce() {
        RecordingWindow window;
        auto* inner = new QWidget(&window);
        auto* control = new KeyIgnoring(inner);
        QList<int> shown;
        new KeyPreview(&window, [&](const QKeyEvent& key) { shown << key.key(); });
        QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(shown, (QList<int>{Qt::Key_Control, Qt::Key_S, Qt::Key_Control, Qt::Key_S}));
        QCOMPARE(control->presses, 4);
        QCOMPARE(window.presses, 4);
    }

    void otherWindowsKeysAreNotShown() {
        QWidget window;
        QWidget other;
        auto* edit = new QLineEdit(&other);
        int shown = 0;
        new KeyPreview(&window, [&](const QKeyEvent&) { ++shown; });
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(shown, 0);
        QCOMPARE(edit->text(), QString("a"));
    }

    // A command may take the focused control away; the key meant for it then
    // goes nowhere (under the sanitizers, a use after free would fail here).
    void aControlTakenAwayGetsNothing() {
        QWidget window;
        QPointer<QLineEdit> edit = new QLineEdit(&window);
        int shown = 0;
        new KeyPreview(&window, [&](const QKeyEvent&) {
            ++shown;
            delete edit.data();
        });
        // The press alone: there is nothing left to release the key on.
        QTest::keyPress(edit.data(), Qt::Key_A);
        QCOMPARE(shown, 1);
        QVERIFY(edit.isNull());
    }
};

QTEST_MAIN(KeyPreviewTest)
#include "tst_keyPreview.moc"
