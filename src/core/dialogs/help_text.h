// The help text on how the program is used: thirteen paragraphs, each opening with five blanks.
#pragma once

#include <QStringList>

namespace tandril::core {

const QStringList& HelpParagraphs();
// The paragraphs joined by carriage return and line feed, none after the last.
QString HelpText();

} // namespace tandril::core
