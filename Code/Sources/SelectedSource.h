#pragma once
// A row of the source list as the preview takes it: the file and its trim,
// in whole seconds. The list hands these over; the preview keeps no pointer
// into the list.
#include <QList>
#include <QString>
#include <cstdint>

struct TSelectedSource {
    QString Path;
    int64_t StartSeconds = 0;
    int64_t EndSeconds = 0;
    int64_t DurationSeconds = 0;
};

using TSelectedSources = QList<TSelectedSource>;
