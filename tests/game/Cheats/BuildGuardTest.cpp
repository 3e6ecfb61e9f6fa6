// The cheat components' tests live in this folder and are built only with the components
// themselves (BLOGGER_CHEATS); a test build without them that picked it up would stop here.
#ifndef BLOGGER_CHEATS
#error "tests/game/Cheats is compiled only with BLOGGER_CHEATS on"
#endif
