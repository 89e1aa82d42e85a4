#include "Options/LoudnessChoices.h"

QStringList LoudnessItems() {
    return {LoudnessOff, "-14 LUFS (web, social)", "-16 LUFS", "-23 LUFS (EBU R128)"};
}

std::optional<int> LoudnessLufs(const QString& text) {
    if (text == LoudnessOff || !LoudnessItems().contains(text)) return std::nullopt;
    return text.section(u' ', 0, 0).toInt();
}
