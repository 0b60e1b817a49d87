/*
 * Moves text between the boxes of the firm screen and the global FirmaRecord. A box number picks
 * its row in kBoxes and, through textField, its field; the BULSTAT takes a branch of its own
 * because its field has another type. A commit changes the record in memory, saves it, and puts
 * back an earlier copy when the save fails.
 */
#include "reference/firma_data.h"

#include "core/code_checks.h"
#include "core/firma.h"
#include "core/startup.h"
#include "core/text_trim.h"

#include <array>

namespace tandril::reference {

namespace {

using core::FirmaRecord;

// Rows are found by position, so they must follow the order of FirmaBox. Each width is read from
// the field's own type, so a field made wider lets its box hold more without a change here.
const std::array<FirmaBoxSpec, kFirmaBoxCount> kBoxes{{
    {"ime", "Титуляр", decltype(FirmaRecord.ime)::width},
    {"Grad", "Селище", decltype(FirmaRecord.Grad)::width},
    {"Obstina", "Община", decltype(FirmaRecord.Obstina)::width},
    {"Oblast", "Област", decltype(FirmaRecord.Oblast)::width},
    {"street", "Улица", decltype(FirmaRecord.street)::width},
    {"Bulstat", "Булстат", decltype(FirmaRecord.Bulstat)::width},
    {"DanSub", "Дан.подраздел.", decltype(FirmaRecord.Dzveno)::width},
    {"DanDir", "Дан. дирекция", decltype(FirmaRecord.TRD)::width},
    {"email", "e-mail", decltype(FirmaRecord.email)::width},
    {"Phone", "Телефон ", decltype(FirmaRecord.Phone)::width},
    {"Upravitel", "Управител", decltype(FirmaRecord.Upravitel)::width},
    {"Schetovod", "Счетоводител", decltype(FirmaRecord.Schetovod)::width},
    {"Kasier", "Касиер", decltype(FirmaRecord.Kasier)::width},
}};

// The field of a box; the BULSTAT is the one of another width and is handled apart.
core::FixedText<30>* textField(int box) {
    // Must name the same field as the width in kBoxes: DanSub goes with Dzveno, DanDir with TRD.
    // The BULSTAT ends in the default branch, so callers turn it aside before they use the
    // pointer.
    switch (box) {
    case kFirmaIme:
        return &FirmaRecord.ime;
    case kFirmaGrad:
        return &FirmaRecord.Grad;
    case kFirmaObstina:
        return &FirmaRecord.Obstina;
    case kFirmaOblast:
        return &FirmaRecord.Oblast;
    case kFirmaStreet:
        return &FirmaRecord.street;
    case kFirmaDanSub:
        return &FirmaRecord.Dzveno;
    case kFirmaDanDir:
        return &FirmaRecord.TRD;
    case kFirmaEmail:
        return &FirmaRecord.email;
    case kFirmaPhone:
        return &FirmaRecord.Phone;
    case kFirmaUpravitel:
        return &FirmaRecord.Upravitel;
    case kFirmaSchetovod:
        return &FirmaRecord.Schetovod;
    case kFirmaKasier:
        return &FirmaRecord.Kasier;
    default:
        return nullptr;
    }
}

} // namespace

// The index is not checked: box must be from 0 to kFirmaBoxCount - 1.
const FirmaBoxSpec& FirmaBoxOf(int box) {
    return kBoxes[std::size_t(box)];
}

QString FirmaShown(int box) {
    if (box == kFirmaBulstat) {
        return FirmaRecord.Bulstat.trimmedRight();
    }
    return textField(box)->trimmedRight();
}

bool FirmaChanged(int box, const QString& text) {
    // Blanks at the end do not count as a change: "ABC  " equals a shown "ABC", while " ABC"
    // differs from it.
    return core::trimBlanksRight(text) != FirmaShown(box);
}

FirmaCommit CommitFirmaBox(int box, const QString& text, bool enter) {
    const core::FirmaData before = FirmaRecord;
    if (box == kFirmaBulstat) {
        // Only a changed box is committed: what it holds was typed.
        QString tested = text;
        // Tested on a copy and before the record is touched, so a refusal has nothing to undo and
        // the value stored below comes from the text as typed.
        if (!core::CheckTypedBulstat(tested, 1)) {
            return FirmaCommit::Refused;
        }
        FirmaRecord.Bulstat = enter ? core::trimBlanks(text) : text;
    } else {
        *textField(box) = text;
    }
    // SaveFirma is given no text, so the new value must already be in FirmaRecord when it is
    // called.
    if (!core::SaveFirma()) {
        // The table keeps the old row; so does the record, so that both tell the same.
        FirmaRecord = before;
        return FirmaCommit::NotWritten;
    }
    // Reached only after a successful save, so the caption is not refreshed for a name that was
    // put back.
    if (box == kFirmaIme || box == kFirmaGrad) {
        core::RefreshMainCaption();
    }
    return FirmaCommit::Stored;
}

} // namespace tandril::reference
