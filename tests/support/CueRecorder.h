#pragma once

#include "sound/SoundService.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Stands in for the sound service while it lives and keeps the path of every
// cue the game asks for.
class CueRecorder {
public:
    CueRecorder()
    {
        sound::replaceSoundServiceForTesting([this](const QString& path) { cues_ << path; });
    }
    ~CueRecorder() { sound::replaceSoundServiceForTesting({}); }
    CueRecorder(const CueRecorder&) = delete;
    CueRecorder& operator=(const CueRecorder&) = delete;

    const QStringList& cues() const { return cues_; }
    qsizetype count() const { return cues_.size(); }
    void clear() { cues_.clear(); }

    // The one cue there is: the drop sound beside the program.
    static QString dropCue() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Drop.wav"); }

private:
    QStringList cues_;
};
