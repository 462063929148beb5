// The game's text on Linux: whatever fonts the machine has, Qt is given the
// dialog face alone, drawn with the player's own rendering settings; on a
// machine without the face, the game takes the system's fonts. Each case
// starts the game's font setup afresh in a probe program, with a fontconfig
// configuration of the player's own ($XDG_CONFIG_HOME/fontconfig/fonts.conf,
// which the system's configuration takes in), or a machine's.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class DialogFaceTest : public QObject {
    Q_OBJECT
private slots:
    void textIsInTheDialogFaceWithThePlayersSettings_data();
    void textIsInTheDialogFaceWithThePlayersSettings();
    void hintingIsThePlayers();
    void systemFontsWhereTheDialogFaceIsMissing();

private:
    // What the probe told, started in environment.
    static QMap<QByteArray, QByteArray> probe(const QProcessEnvironment& environment);
    // The families fontconfig itself offers there, as any other program on
    // the machine sees them.
    static QStringList familiesOnTheMachine(const QProcessEnvironment& environment);
};

namespace {

const QString kDialogFace = QStringLiteral("Liberation Sans");
// Qt's own names for the generic families, which it lists on every machine.
const QStringList kGenericFamilies{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"), QStringLiteral("Serif")};

// A player's fonts.conf around rules.
QByteArray playersConfiguration(const QByteArray& rules)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>" + rules
        + "</fontconfig>\n";
}

bool write(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The machine's configuration, and the player's rules in their own file.
QProcessEnvironment withPlayersRules(const QTemporaryDir& home, const QByteArray& rules)
{
    QDir().mkpath(home.filePath(QStringLiteral("fontconfig")));
    if (!write(home.filePath(QStringLiteral("fontconfig/fonts.conf")), playersConfiguration(rules)))
        qWarning("cannot write the player's fonts.conf in %s", qPrintable(home.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    return environment;
}

// A machine with DejaVu's fonts alone, under the system's rules.
QProcessEnvironment withoutTheDialogFace(const QTemporaryDir& machine)
{
    const QByteArray configuration =
        playersConfiguration("<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" + QFile::encodeName(machine.path())
                             + "</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include>");
    const QString file = machine.filePath(QStringLiteral("fonts.conf"));
    if (!write(file, configuration))
        qWarning("cannot write %s", qPrintable(file));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), file);
    return environment;
}

}

QMap<QByteArray, QByteArray> DialogFaceTest::probe(const QProcessEnvironment& environment)
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(qEnvironmentVariable("VELMORA_DIALOG_FACE_PROBE"), {});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return {};
    QMap<QByteArray, QByteArray> told;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            told.insert(line.left(equals), line.mid(equals + 1));
    }
    return told;
}

QStringList DialogFaceTest::familiesOnTheMachine(const QProcessEnvironment& environment)
{
    QProcess list;
    list.setProcessEnvironment(environment);
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    if (!list.waitForFinished(30000))
        return {};
    QStringList families;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
        for (const QByteArray& family : line.split(',')) {
            if (!family.isEmpty() && !families.contains(QString::fromUtf8(family)))
                families << QString::fromUtf8(family);
        }
    }
    return families;
}

void DialogFaceTest::textIsInTheDialogFaceWithThePlayersSettings_data()
{
    QTest::addColumn<QByteArray>("playersRules");
    QTest::addColumn<bool>("antialiased");

    QTest::newRow("the machine's settings") << QByteArray() << true;
    QTest::newRow("antialiasing off") << QByteArray(
        "<match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit></match>")
                                      << false;
}

void DialogFaceTest::textIsInTheDialogFaceWithThePlayersSettings()
{
    QFETCH(QByteArray, playersRules);
    QFETCH(bool, antialiased);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QProcessEnvironment environment = withPlayersRules(home, playersRules);
    // Other programs see more than the dialog face: there is something to
    // leave out.
    const QStringList onTheMachine = familiesOnTheMachine(environment);
    QVERIFY2(onTheMachine.size() > 1, qPrintable(onTheMachine.join(QLatin1Char(','))));

    const QMap<QByteArray, QByteArray> told = probe(environment);
    QStringList listed = QString::fromUtf8(told.value("families")).split(QLatin1Char(','));
    for (const QString& generic : kGenericFamilies)
        listed.removeOne(generic);
    QCOMPARE(listed, QStringList{kDialogFace});
    QCOMPARE(QString::fromUtf8(told.value("face")), kDialogFace);
    // Without antialiasing a glyph is black on white and nothing between.
    const int greys = told.value("greys").toInt();
    QVERIFY2(antialiased ? greys > 2 : greys == 2, told.value("greys"));
}

// The glyphs come out as the player's hinting shapes them.
void DialogFaceTest::hintingIsThePlayers()
{
    QByteArrayList drawings;
    for (const QByteArray style : {"hintnone", "hintfull"}) {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QMap<QByteArray, QByteArray> told =
            probe(withPlayersRules(home,
                                   "<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>" + style
                                       + "</const></edit></match>"));
        QCOMPARE(QString::fromUtf8(told.value("face")), kDialogFace);
        QVERIFY(!told.value("drawing").isEmpty());
        drawings << told.value("drawing");
    }
    QVERIFY(drawings.first() != drawings.last());
}

void DialogFaceTest::systemFontsWhereTheDialogFaceIsMissing()
{
    QTemporaryDir machine;
    QVERIFY(machine.isValid());
    const QProcessEnvironment environment = withoutTheDialogFace(machine);
    const QStringList onTheMachine = familiesOnTheMachine(environment);
    QVERIFY2(onTheMachine.size() > 1, qPrintable(onTheMachine.join(QLatin1Char(','))));
    QVERIFY(!onTheMachine.contains(kDialogFace));

    const QMap<QByteArray, QByteArray> told = probe(environment);
    QStringList listed = QString::fromUtf8(told.value("families")).split(QLatin1Char(','));
    for (const QString& generic : kGenericFamilies)
        listed.removeOne(generic);
    // Qt lists each family under one name; fontconfig some under two.
    QVERIFY(listed.size() > 1);
    for (const QString& family : listed)
        QVERIFY2(onTheMachine.contains(family), qPrintable(family));
    // The system's sans stands in for it.
    QVERIFY2(onTheMachine.contains(QString::fromUtf8(told.value("face"))), told.value("face").constData());
}

QTEST_GUILESS_MAIN(DialogFaceTest)
#include "tst_dialog_face.moc"
