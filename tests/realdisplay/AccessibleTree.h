#pragma once

#include <QString>
#include <QStringList>

// The program's accessible objects as a screen reader finds them on the
// session's accessibility bus (atspi_tree.py, named by VELMORA_ATSPI_TREE).
namespace accessibletree {

// The tree now, a line an object with its indent dropped:
// ROLE 'NAME' 'DESCRIPTION' [STATES].
QStringList accessibleTree();
// The tree once every line wanted is in it, or as it was at the deadline.
QStringList awaitTree(const QStringList& wanted);
// What the tree lacks of the lines wanted, once it has them all or at the
// deadline, with the whole tree; empty when nothing is missing.
QString treeLacks(const QStringList& wanted);

}
