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

void expectWhole(QWidget& w, const char* what) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QStringList clipped = test::clippedCaptions(w);
    EXPECT_TRUE(clipped.isEmpty()) << what << ":\n" << clipped.join(u'\n').toStdString();
    w.close();
}

TEST(Captions, NoCaptionOfAReferenceWindowIsClipped) {
    ui::installFontSubstitutions();
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    core::StartUp(folder.path());
    {
        frmKlients w;
        expectWhole(w, "counterparties");
    }
    {
        frmParagraf w;
        expectWhole(w, "paragraphs");
    }
    {
        frmFirmaData w;
        expectWhole(w, "firm");
    }
    {
        frmPodpisi w;
        expectWhole(w, "signatures");
    }
}

} // namespace
} // namespace tandril::reference
