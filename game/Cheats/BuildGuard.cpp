// Debug-only cheat components live in this folder. The build compiles it only with BLOGGER_CHEATS
// (the dev and asan presets), so a release build that picked it up would stop here.
#ifndef BLOGGER_CHEATS
#error "game/Cheats is compiled only with BLOGGER_CHEATS on"
#endif
