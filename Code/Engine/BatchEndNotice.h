#pragma once
// What the desktop is told when a batch ends, and whether it is told at all.
// Widget-free.
#include <QString>

struct TBatchEndNotice {
    QString Summary;
    QString Body;
};

// Someone looking at the window sees the batch end; a notification is for
// the user who went elsewhere, or for a failure that must not pass unseen.
bool NoticeWanted(bool windowActive, int failed);

// "2 files converted, 1 failed.", "1 file converted.", "No file converted,
// 3 failed."
TBatchEndNotice BatchEndNotice(int converted, int failed);
