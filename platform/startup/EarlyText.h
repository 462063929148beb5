#pragma once

#include <QString>

class QTranslator;

namespace platform {

// A text of the program's in the player's language, said before the
// application object exists, when no translator can yet be installed: the
// translation texts hold for source in context, or source itself where texts
// is null or has none.
QString earlyText(const QTranslator* texts, const char* context, const char* source);

}
