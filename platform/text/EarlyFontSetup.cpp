/*
 * Starts the reader thread on construction and joins it once, in wait() or on destruction.
 */
#include "platform/text/EarlyFontSetup.h"

namespace platform {

EarlyFontSetup::EarlyFontSetup(const QString& textLanguage) : reader_(readFontConfiguration, textLanguage)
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
