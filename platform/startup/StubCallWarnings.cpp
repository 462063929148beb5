#include "platform/startup/StubCallWarnings.h"

#include <QString>
#include <QtGlobal>

namespace platform {

namespace {

QtMessageHandler nextHandler = nullptr;

// Qt's words, followed by the error's number and the system's own text, which
// is in the player's language: "EnableNonClientDpiScaling() failed for HWND
// 0x10064 (120) (Call not implemented.)", given as a critical message, as Qt
// gives every failed system call. 120 is ERROR_CALL_NOT_IMPLEMENTED, which a
// real implementation of the call never gives.
bool isStubCallWarning(const QString& message)
{
    return message.startsWith(QLatin1String("EnableNonClientDpiScaling() failed for HWND "))
        && message.contains(QLatin1String(" (120) "));
}

void dropStubCallWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg || !isStubCallWarning(message))
        nextHandler(type, context, message);
}

}

void muteStubCallWarnings()
{
    nextHandler = qInstallMessageHandler(dropStubCallWarnings);
}

}
