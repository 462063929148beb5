#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// The desktop's opener, xdg-open, as a program under test finds it first on
// its PATH: it opens nothing and only notes what it is given, each argument
// in brackets, a line per call.
class RecordingOpener {
public:
    // Writes the opener into a folder of its own; false if that failed.
    [[nodiscard]] bool create();
    // environment with the opener's folder first on its PATH.
    QProcessEnvironment environment(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) const;
    // What the opener was given so far, a line per call.
    QStringList opened() const;
    // Forgets the calls so far.
    void clear();

private:
    QString recordPath() const;

    QTemporaryDir folder_;
};
