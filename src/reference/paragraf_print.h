// The paragraph list on paper.
#pragma once

namespace tandril::reference {

// Prints ParagrafListLines on the chosen printer.
void PrintParagrafList();

} // namespace tandril::reference
