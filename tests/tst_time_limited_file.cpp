#include "platform/sound/TimeLimitedFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>

using platform::TimeLimitedFile;

namespace {

// As large as the reader hands back at once, so that one read is one
// answer, and every byte of it is the file's own.
constexpr qint64 kFileSize = 65536;

std::unique_ptr<TimeLimitedFile> openFile(const QString& path)
{
    return TimeLimitedFile::open(QFile::encodeName(path), TimeLimitedFile::Clock::now() + std::chrono::seconds(10));
}

}

// The file reader that the sound player reads its wave files through, in a
// process of its own that every thread of the program shares.
class tst_time_limited_file : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void readsWholeFile();
    void threadsReadingAtOnceGetTheirOwnFiles();

private:
    QString makeFile(char filling);

    QTemporaryDir files_;
};

void tst_time_limited_file::initTestCase()
{
    QVERIFY(files_.isValid());
}

QString tst_time_limited_file::makeFile(char filling)
{
    const QString path = files_.filePath(QString(QLatin1Char(filling)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(kFileSize, filling)) != kFileSize)
        return {};
    return path;
}

void tst_time_limited_file::readsWholeFile()
{
    const QString path = makeFile('A');
    QVERIFY(!path.isEmpty());
    const std::unique_ptr<TimeLimitedFile> file = openFile(path);
    QVERIFY(file);
    QCOMPARE(file->size(), kFileSize);
    QByteArray bytes(kFileSize + 10, '\0');
    QCOMPARE(file->read(0, bytes.data(), bytes.size(), TimeLimitedFile::Clock::now() + std::chrono::seconds(10)),
             kFileSize);
    QCOMPARE(bytes.left(kFileSize), QByteArray(kFileSize, 'A'));
    QCOMPARE(file->read(kFileSize, bytes.data(), 1, TimeLimitedFile::Clock::now() + std::chrono::seconds(10)), 0);
}

// The sound thread and libpulse's both read the cue's file; neither may be
// handed what the reader answered the other.
void tst_time_limited_file::threadsReadingAtOnceGetTheirOwnFiles()
{
    constexpr int kReadsPerThread = 2000;
    const QString aPath = makeFile('A');
    const QString bPath = makeFile('B');
    QVERIFY(!aPath.isEmpty() && !bPath.isEmpty());
    const std::unique_ptr<TimeLimitedFile> a = openFile(aPath);
    const std::unique_ptr<TimeLimitedFile> b = openFile(bPath);
    QVERIFY(a && b);

    // Both threads read all along, not one after the other.
    std::latch bothReady(2);
    std::atomic<int> failedReads{0};
    std::atomic<int> foreignReads{0};
    const auto readMany = [&](TimeLimitedFile& file, char filling) {
        const QByteArray own(kFileSize, filling);
        QByteArray bytes(kFileSize, '\0');
        bothReady.arrive_and_wait();
        for (int i = 0; i < kReadsPerThread; ++i) {
            bytes.fill('\0');
            const qint64 read =
                file.read(0, bytes.data(), kFileSize, TimeLimitedFile::Clock::now() + std::chrono::seconds(10));
            if (read != kFileSize)
                ++failedReads;
            else if (bytes != own)
                ++foreignReads;
        }
    };
    std::thread aReader(readMany, std::ref(*a), 'A');
    std::thread bReader(readMany, std::ref(*b), 'B');
    aReader.join();
    bReader.join();

    QCOMPARE(failedReads.load(), 0);
    QVERIFY2(foreignReads == 0,
             qPrintable(QStringLiteral("%1 of %2 reads held bytes of the other file")
                            .arg(foreignReads.load())
                            .arg(2 * kReadsPerThread)));
}

QTEST_GUILESS_MAIN(tst_time_limited_file)
#include "tst_time_limited_file.moc"
