#include "platform/accessibility/ReaderNews.h"

#include <QAccessible>

namespace platform {

// Narrator and NVDA read a notification shown as it is, and the news
// would be heard twice were the hole's description to hold it too.
const bool kReaderNewsIsDescription = false;

void sayReaderNews(QAccessibleInterface*, QAccessibleInterface* notice)
{
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}
