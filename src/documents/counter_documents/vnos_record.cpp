#include "documents/counter_documents/vnos_record.h"

#include "core/storage_calls.h"
#include "find/cls_find.h"

namespace tandril::documents {

using storage::column;

VnosDocument VnosRecord;
std::int16_t VnosFromArchive = 0;

const storage::TableSchema<VnosDocument>& VnosSchema() {
    using R = VnosDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("VnosTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("clon"), &R::Clon),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("grad"), &R::Grad),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BankaP"), &R::Bankap),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("Vnositel"), &R::vnositel),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("VnosIndex"),
    };
    return schema;
}

DocumentStore<VnosDocument>& VnosDocuments() {
    static DocumentStore<VnosDocument> store(
        VnosSchema(),
        {QStringLiteral("VnosDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &VnosRecord);
    return store;
}

bool OpenVnosTable() {
    return core::WithErrorBox([] { VnosDocuments().main().open(); });
}

bool OpenSprVnosTable(std::int16_t) {
    // Both index kinds need both indexes; the order is the caller's walk.
    return core::WithErrorBox([] { VnosDocuments().reports().open(); });
}

bool WriteVnosRecord(const VnosDocument& record) {
    return core::WithErrorBox([&] { VnosDocuments().write(record); });
}

bool WriteSprVnosRecord(const VnosDocument& record) {
    return core::WithErrorBox([&] { VnosDocuments().writeSpr(record); });
}

QString ChooseVnosDocument() {
    return find::ChooseFromFindList();
}

QString ChooseSprVnosDocument() {
    return find::ChooseFromFindList();
}

void RebuildVnosIndex() {
    VnosDocuments().rebuildIndex();
}

void RebuildSprVnosIndexes() {
    VnosDocuments().rebuildSprIndexes();
}

} // namespace tandril::documents
