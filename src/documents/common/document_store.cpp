#include "documents/common/document_store.h"

#include "platform/ui/message_door.h"

namespace tandril::documents {

void ShowRenumberedNotice(const QString& table) {
    ui::message(QStringLiteral("В таблицата %1 имаше повтарящи се номера.\r\n"
                               "Документите са преномерирани от 1 нататък: номерата им са "
                               "променени.")
                    .arg(table),
                ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace tandril::documents
