#include "platform/text/EarlyFontSetup.h"

namespace platform {

EarlyFontSetup::EarlyFontSetup() : reader_(readFontConfiguration)
{
}

EarlyFontSetup::~EarlyFontSetup()
{
    wait();
}

void EarlyFontSetup::wait()
{
    if (reader_.joinable())
        reader_.join();
}

}
