#pragma once

namespace kranvel {

class Database;
struct Session;

// Reads the classes (mas_Klass) in id order; on failure mas_Klass stays as it was.
bool readClasses(Session &session, Database &db);

// Reads the teachers (mas_Ped) and the classes (mas_Klass) in id order.
bool readTeachersAndClasses(Session &session, Database &db);

// Reads the teaching load (mas_Nagruzka) and derives the subject index RaspUrPredm and the
// items of the subject lock list, writing nothing. Needs mas_Klass to be current.
bool readNagruzka(Session &session, Database &db);

// Reloads the teaching load (mas_Nagruzka) and everything derived from it: the subject index
// RaspUrPredm, the stored subject list SpisPredm, the items of the subject lock list, and
// drops blocked subjects that no teacher teaches any more. Needs mas_Klass to be current.
bool LoadNagruzkaBD(Session &session, Database &db);

} // namespace kranvel
