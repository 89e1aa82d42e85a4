/*
 * Records each dialog request with its arguments and the calling thread, then answers from the
 * front of that dialog's queue. It registers itself through setDialogs when constructed and passes
 * nullptr when destroyed.
 */
#include "ScriptedDialogs.h"

#include <QThread>

ScriptedDialogs::ScriptedDialogs() {
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogs(nullptr);
}

void ScriptedDialogs::Record(Call call) {
    // Stamped here, so each answer method need not fill the thread itself.
    call.thread = QThread::currentThread();
    calls.append(call);
}

QList<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Kind dialog) const {
    QList<Call> matching;
    for (const Call& call : calls)
        if (call.dialog == dialog) matching.append(call);
    return matching;
}

bool ScriptedDialogs::messageBox(const QString& caption, const QString& text, int kind) {
    // Fields that do not apply to a dialog are left empty, and kind is -1 for every dialog but the
    // message box.
    Record({Kind::MessageBox, caption, text, kind, {}, {}, {}, {}});
    return messageBoxAnswers.isEmpty() ? true : messageBoxAnswers.takeFirst();
}

bool ScriptedDialogs::inputBox(const QString& caption, const QString& prompt, QString& value) {
    // The value recorded is the default offered, taken before an answer replaces it.
    Record({Kind::InputBox, caption, {}, -1, prompt, value, {}, {}});
    const std::optional<QString> answer =
        inputBoxAnswers.isEmpty() ? std::nullopt : inputBoxAnswers.takeFirst();
    // On a cancel (an empty queue or a nullopt answer) the caller's value stays as it was.
    if (answer) value = *answer;
    return answer.has_value();
}

QStringList ScriptedDialogs::openFiles(const QString& caption, const QString& startFolder,
                                       const QStringList& filters) {
    Record({Kind::OpenFiles, caption, {}, -1, {}, {}, filters, startFolder});
    return openFilesAnswers.isEmpty() ? QStringList() : openFilesAnswers.takeFirst();
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
    Record({Kind::ChooseFolder, caption, {}, -1, {}, {}, {}, startFolder});
    return chooseFolderAnswers.isEmpty() ? QString() : chooseFolderAnswers.takeFirst();
}

bool ScriptedDialogs::askYesNo(const QString& caption, const QString& question) {
    Record({Kind::AskYesNo, caption, question, -1, {}, {}, {}, {}});
    return askYesNoAnswers.isEmpty() ? false : askYesNoAnswers.takeFirst();
}
