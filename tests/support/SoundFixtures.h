#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// A canonical 44-byte header of 16-bit PCM, announcing dataBytes of audio.
inline QByteArray pcmWaveHeader(quint32 dataBytes, quint32 sampleRate, quint16 channels)
{
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("RIFF", 4);
    stream << quint32(36 + dataBytes);
    stream.writeRawData("WAVEfmt ", 8);
    stream << quint32(16) << quint16(1) << channels << sampleRate << quint32(sampleRate * channels * 2)
           << quint16(channels * 2) << quint16(16);
    stream.writeRawData("data", 4);
    stream << dataBytes;
    return header;
}

// A 16-bit PCM wave file whose header announces dataBytes of audio, followed
// by a hole of zeros: almost no disk space, and that much silence to a
// decoder. False if the file cannot be written.
inline bool writeSparseWave(const QString& path, quint32 dataBytes, quint32 sampleRate, quint16 channels)
{
    const QByteArray header = pcmWaveHeader(dataBytes, sampleRate, channels);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
        && file.resize(header.size() + qint64(dataBytes));
}

// Whether the sound server that PULSE_SERVER names answers.
inline bool soundServerAnswers()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// Whether the game is among that server's clients.
inline bool soundServerHasTheGame()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("clients")});
    return pactl.waitForFinished() && pactl.readAllStandardOutput().contains("application.name = \"Velmora\"");
}
