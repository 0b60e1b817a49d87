// The pictures of the main toolbar's keys and the program's window icon, drawn here so that
// the program carries no image files.
#pragma once

#include <QIcon>
#include <QString>

namespace tandril::core {

inline constexpr int kToolbarIconSize = 18;

// The picture of a toolbar key by its Key text; an empty icon for an unknown key.
QIcon ToolbarIcon(const QString& key);
QIcon ProgramIcon();

} // namespace tandril::core
