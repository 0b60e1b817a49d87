// A fresh main file with an empty paragraph page, and paragraphs 1..n ("100", "Текст 1", ...).
#pragma once

#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "reference/paragraf_table.h"

#include <gtest/gtest.h>

namespace tandril::test {

// Each test starts from a newly created database and a page of default rows, so the global page
// carries nothing over from an earlier test; fill writes to the table and leaves the page alone,
// so its rows show there after a page read.
class ParagrafFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::CreateMainDatabase();
        reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
    }
    void fill(int n) {
        for (int k = 1; k <= n; ++k) {
            reference::ParagrafRow r;
            r.row = k;
            r.kod = QStringLiteral("%1").arg(k * 100);
            r.ime = QStringLiteral("Текст %1").arg(k);
            reference::ParagrafTable().write(r);
        }
    }

    TempProgramFolder folder;
    ScriptedDoor door;
};

} // namespace tandril::test
