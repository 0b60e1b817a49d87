#include "documents/common/document_store.h"

#include "platform/ui/message_door.h"

namespace tandril::documents {

void ShowRenumberedNotice(const QString& table, bool screenCleared) {
    QString text = QStringLiteral("В таблицата %1 имаше повтарящи се номера.\r\n"
                                  "Документите са преномерирани от 1 нататък: номерата им са "
                                  "променени.")
                       .arg(table);
    if (screenCleared) {
        text += QStringLiteral("\r\nДокументът на екрана вече няма номер: при запис ще получи "
                               "нов.");
    }
    ui::message(text, ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace tandril::documents
