// The printer setup on a real desktop: opened over a window in the screen's bottom-right
// corner, it stands inside the screen, framed, with its title, its list and the note of a print
// system that does not run shown whole.
#include "platform/gui/units.h"
#include "platform/print/printer_choice.h"
#include "support/gui/print_server.h"
#include "support/gui/widget_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

TEST(DesktopPrinterSetup, OpensInsideTheScreenWithItsNoteAndListWhole) {
    const test::NoPrintServer none;
    const PrinterTarget saved = printerChoice();
    printerChoice() = PrinterTarget{};
    QWidget owner;
    owner.resize(400, 250);
    owner.show();
    ASSERT_TRUE(test::waitFramed(&owner));
    const QRect area = owner.screen()->availableGeometry();
    owner.move(area.right() - 420, area.bottom() - 270);

    bool seen = false;
    test::whenModal([&](QWidget* setup) {
        seen = true;
        ASSERT_TRUE(test::waitFramed(setup));
        const QRect framed = ui::outerRect(*setup);
        EXPECT_TRUE(area.contains(framed))
            << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height();
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Принтер"));
        auto* note = setup->findChild<QLabel*>(QStringLiteral("printSystemNote"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_GE(note->height(), note->heightForWidth(note->width()))
            << note->text().toStdString();
        auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int text = printers->fontMetrics().horizontalAdvance(printers->currentText());
        EXPECT_GT(printers->width(), text) << printers->currentText().toStdString();
        setup->close();
    });
    EXPECT_FALSE(RunPrinterSetup(&owner));
    EXPECT_TRUE(seen);
    printerChoice() = saved;
}

} // namespace
} // namespace tandril::print
