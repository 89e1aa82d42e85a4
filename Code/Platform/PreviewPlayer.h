#pragma once
// The preview's playback engine on libmpv. It stands where a filter graph
// stood: it can be switched active and inactive, cleared, asked to render a
// file, run, paused, stopped, asked for position and length, and seeked.
// Video reaches the screen through a PreviewView; where the platform cannot
// show windows (the offscreen platform of the tests) it plays without one.
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>

struct mpv_handle;
class PreviewView;

// The player handle, ended and freed with the one call libmpv has for it.
struct MpvHandleCloser {
    void operator()(mpv_handle* handle) const;
};
using MpvHandle = std::unique_ptr<mpv_handle, MpvHandleCloser>;

class PreviewPlayer : public QObject {
    Q_OBJECT

public:
    explicit PreviewPlayer(QObject* parent = nullptr);
    ~PreviewPlayer() override;

    // False on the offscreen platform: no view can be made there.
    static bool CanShowVideo();

    bool Active() const { return active; }
    // Going inactive stops and unloads whatever was loaded.
    void SetActive(bool active);
    // Unloads the file, if any.
    void Clear();
    // Loads the file, cued at its start and paused. 0 when every audio and
    // video stream of the file can be played; anything else is a failure and
    // leaves nothing loaded.
    int RenderFile(const QString& path);

    // Raise EPlatformError when the player refuses.
    void Run();
    void Pause();
    void Stop();
    bool Running() const { return running; }

    // Milliseconds. At the end of the file the position equals the stop
    // position; nothing loaded reads as 0.
    int64_t PositionMs() const;
    int64_t StopPositionMs() const;
    // Absolute seek; the stop position stays. Raises EPlatformError.
    void SetPositionMs(int64_t position);

    bool HasFile() const { return loaded; }

    // Ends playback, waits a bounded time for the player to go idle, frees
    // the view's render context and then the player. Idempotent.
    void Shutdown();

    mpv_handle* Handle() const { return mpv.get(); }
    void AttachView(PreviewView* view);

Q_SIGNALS:
    void RunningChanged(bool running);

private:
    void SetRunning(bool running);
    void SetPause(bool pause);
    void Command(std::initializer_list<const char*> args);
    bool WaitForLoad(int timeoutMs);
    Q_INVOKABLE void DrainEvents();
    double DoubleProperty(const char* name, double fallback) const;
    bool FlagProperty(const char* name) const;

    MpvHandle mpv;
    QPointer<PreviewView> view;
    bool active = false;
    bool running = false;
    bool loaded = false;
};
