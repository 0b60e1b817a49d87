// The currency buy or sell order as data: BuyValutaRecord, the one order on screen, with its
// buy page and its sell page; BuyTable with its key index BuyIndex; and the storage procedures
// of the kind, all calls of the generic document store. The kind has no reports side.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// The index of a page field's element: the order's two pages have the same fields.
inline constexpr int kBuyPage = 0;
inline constexpr int kSellPage = 1;

// One currency buy or sell order: the header once, then every page field as a pair, element
// kBuyPage for the buy page and kSellPage for the sell page.
struct BuyValutaDocument {
    template <class T> using Pages = std::array<T, 2>;

    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Centre;
    FixedText<35> Address;
    FixedText<35> Titul;
    FixedText<35> IDnomer;
    FixedText<35> RegNo;
    Pages<FixedText<25>> Valuta;
    Pages<FixedText<25>> Valuta2;
    Pages<FixedText<22>> IBAN1;
    Pages<storage::Currency> suma{};
    Pages<FixedText<85>> slovom;
    // Only the buy page's element has a column.
    Pages<FixedText<35>> BankName;
    Pages<FixedText<35>> BankNameL;
    Pages<FixedText<35>> kurs;
    Pages<FixedText<35>> VidValuta;
    // 1 ticked, 0 not.
    Pages<std::int16_t> Check1{};
    Pages<std::int16_t> Check2{};
    Pages<FixedText<22>> IBAN2;
    Pages<FixedText<35>> Mesto;
    Pages<QDate> workDate{storage::zeroDate(), storage::zeroDate()};
};

// The order on screen; it outlives the window.
extern BuyValutaDocument BuyValutaRecord;
// Save refuses while it is -1; the Read command clears it. The kind has no reports side, so
// nothing sets it.
extern std::int16_t BuyValutaFromArchive;

const storage::TableSchema<BuyValutaDocument>& BuySchema();
// The main side only: the kind has no date index and no reports side.
DocumentStore<BuyValutaDocument>& BuyValutaDocuments();

} // namespace tandril::documents
