#include "platform/SoundService.h"
namespace platform { namespace { std::function<void(const QString&)> g; }
void playSoundAsync(const QString& p){ if (g) g(p); }
void replaceSoundServiceForTesting(std::function<void(const QString&)> s){ g = std::move(s);} }
