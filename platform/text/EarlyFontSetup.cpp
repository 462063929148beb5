#include "platform/text/EarlyFontSetup.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

EarlyFontSetup::EarlyFontSetup()
    : reader_([applicationExists = applicationExists_.get_future()]() mutable {
        readFontConfiguration();
        if (!applicationExists.get())
            return;
        QFontDatabase::families();
    })
{
}

EarlyFontSetup::~EarlyFontSetup()
{
    wait();
}

void EarlyFontSetup::applicationCreated()
{
    tellThread(true);
}

void EarlyFontSetup::wait()
{
    tellThread(false);
    if (reader_.joinable())
        reader_.join();
}

void EarlyFontSetup::tellThread(bool applicationExists)
{
    if (!told_)
        applicationExists_.set_value(applicationExists);
    told_ = true;
}

}
