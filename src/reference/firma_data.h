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
    int maxLength; // the field's width: the box holds no more
};
const FirmaBoxSpec& FirmaBoxOf(int box);

// The box's field with its trailing blanks cut (leading blanks stay).
QString FirmaShown(int box);
// Whether the text differs from what the box shows.
bool FirmaChanged(int box, const QString& text);
enum class FirmaCommit {
    Stored,
    // The BULSTAT failed its test and the user was told: the field keeps its value.
    Refused,
    // Writing the record failed and the user was told: the record keeps its values.
    NotWritten,
};
// Puts the text into the box's field and writes the record. A BULSTAT is tested first, as
// typing is judged; on Enter it is stored trimmed. A new name or town becomes the main window's
// caption.
FirmaCommit CommitFirmaBox(int box, const QString& text, bool enter);

} // namespace tandril::reference
