#pragma once

#include "CueRecorder.h"
#include "board/frmVelmora.h"

#include <QObject>
#include <memory>

// The fixture of the tests that play on the main window: each test function
// gets a new window, shown on the screen or not as the test asks, and a
// recorder of the cues it asks for in place of the sound service; both go
// when the function ends.
class GameWindowTest : public QObject {
    Q_OBJECT
protected:
    enum class Showing { Shown, Hidden };
    explicit GameWindowTest(Showing showing) : showing_(showing) {}

    frmVelmora& window() const { return *window_; }
    CueRecorder& cueRecorder() const { return *cues_; }

private slots:
    void init();
    void cleanup();

private:
    Showing showing_;
    std::unique_ptr<CueRecorder> cues_;
    std::unique_ptr<frmVelmora> window_;
};
