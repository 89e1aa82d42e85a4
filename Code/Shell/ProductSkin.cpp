#include "Shell/ProductSkin.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

#include "Common/Controls.h"
#include "Platform/ArtPictures.h"

namespace {

// The art's colours (Art/make-art.py): the window ground RGB 61, 65, 77 and
// the labels' green RGB 119, 192, 46.
const QColor Ground(61, 65, 77);
const QColor GroundLight(74, 79, 92);
const QColor GroundDark(43, 46, 54);
const QColor Well(34, 37, 43);
const QColor Edge(18, 19, 23);
const QColor Green(119, 192, 46);
const QColor GreenLight(143, 209, 74);
const QColor Lettering(232, 235, 240);
const QColor Muted(124, 131, 145);

// Drawn from the art at the sizes desktops ask for, so no icon plugin is needed.
QIcon ProductIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ArtPixmap(QStringLiteral("Movarin"), QSize(side, side), 1.0));
    return icon;
}

QPalette ProductPalette() {
    QPalette palette;
    const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
        palette.setColor(role, colour);
    };
    set(QPalette::Window, Ground);
    set(QPalette::WindowText, Lettering);
    set(QPalette::Base, Well);
    set(QPalette::AlternateBase, GroundDark);
    set(QPalette::ToolTipBase, Well);
    set(QPalette::ToolTipText, Lettering);
    set(QPalette::PlaceholderText, Muted);
    set(QPalette::Text, Lettering);
    set(QPalette::Button, GroundLight);
    set(QPalette::ButtonText, Lettering);
    set(QPalette::BrightText, Qt::white);
    set(QPalette::Light, QColor(91, 97, 112));
    set(QPalette::Midlight, QColor(79, 84, 98));
    set(QPalette::Mid, QColor(47, 50, 58));
    set(QPalette::Dark, QColor(30, 32, 38));
    set(QPalette::Shadow, Edge);
    // Dark lettering on the green: white on it would be too faint to read.
    set(QPalette::Highlight, Green);
    set(QPalette::HighlightedText, QColor(16, 20, 8));
    set(QPalette::Link, GreenLight);
    set(QPalette::LinkVisited, Green);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Muted);
    palette.setColor(QPalette::Disabled, QPalette::Base, GroundDark);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(79, 84, 98));
    return palette;
}

}  // namespace

void ApplyProductSkin(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(ProductPalette());
    // One lettering in every window and dialog: the main window's family, at
    // the desktop's size where a window sets none of its own.
    QFont lettering = QApplication::font();
    lettering.setFamilies({LetteringFont(11).family()});
    app.setFont(lettering);
    app.setWindowIcon(ProductIcon());
    // Wayland and the docks find the desktop entry, and with it the icon and
    // name, by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(MOVARIN_APP_ID));
}
