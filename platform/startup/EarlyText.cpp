/*
 * Asks the translator directly, taking an empty result as no translation and reading source as
 * UTF-8.
 */
#include "platform/startup/EarlyText.h"

#include <QTranslator>

namespace platform {

QString earlyText(const QTranslator* texts, const char* context, const char* source)
{
    const QString translated = texts != nullptr ? texts->translate(context, source) : QString();
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}
