/*
 * Reads the two template tables of each day 1..7 into a fresh TSetka through Database::SpisZapis
 * in "*Setka" mode with the current class list; session.Setka is replaced only when all fourteen
 * reads succeed, so a failure leaves the previous Setka as it was.
 */
#include "db/TemplateStore.h"

#include "db/Database.h"
#include "db/TemplateSchema.h"
#include "model/Session.h"

namespace kranvel {

bool LoadSetkaDB(Session &session, Database &db) {
    TSetka setka;
    for (int day = 1; day <= 7; ++day) {
        bool urOk = false;
        bool kabOk = false;
        setka[day].SetkaMasUr = db.SpisZapis(
            QStringLiteral("*Setka"), TemplateSchema::setkaUrTable(day), session.mas_Klass, &urOk);
        setka[day].SetkaMasKab =
            db.SpisZapis(QStringLiteral("*Setka"), TemplateSchema::setkaKabTable(day),
                         session.mas_Klass, &kabOk);
        if (!urOk || !kabOk)
            return false;
    }
    session.Setka = std::move(setka);
    return true;
}

} // namespace kranvel
