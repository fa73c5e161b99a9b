#pragma once

#include <QString>

#include <functional>

namespace kranvel {

// A store of secrets kept outside the school database. Its calls return at once and answer
// later through the callback (or never, when the store hangs).
class CredentialStore {
public:
    enum class Result {
        Ok,          // done
        NotFound,    // nothing is stored under the key
        Unavailable, // no store answered, or it refused
    };
    using ReadDone = std::function<void(Result, const QString &secret)>;
    using WriteDone = std::function<void(Result)>;

    virtual ~CredentialStore() = default;

    virtual void read(const QString &key, ReadDone done) = 0;
    // An empty secret removes the entry.
    virtual void write(const QString &key, const QString &secret, WriteDone done) = 0;
};

} // namespace kranvel
