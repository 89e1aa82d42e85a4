// Draws an SVG picture into a PNG file of a given size with Qt's own SVG
// renderer, the one the program draws its art with:
//   movarin_render_svg picture.svg out.png WIDTH [HEIGHT]
// The build makes the icon's bitmap size with it; the help pictures script
// and the art previews use it too.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Drawing text needs the font database, which needs an application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s picture.svg out.png WIDTH [HEIGHT]\n", argv[0]);
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[3]).toInt();
    const int height = argc == 5 ? QString::fromLocal8Bit(argv[4]).toInt() : width;
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: cannot draw %s at %dx%d\n", argv[0], argv[1], width, height);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
