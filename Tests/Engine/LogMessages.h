#pragma once
// The messages of the program folder's log.txt, without their date and time.
#include <QStringList>

QStringList LogMessages(const QString& appFolder);
