/*
 * Passes both strings to the installed function, or does nothing when none is set.
 */
#include "platform/Shell.h"
namespace platform { namespace { std::function<void(const QString&, const QString&)> g; }
void shellExecute(const QString& o, const QString& f){ if (g) g(o,f); }
void replaceShellForTesting(std::function<void(const QString&, const QString&)> s){ g = std::move(s);} }
