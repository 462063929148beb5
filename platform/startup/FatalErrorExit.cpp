/*
 * Installs a Qt message handler whose behaviour depends on the file-wide state below, since a
 * handler is a plain function with no object to hold it. From the constructor until
 * applicationCreated(), ordinary messages are queued and a fatal one ends the process; afterwards
 * everything goes to the handler installed before.
 */
#include "platform/startup/FatalErrorExit.h"

#include "platform/startup/UnreachableDisplay.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A message kept with copies of what its context points to.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    std::string function;
    std::string category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::mutex heldLock;
bool holding = false;
std::string displayNamed;
std::vector<HeldMessage> held;
const QTranslator* playerTexts = nullptr;

void passOn(const HeldMessage& message)
{
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    if (previousHandler != nullptr)
        previousHandler(message.type, context, message.text);
}

std::string orEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock lock(heldLock);
    // Once the application object is made, a fatal error is a fault of the
    // program's: passed on like any message, after which Qt aborts, leaving
    // a core dump or a sanitizer's report.
    if (type != QtFatalMsg || !holding) {
        if (holding) {
            held.push_back({type, orEmpty(context.file), orEmpty(context.function),
                            context.category != nullptr ? context.category : "default", context.line, message});
            return;
        }
        // Released first, since a message logged from inside the previous handler would come back
        // here and wait for the same lock.
        lock.unlock();
        if (previousHandler != nullptr)
            previousHandler(type, context, message);
        return;
    }
    const QString unreachable = unreachableDisplay(displayNamed, playerTexts);
    if (unreachable.isEmpty()) {
        for (const HeldMessage& earlier : held)
            passOn(earlier);
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    } else {
        std::fprintf(stderr, "%s\n", unreachable.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    // Returning would let Qt abort. _Exit runs no destructors or atexit functions and need not
    // flush streams, hence the fflush before it.
    std::_Exit(EXIT_FAILURE);
}

}

FatalErrorExit::FatalErrorExit(std::string displayOption, const QTranslator* texts)
{
    // Set before the handler is installed, so that its first message already finds holding true.
    // Only the pointer to texts is kept, so it must stay valid until applicationCreated().
    displayNamed = std::move(displayOption);
    playerTexts = texts;
    holding = true;
    previousHandler = qInstallMessageHandler(handleMessage);
}

void FatalErrorExit::applicationCreated()
{
    // Held throughout, so that another thread's message waits until the earlier ones are passed
    // on.
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& earlier : held)
        passOn(earlier);
    held.clear();
    holding = false;
}

}
