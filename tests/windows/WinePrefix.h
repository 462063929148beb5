#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

class X11Harness;

// A Windows of the test's own: a Wine prefix in a temporary folder, made
// ready by the project's Wine runner (VELMORA_RUN_UNDER_WINE) on the
// session's desktop and sound server. Its wineserver, and with it every
// program still running in it, is stopped when the prefix goes.
class WinePrefix {
public:
    WinePrefix() = default;
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;
    ~WinePrefix();

    // The folder of the Windows build (VELMORA_WINDOWS_BUILD) that the
    // tests are given.
    static QString windowsBuild();
    // The installer that build makes.
    static QString installer();

    // Creates the prefix; false if Wine could not.
    [[nodiscard]] bool create();
    // Gives the prefix's screen that many dots per inch for the programs
    // started from now on, as Windows' display scale does (120 for 125 %,
    // 144 for 150 %); false if Wine could not.
    [[nodiscard]] bool setDotsPerInch(int dotsPerInch) const;
    // Sets the environment's language to locale ("de_DE", in UTF-8) as a
    // desktop's LANG does, which Wine makes the interface language of its
    // Windows. Wine reads the locale through the C library, from a folder of
    // the prefix's own (LOCPATH) where it is made, so that the machine needs
    // none installed; false if it could not be made.
    [[nodiscard]] bool setLanguage(QProcessEnvironment& environment, const QString& locale) const;
    // Where a path of the prefix's drive C: lies on this side.
    QString driveC(const QString& path = {}) const;

    // Runs command, a Windows program and its arguments, to its end;
    // its exit code, or -1 if it failed to start or to end in time.
    int run(const QStringList& command, std::chrono::milliseconds timeout) const;
    // A value of the prefix's registry as reg query gives it, its type and
    // its data ("REG_DWORD 0x1"), or nothing when there is no such value.
    QString registryValue(const QString& key, const QString& name) const;
    // Starts program under Wine through x11 and waits for its window.
    [[nodiscard]] bool start(X11Harness& x11, const QString& program,
                             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const;
    // Starts a shortcut (its Windows path) as the desktop does, through the
    // shell, which starts the program it names and waits for it; x11 then
    // drives that program's windows, whose class Wine names after the
    // program's file (programFile, "velmora.exe").
    [[nodiscard]] bool startShortcut(X11Harness& x11, const QString& shortcut, const QString& programFile) const;
    // Until every program in the prefix has ended, as an installer that
    // hands its work on to another process has.
    [[nodiscard]] bool waitUntilIdle(std::chrono::milliseconds timeout) const;

private:
    QString path() const;
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;
    static QString runner();

    QTemporaryDir folder_;
};
