// Every modeless window of the program exists once at most: showing one that is open brings
// it to the front instead of opening a second.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tandril::core {

// Shows the window known by `name`, creating it with `create` when it is not open. The window
// is deleted when it closes, so the next showing creates it anew.
QWidget* ShowSingle(const QString& name, const std::function<QWidget*()>& create);
// The open window known by `name`, or nullptr.
QWidget* OpenSingle(const QString& name);

} // namespace tandril::core
