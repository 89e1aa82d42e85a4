#pragma once
// The files named when the program is started, as a file manager's "Open
// with" or a terminal names them.
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// One URL for each file argument, in order. A path is taken relative to
// `workingFolder`, the folder the program was started in; an argument that is
// already a URL ("file:///…") stays one, so a desktop that hands over URLs is
// understood too. Arguments before a "--" that start with "-" are options,
// and none is ours, so they are left out; after "--" every argument is a file.
QList<QUrl> StartFileUrls(const QStringList& arguments, const QString& workingFolder);
