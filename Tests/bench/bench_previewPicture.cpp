// Shows the first frame of the clip named on the command line in the preview
// (our player and its OpenGL view, as the main window uses them) at the
// clip's own size and saves the view's picture as the PNG named second.
// Needs a display with OpenGL (Xvfb will do); preview_colours.sh runs it.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include "Platform/PreviewPlayer.h"
#include "Platform/PreviewView.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "usage: bench_previewPicture CLIP PICTURE.png WIDTH HEIGHT\n";
        return 2;
    }
    PreviewPlayer player;
    PreviewView view(&player);
    view.resize(args[3].toInt(), args[4].toInt());
    view.show();
    QElapsedTimer clock;
    clock.start();
    while (!view.Ready() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!view.Ready()) {
        QTextStream(stderr) << "bench_previewPicture: no OpenGL render context\n";
        return 1;
    }
    player.SetActive(true);
    if (const int failure = player.RenderFile(args[1]); failure != 0) {
        QTextStream(stderr) << "bench_previewPicture: the clip did not load (" << failure << ")\n";
        return 1;
    }
    // The first frame reaches the view a few repaints after the file loads.
    clock.restart();
    while (clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QImage picture = view.grabFramebuffer();
    player.Shutdown();
    return picture.save(args[2]) ? 0 : 1;
}
