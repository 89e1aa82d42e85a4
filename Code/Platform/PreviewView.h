#pragma once
// Shows the preview player's video: an OpenGL widget that owns libmpv's
// render context and draws each new frame into its framebuffer.
#include <QOpenGLWidget>
#include <QPointer>

struct mpv_render_context;
class PreviewPlayer;

class PreviewView : public QOpenGLWidget {
    Q_OBJECT

public:
    PreviewView(PreviewPlayer* player, QWidget* parent = nullptr);
    ~PreviewView() override;

    // True once the render context exists, which is when video can play.
    bool Ready() const { return renderContext != nullptr; }
    // Frees the render context with the GL context current. Idempotent.
    void ReleaseRenderContext();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    QPointer<PreviewPlayer> player;
    mpv_render_context* renderContext = nullptr;
};
