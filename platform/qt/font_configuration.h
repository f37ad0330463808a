// The system's font configuration, loaded for the toolkit before it starts, without the part of
// fontconfig's own start that only tools use.
#pragma once

namespace platform::qt {

// Loads the configuration the user's fontconfig files describe and makes it fontconfig's current
// one, once per process, before anything else has asked fontconfig for it. Leaves fontconfig
// untouched when any step fails: its own start then does the whole, with its fallbacks.
void LoadFontConfiguration();

}  // namespace platform::qt
