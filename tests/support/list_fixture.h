// What a test of find lists needs around them: a fresh program folder with the kinds
// registered, no search text or chosen field left from another test, a scripted door, and the
// list of a kind loaded as its window loads it.
#pragma once

#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "find/find_kind.h"
#include "find/find_list.h"

#include <gtest/gtest.h>

namespace tandril::test {

class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        find::FindWindow = {};
        core::SearchText.clear();
        core::SearchField = 0;
    }
    void TearDown() override { core::SearchText.clear(); }

    // Loads the find list for `kind`, as the window's load does.
    static find::FindList open(std::int16_t kind) {
        find::FindKind = kind;
        find::FindList list;
        list.load();
        return list;
    }

    TempProgramFolder folder;
    ScriptedDoor door;
};

} // namespace tandril::test
