#pragma once
// The custom profiles' two files, without any window. A profile is a section
// of the profile file whose key named like the section holds the six
// "|"-joined positions of the tuple combos, whose key "FitSize" the size
// each file is fitted in and whose key "Loudness" the even loudness (none:
// "Off"). The count file only proposes
// names: it counts every add that was started, and neither deleting nor
// saving under a typed name changes it.
#include <QString>
#include <QStringList>

#include "Common/IniFile32.h"
#include "Options/FitSizes.h"
#include "Options/LoudnessChoices.h"

// A profile file as it stood when the object was made; every change writes
// the whole file at once.
class TProfileFile {
public:
    // A missing file holds no profiles; an existing file that cannot be read
    // raises EFOpenError.
    explicit TProfileFile(const QString& path);

    // The names in file order, duplicates and empty names included.
    QStringList Names() const;
    // The stored tuple of the profile, empty when there is none. The section
    // is found in any letter case, the key only with the same letters.
    QString Value(const QString& name) const;
    // The profile's fit size; "Off" when it has none, as profiles stored
    // before there was one.
    QString FitSize(const QString& name) const;
    // The profile's "Even loudness"; "Off" when it has none.
    QString Loudness(const QString& name) const;
    // Creates the profile at the end of the file or replaces its tuple, fit
    // size and loudness. Raises EFCreateError when the file cannot be written.
    void Write(const QString& name, const QString& tuple, const QString& fitSize = FitSizeOff,
               const QString& loudness = LoudnessOff);
    // Removes the profile's section; a name without one changes nothing.
    void Erase(const QString& name);

    // The file reads names split at "=" and cut of their outer blanks, and
    // "[" and "]" frame its section lines: a name with any of these would be
    // written but never found again.
    static bool IsFindableName(const QString& name);

private:
    // Profiles that never had `key` set stay as they were written before there was one.
    void WriteUnlessNeverSet(const QString& name, const QString& key, const QString& value,
                             const QString& off);

    TIniFile32 file;
};

// Counts one more started add in the count file at `path`, written at once
// (EFCreateError when it cannot be), and returns the name proposed for the
// new profile: "UserProfileInfo" and the count. A missing file or count
// counts as none.
QString ProposeProfileName(const QString& path);
