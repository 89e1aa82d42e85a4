#pragma once
// The two stateless utility objects, one instance each for the whole run,
// created by CreateUtilityObjects at start-up.
#include <QString>
#include <QStringList>
#include <cstdint>

class TAppFunc {
public:
    // Appends one line "Norvane <date> <time>|<message>" CR LF to log.txt in
    // the program folder; raises EInOutError when the file cannot be written.
    void WriteLog(const QString& message) const;
    // The program folder with its trailing "/": the executable's folder, or the
    // override set by tests (SetAppFolder or MOVARIN_APP_FOLDER).
    QString AppFolder() const;
    static void SetAppFolder(const QString& folder);
};

class TFileFunc {
public:
    QString RequestedBaseName;

    QString FileBaseName(const QString& path) const;
    // Full paths of the folder's entries (folder ends in "/"); with an
    // extension, only entries whose extension equals it exactly.
    QStringList ListFolderFiles(const QString& folder, const QString& extension = QString()) const;
    // The candidate, or the first of its base name with "_1", "_2", ...
    // appended that no entry of the folder uses as its base name and that no
    // encoder is writing (its temporary file is there).
    QString UniqueOutputName(const QString& candidate);
};

extern TAppFunc* AppFunc;
extern TFileFunc* FileFunc;

void CreateUtilityObjects();
