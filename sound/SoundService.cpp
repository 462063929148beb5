#include "sound/SoundService.h"

#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundPlugin.h"

#include <QCoreApplication>
#include <QThread>

#include <chrono>

namespace sound {

namespace {

std::function<void(const QString&)> replacement;

// A cue heard later than this after its move would belong to no move.
constexpr std::chrono::milliseconds kLatestCueStart{500};

// Lives in the sound thread. The player is loaded there when the game first
// gets ready for a cue or plays one, so that neither loading its libraries
// nor connecting to the sound server holds up the game, and deleted there
// when the thread ends.
class SoundHost : public QObject {
public:
    void prepare()
    {
        if (platform::SoundOutput* output = loadedOutput())
            output->prepare();
    }

    void play(const QString& path, std::chrono::steady_clock::time_point latestStart)
    {
        if (platform::SoundOutput* output = loadedOutput())
            output->play(path, latestStart);
    }

private:
    platform::SoundOutput* loadedOutput()
    {
        if (!output_ && !loadFailed_) {
            output_ = qobject_cast<platform::SoundOutput*>(plugin_.instance());
            loadFailed_ = output_ == nullptr;
            if (loadFailed_)
                qWarning("Velmora cannot play sounds: %s", qUtf8Printable(plugin_.errorString()));
        }
        return output_;
    }

    platform::SoundPlugin plugin_;
    platform::SoundOutput* output_ = nullptr;
    bool loadFailed_ = false;
};

// Made when the game first gets ready for a cue or plays one, so that a game
// played without sound never starts it, and ended with the application
// object.
QThread* soundThread = nullptr;
SoundHost* host = nullptr;

void stopSoundThread()
{
    soundThread->quit();
    soundThread->wait();
    delete soundThread;
    soundThread = nullptr;
    host = nullptr;
}

SoundHost* startedHost()
{
    if (!host) {
        soundThread = new QThread;
        soundThread->setObjectName(QStringLiteral("Sound"));
        host = new SoundHost;
        host->moveToThread(soundThread);
        // The host goes in its own thread, once its event loop has stopped.
        QObject::connect(soundThread, &QThread::finished, host, &QObject::deleteLater);
        soundThread->start();
        qAddPostRoutine(stopSoundThread);
    }
    return host;
}

}

void playSoundAsync(const QString& path)
{
    if (replacement) {
        replacement(path);
        return;
    }
    // Timed from the move, not from when the sound thread gets to it.
    const auto latestStart = std::chrono::steady_clock::now() + kLatestCueStart;
    SoundHost* target = startedHost();
    QMetaObject::invokeMethod(
        target, [target, path, latestStart] { target->play(path, latestStart); }, Qt::QueuedConnection);
}

void prepareForSound()
{
    // A replaced service has nothing to get ready.
    if (replacement)
        return;
    SoundHost* target = startedHost();
    QMetaObject::invokeMethod(
        target, [target] { target->prepare(); }, Qt::QueuedConnection);
}

void replaceSoundServiceForTesting(std::function<void(const QString& path)> service)
{
    replacement = std::move(service);
}

}
