// Every caption of the reference data windows fits its text in the fonts the program uses.
#include "support/gui/captions.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "reference/frm_firma_data.h"
#include "reference/frm_klients.h"
#include "reference/frm_paragraf.h"
#include "reference/frm_podpisi.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tandril::reference {
namespace {

TEST(DesktopCaptions, NoCaptionOfAReferenceWindowIsClipped) {
    ui::installFontSubstitutions();
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    core::StartUp(folder.path());
    test::expectNoCaptionClipped<frmKlients>("counterparties");
    test::expectNoCaptionClipped<frmParagraf>("paragraphs");
    test::expectNoCaptionClipped<frmFirmaData>("firm");
    test::expectNoCaptionClipped<frmPodpisi>("signatures");
}

} // namespace
} // namespace tandril::reference
