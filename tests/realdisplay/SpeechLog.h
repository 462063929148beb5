#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// What the screen reader has said, a line an utterance, as the session's
// speech-dispatcher writes it (VELMORA_SPEECH_LOG). Lines are taken in the
// order they were spoken: each wait looks only past the line that the one
// before it found.
class SpeechLog {
public:
    SpeechLog();

    // Waits until a line past the last one found holds text; on failure
    // prints what was said since.
    [[nodiscard]] bool waitFor(const QString& text, std::chrono::milliseconds timeout = kSpeechTimeout);
    // Types keys (X11Harness::pressKeys) and waits for text to be said.
    [[nodiscard]] bool keyThenHear(const QString& keys, const QString& text);
    // Everything said so far.
    QStringList lines() const;

    // Orca on a busy machine can take seconds for one line.
    static constexpr std::chrono::milliseconds kSpeechTimeout{60'000};

private:
    QString path_;
    qsizetype next_ = 0;
};
