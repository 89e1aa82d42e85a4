/*
 * Generates media fixtures by running the ffmpeg command-line tool once per file name and reusing
 * the file afterwards. MediaFixture lets one process at a time make a given file, through a lock
 * file beside it. It writes to a partial name and renames only after a clean exit, so the final
 * name stands only for a finished file. TestClip builds the ffmpeg inputs and the codecs for each
 * container, then hands them to MediaFixture.
 */
#include "MediaFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtDebug>

namespace {
QString fixtureFolder() {
    // MOVARIN_FIXTURE_DIR is used when set and non-empty, otherwise a folder under the system temp
    // path; mkpath also makes any missing parents.
    QString dir = QProcessEnvironment::systemEnvironment().value("MOVARIN_FIXTURE_DIR");
    if (dir.isEmpty()) dir = QDir::tempPath() + "/movarin-fixtures";
    QDir().mkpath(dir);
    return dir;
}
}  // namespace

QString MediaFixture(const QString& fileName, const QStringList& ffmpegArgs) {
    const QString folder = fixtureFolder();
    const QString path = folder + "/" + fileName;
    // Tests run in parallel under ctest -j; one of them makes the file.
    QLockFile lock(path + ".lock");
    // Two minutes, the same as the ffmpeg wait below, so a lock older than one full generation
    // counts as stale and is taken over.
    lock.setStaleLockTime(120000);
    lock.lock();
    // A zero-size file counts as not made yet; a process that waited on the lock while another
    // made the file returns here.
    if (QFileInfo(path).size() > 0) return path;
    const QString partial = folder + "/partial-" + fileName;
    QStringList args{"-y", "-v", "error", "-nostdin"};
    args << ffmpegArgs;
    // The container follows the final name, not the partial one.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const qsizetype lastInput = ffmpegArgs.lastIndexOf("-i");
    // An -f before the last -i names an input format, as in "-f lavfi -i ...", so only an -f after
    // it counts. With TestClip's arguments the last -i is at index 6 and no -f follows, so the
    // muxer comes from the suffix; an unknown suffix adds none.
    if (ffmpegArgs.indexOf("-f", lastInput < 0 ? 0 : lastInput) < 0) {
        static const QHash<QString, QString> muxers{
            {"3gp", "3gp"},   {"3g2", "3g2"},   {"mp4", "mp4"},    {"m4v", "mp4"},     {"mpeg", "mpeg"},
            {"mpg", "mpeg"},  {"avi", "avi"},   {"asf", "asf"},    {"wmv", "asf"},     {"mov", "mov"},
            {"flv", "flv"},   {"swf", "swf"},   {"rm", "rm"},      {"rmvb", "rm"},     {"mkv", "matroska"},
            {"webm", "webm"}, {"ts", "mpegts"}, {"mts", "mpegts"}, {"m2ts", "mpegts"}, {"ogv", "ogg"},
            {"wav", "wav"},   {"txt", "data"}};
        if (muxers.contains(suffix)) args << "-f" << muxers.value(suffix);
    }
    args << partial;
    QProcess ffmpeg;
    // Merged so that the warning below shows stdout and stderr together.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", args);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg failed for" << fileName << ":" << ffmpeg.readAll();
        // On timeout, crash or non-zero exit the partial file is removed and an empty path reports
        // the fixture as missing.
        QFile::remove(partial);
        return QString();
    }
    // QFile::rename does not replace an existing file, so a zero-size file left under the final
    // name is removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) return QString();
    return path;
}

QString TestClip(const QString& fileName, double seconds, const QString& size, int fps) {
    // Three decimals, e.g. 1.5 seconds gives "1.500", the duration of both generated sources;
    // -shortest ends the output with the shorter one.
    const QString len = QString::number(seconds, 'f', 3);
    QStringList args{
        "-f",       "lavfi", "-i", QString("testsrc=size=%1:rate=%2:duration=%3").arg(size).arg(fps).arg(len),
        "-f",       "lavfi", "-i", QString("sine=frequency=440:sample_rate=44100:duration=%1").arg(len),
        "-shortest"};
    // Codecs every one of these containers takes at any frame size.
    static const QHash<QString, QStringList> codecs{{"3gp", {"-c:v", "mpeg4", "-c:a", "aac"}},
                                                    {"3g2", {"-c:v", "mpeg4", "-c:a", "aac"}},
                                                    {"mp4", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"m4v", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"mov", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"mkv", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"avi", {"-c:v", "mpeg4", "-c:a", "mp3"}},
                                                    {"asf", {"-c:v", "wmv2", "-c:a", "wmav2"}},
                                                    {"wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}},
                                                    {"flv", {"-c:v", "flv", "-c:a", "mp3", "-ar", "44100"}},
                                                    {"swf", {"-c:v", "flv", "-c:a", "mp3", "-ar", "44100"}},
                                                    {"mpeg", {"-c:v", "mpeg2video", "-c:a", "mp2"}},
                                                    {"mpg", {"-c:v", "mpeg1video", "-c:a", "mp2"}},
                                                    {"rm", {"-c:v", "rv20", "-c:a", "ac3"}},
                                                    {"rmvb", {"-c:v", "rv20", "-c:a", "ac3"}},
                                                    {"webm", {"-c:v", "libvpx-vp9", "-c:a", "libopus"}},
                                                    {"ts", {"-c:v", "libx264", "-c:a", "aac"}},
                                                    {"mts", {"-c:v", "libx264", "-c:a", "ac3"}},
                                                    {"m2ts", {"-c:v", "libx264", "-c:a", "ac3"}},
                                                    {"ogv", {"-c:v", "libtheora", "-c:a", "libvorbis"}}};
    // An unlisted suffix yields an empty list, so no codec options are added and ffmpeg picks its
    // defaults.
    args << codecs.value(QFileInfo(fileName).suffix().toLower());
    return MediaFixture(fileName, args);
}
