#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() {
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogs(nullptr);
}

QList<ScriptedDialogs::Call> ScriptedDialogs::callsOf(Kind dialog) const {
    QList<Call> matching;
    for (const Call& call : calls)
        if (call.dialog == dialog) matching.append(call);
    return matching;
}

bool ScriptedDialogs::messageBox(const QString& caption, const QString& text, int kind) {
    calls.append({Kind::MessageBox, caption, text, kind, {}, {}, {}, {}});
    return messageBoxAnswers.isEmpty() ? true : messageBoxAnswers.takeFirst();
}

bool ScriptedDialogs::inputBox(const QString& caption, const QString& prompt, QString& value) {
    calls.append({Kind::InputBox, caption, {}, -1, prompt, value, {}, {}});
    const std::optional<QString> answer =
        inputBoxAnswers.isEmpty() ? std::nullopt : inputBoxAnswers.takeFirst();
    if (answer) value = *answer;
    return answer.has_value();
}

QStringList ScriptedDialogs::openFiles(const QString& caption, const QString& startFolder,
                                       const QStringList& filters) {
    calls.append({Kind::OpenFiles, caption, {}, -1, {}, {}, filters, startFolder});
    return openFilesAnswers.isEmpty() ? QStringList() : openFilesAnswers.takeFirst();
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString& startFolder) {
    calls.append({Kind::ChooseFolder, caption, {}, -1, {}, {}, {}, startFolder});
    return chooseFolderAnswers.isEmpty() ? QString() : chooseFolderAnswers.takeFirst();
}

bool ScriptedDialogs::askYesNo(const QString& caption, const QString& question) {
    calls.append({Kind::AskYesNo, caption, question, -1, {}, {}, {}, {}});
    return askYesNoAnswers.isEmpty() ? false : askYesNoAnswers.takeFirst();
}
