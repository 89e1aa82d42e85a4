#include "Platform/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QByteArray>
#include <QHash>
#include <QWidget>

namespace {

QHash<QByteArray, QAccessible::Role>& Roles() {
    static QHash<QByteArray, QAccessible::Role> roles;
    return roles;
}

// Qt asks for the exact class first, then for each of its bases: matching
// the class name it asks for covers the subclasses too.
QAccessibleInterface* WidgetWithRole(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const auto found = Roles().constFind(className.toLatin1());
    if (found == Roles().constEnd()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

}  // namespace

void AnnounceClassAs(const char* className, QAccessible::Role role) {
    static const bool installed = (QAccessible::installFactory(WidgetWithRole), true);
    Q_UNUSED(installed);
    Roles().insert(QByteArray(className), role);
}
