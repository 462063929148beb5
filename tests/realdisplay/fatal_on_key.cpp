// Loaded into the program under test before it starts (LD_PRELOAD): a press
// of F12 in any of its windows ends in a fatal error, as a fault of the
// program's own in play would.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace {

class FatalOnKey : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
            qFatal("fatal_on_key: F12 pressed");
        return false;
    }
};

void watchKeys()
{
    QCoreApplication::instance()->installEventFilter(new FatalOnKey);
}

}

Q_COREAPP_STARTUP_FUNCTION(watchKeys)
