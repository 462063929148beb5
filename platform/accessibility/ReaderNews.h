#pragma once

class QAccessibleInterface;

namespace platform {

// Whether the desktop's readers hear the news as the description of the
// object that has their focus, which then holds the news until the focus
// moves on.
extern const bool kReaderNewsIsDescription;

// Has the screen reader say news as plain speech, the way its desktop's
// readers read it without naming a kind of object first: as the new
// description of the hole that has the reader's focus, or as the notice
// shown. Without a hole the focus that comes back to the board reads the
// news with the hole's description.
void sayReaderNews(QAccessibleInterface* hole, QAccessibleInterface* notice);

}
