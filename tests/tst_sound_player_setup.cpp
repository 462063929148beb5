#include "platform/sound/SoundOutput.h"
#include "platform/sound/SoundPlugin.h"

#include <QtTest>

#include <dlfcn.h>

#include <chrono>

struct pa_threaded_mainloop;

namespace {

enum class Failure { None, NoMainloop, ThreadDoesNotStart };

Failure failure = Failure::None;
int mainloopsMade = 0;
int mainloopsFreed = 0;

// libpulse's own function of that name.
template <typename Function>
Function* libpulse(const char* name)
{
    static void* const library = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    return library != nullptr ? reinterpret_cast<Function*>(::dlsym(library, name)) : nullptr;
}

}

// The calls that set up libpulse's thread, made by the player through this
// program, whose own functions the plugin finds before libpulse's: libpulse's
// unless the case at hand has them fail, as they do when the system lets the
// program make no more threads.
extern "C" {

pa_threaded_mainloop* pa_threaded_mainloop_new()
{
    if (failure == Failure::NoMainloop)
        return nullptr;
    pa_threaded_mainloop* made = libpulse<pa_threaded_mainloop*()>("pa_threaded_mainloop_new")();
    mainloopsMade += made != nullptr ? 1 : 0;
    return made;
}

int pa_threaded_mainloop_start(pa_threaded_mainloop* mainloop)
{
    if (failure == Failure::ThreadDoesNotStart)
        return -1;
    return libpulse<int(pa_threaded_mainloop*)>("pa_threaded_mainloop_start")(mainloop);
}

void pa_threaded_mainloop_free(pa_threaded_mainloop* mainloop)
{
    ++mainloopsFreed;
    libpulse<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_free")(mainloop);
}
}

Q_DECLARE_METATYPE(Failure)

// The Linux sound player where libpulse cannot start the thread it plays
// on: silent, and the game with it unharmed.
class tst_sound_player_setup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void playerEndsCleanlyWhateverLibpulseStarts_data();
    void playerEndsCleanlyWhateverLibpulseStarts();
};

void tst_sound_player_setup::initTestCase()
{
    QVERIFY(libpulse<void()>("pa_threaded_mainloop_new") != nullptr);
    // No server answers: the player need not be heard here, only live and
    // end.
    qputenv("PULSE_SERVER", "unix:/nonexistent/velmora-test/native");
}

void tst_sound_player_setup::playerEndsCleanlyWhateverLibpulseStarts_data()
{
    QTest::addColumn<Failure>("failing");
    QTest::newRow("everything starts") << Failure::None;
    QTest::newRow("no mainloop") << Failure::NoMainloop;
    QTest::newRow("thread does not start") << Failure::ThreadDoesNotStart;
}

void tst_sound_player_setup::playerEndsCleanlyWhateverLibpulseStarts()
{
    QFETCH(Failure, failing);
    failure = failing;
    mainloopsMade = mainloopsFreed = 0;
    {
        // A player of its own for each case: the plugin makes a new one once
        // the last is deleted.
        platform::SoundPlugin plugin;
        auto* output = qobject_cast<platform::SoundOutput*>(plugin.instance());
        QVERIFY2(output != nullptr, qPrintable(plugin.errorString()));
        output->prepare();
        output->play(qEnvironmentVariable("VELMORA_SOURCE_DIR") + QStringLiteral("/resources/Drop.wav"),
                     std::chrono::steady_clock::now() + std::chrono::milliseconds(500));
        output->prepare();
    }
    QCOMPARE(mainloopsMade, failing == Failure::NoMainloop ? 0 : 1);
    QCOMPARE(mainloopsFreed, mainloopsMade);
}

QTEST_GUILESS_MAIN(tst_sound_player_setup)
#include "tst_sound_player_setup.moc"
