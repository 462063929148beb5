#pragma once

#include <QString>
#include <functional>

// The desktop shell: hands an address to whatever program the desktop opens
// it with.
namespace platform {

// operation is "Open"; file is a web address or a "mailto:" address. The
// result is not reported: nothing happens when no program can open it.
void shellExecute(const QString& operation, const QString& file);

// Routes every later shellExecute call to shell instead of the desktop, so
// that tests can see what the program asked to open. An empty function puts
// the desktop back.
void replaceShellForTesting(std::function<void(const QString& operation, const QString& file)> shell);

}
