#pragma once
// A temporary program folder for one test: made the program folder through
// TAppFunc::SetAppFolder, with an empty Config/ inside, removed and the
// previous program folder restored when the object goes out of scope.
#include <QString>
#include <QTemporaryDir>

class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    bool isValid() const { return dir.isValid(); }
    // The folder with its trailing "/", as AppFolder returns it.
    QString path() const;
    // A path inside the folder, e.g. filePath("Config/UserSettings.ini").
    QString filePath(const QString& relative) const;

private:
    QTemporaryDir dir;
    TempAppFolder* previous;
};
