#include "platform/shell/SystemShell.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace platform {

void systemShellExecute(const QString& operation, const QString& file)
{
    // The shell itself, as any Windows program asks it: it hands the address
    // to the handler the player chose for its scheme. Qt's own route for a
    // mailto: address asks no shell: it runs the mail command it reads from
    // the registry, and where the handler is an app with no command it warns
    // that there is no mail program before it asks the shell after all.
    ShellExecuteW(nullptr, reinterpret_cast<const wchar_t*>(operation.utf16()),
                  reinterpret_cast<const wchar_t*>(file.utf16()), L"", L"", SW_SHOWNORMAL);
}

}
