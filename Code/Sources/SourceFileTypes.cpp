#include "Sources/SourceFileTypes.h"

#include "Common/FileNames.h"

#include <QLatin1StringView>
#include <array>
#include <utility>

bool IsAcceptedSourceFile(const QString& path) {
    // The types of clips filmed and shared today follow the first thirteen.
    static const QStringList accepted{".3gp",  ".mp4", ".m4v", ".mpeg", ".mpg", ".asf",  ".mov",
                                      ".swf",  ".flv", ".wmv", ".avi",  ".rm",  ".rmvb", ".mkv",
                                      ".webm", ".ts",  ".mts", ".m2ts", ".ogv"};
    const QString extension = LastExtension(path);
    return !extension.isEmpty() && accepted.contains(extension.toLower());
}

QStringList SourceFileFilters() {
    static const std::array<std::pair<const char*, const char*>, 15> filters{{
        {"Supported Files",
         "*.3gp;*.mp4;*.m4v;*.mpeg;*.mpg;*.avi;*.asf;*.mov;*.wmv;*.flv;*.swf;*.rm;*.rmvb;"
         "*.mkv;*.webm;*.ts;*.mts;*.m2ts;*.ogv;"},
        {"3GP Files (*.3gp)", "*.3gp"},
        {"AVI Files (*.avi)", "*.avi"},
        {"ASF Files (*.asf)", "*.asf"},
        {"Flash Files (*.flv,swf)", "*.flv;*.swf"},
        {"MOV Files (*.mov)", "*.mov"},
        {"WMV Files (*.wmv)", "*.wmv"},
        {"MP4 File (*.mp4,*.m4v)", "*.mp4;*.m4v"},
        {"MPEG Files (*.mpeg,*.mpg)", "*.mpeg;*.mpg;"},
        {"RM Files (*.rm,*.rmvb)", "*.rm;*.rmvb;"},
        {"Matroska Files (*.mkv)", "*.mkv"},
        {"WebM Files (*.webm)", "*.webm"},
        {"MPEG-TS Files (*.ts,*.mts,*.m2ts)", "*.ts;*.mts;*.m2ts"},
        {"Ogg Video Files (*.ogv)", "*.ogv"},
        // Any file can be picked; those the list does not read are named.
        {"All files", "*"},
    }};
    QStringList result;
    for (const auto& [description, patterns] : filters) {
        const QStringList each = QString::fromLatin1(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        result << QStringLiteral("%1 (%2)").arg(QLatin1String(description), each.join(QLatin1Char(' ')));
    }
    return result;
}
