// The firm data screen's rules, free of widgets: its boxes in Enter order, what each shows of
// FirmaRecord, and the commit of one box, which writes the whole record at once.
#pragma once

#include <QString>

namespace tandril::reference {

enum FirmaBox {
    kFirmaIme = 0,
    kFirmaGrad,
    kFirmaObstina,
    kFirmaOblast,
    kFirmaStreet,
    kFirmaBulstat,
    kFirmaDanSub,
    kFirmaDanDir,
    kFirmaEmail,
    kFirmaPhone,
    kFirmaUpravitel,
    kFirmaSchetovod,
    kFirmaKasier,
    kFirmaBoxCount
};

struct FirmaBoxSpec {
    const char* name; // the box
    const char* label;
    int maxLength; // 0: none (the text is cut to the field on commit)
};
const FirmaBoxSpec& FirmaBoxOf(int box);

// The box's field with its trailing blanks cut (leading blanks stay).
QString FirmaShown(int box);
// Whether the text differs from what the box shows.
bool FirmaChanged(int box, const QString& text);
// Puts the text into the box's field and writes the record. A BULSTAT is tested first (the
// user is told when it is invalid, and the field keeps its value); on Enter it is stored
// trimmed. A new name or town becomes the main window's caption. False when nothing was
// written.
bool CommitFirmaBox(int box, const QString& text, bool enter);

} // namespace tandril::reference
