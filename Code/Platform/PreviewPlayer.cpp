#include "Platform/PreviewPlayer.h"

#include "Common/PlatformErrors.h"
#include "Platform/MediaProbe.h"
#include "Platform/PreviewColours.h"
#include "Platform/PreviewView.h"

#include <mpv/client.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <clocale>
#include <cmath>
#include <vector>

namespace {

// The player wakes us on its own thread; the events are read on ours.
void WakeUp(void* player) {
    QMetaObject::invokeMethod(static_cast<QObject*>(player), "DrainEvents", Qt::QueuedConnection);
}

constexpr int LoadTimeoutMs = 10000;
constexpr int ShutdownTimeoutMs = 2000;
// What a file of unknown length reports as its stop position, so that its
// end is only noticed once the player has reached it.
constexpr int64_t UnknownStopMs = 0xFFFFFFFF;

}  // namespace

void MpvHandleCloser::operator()(mpv_handle* handle) const {
    mpv_terminate_destroy(handle);
}

PreviewPlayer::PreviewPlayer(QObject* parent) : QObject(parent) {
    // libmpv refuses to start where numbers are written with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    mpv.reset(mpv_create());
    if (!mpv) return;
    const bool video = CanShowVideo();
    const std::pair<const char*, const char*> options[] = {
        {"config", "no"},  // no user configuration changes what the preview does
        {"vo", video ? "libmpv" : "null"},
        {"hwdec", "no"},
        {"idle", "yes"},       // the player lives on with nothing loaded
        {"keep-open", "yes"},  // the end of a file keeps it loaded, paused on its last frame
        {"pause", "yes"},
        {"audio-fallback-to-null", "yes"},  // no sound device: play silently
        {"load-scripts", "no"},
        {"input-default-bindings", "no"},
        {"ytdl", "no"},
    };
    for (const auto& [name, value] : options) mpv_set_option_string(mpv.get(), name, value);
    // Tests run on the offscreen platform and must not make a sound.
    if (!video) mpv_set_option_string(mpv.get(), "ao", "null");
    if (mpv_initialize(mpv.get()) < 0) {
        mpv.reset();
        return;
    }
    mpv_set_wakeup_callback(mpv.get(), &WakeUp, this);
}

PreviewPlayer::~PreviewPlayer() {
    Shutdown();
}

bool PreviewPlayer::CanShowVideo() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void PreviewPlayer::AttachView(PreviewView* view) {
    this->view = view;
}

void PreviewPlayer::SetActive(bool active) {
    if (!active) Clear();
    this->active = active;
}

void PreviewPlayer::Clear() {
    SetRunning(false);
    if (mpv && loaded) Command({"stop"});
    loaded = false;
}

int PreviewPlayer::RenderFile(const QString& path) {
    if (!mpv || !active) return -1;
    // A file one of whose streams cannot be decoded would play in part only;
    // that is a failure, not a success with something missing.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!HasDecoderForEveryStream(absolute)) return 1;
    SetPause(true);
    // Set for each file, so that an SDR file after an HDR one goes unfiltered.
    mpv_set_property_string(mpv.get(), "vf", PreviewColourFilter(absolute).c_str());
    const QByteArray file = absolute.toUtf8();
    const char* load[] = {"loadfile", file.constData(), "replace", nullptr};
    if (mpv_command(mpv.get(), load) < 0) return 2;
    if (!WaitForLoad(LoadTimeoutMs)) {
        loaded = true;  // so that Clear unloads whatever got half loaded
        Clear();
        return 3;
    }
    loaded = true;
    return 0;
}

bool PreviewPlayer::WaitForLoad(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    bool started = false;  // events of an earlier file may still be queued
    while (clock.elapsed() < timeoutMs) {
        const mpv_event* event = mpv_wait_event(mpv.get(), double(timeoutMs - clock.elapsed()) / 1000.0);
        switch (event->event_id) {
            case MPV_EVENT_START_FILE:
                started = true;
                break;
            case MPV_EVENT_FILE_LOADED:
                if (started) return true;
                break;
            case MPV_EVENT_END_FILE:
                if (started) return false;
                break;
            case MPV_EVENT_SHUTDOWN:
                return false;
            default:
                break;
        }
    }
    return false;
}

void PreviewPlayer::DrainEvents() {
    while (mpv) {
        const mpv_event* event = mpv_wait_event(mpv.get(), 0);
        if (event->event_id == MPV_EVENT_NONE) break;
    }
}

void PreviewPlayer::Run() {
    SetPause(false);
    SetRunning(true);
}

void PreviewPlayer::Pause() {
    SetPause(true);
    SetRunning(false);
}

void PreviewPlayer::Stop() {
    SetPause(true);
    SetRunning(false);
}

void PreviewPlayer::SetPause(bool pause) {
    if (!mpv) throw EPlatformError("The preview player is not available.");
    const int status = mpv_set_property_string(mpv.get(), "pause", pause ? "yes" : "no");
    if (status < 0) throw EPlatformError(QString::fromUtf8(mpv_error_string(status)));
}

void PreviewPlayer::SetRunning(bool running) {
    if (this->running == running) return;
    this->running = running;
    Q_EMIT RunningChanged(running);
}

void PreviewPlayer::Command(std::initializer_list<const char*> args) {
    if (!mpv) throw EPlatformError("The preview player is not available.");
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    const int status = mpv_command(mpv.get(), argv.data());
    if (status < 0) throw EPlatformError(QString::fromUtf8(mpv_error_string(status)));
}

double PreviewPlayer::DoubleProperty(const char* name, double fallback) const {
    double value = 0;
    if (!mpv || mpv_get_property(mpv.get(), name, MPV_FORMAT_DOUBLE, &value) < 0) return fallback;
    return value;
}

bool PreviewPlayer::FlagProperty(const char* name) const {
    int value = 0;
    if (!mpv || mpv_get_property(mpv.get(), name, MPV_FORMAT_FLAG, &value) < 0) return false;
    return value != 0;
}

int64_t PreviewPlayer::PositionMs() const {
    if (!mpv || !loaded) return 0;
    if (FlagProperty("eof-reached")) return StopPositionMs();
    const double seconds = DoubleProperty("time-pos", 0);
    return seconds > 0 ? static_cast<int64_t>(seconds * 1000) : 0;
}

int64_t PreviewPlayer::StopPositionMs() const {
    if (!mpv || !loaded) return 0;
    const double duration = DoubleProperty("duration", -1);
    if (duration >= 0) return static_cast<int64_t>(duration * 1000);
    if (FlagProperty("eof-reached")) return static_cast<int64_t>(DoubleProperty("time-pos", 0) * 1000);
    return UnknownStopMs;
}

void PreviewPlayer::SetPositionMs(int64_t position) {
    const QByteArray seconds = QByteArray::number(double(position) / 1000.0, 'f', 3);
    Command({"seek", seconds.constData(), "absolute+exact"});
}

void PreviewPlayer::Shutdown() {
    if (!mpv) return;
    // No wake-ups may reach this object once it starts going away.
    mpv_set_wakeup_callback(mpv.get(), nullptr, nullptr);
    if (!FlagProperty("idle-active")) {
        const char* stop[] = {"stop", nullptr};
        mpv_command_async(mpv.get(), 0, stop);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ShutdownTimeoutMs) {
            const mpv_event* event = mpv_wait_event(mpv.get(), 0.1);
            if (event->event_id == MPV_EVENT_IDLE || event->event_id == MPV_EVENT_SHUTDOWN) break;
        }
    }
    // The render context must go before the player it renders.
    if (view) view->ReleaseRenderContext();
    mpv.reset();
    active = false;
    loaded = false;
    running = false;
}
