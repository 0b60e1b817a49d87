// Shared set-up of the find-list tests: a fresh program folder with the kinds registered, a
// scripted door, helpers to fill the directories, and a document kind made only for the tests
// over the document-shaped sample table.
#pragma once

#include "support/list_fixture.h"
#include "support/sample_find_list.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <gtest/gtest.h>

namespace tandril::test {

class FindTest : public ListFixture {
protected:
    static constexpr std::int16_t kDocs = find::kFindPln;
    static constexpr std::int16_t kSprDocs = find::kFindSprPln;

    void SetUp() override {
        ListFixture::SetUp();
        find::RegisterFindList(SampleDocList(kDocs, false));
        find::RegisterFindList(SampleDocList(kSprDocs, true));
        find::FindKind = find::kFindNone;
        ScreenDoc = SampleDoc{};
    }
    void TearDown() override {
        find::UnregisterFindList(kDocs);
        find::UnregisterFindList(kSprDocs);
        ListFixture::TearDown();
    }

    static reference::KlientRow Klient(std::int32_t kod, const QString& name) {
        reference::KlientRow r;
        r.Kod = kod;
        r.KlIme = name;
        r.BankIme = QStringLiteral("ОББ АД");
        r.IBAN = QStringLiteral("BG80BNBG96611020345678");
        r.Phone = QStringLiteral("Коментар %1").arg(kod);
        return r;
    }
    // Counterparties 1..n named "Фирма N".
    static void fillKlients(int n, std::int32_t from = 1) {
        reference::KlientTable().open();
        storage::Transaction t(core::mainDatabase().connection());
        for (int k = 0; k < n; ++k) {
            reference::KlientTable().write(
                Klient(from + k, QStringLiteral("Фирма %1").arg(from + k)));
        }
        t.commit();
    }
    static void fillDocs(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            SampleDocs().write(SampleDocument(n));
        }
    }
};

} // namespace tandril::test
