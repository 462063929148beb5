/*
 * A thread reads the font configuration at once, then blocks on a promise: true sends it on to
 * list the font families, false ends it.
 */
#include "platform/EarlyFontSetup.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

EarlyFontSetup::EarlyFontSetup()
    : m_reader([applicationExists = m_applicationExists.get_future()]() mutable {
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
    if (m_reader.joinable())
        m_reader.join();
}

void EarlyFontSetup::tellThread(bool applicationExists)
{
    // A promise takes one value and throws on a second, so the first answer stands.
    if (!m_told)
        m_applicationExists.set_value(applicationExists);
    m_told = true;
}

}
