/*
 * Checks that a replacement function gets the path of each cue in order, and that it gets no more
 * once an empty function takes its place.
 */
#include "sound/SoundService.h"

#include <QTemporaryDir>
#include <QtTest>

// The sound service on every platform; tst_sound_player hears the Linux one.
class tst_sound_service : public QObject {
    Q_OBJECT

private slots:
    void routesCuesToTheReplacement();
};

void tst_sound_service::routesCuesToTheReplacement()
{
    QStringList asked;
    sound::replaceSoundServiceForTesting([&asked](const QString& path) { asked << path; });
    sound::playSoundAsync(QStringLiteral("/first/Drop.wav"));
    sound::playSoundAsync(QStringLiteral("/second/Drop.wav"));
    QCOMPARE(asked, (QStringList{QStringLiteral("/first/Drop.wav"), QStringLiteral("/second/Drop.wav")}));

    // The lambda holds asked by reference, so it must be replaced before this function returns.
    sound::replaceSoundServiceForTesting({});
    const QTemporaryDir nothing;
    QVERIFY(nothing.isValid());
    sound::playSoundAsync(nothing.filePath(QStringLiteral("missing.wav")));
    QCOMPARE(asked.size(), 2);
}

QTEST_GUILESS_MAIN(tst_sound_service)
#include "tst_sound_service.moc"
