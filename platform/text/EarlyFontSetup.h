#pragma once

#include <future>
#include <thread>

namespace platform {

// Reads the desktop's fonts on a thread of its own, so that this overlaps
// the connection to the display and the building of the window instead of
// delaying the first paint. It is the largest single cost of starting up:
// every font configuration file is parsed, then Qt lists every installed
// font, all before the first line of text can be laid out.
//
// The configuration is read at once. Qt's list of fonts needs the
// application object: applicationCreated() lets the thread go on to it.
// wait() belongs before the window's first layout; text measured earlier is
// still right, but the work is then done twice.
class EarlyFontSetup {
public:
    EarlyFontSetup();
    ~EarlyFontSetup();
    EarlyFontSetup(const EarlyFontSetup&) = delete;
    EarlyFontSetup& operator=(const EarlyFontSetup&) = delete;

    void applicationCreated();
    void wait();

private:
    // What the system's fonts need before Qt can list them: fontconfig's
    // configuration on Linux.
    static void readFontConfiguration();
    void tellThread(bool applicationExists);

    std::promise<bool> applicationExists_;
    bool told_ = false;
    std::thread reader_;
};

}
