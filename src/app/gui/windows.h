// The one place where every subsystem adds its windows: the main menu's launchers and the find
// list window behind the list picks.
#pragma once

namespace tandril {

void RegisterWindows();

} // namespace tandril
