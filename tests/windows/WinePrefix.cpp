/*
 * Keeps a Wine prefix in a temporary folder and runs Windows programs in it. Programs go through
 * the runner script, which gets the prefix's path first and the command after it; wineserver is
 * called directly and finds the prefix by WINEPREFIX. create() has to succeed before anything is
 * run. Waits have time limits, and a process that outstays its limit counts as failed.
 */
#include "WinePrefix.h"

#include "ToolRun.h"
#include "X11Harness.h"

#include <QDir>
#include <QProcess>
#include <QtGlobal>

using namespace std::chrono_literals;

namespace {

// A fresh prefix takes some ten seconds here, more on a loaded machine.
constexpr std::chrono::milliseconds kCreateTimeout = 180s;

// True if the process ended by itself in time. The exit code is left to the caller, and means
// something only after true, as a crashed process has no valid one.
bool finish(QProcess& process, std::chrono::milliseconds timeout)
{
    return harness::waitOrKill(process, timeout) && process.exitStatus() == QProcess::NormalExit;
}

}

WinePrefix::~WinePrefix()
{
    // The body runs before folder_ is destroyed, so Wine's processes are told to stop before their
    // files are deleted. Without WINEPREFIX the command would go to the user's default prefix.
    QProcess stop;
    stop.setProcessEnvironment(environment());
    stop.start(QStringLiteral("wineserver"), {QStringLiteral("--kill")});
    finish(stop, 30s);
}

QString WinePrefix::windowsBuild()
{
    return qEnvironmentVariable("VELMORA_WINDOWS_BUILD");
}

QString WinePrefix::installer()
{
    // The version is part of the name and must match the installer that the build makes.
    return QDir(windowsBuild()).filePath(QStringLiteral("velmora-1.0.1-win64.exe"));
}

QString WinePrefix::runner()
{
    return qEnvironmentVariable("VELMORA_RUN_UNDER_WINE");
}

QString WinePrefix::path() const
{
    // One level below the temporary folder, so that the locales lie beside the prefix and not in
    // it.
    return folder_.filePath(QStringLiteral("prefix"));
}

bool WinePrefix::setLanguage(QProcessEnvironment& environment, const QString& locale) const
{
    const QString locales = folder_.filePath(QStringLiteral("locales"));
    const QString name = locale + QStringLiteral(".UTF-8");
    // A locale is compiled once, under a name such as de_DE.UTF-8, and found again by later calls.
    // On failure the caller's environment is still unchanged.
    if (!QDir(locales).exists(name)
        && !(QDir().mkpath(locales)
             && harness::runTool(QStringLiteral("localedef"),
                                 {QStringLiteral("-i"), locale, QStringLiteral("-c"), QStringLiteral("-f"),
                                  QStringLiteral("UTF-8"), QDir(locales).filePath(name)},
                                 nullptr, std::chrono::seconds(60))))
        return false;
    environment.insert(QStringLiteral("LOCPATH"), locales);
    environment.insert(QStringLiteral("LANG"), name);
    // The C library and gettext put these before LANG, so one left over from the session would win
    // over the language set here.
    for (const char* overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(overriding));
    return true;
}

QString WinePrefix::driveC(const QString& path) const
{
    return QDir(this->path()).filePath(QStringLiteral("drive_c/") + path);
}

QProcessEnvironment WinePrefix::environment(QProcessEnvironment base) const
{
    // base is a copy, so the caller's own environment stays as it is. A WINEPREFIX already in it
    // is replaced.
    base.insert(QStringLiteral("WINEPREFIX"), path());
    return base;
}

bool WinePrefix::create()
{
    if (!folder_.isValid())
        return false;
    QProcess runner;
    runner.setProcessChannelMode(QProcess::ForwardedChannels);
    // Only the path is given, with no command to run. The class name is needed because the local
    // process hides the function.
    runner.start(WinePrefix::runner(), {path()});
    return finish(runner, kCreateTimeout) && runner.exitCode() == 0;
}

int WinePrefix::run(const QStringList& command, std::chrono::milliseconds timeout) const
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(runner(), QStringList{path()} + command);
    // A crash gives -1 as well, like a timeout.
    return finish(program, timeout) ? program.exitCode() : -1;
}

QString WinePrefix::registryValue(const QString& key, const QString& name) const
{
    QProcess query;
    // Standard output is kept back to be parsed below; only errors go through to the test's own
    // output.
    query.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    query.start(runner(), {path(), QStringLiteral("reg"), QStringLiteral("query"), key, QStringLiteral("/v"), name});
    if (!finish(query, 60s) || query.exitCode() != 0)
        return {};
    // Each value on a line of its own: four blanks, its name, type and data
    // four blanks apart.
    const QString separator(4, QLatin1Char(' '));
    for (const QString& line : QString::fromLocal8Bit(query.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The line "    DisplayVersion    REG_SZ    1.0.1" splits into three fields and gives
        // "REG_SZ 1.0.1". Trimming also takes off the carriage return. Single blanks, as in
        // "Program Files", do not split the data.
        const QStringList fields = line.trimmed().split(separator);
        if (line.startsWith(separator) && fields.size() == 3 && fields[0] == name)
            return fields[1] + QLatin1Char(' ') + fields[2];
    }
    return {};
}

bool WinePrefix::setDotsPerInch(int dotsPerInch) const
{
    // /f overwrites an existing value without asking; otherwise reg would wait for an answer.
    return run({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"),
                QStringLiteral("/v"), QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                QStringLiteral("/d"), QString::number(dotsPerInch), QStringLiteral("/f")},
               std::chrono::seconds(60))
        == 0;
}

bool WinePrefix::start(X11Harness& x11, const QString& program, const QProcessEnvironment& environment) const
{
    // The runner becomes Wine, which becomes the program: one process, whose
    // windows the harness finds by its id.
    return x11.start(runner(), {path(), program}, environment);
}

bool WinePrefix::startShortcut(X11Harness& x11, const QString& shortcut, const QString& programFile) const
{
    return x11.startThrough(runner(), {path(), QStringLiteral("start"), QStringLiteral("/wait"), shortcut},
                            QProcessEnvironment::systemEnvironment(), programFile);
}

bool WinePrefix::waitUntilIdle(std::chrono::milliseconds timeout) const
{
    QProcess wait;
    // The wait is for the prefix named here, so programs in other prefixes do not hold it up.
    wait.setProcessEnvironment(environment());
    wait.start(QStringLiteral("wineserver"), {QStringLiteral("--wait")});
    return finish(wait, timeout) && wait.exitCode() == 0;
}
