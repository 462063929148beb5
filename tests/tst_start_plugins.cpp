// What the game's start loads of Qt's plugins: the main window, made and
// shown in the application's style as the program makes them, and the
// pictures it shows, come without any image-format plugin, which would
// bring Qt's SVG module and libjpeg into every start.
#include "board/BuiltInIconStyle.h"
#include "board/PictureIcon.h"
#include "board/frmVelmora.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

class StartPluginsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noImagePluginIsLoaded();
    void picturesAreWhole_data();
    void picturesAreWhole();
    void menuBarExtensionHasItsArrow();
};

namespace {

// The image-format plugins this process has mapped, from the kernel's own
// list of its mappings.
QStringList imagePluginsMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromUtf8(line.mid(at))))
            plugins.append(QString::fromUtf8(line.mid(at)));
    }
    return plugins;
}

}

void StartPluginsTest::initTestCase()
{
    QApplication::setStyle(new BuiltInIconStyle);
}

void StartPluginsTest::noImagePluginIsLoaded()
{
    frmVelmora window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList plugins = imagePluginsMapped();
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1String(", "))));
}

void StartPluginsTest::picturesAreWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("marble") << QStringLiteral(":/marble.png");
    QTest::newRow("hole") << QStringLiteral(":/hole.png");
}

void StartPluginsTest::picturesAreWhole()
{
    QFETCH(QString, path);
    const QImage expected(path);
    const QImage read = pictureIcon(path).pixmap(expected.size()).toImage();
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

void StartPluginsTest::menuBarExtensionHasItsArrow()
{
    QWidget window;
    auto* menuBar = new QMenuBar(&window);
    const auto* extension = menuBar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension != nullptr);
    QVERIFY(!extension->icon().isNull());
    QVERIFY(!extension->icon().pixmap(QSize(8, 16)).isNull());
}

QTEST_MAIN(StartPluginsTest)
#include "tst_start_plugins.moc"
