// The dialogs Qt draws for the program (message and input boxes, the folder and file choices,
// the font choice) speak Bulgarian: no English word on them, and their accept key reads "OK",
// as the program's own keys do. Each is wide enough for its title.
#include "platform/gui/qt_door.h"
#include "platform/gui/qt_translations.h"
#include "platform/ui/message_door.h"
#include "support/gui/captions.h"
#include "support/gui/dialog_words.h"
#include "support/gui/widget_helpers.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace tandril::ui {
namespace {

using test::englishWords;
using test::shownTexts;

class DesktopQtDialogWords : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
        installQtDoor();
        setDoor(nullptr);
        QDir(m_folder.path()).mkdir(QStringLiteral("Документи"));
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("Платежно.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        // A file of some kilobytes: its size is shown with a unit.
        QFile larger(QDir(m_folder.path()).filePath(QStringLiteral("Справка.pdf")));
        ASSERT_TRUE(larger.open(QIODevice::WriteOnly));
        larger.write(QByteArray(3000, ' '));
        m_name = QApplication::applicationName();
        QApplication::setApplicationName(QStringLiteral("Тандрил"));
    }
    void TearDown() override {
        QApplication::setApplicationName(m_name);
        setProgramDoor(nullptr);
        // Leave the other tests of this binary with Qt's own texts.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    // Opens a dialog by `open`, reads it once its lists are filled, and closes it.
    QStringList wordsOf(const std::function<void()>& open, bool itemTexts = true) {
        QStringList words;
        bool seen = false;
        test::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            seen = true;
            EXPECT_TRUE(test::waitFileListFilled(*modal)) << modal->windowTitle().toStdString();
            words = englishWords(shownTexts(*modal, {.itemTexts = itemTexts}));
            // Wide enough for the window system to show the whole title.
            EXPECT_TRUE(test::waitFramed(modal)) << modal->windowTitle().toStdString();
            const QStringList cut = test::cutTitle(*modal);
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            for (auto* box : modal->findChildren<QDialogButtonBox*>()) {
                if (QAbstractButton* ok = box->button(QDialogButtonBox::Ok)) {
                    m_okKeys << ok->text();
                }
            }
            modal->close();
        });
        open();
        EXPECT_TRUE(seen);
        return words;
    }

    test::TempProgramFolder m_folder;
    QString m_name;
    QStringList m_okKeys;
};

TEST_F(DesktopQtDialogWords, NoEnglishWordOnTheDialogsQtDrawsAndOkReadsOK) {
    const QString folder = m_folder.path();
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"message box",
         [] { message(QStringLiteral("Изчиства текущия документ?"), Buttons::OkCancel); }},
        {"input box",
         [] {
             inputBox(QStringLiteral("\r\n\r\nПосочете име за търсене."),
                      QStringLiteral("Търси фирма по име"));
         }},
        {"folder choice", [folder] { chooseFolder(QStringLiteral("Избор на папка"), folder); }},
        {"file choice",
         [folder] {
             saveFileName(QStringLiteral("Печат във файл"),
                          folder + QStringLiteral("/Документ.pdf"), QStringLiteral("PDF (*.pdf)"));
         }},
    };
    for (const auto& [what, open] : dialogs) {
        const QStringList words = wordsOf(open);
        EXPECT_TRUE(words.isEmpty()) << what << ":\n" << words.join(u'\n').toStdString();
    }
    // The font choice: its lists hold the fonts' own names.
    const QStringList words = wordsOf(
        [] {
            bool ok = false;
            QFontDialog::getFont(&ok, QFont(QStringLiteral("Liberation Mono"), 10));
        },
        false);
    EXPECT_TRUE(words.isEmpty()) << "font choice:\n" << words.join(u'\n').toStdString();
    EXPECT_FALSE(m_okKeys.isEmpty());
    for (const QString& ok : m_okKeys) {
        EXPECT_EQ(ok, QStringLiteral("OK"));
    }
}

} // namespace
} // namespace tandril::ui
