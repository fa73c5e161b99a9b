/*
 * Creates a temporary folder, prepares it as a workspace, and opens a database at the prepared
 * path with the scripted prompts.
 */
#include "support/TestWorkspace.h"

#include "db/Workspace.h"

namespace kranvel::test {

TestWorkspace::TestWorkspace() {
    QString databasePath;
    QString error;
    m_valid = m_dir.isValid() && Workspace::prepare(m_dir.path(), &databasePath, &error);
    m_db = std::make_unique<Database>(databasePath, &prompts);
}

} // namespace kranvel::test
