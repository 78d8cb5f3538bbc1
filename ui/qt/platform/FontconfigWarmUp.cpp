#include "FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// FcInit is safe to call from any thread, and Qt's own later call finds the
// configuration loaded.
FontconfigWarmUp::FontconfigWarmUp() : thread_([] { FcInit(); }) {}

FontconfigWarmUp::~FontconfigWarmUp() { wait(); }

void FontconfigWarmUp::wait() {
  if (thread_.joinable()) thread_.join();
}
