#pragma once
// The trim timeline under the preview (pnlTimeline): a bar with the part before
// the trim start (imgBeforeStart), the start handle (hdlStart), the kept part
// (imgKept), the end handle (hdlEnd) and the part after the trim end
// (imgAfterEnd). The handles are dragged, or nudged by clicks on the side
// images; the window decides what a move means.
#include <QFrame>
#include <QLabel>

#include <cstdint>
#include <optional>

#include "Sources/TimelineMath.h"

class QTimer;
class TTimelineBar;

// One of the three stretched images; reports mouse presses with the keys
// and buttons held.
class TTimelineImage : public QLabel {
    Q_OBJECT

public:
    TTimelineImage(const QString& objectName, const QPixmap& picture, QWidget* parent);

Q_SIGNALS:
    void Pressed(Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers keys, bool doubleClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A handle: dragging it resizes the side image next to it live, and every
// change of size during the drag is reported. Left and Right arrows move it
// one pixel (ten with Shift) for keyboard users. A screen reader meets it as
// a slider whose value is the second it stands for.
class TTimelineHandle : public QWidget {
    Q_OBJECT

public:
    enum class Side { Start, End };
    TTimelineHandle(Side side, const QString& objectName, TTimelineBar* bar);

    // The handle picture: black pixels show the face colour.
    void SetPicture(const QPixmap& picture);
    // Whether what was last painted is the handle's look now.
    bool LookIsCurrent() const;
    // The second of the row the handle stands for, within the row's duration.
    int64_t Seconds() const;
    int64_t Duration() const;

Q_SIGNALS:
    void Moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int SideWidth() const;
    // Moves to the side width, kept within the bar's limits; reports a change.
    void DragTo(int sideWidth);

    Side side;
    TTimelineBar* bar;
    QPixmap picture;
    // What the last paint drew: its place, picture and focus frame.
    struct Look {
        QRect place;
        qint64 picture = 0;
        bool focused = false;
        bool operator==(const Look&) const = default;
    };
    Look Current() const;
    std::optional<Look> painted;
    bool dragging = false;
    int pressX = 0;
    int pressWidth = 0;
};

class TTimelineBar : public QFrame {
    Q_OBJECT

public:
    explicit TTimelineBar(QWidget* parent = nullptr);

    TTimelineImage* imgBeforeStart;
    TTimelineHandle* hdlStart;
    TTimelineImage* imgKept;
    TTimelineHandle* hdlEnd;
    TTimelineImage* imgAfterEnd;
    QLabel* imgL;  // start handle picture, not shown itself
    QLabel* imgR;  // end handle picture, not shown itself
    QTimer* tmrPaintSP;

    int BeforeStartWidth() const { return sides.left; }
    int AfterEndWidth() const { return sides.right; }
    Timeline::TSideWidths Sides() const { return sides; }
    // Setting a width from code reports no handle move.
    void SetBeforeStartWidth(int width);
    void SetAfterEndWidth(int width);
    int StartHandleLeft() const { return Timeline::StartHandleLeft(sides.left); }
    int EndHandleLeft() const { return width() - Timeline::HandleWidth - sides.right; }

    // Repaints both handles.
    void DrawHandles();

    // The duration of the row the handles were placed for, in seconds, which
    // their positions are measured against; 0 before any row.
    void SetDuration(int64_t seconds);
    int64_t Duration() const { return duration; }
    // The seconds the handles stand for: a share of the duration by their
    // places. The end handle at the far right stands a little past the end.
    int64_t StartSeconds() const;
    int64_t EndSeconds() const;
    // The row's own start and end, which the handles stand for until a side
    // width changes: a place covers more than a second, and measured back it
    // may read a second short of the time the row holds.
    void HoldRowSeconds(int64_t start, int64_t end);
    std::optional<int64_t> HeldStartSeconds() const { return heldStart; }
    std::optional<int64_t> HeldEndSeconds() const { return heldEnd; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();
    // Tells a screen reader the handles' values, which follow their places.
    void AnnounceHandleValues();

    Timeline::TSideWidths sides;
    int64_t duration = 0;
    std::optional<int64_t> heldStart;
    std::optional<int64_t> heldEnd;
};
