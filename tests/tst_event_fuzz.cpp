#include "fuzz/DeltaDebugging.h"
#include "fuzz/EventFuzzer.h"
#include "fuzz/FuzzedWindow.h"

#include <QtTest>
#include <optional>

using namespace fuzz;

namespace {

// All the fixed seeds share the steps between them. VELMORA_FUZZ_STEPS
// changes the number, and VELMORA_FUZZ_SEED runs that one seed alone.
constexpr int kDefaultSteps = 100'000;
const QList<quint32> kFixedSeeds = {1, 20260101, 3141592653, 424242};

struct Failure {
    qsizetype step; // 0 for the fresh window, else the number of the action
    Fault fault;
};

int stepsToRun()
{
    bool given = false;
    const int steps = qEnvironmentVariableIntValue("VELMORA_FUZZ_STEPS", &given);
    return given && steps > 0 ? steps : kDefaultSteps;
}

// Does the actions to a fresh window, up to the first fault.
std::optional<Failure> replay(const QList<Action>& actions)
{
    FuzzedWindow window;
    if (std::optional<Fault> fault = window.check())
        return Failure{0, *fault};
    for (qsizetype done = 0; done < actions.size(); ++done) {
        if (std::optional<Fault> fault = window.apply(actions[done]))
            return Failure{done + 1, *fault};
    }
    return std::nullopt;
}

bool startsAfresh(const Action& action)
{
    return action.kind == Kind::Menu && (action.item == MenuItem::Exit || action.item == MenuItem::NewGame);
}

// The shortest list of actions found that still breaks the same rule.
QList<Action> shrink(QList<Action> actions, const QString& rule)
{
    const auto fails = [&rule](const QList<Action>& candidate) {
        const std::optional<Failure> failure = replay(candidate);
        return failure && failure->fault.rule == rule;
    };
    // A new window, or a new game, forgets nearly all that came before it:
    // the latest such start that still leads to the fault cuts the list at
    // once to one game.
    for (qsizetype start = actions.size() - 1; start > 0; --start) {
        if (startsAfresh(actions[start]) && fails(actions.sliced(start))) {
            actions = actions.sliced(start);
            break;
        }
    }
    return shrinkByDeltaDebugging(actions, fails);
}

// The offscreen platform says of every window it shows what it cannot do
// for it; a long run would drown its own report in that.
QtMessageHandler passOnMessage = nullptr;

void dropPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        passOnMessage(type, context, message);
}

QString report(quint32 seed, const Failure& failure, const QList<Action>& shortest)
{
    QStringList lines;
    lines << QStringLiteral("seed %1 broke a rule at step %2: %3 (%4)")
                 .arg(seed)
                 .arg(failure.step)
                 .arg(failure.fault.rule, failure.fault.detail);
    const std::optional<Failure> again = replay(shortest);
    lines << QStringLiteral("the shortest sequence found, %1 actions on a fresh window, breaks it as: %2 (%3)")
                 .arg(shortest.size())
                 .arg(again ? again->fault.rule : QStringLiteral("nothing"), again ? again->fault.detail : QString());
    for (qsizetype number = 1; number <= shortest.size(); ++number)
        lines << QStringLiteral("  %1. %2").arg(number).arg(shortest[number - 1].describe());
    lines << QStringLiteral("run it again with: tools/fuzz.sh %1 %2").arg(seed).arg(failure.step);
    return lines.join(QLatin1Char('\n'));
}

}

class tst_event_fuzz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noMarbleIsEverLost_data();
    void noMarbleIsEverLost();
};

void tst_event_fuzz::initTestCase()
{
    passOnMessage = qInstallMessageHandler(dropPlatformLimits);
}

void tst_event_fuzz::noMarbleIsEverLost_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");

    const int steps = stepsToRun();
    bool chosen = false;
    const quint32 seed = qEnvironmentVariable("VELMORA_FUZZ_SEED").toUInt(&chosen);
    if (chosen) {
        QTest::addRow("seed %u", seed) << seed << steps;
        return;
    }
    const auto seeds = static_cast<int>(kFixedSeeds.size());
    for (quint32 fixed : kFixedSeeds)
        QTest::addRow("seed %u", fixed) << fixed << (steps + seeds - 1) / seeds;
}

void tst_event_fuzz::noMarbleIsEverLost()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);

    QList<Action> done;
    std::optional<Failure> failure;
    int fewestMarbles = 32;
    int games = 1;
    {
        FuzzedWindow window;
        EventFuzzer fuzzer(seed);
        if (std::optional<Fault> fault = window.check())
            failure = Failure{0, *fault};
        while (!failure && done.size() < steps) {
            done << fuzzer.next(window.expected());
            if (std::optional<Fault> fault = window.apply(done.last()))
                failure = Failure{done.size(), *fault};
            fewestMarbles = std::min(fewestMarbles, window.expected().marblesLeft());
            if (startsAfresh(done.last()))
                ++games;
        }
    }
    qInfo("seed %u: %lld steps, %d games, fewest marbles left %d", seed, static_cast<long long>(done.size()), games,
          fewestMarbles);
    if (failure) {
        done.resize(failure->step);
        QFAIL(qPrintable(report(seed, *failure, shrink(done, failure->fault.rule))));
    }
}

QTEST_MAIN(tst_event_fuzz)
#include "tst_event_fuzz.moc"
