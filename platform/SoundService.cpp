#include "platform/SoundService.h"

#include "platform/SoundPlayer.h"

#include <QCoreApplication>
#include <QThread>

namespace platform {

namespace {

std::function<void(const QString&)> replacement;

// Made at the first cue, so that a game played without sound never starts
// them, and ended with the application object.
QThread* soundThread = nullptr;
SoundPlayer* player = nullptr;

void stopSoundThread()
{
    soundThread->quit();
    soundThread->wait();
    delete soundThread;
    soundThread = nullptr;
    player = nullptr;
}

SoundPlayer* startedPlayer()
{
    if (!player) {
        soundThread = new QThread;
        soundThread->setObjectName(QStringLiteral("Sound"));
        player = new SoundPlayer;
        player->moveToThread(soundThread);
        // The player goes in its own thread, once its event loop has
        // stopped.
        QObject::connect(soundThread, &QThread::finished, player, &QObject::deleteLater);
        soundThread->start();
        qAddPostRoutine(stopSoundThread);
    }
    return player;
}

}

void playSoundAsync(const QString& path)
{
    if (replacement) {
        replacement(path);
        return;
    }
    SoundPlayer* target = startedPlayer();
    QMetaObject::invokeMethod(target, [target, path] { target->play(path); }, Qt::QueuedConnection);
}

void replaceSoundServiceForTesting(std::function<void(const QString& path)> service)
{
    replacement = std::move(service);
}

}
