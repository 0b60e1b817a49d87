// The paragraph list on paper.
#pragma once

#include <QString>

namespace tandril::reference {

// Prints ParagrafListLines on the chosen printer, the job (and a PDF file) named by the list's
// window caption.
void PrintParagrafList(const QString& caption);

} // namespace tandril::reference
