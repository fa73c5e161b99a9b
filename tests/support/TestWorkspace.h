#pragma once

#include "db/Database.h"
#include "support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <memory>

namespace kranvel::test {

// A temporary workspace folder with a fresh school database and scripted prompts.
class TestWorkspace {
public:
    TestWorkspace();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    Database &db() { return *m_db; }
    ScriptedPrompts prompts;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    bool m_valid = false;
};

} // namespace kranvel::test
