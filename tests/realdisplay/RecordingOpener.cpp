/*
 * Puts a shell script named xdg-open into a temporary folder and reads back the file that the
 * script appends to. create() has to succeed before a program is started with environment().
 */
#include "RecordingOpener.h"

#include <QFile>

bool RecordingOpener::create()
{
    if (!folder_.isValid())
        return false;
    QFile opener(folder_.filePath(QStringLiteral("xdg-open")));
    if (!opener.open(QIODevice::WriteOnly))
        return false;
    // The record lies beside the script, whatever folder the caller runs in. Called with a and b,
    // the script adds the line [a][b].
    opener.write("#!/bin/sh\n"
                 "line=\n"
                 "for argument in \"$@\"; do line=\"$line[$argument]\"; done\n"
                 "printf '%s\\n' \"$line\" >>\"$(dirname \"$0\")/opened\"\n");
    opener.close();
    return opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment RecordingOpener::environment(QProcessEnvironment environment) const
{
    environment.insert(QStringLiteral("PATH"),
                       folder_.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    return environment;
}

QStringList RecordingOpener::opened() const
{
    QFile calls(recordPath());
    // Until the first call there is no record, which reads as no calls.
    if (!calls.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RecordingOpener::clear()
{
    QFile::remove(recordPath());
}

QString RecordingOpener::recordPath() const
{
    return folder_.filePath(QStringLiteral("opened"));
}
