#include "core/main_commands.h"

#include "core/launcher_registry.h"
#include "core/params.h"
#include "core/unstored_typing.h"
#include "platform/ui/message_door.h"

namespace tandril::core {

bool AskExit() {
    QString question = QStringLiteral("              Изход ?");
    // Nothing is stored on the way out: typing no Save has taken goes with the program.
    for (const QString& window : WindowsWithUnstoredTyping()) {
        question += QStringLiteral("\r\n") + UnstoredTypingLine(window) + QChar(u'.');
    }
    return ui::message(question, ui::Buttons::OkCancel, ui::Icon::None,
                       QStringLiteral("Тандрил")) == ui::Answer::Ok;
}

void AskColorPrint() {
    const ui::Answer answer = ui::message(QStringLiteral("Печат на цветове?"), ui::Buttons::YesNo);
    // Esc and the close key answer neither: the choice stays as it was.
    if (answer != ui::Answer::Yes && answer != ui::Answer::No) {
        return;
    }
    ParamRecord.DanNomer = answer == ui::Answer::Yes ? QStringLiteral("0") : QStringLiteral("1");
    SaveParams();
}

void AskSortTables() {
    if (ui::message(QStringLiteral("Подрежда таблиците по Наредител?"), ui::Buttons::OkCancel,
                    ui::Icon::None, QStringLiteral("Сортиране")) != ui::Answer::Ok) {
        return;
    }
    if (const auto& sort = SortTables()) {
        sort();
    }
}

void ReindexAllTables() {
    const auto failures = RunAllReindex();
    for (const auto& e : failures) {
        ui::showError(e);
    }
    // The closing message claims that every table was indexed.
    if (failures.empty()) {
        ui::message(QStringLiteral("Индексирането приключи."));
    }
}

} // namespace tandril::core
