/*
 * Qt Test runs these two slots around each test function.
 */
#include "GameWindowTest.h"

#include <QTest>

void GameWindowTest::init()
{
    cues_ = std::make_unique<CueRecorder>();
    window_ = std::make_unique<frmVelmora>();
    if (showing_ == Showing::Shown) {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
}

void GameWindowTest::cleanup()
{
    // The window goes first, so the recorder catches cues until then.
    window_.reset();
    cues_.reset();
}
