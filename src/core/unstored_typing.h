// Typing the program holds and stores nowhere (an entry screen's boxes, or what a closed one
// kept for its next opening), as the questions before a loss name it: leaving the program, or
// deleting the document such a window stands on.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tandril::core {

// "Написаното в прозореца „<window>“ не е записано и ще се загуби", to which each question adds
// how it comes to be lost.
QString UnstoredTypingLine(const QString& window);

// The windows of a subsystem that hold such typing, by title. Registering under the same
// `source` again replaces what it gave.
void RegisterUnstoredTyping(const QString& source, std::function<QStringList()> windows);
// Every such window, in the order their sources were first registered.
QStringList WindowsWithUnstoredTyping();

} // namespace tandril::core
