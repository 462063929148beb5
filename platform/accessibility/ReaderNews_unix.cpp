#include "platform/accessibility/ReaderNews.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// An object on the accessibility bus: the connection that serves it and its
// path there.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

}

Q_DECLARE_METATYPE(ObjectReference)

namespace platform {

const bool kReaderNewsIsDescription = true;

// Orca says a description change of its focus as a plain message, but Qt's
// bridge sends that event with the object in place of the new description,
// so Orca has nothing to say until the focus moves on. The event goes out
// here the way AT-SPI has it, from the object's own path on the bridge's
// connection, with the description itself.
void sayReaderNews(QAccessibleInterface* hole, QAccessibleInterface*)
{
    QDBusConnection bus(QStringLiteral("a11y"));
    if (hole == nullptr || !bus.isConnected())
        return;
    [[maybe_unused]] static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    const QString objects = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage event =
        QDBusMessage::createSignal(objects + QString::number(QAccessible::uniqueId(hole)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(hole->text(QAccessible::Description)))
          << QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(objects + QStringLiteral("root"))});
    bus.send(event);
}

}
