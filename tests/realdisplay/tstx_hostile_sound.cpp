// The drop cue on a real desktop whose surroundings turn against it: the
// program's Drop.wav changes while a cue plays or between moves, turns into
// a gigabyte of silence or a named pipe; the sound server is missing, goes
// away mid-game and comes back, or stops answering for a while. Whatever
// happens, every move shows at once, the next cue plays what lies beside
// the program at that moment, and the program ends cleanly when asked.
#include "AudioRecorder.h"
#include "BoardPixels.h"
#include "X11Harness.h"
#include "support/Play.h"
#include "support/SoundFixtures.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

using namespace boardpixels;
using namespace std::chrono_literals;

namespace {

// Longer than any cue made here, so that a recording holds a cue whole.
constexpr std::chrono::milliseconds kLongestCue = 1200ms;
// How far a cue heard may differ from the length of its file.
constexpr std::chrono::milliseconds kHeardTolerance = 40ms;
// Longer than the 3 s within which Qt's own sound backend finds a lost
// server again; after that it gives the server up for good.
constexpr std::chrono::milliseconds kOutage = 6s;
constexpr std::chrono::milliseconds kServerTimeout = 10s;
// The program ends within a second of Exit; the rest is for a loaded
// machine, and far shorter than the share's stall.
constexpr std::chrono::milliseconds kExitWhileShareStalls = 2s;

// Places the board background shows in, inside the disc; two presses at
// one place in quick succession are a double-click, whose second press the
// board does not act on, so a second click goes to the other place.
const QPoint kBackgroundPoint = imageRect(0, 0).center();
const QPoint kOtherBackgroundPoint = imageRect(1, 1).center();

bool showsMarbleAt(const QImage& shot, std::int16_t point)
{
    return showsMarble(shot, board::rowOf(point), board::columnOf(point));
}

bool showsEmptyHoleAt(const QImage& shot, std::int16_t point)
{
    return showsEmptyHole(shot, board::rowOf(point), board::columnOf(point));
}

bool showsMove(const QImage& shot, board::MoveRecord move)
{
    return showsEmptyHoleAt(shot, move.source) && showsEmptyHoleAt(shot, move.jumped())
        && showsMarbleAt(shot, move.target);
}

bool showsUndone(const QImage& shot, board::MoveRecord move)
{
    return showsMarbleAt(shot, move.source) && showsMarbleAt(shot, move.jumped())
        && showsEmptyHoleAt(shot, move.target);
}

// A sine at half of full scale; soxOptions give the file's encoding.
bool makeTone(const QString& path, const QStringList& soxOptions, std::chrono::milliseconds length)
{
    const QStringList arguments = QStringList{QStringLiteral("-n")} + soxOptions
        + QStringList{path,
                      QStringLiteral("synth"),
                      QString::number(length.count() / 1000.0),
                      QStringLiteral("sine"),
                      QStringLiteral("440"),
                      QStringLiteral("vol"),
                      QStringLiteral("0.5")};
    return QProcess::execute(QStringLiteral("sox"), arguments) == 0;
}

bool heardFor(std::chrono::milliseconds heard, std::chrono::milliseconds length)
{
    if (heard < 0ms) {
        qWarning("the move or its recording failed");
        return false;
    }
    if (std::chrono::abs(heard - length) <= kHeardTolerance)
        return true;
    qWarning("heard %lld ms of a %lld ms cue", static_cast<long long>(heard.count()),
             static_cast<long long>(length.count()));
    return false;
}

// The process of the sound server that PULSE_SERVER names, as its socket
// tells; 0 if none answers there.
pid_t soundServerProcess()
{
    const QByteArray address = qgetenv("PULSE_SERVER");
    if (!address.startsWith("unix:"))
        return 0;
    const QByteArray path = address.mid(5);
    sockaddr_un server{};
    server.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(server.sun_path)))
        return 0;
    std::copy(path.begin(), path.end(), server.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    const bool connected = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof(server)) == 0
        && ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0;
    if (socket >= 0)
        ::close(socket);
    return connected ? credentials.pid : 0;
}

// A process stopped as by kill -STOP while the object lives, or until it is
// let go on.
class StoppedProcess {
public:
    explicit StoppedProcess(pid_t process) : process_(process)
    {
        stopped_ = process_ > 0 && ::kill(process_, SIGSTOP) == 0;
    }
    ~StoppedProcess() { goOn(); }
    StoppedProcess(const StoppedProcess&) = delete;
    StoppedProcess& operator=(const StoppedProcess&) = delete;

    bool isStopped() const { return stopped_; }
    bool goOn() { return !std::exchange(stopped_, false) || ::kill(process_, SIGCONT) == 0; }

private:
    pid_t process_;
    bool stopped_ = false;
};

// A sound server that takes every connection and never says a word.
class SilentSoundServer {
public:
    explicit SilentSoundServer(const QString& path) : socket_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (socket_ < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        std::copy(name.begin(), name.end(), address.sun_path);
        listening_ =
            ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(socket_, 64) == 0;
    }
    ~SilentSoundServer()
    {
        if (socket_ >= 0)
            ::close(socket_);
    }
    SilentSoundServer(const SilentSoundServer&) = delete;
    SilentSoundServer& operator=(const SilentSoundServer&) = delete;

    bool isListening() const { return listening_; }

private:
    int socket_;
    bool listening_ = false;
};

// Drop.wav on a share whose server stops answering while flag exists, and
// answers again once it is gone: a file system of its own, mounted while
// the object lives.
class StallingShare {
public:
    StallingShare(const QString& source)
    {
        if (!folder_.isValid() || !QDir().mkdir(mountPoint()))
            return;
        share_.setProcessChannelMode(QProcess::ForwardedChannels);
        share_.start(qEnvironmentVariable("VELMORA_STALLING_SHARE"), {source, flag(), mountPoint()});
        mounted_ = QTest::qWaitFor([this] { return QFileInfo::exists(dropWav()); }, 10000);
    }
    ~StallingShare()
    {
        answer();
        share_.terminate();
        share_.waitForFinished();
    }
    StallingShare(const StallingShare&) = delete;
    StallingShare& operator=(const StallingShare&) = delete;

    bool isMounted() const { return mounted_; }
    QString dropWav() const { return mountPoint() + QStringLiteral("/Drop.wav"); }
    bool stall() { return QFile(flag()).open(QIODevice::WriteOnly); }
    bool answer() { return !QFileInfo::exists(flag()) || QFile::remove(flag()); }

private:
    QString mountPoint() const { return folder_.filePath(QStringLiteral("share")); }
    QString flag() const { return folder_.filePath(QStringLiteral("stalled")); }

    QTemporaryDir folder_;
    QProcess share_;
    bool mounted_ = false;
};

// A command as a player runs it: libpulse never starts a sound server for
// root, so as root the command runs as the unprivileged user nobody.
QStringList asPlayer(const QStringList& command)
{
    if (::getuid() != 0)
        return command;
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups")}
    + command;
}

// A folder of the player's own, as XDG_RUNTIME_DIR must be.
bool giveToPlayer(const QString& folder)
{
    if (::getuid() != 0)
        return true;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr && ::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

bool waitForSoundServer(bool answering)
{
    const QDeadlineTimer deadline(kServerTimeout);
    while (soundServerAnswers() != answering) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

}

enum class Change {
    Replace,
    Remove,
    ReplaceWhileCuePlays,
    OverwriteWhileCuePlays,
    TruncateWhileCuePlays,
    RemoveWhileCuePlays,
};
Q_DECLARE_METATYPE(Change)

class HostileSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void nextCuePlaysWhatLiesThere_data();
    void nextCuePlaysWhatLiesThere();
    void strangeDropWavKeepsMovesGoing_data();
    void strangeDropWavKeepsMovesGoing();
    void gamePlaysOnWithoutSoundServer();
    void gamePlaysOnWithoutItsSoundPlugin();
    void gameNeverStartsASoundServer();
    void exitDoesNotWaitForASilentSoundServer_data();
    void exitDoesNotWaitForASilentSoundServer();
    void cueReturnsWithTheSoundServer();
    void stalledShareDropsTheCueOfItsMove();
    void frozenSoundServerDropsTheCueOfItsMove();
    void exitDoesNotWaitForAStalledShare_data();
    void exitDoesNotWaitForAStalledShare();

private:
    // Drop.wav beside the program made a link to the share's.
    [[nodiscard]] bool playFromShare(const StallingShare& share);
    [[nodiscard]] bool startGame(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    [[nodiscard]] bool quitGame();
    // Drags the next marble of the known solution and waits until the board
    // shows the move.
    [[nodiscard]] bool makeNextMove();
    // Ctrl+click, Shift+click, and waits until the board shows each.
    [[nodiscard]] bool undoAndRedoLastMove();
    // Whether the next move's cue sounds as long as length, none for 0 ms.
    [[nodiscard]] bool nextCueSoundsFor(std::chrono::milliseconds length);
    [[nodiscard]] bool putInPlace(const QString& file);

    QTemporaryDir programFolder_;
    QTemporaryDir tones_;
    QString program_;
    QString dropWav_;
    QString longTone_;
    std::unique_ptr<X11Harness> game_;
    qsizetype movesMade_ = 0;
    // The sound server once this test has stopped the session's and started
    // it again.
    QProcess restartedServer_;
};

void HostileSoundTest::initTestCase()
{
    QVERIFY(programFolder_.isValid() && tones_.isValid());
    // A copy of the program, so that its Drop.wav is the test's to change.
    program_ = X11Harness::copyProgramTo(programFolder_.path());
    QVERIFY(!program_.isEmpty());
    dropWav_ = programFolder_.filePath(QStringLiteral("Drop.wav"));
    longTone_ = tones_.filePath(QStringLiteral("long.wav"));
    QVERIFY(makeTone(longTone_,
                     {QStringLiteral("-t"), QStringLiteral("wavpcm"), QStringLiteral("-b"), QStringLiteral("16")},
                     1000ms));
    QVERIFY(putInPlace(longTone_));
}

void HostileSoundTest::init()
{
    if (!game_)
        QVERIFY(startGame());
}

void HostileSoundTest::cleanupTestCase()
{
    if (game_)
        QVERIFY(quitGame());
    if (restartedServer_.state() != QProcess::NotRunning) {
        restartedServer_.terminate();
        restartedServer_.waitForFinished();
    }
}

bool HostileSoundTest::startGame(const QProcessEnvironment& environment)
{
    game_ = std::make_unique<X11Harness>();
    movesMade_ = 0;
    if (!game_->start(program_, environment))
        return false;
    return !game_->steadyWindowShot([](const QImage& shot) { return showsEmptyHole(shot, 3, 3); }).isNull();
}

bool HostileSoundTest::quitGame()
{
    const bool quit = game_->activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4"))
        && game_->waitForExit(20s) && game_->process().exitStatus() == QProcess::NormalExit
        && game_->process().exitCode() == 0;
    if (!quit)
        qWarning("the game did not end cleanly: %s", game_->errorOutput().constData());
    game_.reset();
    return quit;
}

bool HostileSoundTest::makeNextMove()
{
    if (movesMade_ == play::kSolution.size()) {
        qWarning("the test has run out of moves");
        return false;
    }
    const board::MoveRecord move = play::kSolution[movesMade_++];
    if (!game_->drag(pointCentre(move.source), pointCentre(move.target)))
        return false;
    if (game_->steadyWindowShot([move](const QImage& shot) { return showsMove(shot, move); }).isNull()) {
        qWarning("move %lld did not show", static_cast<long long>(movesMade_));
        return false;
    }
    return true;
}

bool HostileSoundTest::undoAndRedoLastMove()
{
    const board::MoveRecord last = play::kSolution[movesMade_ - 1];
    return game_->click(kBackgroundPoint, Qt::LeftButton, Qt::ControlModifier)
        && !game_->steadyWindowShot([last](const QImage& shot) { return showsUndone(shot, last); }).isNull()
        && game_->click(kOtherBackgroundPoint, Qt::LeftButton, Qt::ShiftModifier)
        && !game_->steadyWindowShot([last](const QImage& shot) { return showsMove(shot, last); }).isNull();
}

bool HostileSoundTest::nextCueSoundsFor(std::chrono::milliseconds length)
{
    AudioRecorder recorder;
    if (!recorder.start() || !makeNextMove())
        return heardFor(-1ms, length);
    // However late the cue comes; and then as long as the longest cue, so
    // that one longer than expected, or one where none should be, is heard.
    recorder.waitForSounds(length > 0ms ? 1 : 0);
    return heardFor(recorder.stop(kLongestCue) ? recorder.loudTime() : -1ms, length);
}

bool HostileSoundTest::putInPlace(const QString& file)
{
    // Through a new name in the same folder: the program sees either the old
    // file or the new one, whole.
    const QString incoming = dropWav_ + QStringLiteral(".incoming");
    QFile::remove(incoming);
    return QFile::copy(file, incoming)
        && std::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(dropWav_).constData()) == 0;
}

void HostileSoundTest::nextCuePlaysWhatLiesThere_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("soxOptions");
    // Each new file has a length of its own, so that the cue heard tells
    // which file was played; 0 for none.
    QTest::addColumn<int>("milliseconds");

    const auto options = [](const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    QTest::newRow("swapped to 16-bit PCM") << Change::Replace << options("-t wavpcm -e signed-integer -b 16") << 250;
    QTest::newRow("swapped to 32-bit float") << Change::Replace << options("-t wavpcm -e floating-point -b 32") << 450;
    QTest::newRow("swapped to u-law") << Change::Replace << options("-t wav -e u-law -r 8000") << 650;
    QTest::newRow("removed between moves") << Change::Remove << QStringList{} << 0;
    QTest::newRow("back as 24-bit extensible") << Change::Replace << options("-t wav -e signed-integer -b 24") << 350;
    QTest::newRow("replaced while a cue plays")
        << Change::ReplaceWhileCuePlays << options("-t wavpcm -e floating-point -b 32") << 300;
    QTest::newRow("overwritten while a cue plays")
        << Change::OverwriteWhileCuePlays << options("-t wavpcm -e signed-integer -b 16") << 550;
    // The long tone cut to its first half.
    QTest::newRow("truncated while a cue plays") << Change::TruncateWhileCuePlays << QStringList{} << 500;
    QTest::newRow("removed while a cue plays") << Change::RemoveWhileCuePlays << QStringList{} << 0;
}

void HostileSoundTest::nextCuePlaysWhatLiesThere()
{
    QFETCH(Change, change);
    QFETCH(QStringList, soxOptions);
    QFETCH(int, milliseconds);

    const QString newFile = tones_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".wav"));
    if (!soxOptions.isEmpty())
        QVERIFY(makeTone(newFile, soxOptions, std::chrono::milliseconds(milliseconds)));

    const bool whileCuePlays = change != Change::Replace && change != Change::Remove;
    AudioRecorder longCue;
    if (whileCuePlays) {
        QVERIFY(putInPlace(longTone_));
        QVERIFY(longCue.start());
        QVERIFY(makeNextMove());
        // Well into the long tone, while its file is being read.
        QVERIFY(longCue.waitForLoudTime(300ms));
    }
    switch (change) {
    case Change::Replace:
    case Change::ReplaceWhileCuePlays: QVERIFY(putInPlace(newFile)); break;
    case Change::OverwriteWhileCuePlays: {
        QFile newSound(newFile);
        QFile drop(dropWav_);
        QVERIFY(newSound.open(QIODevice::ReadOnly));
        QVERIFY(drop.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(drop.write(newSound.readAll()) == newSound.size());
        break;
    }
    case Change::TruncateWhileCuePlays: {
        // Past a canonical 44-byte header, half of the samples stay.
        const qint64 size = QFileInfo(dropWav_).size();
        QVERIFY(QFile::resize(dropWav_, 44 + (size - 44) / 2));
        break;
    }
    case Change::Remove:
    case Change::RemoveWhileCuePlays: QVERIFY(QFile::remove(dropWav_)); break;
    }
    if (whileCuePlays) {
        // The long cue over, or cut short, before the next move.
        longCue.waitForSounds(1);
        QVERIFY(longCue.stop());
    }

    QVERIFY(nextCueSoundsFor(std::chrono::milliseconds(milliseconds)));
}

void HostileSoundTest::strangeDropWavKeepsMovesGoing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("1 GB sparse") << QStringLiteral("sparse");
    QTest::newRow("named pipe") << QStringLiteral("fifo");
}

void HostileSoundTest::strangeDropWavKeepsMovesGoing()
{
    QFETCH(QString, kind);

    QFile::remove(dropWav_);
    if (kind == QLatin1String("sparse")) {
        // A gigabyte of 16-bit stereo announced, then a hole of zeros:
        // silence to the ear, almost nothing on disk.
        QVERIFY(writeSparseWave(dropWav_, 1024u * 1024u * 1024u, 44100, 2));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(dropWav_).constData(), 0600), 0);
    }

    QVERIFY(nextCueSoundsFor(0ms));
    // The service is neither stuck on the file nor still busy with it: the
    // next cue, from a proper file, sounds whole.
    const QString proper = tones_.filePath(QStringLiteral("proper.wav"));
    QVERIFY(makeTone(proper, {}, 400ms));
    QFile::remove(dropWav_);
    QVERIFY(putInPlace(proper));
    QVERIFY(nextCueSoundsFor(400ms));
}

void HostileSoundTest::gamePlaysOnWithoutSoundServer()
{
    QVERIFY(quitGame());
    QVERIFY(putInPlace(longTone_));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"),
                       QStringLiteral("unix:") + tones_.filePath(QStringLiteral("no-server/native")));
    QVERIFY(startGame(environment));
    // Nor does the program turn to the session's server instead.
    AudioRecorder recorder;
    QVERIFY(recorder.start());

    QVERIFY(makeNextMove());
    QVERIFY(makeNextMove());
    // Undo and redo cue too.
    QVERIFY(undoAndRedoLastMove());
    QVERIFY(makeNextMove());
    QVERIFY(recorder.stop());
    QCOMPARE(recorder.loudTime().count(), 0);
    QVERIFY(quitGame());
}

// With no server running, libpulse would start one itself where its
// configuration allows it; the game asks it not to.
void HostileSoundTest::gameNeverStartsASoundServer()
{
    QVERIFY(quitGame());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::setPermissions(
        folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const QString program = X11Harness::copyProgramTo(folder.path());
    QVERIFY(!program.isEmpty());
    QVERIFY(QFile::copy(longTone_, folder.filePath(QStringLiteral("Drop.wav"))));
    const QString home = folder.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(giveToPlayer(home));
    // The server it would start only notes that it was started.
    const QString started = home + QStringLiteral("/server-started");
    const QString server = folder.filePath(QStringLiteral("sound-server"));
    const QString configuration = folder.filePath(QStringLiteral("client.conf"));
    const QString player = folder.filePath(QStringLiteral("play"));
    // Each readable, and runnable, by the player.
    const auto writeFile = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size()
            && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                   | QFile::ExeOther);
    };
    QVERIFY(writeFile(server, "#!/bin/sh\ntouch '" + QFile::encodeName(started) + "'\nexit 1\n"));
    QVERIFY(writeFile(configuration, "autospawn = yes\ndaemon-binary = " + QFile::encodeName(server) + "\n"));
    QVERIFY(
        writeFile(player, "#!/bin/sh\nexec " + QFile::encodeName(asPlayer({program}).join(QLatin1Char(' '))) + "\n"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PULSE_SERVER"));
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), configuration);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // Any other client of the sound server starts it there.
    QProcess client;
    client.setProcessEnvironment(environment);
    const QStringList pactl = asPlayer({QStringLiteral("pactl"), QStringLiteral("info")});
    client.start(pactl.first(), pactl.mid(1));
    QVERIFY(client.waitForFinished(20000));
    QVERIFY2(QFile::remove(started),
             qPrintable(QStringLiteral("pactl did not start the stand-in server: ")
                        + QString::fromLocal8Bit(client.readAllStandardError())));

    const QString usualProgram = std::exchange(program_, player);
    const bool gameStarted = startGame(environment);
    program_ = usualProgram;
    QVERIFY(gameStarted);
    QVERIFY(makeNextMove());
    QVERIFY(makeNextMove());
    // Nothing to wait for: a server started would leave its note within the
    // time the longest cue lasts.
    QTest::qWait(static_cast<int>(kLongestCue.count()));
    QVERIFY(!QFile::exists(started));
    QVERIFY(quitGame());
}

void HostileSoundTest::exitDoesNotWaitForASilentSoundServer_data()
{
    QTest::addColumn<int>("moves");
    QTest::addColumn<bool>("undoAndRedo");
    QTest::newRow("one move") << 1 << false;
    QTest::newRow("a move, an undo and a redo") << 1 << true;
    QTest::newRow("many quick moves") << 12 << false;
}

void HostileSoundTest::exitDoesNotWaitForASilentSoundServer()
{
    QFETCH(int, moves);
    QFETCH(bool, undoAndRedo);
    QVERIFY(quitGame());
    QVERIFY(putInPlace(longTone_));
    const QString socket = tones_.filePath(QStringLiteral("silent-server"));
    QFile::remove(socket);
    SilentSoundServer server(socket);
    QVERIFY(server.isListening());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
    QVERIFY(startGame(environment));
    AudioRecorder recorder;
    QVERIFY(recorder.start());

    for (int move = 0; move < moves; ++move)
        QVERIFY(makeNextMove());
    if (undoAndRedo)
        QVERIFY(undoAndRedoLastMove());
    QVERIFY(recorder.stop());
    QCOMPARE(recorder.loudTime().count(), 0);
    // The server still has not answered; waiting for it would take libpulse's
    // 30 s a connection.
    QElapsedTimer sinceExit;
    sinceExit.start();
    QVERIFY(quitGame());
    qInfo("the program ended %lld ms after Alt+F4", static_cast<long long>(sinceExit.elapsed()));
}

void HostileSoundTest::gamePlaysOnWithoutItsSoundPlugin()
{
    QVERIFY(quitGame());
    // The program copied without the plugin beside it that plays its cues.
    QTemporaryDir alone;
    QVERIFY(alone.isValid());
    const QString program = alone.filePath(QStringLiteral("velmora"));
    QVERIFY(QFile::copy(program_, program));
    QVERIFY(QFile::copy(longTone_, alone.filePath(QStringLiteral("Drop.wav"))));
    const QString usualProgram = std::exchange(program_, program);
    const bool started = startGame();
    program_ = usualProgram;
    QVERIFY(started);

    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(makeNextMove());
    QVERIFY(makeNextMove());
    QVERIFY(recorder.stop(kLongestCue));
    QCOMPARE(recorder.loudTime().count(), 0);
    // Said once, for whoever looks at the program's output, as soon as the
    // first cue finds no player.
    QVERIFY(QTest::qWaitFor([this] { return game_->errorOutput().contains("Velmora cannot play sounds"); }, 20000));
    QCOMPARE(game_->errorOutput().count("Velmora cannot play sounds"), 1);
    QVERIFY(quitGame());
}

void HostileSoundTest::cueReturnsWithTheSoundServer()
{
    QVERIFY(putInPlace(longTone_));
    QVERIFY(nextCueSoundsFor(1000ms));

    // The server goes away while a cue plays.
    AudioRecorder cutOff;
    QVERIFY(cutOff.start());
    QVERIFY(makeNextMove());
    QVERIFY(cutOff.waitForLoudTime(200ms));
    QCOMPARE(QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("exit")}), 0);
    QVERIFY(waitForSoundServer(false));
    QVERIFY(makeNextMove());
    QTest::qWait(static_cast<int>(kOutage.count()));
    QVERIFY(makeNextMove());

    restartedServer_.setStandardOutputFile(QProcess::nullDevice());
    restartedServer_.setStandardErrorFile(QProcess::nullDevice());
    restartedServer_.start(qEnvironmentVariable("VELMORA_START_SOUND_SERVER"), {});
    QVERIFY(restartedServer_.waitForStarted());
    QVERIFY(waitForSoundServer(true));

    QVERIFY(nextCueSoundsFor(1000ms));
}

bool HostileSoundTest::playFromShare(const StallingShare& share)
{
    QFile::remove(dropWav_);
    return share.isMounted() && QFile::link(share.dropWav(), dropWav_);
}

void HostileSoundTest::stalledShareDropsTheCueOfItsMove()
{
    StallingShare share(longTone_);
    QVERIFY(playFromShare(share));
    QVERIFY(nextCueSoundsFor(1000ms));

    // The move shows while its cue's file does not answer, and the cue is
    // not heard once the share answers again, long after the move.
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    QVERIFY(share.stall());
    QVERIFY(makeNextMove());
    // The share stays silent a good while: long after the move.
    QTest::qWait(2000);
    QVERIFY(share.answer());
    QVERIFY(recorder.stop(kLongestCue));
    QCOMPARE(recorder.loudTime().count(), 0);

    // Nor is the service stuck: the next cue sounds whole.
    QVERIFY(nextCueSoundsFor(1000ms));
    QVERIFY(putInPlace(longTone_));
}

void HostileSoundTest::frozenSoundServerDropsTheCueOfItsMove()
{
    QVERIFY(putInPlace(longTone_));
    // The connection is made, and a cue heard through it.
    QVERIFY(nextCueSoundsFor(1000ms));

    // The server stops answering, a move comes a little later, and the
    // server goes on long after it: then the move's cue would belong to no
    // move.
    AudioRecorder recorder;
    QVERIFY(recorder.start());
    StoppedProcess server(soundServerProcess());
    QVERIFY(server.isStopped());
    QTest::qWait(300);
    QVERIFY(makeNextMove());
    QTest::qWait(3000);
    QVERIFY(server.goOn());
    QVERIFY(recorder.stop(kLongestCue));
    QVERIFY2(recorder.loudTime() == 0ms,
             qPrintable(QStringLiteral("heard after the server went on: ") + recorder.burstsText()));

    // The next move's cue sounds whole.
    QVERIFY(nextCueSoundsFor(1000ms));
}

void HostileSoundTest::exitDoesNotWaitForAStalledShare_data()
{
    QTest::addColumn<bool>("whileCuePlays");
    // The cue's file stops answering before it is opened, or once its
    // sound plays.
    QTest::newRow("before the cue") << false;
    QTest::newRow("while the cue plays") << true;
}

void HostileSoundTest::exitDoesNotWaitForAStalledShare()
{
    QFETCH(bool, whileCuePlays);
    StallingShare share(longTone_);
    QVERIFY(playFromShare(share));
    if (!whileCuePlays)
        QVERIFY(share.stall());
    AudioRecorder cue;
    QVERIFY(cue.start());
    QVERIFY(makeNextMove());
    if (whileCuePlays) {
        QVERIFY(cue.waitForLoudTime(100ms));
        QVERIFY(share.stall());
        // Nothing shows the player stuck on the file: a while to get there.
        QTest::qWait(500);
    }

    QElapsedTimer sinceExit;
    sinceExit.start();
    QVERIFY(game_->activateWindow() && X11Harness::pressKeys(QStringLiteral("alt+F4")));
    const bool ended = game_->waitForExit(kExitWhileShareStalls);
    const qint64 endedAfter = sinceExit.elapsed();
    // Only now does the share answer again.
    QVERIFY(share.answer());
    QVERIFY2(ended, qPrintable(QStringLiteral("still running %1 ms after Alt+F4").arg(endedAfter)));
    qInfo("the program ended %lld ms after Alt+F4", static_cast<long long>(endedAfter));
    QCOMPARE(game_->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_->process().exitCode(), 0);
    game_.reset();
    QVERIFY(putInPlace(longTone_));
}

QTEST_GUILESS_MAIN(HostileSoundTest)
#include "tstx_hostile_sound.moc"
