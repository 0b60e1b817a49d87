#include "reference/podpisi.h"

#include "core/params.h"
#include "platform/ui/message_door.h"

namespace tandril::reference {

const std::array<PodpisRow, kPodpisRows>& PodpisRows() {
    // "Кредитен": the label is the screen's own; no report or stored value repeats it.
    static const std::array<PodpisRow, kPodpisRows> rows{{
        {1, "Преводно Нареждане от/към Бюджета", 0x00C0FFC0},
        {9, "Преводно Нареждане от/към Бюджета - 4", 0x00C0FFC0},
        {2, "Бюджетно Платежно Нареждане", 0x00DEC0DE},
        {3, "Преводно Нареждане за Кредитен Превод", 0x00FFEE88},
        {4, "Преводно Нареждане за Директен Дебит", 0x00F0B0D0},
        {5, "Вносна Бележка", 0x00C0FFC0},
        {6, "Нареждане-Разписка", 0x00FFC0FF},
        {7, "Приходен Касов Ордер", 0x00FFFFFF},
        {8, "Разходен Касов Ордер", 0x00FFFFFF},
    }};
    return rows;
}

QString PodpisShown(int line) {
    return core::ParamRecord.podpis(line).trimmedRight();
}

bool SavePodpisi(const QStringList& lines) {
    const core::ParamData before = core::ParamRecord;
    for (int line = 1; line <= kPodpisRows && line <= lines.size(); ++line) {
        core::ParamRecord.podpis(line) = lines.at(line - 1);
    }
    if (!core::SaveParams()) {
        // The table keeps the old row; so does the record.
        core::ParamRecord = before;
        return false;
    }
    ui::message(QStringLiteral("Параметрите са записани."));
    return true;
}

} // namespace tandril::reference
