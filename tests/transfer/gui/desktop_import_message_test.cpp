// What an import tells after its file, as the user reads it on a desktop: texts cut to their
// field are shown shortened alike, before and after the cut, so that the message box holds
// every line of its text.
#include "support/gui/drawn_texts.h"
#include "support/gui/widget_helpers.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/codec.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_door.h"
#include "platform/ui/message_door.h"
#include "transfer/frm_transfer.h"
#include "transfer/transfer_kinds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

// Acts on the message box whose text holds `part` once it is up; a box that never comes up
// fails the test and the waiting ends.
void whenBoxSays(const QString& part, std::function<void(QMessageBox&)> act) {
    auto* poll = new QTimer();
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, part, act, waited] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && box->text().contains(part)) {
            poll->deleteLater();
            poll->stop();
            act(*box);
            return;
        }
        if (++*waited > 400) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no box says " << part.toStdString();
        }
    });
    poll->start(25);
}

// Clicks the box's key of this caption with the mouse.
void clickKey(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* key : box.buttons()) {
        if (key->text() == caption) {
            QTest::mouseClick(key, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no key " << caption.toStdString();
}

class DesktopImportMessage : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installFontSubstitutions();
        core::CreateMainDatabase();
        RegisterKinds();
        ui::installQtDoor();
        screen = std::make_unique<frmTransfer>();
        screen->setPlace(place.path());
        ASSERT_TRUE(test::showActive(screen.get()));
    }
    void TearDown() override {
        screen.reset();
        ui::setProgramDoor(nullptr);
        QApplication::processEvents();
    }

    test::TempProgramFolder folder;
    QTemporaryDir place;
    std::unique_ptr<frmTransfer> screen;
};

TEST_F(DesktopImportMessage, TextsCutToTheirFieldAreToldWithinTheMessageBox) {
    // A line as the program writes it, with a name and a note longer than their fields and no
    // blank in them where the box could wrap.
    PlnDocument d;
    d.Kod = 1;
    d.DoBanka = QStringLiteral("Банка ДСК");
    PlnDocuments().write(d);
    ASSERT_TRUE(ExportKind(*TransferKindOf(4), place.path()));
    const QString path = QDir(place.path()).filePath(QStringLiteral("Pln.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList fields = codec::fromWindows1251(file.readAll()).chopped(2).split(QChar(u'\t'));
    file.close();
    fields[5] = QString(120, QChar(u'Ю'));
    fields[25] = QString(260, QChar(u'ю'));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n")));
    file.close();

    QCheckBox* tick = screen->tick(4);
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
    ASSERT_TRUE(tick->isChecked());

    bool seen = false;
    whenBoxSays(QStringLiteral("Преди запис изчиства таблиците?"), [&](QMessageBox& question) {
        whenBoxSays(QStringLiteral("по-дълги от полето си"), [&](QMessageBox& box) {
            seen = true;
            EXPECT_TRUE(test::waitFramed(&box));
            QApplication::processEvents();
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(box.rect().contains(label->geometry()));
            EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
            QString drawn;
            for (const test::DrawnText& run : test::drawnTexts(*label)) {
                drawn += run.text;
                EXPECT_LE(run.rect.right(), label->contentsRect().right() + 1)
                    << run.text.toStdString();
            }
            // Both texts of each cut shortened: the text in the file and the one stored.
            EXPECT_EQ(drawn.count(QStringLiteral("…")), 4) << drawn.toStdString();
            drawn.remove(QChar(u' ')); // the lines break at blanks
            EXPECT_TRUE(drawn.contains(QStringLiteral("Ю…\"→\"ЮЮ"))) << drawn.toStdString();
            EXPECT_TRUE(drawn.contains(QStringLiteral("ю…\"→\"юю")));
            QTest::keyClick(&box, Qt::Key_Return);
        });
        clickKey(question, QStringLiteral("Добавя"));
    });
    QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    ASSERT_TRUE(PlnDocuments().read(2).has_value());
    EXPECT_EQ(PlnDocuments().read(2)->note.full(), QString(210, QChar(u'ю')));
}

} // namespace
} // namespace tandril::transfer
