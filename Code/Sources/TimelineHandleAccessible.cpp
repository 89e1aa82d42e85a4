/*
 * Gives each trim handle a slider accessibility interface whose value is its current second, read
 * live from the handle each time it is asked. A factory registered once hands the interface out
 * for objects of class TTimelineHandle. The handle's constructor registers it before Qt creates
 * any interface for that handle.
 */
#include "Sources/TimelineHandleAccessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "Common/TextRules.h"
#include "Sources/TimelineBar.h"

namespace {

class HandleAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit HandleAccessible(TTimelineHandle* handle) : QAccessibleWidget(handle, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt reaches the value methods below only through this cast; any other interface type is
        // left to the widget base.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Text::FormatClock(Handle()->Seconds());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return QVariant::fromValue(Handle()->Seconds()); }
    // The handle moves by the keys and the mouse, which the list follows;
    // a value set from outside would bypass both.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return QVariant::fromValue(Handle()->Duration()); }
    QVariant minimumValue() const override { return QVariant::fromValue<int64_t>(0); }
    QVariant minimumStepSize() const override { return QVariant::fromValue<int64_t>(1); }

private:
    TTimelineHandle* Handle() const { return static_cast<TTimelineHandle*>(widget()); }
};

QAccessibleInterface* HandleInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("TTimelineHandle") || !object) return nullptr;
    return new HandleAccessible(static_cast<TTimelineHandle*>(object));
}

}  // namespace

void AnnounceHandlesAsSliders() {
    // A function-local static runs its initialiser once, so the factory is added on the first call
    // however many handles are built; the comma expression makes it yield true.
    static const bool installed = (QAccessible::installFactory(HandleInterface), true);
    Q_UNUSED(installed);
}
