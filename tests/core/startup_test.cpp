#include "core/database.h"
#include "core/firma.h"
#include "core/params.h"
#include "core/startup.h"
#include "support/fixed_clock.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>

namespace tandril::core {
namespace {

TEST(ColorPrint, FollowsTheStoredChoiceReadAsANumber) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("1"), false},      {QStringLiteral("0.5"), false},
        {QStringLiteral("-1"), false},     {QStringLiteral(" 1        "), false},
        {QStringLiteral("0"), true},       {QStringLiteral("2"), true},
        {QStringLiteral("10"), true},      {QString(), true},
        {QString(10, QChar(u'\0')), true}, {QStringLiteral("да"), true},
        {QStringLiteral("1,5"), false}, // a comma ends the number: it reads as 1
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ColorPrintFrom(text), expected) << text.toStdString();
    }
}

TEST(MainCaption, NameAndTownOrTheProgramsTitle) {
    struct Case {
        std::optional<QString> name;
        QString town;
        QString caption;
    };
    const Case cases[] = {
        {QStringLiteral("Тандрил ООД"), QStringLiteral("София"),
         QStringLiteral("Тандрил ООД - София")},
        {QStringLiteral("Тандрил ООД"), QString(), QStringLiteral("Тандрил ООД - ")},
        {QStringLiteral(" Тандрил ООД"), QStringLiteral("София"), QStringLiteral("Тандрил")},
        {std::nullopt, QStringLiteral("София"), QStringLiteral("Тандрил")},
    };
    for (const auto& c : cases) {
        FirmaRecord = FirmaData{};
        if (c.name) {
            FirmaRecord.ime = *c.name;
        }
        FirmaRecord.Grad = c.town;
        EXPECT_EQ(MainCaption(), c.caption);
    }
    FirmaRecord = FirmaData{};
}

TEST(StartUp, FirstStartInAnEmptyFolder) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    FirmaRecord = FirmaData{};
    ParamRecord = ParamData{};
    ColorPrint = false;
    StartUp(folder.path());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.bak"))));
    EXPECT_FALSE(FirmaOutdated);
    EXPECT_TRUE(ColorPrint);
    EXPECT_EQ(ParamRecord.podpis1.trimmed(), kSignatureLong);
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
}

TEST(StartUp, TheWorkDateIsTheClocksDay) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    // Just before midnight on a leap day: the date, not the time, becomes the work date.
    test::FixedClock clock(QDateTime(QDate(2008, 2, 29), QTime(23, 59, 59)));
    CalendarDate = QDate(2000, 1, 1);
    StartUp(folder.path());
    EXPECT_EQ(CalendarDate, QDate(2008, 2, 29));
}

TEST(StartUp, StoredChoiceSwitchesColoursOffAtTheNextStart) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    ParamRecord = ParamData{};
    StartUp(folder.path());
    ParamRecord.DanNomer = QStringLiteral("1");
    ASSERT_TRUE(SaveParams());
    EXPECT_TRUE(ColorPrint);
    StartUp(folder.path());
    EXPECT_FALSE(ColorPrint);
}

TEST(StartUp, AMainFileItCannotUseIsReportedOnceAndLeftAsItIs) {
    struct Case {
        const char* what;
        QString name; // the file written: the main file itself, or what lies in its place
        QByteArray bytes;
        QString expected; // in the one message
    };
    const Case cases[] = {
        {"not a database", QStringLiteral("Tandril.MDB"),
         QByteArray("Това не е база данни.\n").repeated(100), QStringLiteral("не е база данни")},
        {"missing beside its backup", QStringLiteral("Tandril.BAK"), QByteArray("данни"),
         QStringLiteral("„Tandril.BAK“ – архивно копие")},
    };
    for (const auto& c : cases) {
        test::TempProgramFolder folder;
        test::ScriptedDoor door;
        QFile file(folder.file(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        StartUp(folder.path());
        ASSERT_EQ(door.messages().size(), 1u) << c.what << door.texts().join(u'|').toStdString();
        EXPECT_TRUE(door.messages()[0].text.contains(folder.file(QStringLiteral("Tandril.MDB"))))
            << c.what;
        EXPECT_TRUE(door.messages()[0].text.contains(c.expected)) << c.what;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{c.name}) << c.what;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << c.what;
    }
}

} // namespace
} // namespace tandril::core
