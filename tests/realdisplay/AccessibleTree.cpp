/*
 * Runs a Python script for each reading of the accessible tree and splits its output into trimmed
 * lines. Waiting is done by reading again until the wanted lines are all present as exact matches,
 * and the report of absent lines is built on that wait. Nothing is kept between readings.
 */
#include "AccessibleTree.h"

#include "ToolRun.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

namespace accessibletree {

QStringList accessibleTree()
{
    QByteArray output;
    // A failed run gives an empty list, which awaitTree() takes as a tree without the wanted lines
    // and tries again.
    if (!harness::runTool(QStringLiteral("/usr/bin/python3"),
                          {qEnvironmentVariable("VELMORA_ATSPI_TREE"), QStringLiteral("velmora")}, &output))
        return {};
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

QStringList awaitTree(const QStringList& wanted)
{
    QElapsedTimer clock;
    clock.start();
    QStringList tree;
    do {
        tree = accessibleTree();
        if (std::all_of(wanted.begin(), wanted.end(), [&tree](const QString& line) { return tree.contains(line); }))
            return tree;
        // The deadline is tested only between readings, so a slow run can carry the wait past 30
        // seconds.
        QTest::qWait(200);
    } while (clock.elapsed() < 30'000);
    return tree;
}

QString treeLacks(const QStringList& wanted)
{
    const QStringList tree = awaitTree(wanted);
    QStringList absent;
    for (const QString& line : wanted) {
        if (!tree.contains(line))
            absent << line;
    }
    if (absent.isEmpty())
        return {};
    return QStringLiteral("missing:\n  %1\ntree:\n  %2")
        .arg(absent.join(QStringLiteral("\n  ")), tree.join(QStringLiteral("\n  ")));
}

}
