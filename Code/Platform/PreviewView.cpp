#include "Platform/PreviewView.h"

#include "Platform/PreviewPlayer.h"

#include <mpv/render_gl.h>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

void* GetProcAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// Called on a player thread: it only asks for a repaint on ours.
void OnUpdate(void* view) {
    auto* widget = static_cast<PreviewView*>(view);
    QMetaObject::invokeMethod(
        widget, [widget] { widget->update(); }, Qt::QueuedConnection);
}

}  // namespace

PreviewView::PreviewView(PreviewPlayer* player, QWidget* parent) : QOpenGLWidget(parent), player_(player) {
    setObjectName("PreviewView");
    player_->AttachView(this);
}

PreviewView::~PreviewView() {
    // Playback stops and the player goes idle before the context goes.
    if (player_) player_->Shutdown();
    ReleaseRenderContext();
}

void PreviewView::initializeGL() {
    if (context_ || !player_ || !player_->Handle()) return;
    mpv_opengl_init_params gl{&GetProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&context_, player_->Handle(), params) < 0) {
        context_ = nullptr;
        return;
    }
    mpv_render_context_set_update_callback(context_, &OnUpdate, this);
}

void PreviewView::paintGL() {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (!context_) return;
    const qreal ratio = devicePixelRatioF();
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
    mpv_render_context_render(context_, params);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebufferObject());
}

void PreviewView::ReleaseRenderContext() {
    if (!context_) return;
    makeCurrent();
    mpv_render_context_set_update_callback(context_, nullptr, nullptr);
    mpv_render_context_free(context_);
    context_ = nullptr;
    doneCurrent();
}
