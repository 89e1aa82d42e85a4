/*
 * Draws libmpv's video into a Qt OpenGL widget. The constructor attaches the view to the player,
 * and the player's Shutdown frees the render context before the player goes. initializeGL creates
 * that context once against the player's handle and registers a callback that queues a repaint on
 * the widget's thread. paintGL clears to black and lets libmpv draw into the widget's framebuffer
 * when a context exists.
 */
#include "Platform/PreviewView.h"

#include "Platform/PreviewPlayer.h"

#include <mpv/render_gl.h>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

void* GetProcAddress(void*, const char* name) {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    // libmpv looks up GL functions through the context Qt has made current; with none current it
    // gets null.
    return current ? reinterpret_cast<void*>(current->getProcAddress(name)) : nullptr;
}

// Called on a player thread: it only asks for a repaint on ours.
void OnUpdate(void* view) {
    auto* widget = static_cast<PreviewView*>(view);
    QMetaObject::invokeMethod(
        widget, [widget] { widget->update(); }, Qt::QueuedConnection);
}

}  // namespace

PreviewView::PreviewView(PreviewPlayer* player, QWidget* parent) : QOpenGLWidget(parent), player(player) {
    setObjectName("PreviewView");
    player->AttachView(this);
}

PreviewView::~PreviewView() {
    // Playback stops and the player goes idle before the render context goes.
    if (player) player->Shutdown();
    ReleaseRenderContext();
}

void PreviewView::initializeGL() {
    if (renderContext || !player || !player->Handle()) return;
    mpv_opengl_init_params gl{&GetProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&renderContext, player->Handle(), params) < 0) {
        // A failed create leaves no context, so Ready stays false and paintGL draws only black.
        renderContext = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(renderContext, &OnUpdate, this);
}

void PreviewView::paintGL() {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (!renderContext) return;
    const qreal ratio = devicePixelRatioF();
    // The target is sized in device pixels: a 400 by 300 widget at ratio 2 gives 800 by 600.
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                       static_cast<int>(height() * ratio), 0};
    int flip = 1;
    // Waiting for each frame's display time would stall the whole window.
    int block = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(renderContext, params);
    // Rendering may leave another framebuffer bound, so the widget's own is bound again for Qt.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
}

void PreviewView::ReleaseRenderContext() {
    if (!renderContext) return;
    makeCurrent();
    mpv_render_context_set_update_callback(renderContext, nullptr, nullptr);
    mpv_render_context_free(renderContext);
    renderContext = nullptr;
    doneCurrent();
}
