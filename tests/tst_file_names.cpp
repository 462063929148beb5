// Linux file names kept byte for byte: whatever bytes a name holds, reading
// it into a string and back gives the same bytes, and valid UTF-8 reads as
// Qt reads it.
#include "platform/files/FileName.h"

#include <QTest>

class FileNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyByteComesBack_data();
    void everyByteComesBack();
};

void FileNamesTest::everyByteComesBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("validUtf8");

    QTest::newRow("ASCII") << QByteArray("/home/jo/Games/velmora") << true;
    QTest::newRow("UTF-8 letters") << QByteArray(
        "/Spiele/V\xc3\xa4lm\xc3\xb6r\xc3\xa4 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac")
                                   << true;
    QTest::newRow("beyond the first plane") << QByteArray("/Music \xf0\x9f\x8e\xb5") << true;
    QTest::newRow("Latin-1") << QByteArray("/Spiele f\xfcr J\xf6rg") << false;
    QTest::newRow("Latin-1 at the ends") << QByteArray("\xe9t\xe9") << false;
    QTest::newRow("a sequence cut short") << QByteArray("/a\xe6\x97/b\xc3") << false;
    QTest::newRow("an encoded surrogate") << QByteArray("/x\xed\xb2\x80y") << false;
    QTest::newRow("an overlong slash") << QByteArray("/x\xc0\xafy") << false;
    QTest::newRow("every high byte") << [] {
        QByteArray all;
        for (int byte = 0x80; byte <= 0xff; ++byte)
            all += char(byte);
        return all;
    }() << false;
}

void FileNamesTest::everyByteComesBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, validUtf8);
    const QString name = platform::fileNameFromBytes(bytes);
    QCOMPARE(platform::fileNameBytes(name), bytes);
    if (validUtf8)
        QCOMPARE(name, QString::fromUtf8(bytes));
    else
        QVERIFY(!name.contains(QChar::ReplacementCharacter));
    // A folder and a file name joined as strings find the joined bytes.
    QCOMPARE(platform::fileNameBytes(name + QStringLiteral("/Drop.wav")), bytes + "/Drop.wav");
}

QTEST_GUILESS_MAIN(FileNamesTest)
#include "tst_file_names.moc"
