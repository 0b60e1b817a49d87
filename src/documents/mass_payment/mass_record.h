// The mass-payment order as data: MassRecord, the one order on screen; MassTable with its key
// index MassIndex; and the storage procedures of the kind, all calls of the generic document
// store. The kind keeps no copies for reports.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One mass-payment order: the 17 fields, in the order of the columns of MassTable. The four
// carriers and the control code are narrower than their columns: a longer stored text reads
// as its first 20 (10) characters.
struct MassDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad;
    FixedText<35> pDate; // the short date as text
    FixedText<22> IBANn;
    FixedText<11> BICn;
    FixedText<85> nareditel;
    FixedText<3> Valuta;
    storage::Currency suma;
    FixedText<20> paper;
    FixedText<20> disk;
    FixedText<20> lenta;
    FixedText<20> kaseta;
    std::int16_t rows = 0;
    FixedText<10> kontrol;
};

// The order on screen; it outlives the window.
extern MassDocument MassRecord;

const storage::TableSchema<MassDocument>& MassSchema();
DocumentStore<MassDocument>& MassDocuments();

// Brings a MassTable written before the BIC and the cassette were kept up to date: the
// columns it lacks are added in place, every row and value kept. A table that is missing or
// already whole is left as it is. False after the error box.
bool MigrateMassTable();

} // namespace tandril::documents
