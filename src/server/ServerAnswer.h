#pragma once

#include <QString>

namespace kranvel {

// The credentials of the server's HTTP side, handed over by the sign-in answer; kept in
// memory for the run only.
struct HttpAccess {
    QString port;     // port_HTTP
    QString login;    // login_HTTP
    QString password; // pas_HTTP
};

// One answer of the school server, recognised by its first five characters.
struct ServerAnswer {
    enum class Kind {
        Message,  // "soobs" + text: shown to the user, the conversation ends
        SignedIn, // "conec" + fields: the notes query follows
        Notes,    // "zameV": the notes are downloaded, the conversation ends
        Refused,  // exactly "error": no rights, the conversation ends
    };

    Kind kind = Kind::Message;
    QString text;      // Message: the text after "soobs"
    HttpAccess access; // SignedIn: fields 1, 8 and 9 of the answer
};

} // namespace kranvel
