/*
 * Scans argv for the few options the program handles itself and leaves the array unchanged. A help
 * or version option is answered with text that passes through earlyText() and then to standard
 * output, and the caller gets exit status 0; without one it gets nullopt. The display name comes
 * from a separate scan that prints nothing.
 */
#include "platform/startup/CommandLine.h"

#include "platform/startup/EarlyText.h"
#include "version.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Qt takes its options with one dash or two.
bool isOption(const char* argument, const char* name)
{
    // Skipping one dash turns "--display" into "-display", so name must be given with a single
    // dash.
    if (std::strncmp(argument, "--", 2) == 0)
        ++argument;
    return std::strcmp(argument, name) == 0;
}

void print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QString usage(const QTranslator* texts)
{
    return earlyText(
        texts, "CommandLine",
        QT_TRANSLATE_NOOP("CommandLine",
                          "Usage: velmora [OPTION]...\n"
                          "Peg solitaire on the 33-hole cross board.\n"
                          "\n"
                          "  -h, --help          show this help and exit\n"
                          "  -v, --version       show the version and exit\n"
                          "  -display DISPLAY    show the game on the X display DISPLAY\n"
                          "  -platform NAME      show it through Qt's platform plugin NAME (xcb, wayland)\n"
                          "\n"
                          "Qt's other options are taken as well. See velmora(6) for the keys.\n"));
}

QString versionLine(const QTranslator* texts)
{
    // Each arg() fills the lowest marker left, so the calls must stay in this order, while a
    // translation may move the markers.
    return earlyText(texts, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Velmora %1.%2.%3\n"))
        .arg(version::kMajor)
        .arg(version::kMinor)
        .arg(version::kRevision);
}

}

std::optional<int> answerInformationOption(int argc, char* argv[], const QTranslator* texts)
{
    for (int index = 1; index < argc; ++index) {
        const char* argument = argv[index];
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            print(usage(texts));
            return 0;
        }
        if (std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "--version") == 0) {
            print(versionLine(texts));
            return 0;
        }
    }
    return std::nullopt;
}

std::string displayOption(int argc, char* argv[])
{
    std::string display;
    // Stopping one short ignores a trailing -display without a value; stepping over a value keeps
    // it from being taken for an option.
    for (int index = 1; index + 1 < argc; ++index)
        if (isOption(argv[index], "-display"))
            display = argv[++index];
    return display;
}

}
