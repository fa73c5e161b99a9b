#pragma once

namespace kranvel {

class ServerConversation;
class UserPrompts;
struct Session;

// img_SB13Click: sends the grid as the timetable of the target date to the school server;
// its answer comes through the poll. Without "Использовать сервер" it only says where the
// server is to be set up.
void img_SB13Click(const Session &session, ServerConversation &server, UserPrompts &prompts);

// img_SB14Click: withdraws the publication of the target date.
void img_SB14Click(const Session &session, ServerConversation &server, UserPrompts &prompts);

} // namespace kranvel
