// What the deployed velmora.exe tells Windows of itself in its manifest, as
// Windows reads it from the program's resources (wrestool takes it out):
// the player's own rights, Windows 10 and 11, the awareness of each
// monitor's dots per inch, and long paths.
#include "ToolRun.h"
#include "WinePrefix.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks the manifest embedded in the deployed program by extracting it with wrestool and
// comparing single elements with what is expected. initTestCase() runs once, before any row, and
// has elementsOf() flatten the XML into elements_, which the rows then only read. Each row of
// manifestSays_data() names one element by namespace and local name, and manifestSays() looks it
// up. Nesting is not recorded, so an element's parent plays no part in the match.
const QString kAssembly = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
const QString kAssemblyV3 = QStringLiteral("urn:schemas-microsoft-com:asm.v3");
const QString kCompatibility = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
const QString kSettings2005 = QStringLiteral("http://schemas.microsoft.com/SMI/2005/WindowsSettings");
const QString kSettings2016 = QStringLiteral("http://schemas.microsoft.com/SMI/2016/WindowsSettings");
// The manifest's resource type, RT_MANIFEST.
const QString kManifestType = QStringLiteral("24");

// An element of the manifest: its namespace, name, and its attributes and
// text, as "name=value" lines, the text last as "=text".
struct Element {
    QString space;
    QString name;
    QStringList content;
};

QList<Element> elementsOf(const QByteArray& manifest)
{
    QList<Element> elements;
    QXmlStreamReader reader(manifest);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The namespace is the resolved URI, so the prefix written in the manifest does not
        // matter, and xmlns declarations do not turn up among the attributes. Strings are copied
        // out because the reader's views hold only until its next readNext().
        Element element{reader.namespaceUri().toString(), reader.name().toString(), {}};
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            element.content << attribute.name().toString() + QLatin1Char('=') + attribute.value().toString();
        if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace())
            element.content << QLatin1Char('=') + reader.text().toString();
        elements << element;
    }
    // An error also ends the loop above, and the elements read before it are still returned, so
    // malformed XML fails initTestCase() only if no element came first.
    if (reader.hasError())
        qWarning("the manifest is no well-formed XML: %s", qPrintable(reader.errorString()));
    return elements;
}

}

class ManifestTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void manifestSays_data();
    void manifestSays();

private:
    QList<Element> elements_;
};

void ManifestTest::initTestCase()
{
    const QString program = QDir(WinePrefix::windowsBuild()).filePath(QStringLiteral("deploy/velmora.exe"));
    QVERIFY2(QFileInfo::exists(program),
             qPrintable(QStringLiteral("no Windows program %1 (tools/windows/build.sh makes it)").arg(program)));
    QByteArray manifest;
    QVERIFY(harness::runTool(
        QStringLiteral("wrestool"),
        {QStringLiteral("--extract"), QStringLiteral("--raw"), QStringLiteral("--type=") + kManifestType, program},
        &manifest));
    elements_ = elementsOf(manifest);
    QVERIFY2(!elements_.isEmpty(), manifest.constData());
}

// Attributes must stand here in the manifest's own order, since the comparison is of joined text:
// the first row becomes "level=asInvoker uiAccess=false".
void ManifestTest::manifestSays_data()
{
    QTest::addColumn<QString>("space");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("content");
    QTest::newRow("its own rights") << kAssemblyV3 << QStringLiteral("requestedExecutionLevel")
                                    << QStringList{QStringLiteral("level=asInvoker"), QStringLiteral("uiAccess=false")};
    // Windows 11 has no Id of its own and goes by that of Windows 10.
    QTest::newRow("Windows 10 and 11") << kCompatibility << QStringLiteral("supportedOS")
                                       << QStringList{QStringLiteral("Id={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}")};
    QTest::newRow("per-monitor awareness")
        << kSettings2005 << QStringLiteral("dpiAware") << QStringList{QStringLiteral("=true/pm")};
    QTest::newRow("per-monitor awareness, version 2")
        << kSettings2016 << QStringLiteral("dpiAwareness") << QStringList{QStringLiteral("=PerMonitorV2, PerMonitor")};
    QTest::newRow("long paths") << kSettings2016 << QStringLiteral("longPathAware")
                                << QStringList{QStringLiteral("=true")};
    QTest::newRow("its name and version")
        << kAssembly << QStringLiteral("assemblyIdentity")
        << QStringList{QStringLiteral("type=win32"), QStringLiteral("name=Velmora"), QStringLiteral("version=1.0.1.0"),
                       QStringLiteral("processorArchitecture=amd64")};
}

void ManifestTest::manifestSays()
{
    QFETCH(QString, space);
    QFETCH(QString, name);
    QFETCH(QStringList, content);
    // Every match is collected, not just the first, so the comparison below also demands that the
    // element occur exactly once. A missing element leaves the list empty, and a second
    // supportedOS with another Id makes it two strings long; both fail.
    QStringList found;
    for (const Element& element : std::as_const(elements_)) {
        if (element.space == space && element.name == name)
            found << element.content.join(QLatin1Char(' '));
    }
    QCOMPARE(found, QStringList{content.join(QLatin1Char(' '))});
}

// Reading a file's resources needs no display, so a core application is enough.
QTEST_GUILESS_MAIN(ManifestTest)
#include "tstw_manifest.moc"
