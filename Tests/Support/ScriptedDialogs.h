#pragma once
// A Dialogs implementation for tests: records every dialog the code under
// test asks for and answers from queues the test fills beforehand. It
// installs itself on construction and restores the real dialogs on
// destruction.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "Platform/Dialogs.h"

class QThread;

class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind { MessageBox, InputBox, OpenFiles, ChooseFolder, AskYesNo };

    struct Call {
        Kind dialog = Kind::MessageBox;
        QString caption;
        QString text;               // message boxes; the yes/no question
        int kind = -1;              // message boxes: 0 error .. 3 information
        QString prompt;             // input box
        QString value;              // input box: the default offered
        QStringList filters;        // open-files dialog
        QString startFolder;        // open-files and folder dialogs
        QThread* thread = nullptr;  // the thread that asked for the dialog
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    bool messageBox(const QString& caption, const QString& text, int kind) override;
    bool inputBox(const QString& caption, const QString& prompt, QString& value) override;
    QStringList openFiles(const QString& caption, const QString& startFolder,
                          const QStringList& filters) override;
    QString chooseFolder(const QString& caption, const QString& startFolder) override;
    bool askYesNo(const QString& caption, const QString& question) override;

    // Every call, in order.
    QList<Call> calls;
    // The calls of one dialog only.
    QList<Call> callsOf(Kind dialog) const;

    // Answers, taken from the front. When a queue is empty a message box
    // counts as shown, a yes/no question is answered No, and the other
    // dialogs are cancelled.
    QList<bool> messageBoxAnswers;
    QList<std::optional<QString>> inputBoxAnswers;  // nullopt: cancelled
    QList<QStringList> openFilesAnswers;
    QList<QString> chooseFolderAnswers;
    QList<bool> askYesNoAnswers;

private:
    void Record(Call call);
};
