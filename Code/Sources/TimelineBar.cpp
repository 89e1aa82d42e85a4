#include "Sources/TimelineBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

#include "Platform/FocusFrame.h"
#include "Sources/TimelineHandleAccessible.h"

using namespace Timeline;

namespace {

constexpr int HandlePictureWidth = 17;

// A one-pixel-wide strip, stretched over the image's width.
QPixmap Strip(const QColor& top, const QColor& bottom) {
    QPixmap strip(1, PanelHeight);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 0, 0, PanelHeight);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(strip.rect(), gradient);
    return strip;
}

// A handle picture on black, which the handle shows as its face colour: a
// bar on the trimmed side with a pointer toward the kept part.
QPixmap HandlePicture(TTimelineHandle::Side side) {
    QPixmap picture(HandlePictureWidth, PanelHeight);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool start = side == TTimelineHandle::Side::Start;
    const qreal barX = start ? 3 : HandlePictureWidth - 6;
    painter.fillRect(QRectF(barX, 2, 3, PanelHeight - 4), QColor(240, 240, 240));
    QPainterPath pointer;
    const qreal tip = start ? HandlePictureWidth - 2 : 2;
    const qreal base = start ? barX + 3 : barX;
    pointer.moveTo(base, 5);
    pointer.lineTo(tip, PanelHeight / 2.0);
    pointer.lineTo(base, PanelHeight - 5);
    pointer.closeSubpath();
    painter.fillPath(pointer, QColor(119, 192, 46));
    return picture;
}

}  // namespace

TTimelineImage::TTimelineImage(const QString& objectName, const QPixmap& picture, QWidget* parent)
    : QLabel(parent) {
    setObjectName(objectName);
    setPixmap(picture);
    setScaledContents(true);
}

void TTimelineImage::mousePressEvent(QMouseEvent* event) {
    Q_EMIT Pressed(event->button(), event->buttons(), event->modifiers(), false);
}

// A double click arrives as a second press that carries the double mark.
void TTimelineImage::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT Pressed(event->button(), event->buttons(), event->modifiers(), true);
}

TTimelineHandle::TTimelineHandle(Side side, const QString& objectName, TTimelineBar* bar)
    : QWidget(bar), side(side), bar(bar) {
    // Before anything a screen reader could be told of: Qt keeps the first
    // interface it makes for a control.
    AnnounceHandlesAsSliders();
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(side == Side::Start ? tr("Trim start") : tr("Trim end"));
}

int64_t TTimelineHandle::Seconds() const {
    const std::optional<int64_t> held = side == Side::Start ? bar->HeldStartSeconds() : bar->HeldEndSeconds();
    const int64_t seconds = held ? *held : side == Side::Start ? bar->StartSeconds() : bar->EndSeconds();
    return std::clamp<int64_t>(seconds, 0, Duration());
}

int64_t TTimelineHandle::Duration() const {
    return bar->Duration();
}

void TTimelineHandle::SetPicture(const QPixmap& picture) {
    QPixmap stretched = picture.scaled(HandleWidth, PanelHeight);
    stretched.setMask(stretched.createMaskFromColor(Qt::black));
    this->picture = stretched;
    update();
}

TTimelineHandle::Look TTimelineHandle::Current() const {
    return {geometry(), picture.cacheKey(), hasFocus()};
}

bool TTimelineHandle::LookIsCurrent() const {
    return painted == Current();
}

void TTimelineHandle::paintEvent(QPaintEvent*) {
    painted = Current();
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.drawPixmap(rect(), picture);
    if (hasFocus()) DrawFocusFrame(painter, rect(), palette());
}

int TTimelineHandle::SideWidth() const {
    return side == Side::Start ? bar->BeforeStartWidth() : bar->AfterEndWidth();
}

void TTimelineHandle::DragTo(int sideWidth) {
    const int other = side == Side::Start ? bar->AfterEndWidth() : bar->BeforeStartWidth();
    // The side image keeps a pixel, and so does the kept part between the handles.
    const int widest = bar->width() - 2 * HandleWidth - other - MinimumSide;
    const int width = std::max(MinimumSide, std::min(sideWidth, widest));
    if (width == SideWidth()) return;
    if (side == Side::Start)
        bar->SetBeforeStartWidth(width);
    else
        bar->SetAfterEndWidth(width);
    Q_EMIT Moved();
}

void TTimelineHandle::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging = true;
    pressX = qRound(event->globalPosition().x());
    pressWidth = SideWidth();
}

void TTimelineHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging) return;
    const int moved = qRound(event->globalPosition().x()) - pressX;
    DragTo(side == Side::Start ? pressWidth + moved : pressWidth - moved);
}

void TTimelineHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging = false;
}

void TTimelineHandle::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    const int toward = side == Side::Start ? 1 : -1;  // which way the side image grows
    if (event->key() == Qt::Key_Right)
        DragTo(SideWidth() + toward * step);
    else if (event->key() == Qt::Key_Left)
        DragTo(SideWidth() - toward * step);
    else
        QWidget::keyPressEvent(event);
}

TTimelineBar::TTimelineBar(QWidget* parent) : QFrame(parent) {
    setObjectName("pnlTimeline");
    setAccessibleName(tr("Timeline"));
    setFixedSize(PanelWidth, PanelHeight);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // Colour value 5062973: red 61, green 65, blue 77.
    colours.setColor(QPalette::Window, QColor(61, 65, 77));
    setPalette(colours);

    const QPixmap trimmed = Strip(QColor(74, 78, 90), QColor(44, 47, 56));
    imgBeforeStart = new TTimelineImage("imgBeforeStart", trimmed, this);
    imgKept = new TTimelineImage("imgKept", Strip(QColor(150, 208, 92), QColor(86, 140, 32)), this);
    imgAfterEnd = new TTimelineImage("imgAfterEnd", trimmed, this);
    hdlStart = new TTimelineHandle(TTimelineHandle::Side::Start, "hdlStart", this);
    hdlEnd = new TTimelineHandle(TTimelineHandle::Side::End, "hdlEnd", this);

    imgL = new QLabel(this);
    imgL->setObjectName("imgL");
    imgL->setPixmap(HandlePicture(TTimelineHandle::Side::Start));
    imgL->setFixedSize(HandlePictureWidth, PanelHeight);
    imgL->hide();
    imgR = new QLabel(this);
    imgR->setObjectName("imgR");
    imgR->setPixmap(HandlePicture(TTimelineHandle::Side::End));
    imgR->setFixedSize(HandlePictureWidth, PanelHeight);
    imgR->hide();
    hdlStart->SetPicture(imgL->pixmap());
    hdlEnd->SetPicture(imgR->pixmap());

    // The handles are redrawn on a short timer so that they keep their look
    // whatever else repaints the bar.
    tmrPaintSP = new QTimer(this);
    tmrPaintSP->setObjectName("tmrPaintSP");
    tmrPaintSP->setInterval(10);
    tmrPaintSP->start();

    Relayout();
}

void TTimelineBar::SetBeforeStartWidth(int width) {
    sides.left = width;
    heldStart.reset();
    Relayout();
}

void TTimelineBar::SetAfterEndWidth(int width) {
    sides.right = width;
    heldEnd.reset();
    Relayout();
}

void TTimelineBar::HoldRowSeconds(int64_t start, int64_t end) {
    heldStart = start;
    heldEnd = end;
    AnnounceHandleValues();
}

void TTimelineBar::SetDuration(int64_t seconds) {
    duration = seconds;
    AnnounceHandleValues();
}

int64_t TTimelineBar::StartSeconds() const {
    return PercentOfDuration(StartPercent(StartHandleLeft()), duration);
}

int64_t TTimelineBar::EndSeconds() const {
    return PercentOfDuration(EndPercent(EndHandleLeft()), duration);
}

void TTimelineBar::AnnounceHandleValues() {
    if (!QAccessible::isActive()) return;
    for (TTimelineHandle* handle : {hdlStart, hdlEnd}) {
        QAccessibleValueChangeEvent changed(handle, QVariant::fromValue(handle->Seconds()));
        QAccessible::updateAccessibility(&changed);
    }
}

void TTimelineBar::DrawHandles() {
    // Qt keeps a painted widget's look on screen by itself; a handle is
    // drawn again only when its place, picture or focus changed since its
    // last paint. Repainting them every tick regardless made the whole
    // window, video view included, be composed a hundred times a second.
    for (TTimelineHandle* handle : {hdlStart, hdlEnd})
        if (!handle->LookIsCurrent()) handle->update();
}

void TTimelineBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Relayout();
}

// Left-aligned parts from the left edge, right-aligned ones from the right
// edge, the kept part in what remains; they may overlap when the side
// widths were set beyond the room there is.
void TTimelineBar::Relayout() {
    const int height = this->height();
    imgBeforeStart->setGeometry(0, 0, sides.left, height);
    hdlStart->setGeometry(StartHandleLeft(), 0, HandleWidth, height);
    imgAfterEnd->setGeometry(width() - sides.right, 0, sides.right, height);
    hdlEnd->setGeometry(EndHandleLeft(), 0, HandleWidth, height);
    const int kept = std::max(0, width() - 2 * HandleWidth - sides.left - sides.right);
    imgKept->setGeometry(sides.left + HandleWidth, 0, kept, height);
    AnnounceHandleValues();
}
