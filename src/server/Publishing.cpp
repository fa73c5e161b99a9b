/*
 * Two actions that turn the session into server commands. Each first checks the account's
 * useServer flag. When it is set, each hands one request line to ServerConversation, whose poll
 * delivers the answer. The publication uses publishRowCount rows of the grid, and both format the
 * target date with DateShort.
 */
#include "server/Publishing.h"

#include "model/Session.h"
#include "model/UserPrompts.h"
#include "server/ServerConversation.h"
#include "server/ServerRequests.h"
#include "timetable/Weekdays.h"

namespace kranvel {

namespace {

bool serverInUse(const ServerConversation &server, UserPrompts &prompts) {
    if (server.account().useServer)
        return true;
    // A complete but disabled account is caught here, because SoobsenPubl would drop the command
    // without a word.
    prompts.inform(QStringLiteral("Для использования этой функции необходимо указать данные "
                                  "сервера в Настройках программы"));
    return false;
}

} // namespace

void img_SB13Click(const Session &session, ServerConversation &server, UserPrompts &prompts) {
    if (!serverInUse(server, prompts))
        return;
    const QString payload = publishPayload(session.grid, publishRowCount(session));
    server.SoobsenPubl(
        serverRequests::publish(server.account(), DateShort(session.targetDate), payload));
}

void img_SB14Click(const Session &session, ServerConversation &server, UserPrompts &prompts) {
    if (!serverInUse(server, prompts))
        return;
    server.SoobsenPubl(serverRequests::withdraw(server.account(), DateShort(session.targetDate)));
}

} // namespace kranvel
