// The directory windows' tests start as the program starts in a fresh folder of its own, with no
// firm data and both directory pages empty, the test's door answering.
#pragma once

#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/firma.h"
#include "core/startup.h"
#include "reference/klient_table.h"
#include "reference/paragraf_table.h"

#include <gtest/gtest.h>

namespace tandril::test {

class DirectoryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::StartUp(folder.path());
        // The firm record of a new folder: an earlier test's firm may still be in memory.
        core::FirmaRecord = core::FirmaData{};
        reference::KlientPage.assign(reference::kKlientPageRows + 1, reference::KlientRow{});
        reference::ParagrafPage.assign(reference::kParagrafPageSize, reference::ParagrafRow{});
        door.clear();
    }

    TempProgramFolder folder;
    ScriptedDoor door;
};

} // namespace tandril::test
